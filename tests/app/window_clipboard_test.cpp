// The grids' clipboard driven through the window's keys and menus: copied ranges paste back,
// spreadsheet lines land at their IDs, a paste that cannot be done changes nothing and says
// why, and cut and delete empty what they cover.
#include <gtest/gtest.h>
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <QTimer>
#include <functional>

#include "app/fMain.h"
#include "app/nfo_file.h"
#include "tests/support/message_log.h"
#include "tests/support/shown_window.h"
#include "tests/support/typing.h"

namespace {

using app::TbtnSaveTemp;
using nfo::VehicleClass;

// Fills a shown main window with known names, sends it key presses, and compares the name set, the
// clipboard, the undo stack and the recorded messages with what is expected. SetUp gives the
// window the same names as `filled`, which stays untouched and serves as the reference for
// "nothing changed" and "everything came back". PressKey is given no widget, so a grid has to be
// brought to the front and focused first; the helpers do that and then set the current cell or the
// selection. Messages gather in `log.shown`, which a test clears between steps when it counts them
// again.
class WindowClipboard : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (int i = 0; i < 8; ++i) {
            filled.setName(VehicleClass::Trains, i, "Train " + std::to_string(i));
        }
        // Quotes and a tab are the characters that clipboard lines use themselves, so this name
        // comes back whole only if copying quotes it and pasting undoes that.
        filled.setName(VehicleClass::Trains, 3, "The \"Flyer\"\tfast");
        // An empty name inside the copied ranges: it must keep its line, or the names after it
        // would move up by one.
        filled.setName(VehicleClass::Trains, 5, "");
        filled.setName(VehicleClass::Planes, 40, "Last plane");
        for (VehicleClass cls : nfo::kAllClasses) {
            // The names are set directly rather than through undoable edits, so the undo stack is
            // still empty when a test begins and its count covers the test's own commands alone.
            for (int i = 0; i < nfo::NameSet::tableSize(cls); ++i) {
                window.names().setName(cls, i, filled.name(cls, i));
            }
            window.gridModel(cls)->reload();
        }
        ASSERT_TRUE(ShowActive(window));
    }

    QTableView* grid(VehicleClass cls) {
        // The tabs and `Grids` are both in the order of the enum, so the class's value serves as
        // the index of either.
        window.PageControl1->setCurrentIndex(static_cast<int>(cls));
        return window.Grids[static_cast<std::size_t>(cls)];
    }

    // The focus on the grid of the class, its current cell the name of `row`.
    QTableView* focusCell(VehicleClass cls, int row) {
        QTableView* view = grid(cls);
        view->setFocus();
        view->setCurrentIndex(view->model()->index(row, 1));
        return view;
    }

    // A drag over the IDs from one row to another, as the mouse does it.
    QTableView* dragIds(VehicleClass cls, int from, int to) {
        QTableView* view = grid(cls);
        view->setFocus();
        // A header is a scroll area, and its mouse events go to the viewport, so the drag is sent
        // there and measured in its coordinates.
        QWidget* ids = view->verticalHeader()->viewport();
        auto at = [&](int row) {
            // Five pixels below the top edge of the row's section. The position is relative to the
            // visible part, so both rows must be in view.
            return QPoint(10, view->verticalHeader()->sectionViewportPosition(row) + 5);
        };
        QTest::mousePress(ids, Qt::LeftButton, {}, at(from));
        QTest::mouseMove(ids, at(to));
        QTest::mouseRelease(ids, Qt::LeftButton, {}, at(to));
        return view;
    }

    // A drag over name cells.
    QTableView* dragNames(VehicleClass cls, int from, int to) {
        QTableView* view = focusCell(cls, from);
        // Selecting does not move the current cell, which stays at `from`, where focusCell put it.
        view->selectionModel()->select(
            QItemSelection(view->model()->index(from, 1), view->model()->index(to, 1)),
            QItemSelectionModel::ClearAndSelect);
        return view;
    }

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
    static void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

    QTemporaryDir dir;
    // Declared before the window, so it exists before the window is built and is destroyed after
    // it.
    MessageLog log;
    TbtnSaveTemp window;
    nfo::NameSet filled;
};

TEST_F(WindowClipboard, ACopiedRangeOfWholeRowsPastesBackIdentically) {
    dragIds(VehicleClass::Trains, 2, 6);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    // Row 3 is wrapped in quotes with its inner quotes doubled, and the empty row 5 still gives
    // its ID and a tab.
    EXPECT_EQ(clipboard(), QStringLiteral("2\tTrain 2\n3\t\"The \"\"Flyer\"\"\tfast\"\n4\tTrain 4\n"
                                          "5\t\n6\tTrain 6\n"));

    // Emptied, and pasted with the cursor elsewhere: each name goes back to its ID.
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 4), "");
    // Pasted downward from here, the names would land in rows 100 to 104 and the comparison with
    // `filled` would fail.
    focusCell(VehicleClass::Trains, 100);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.names(), filled);
    EXPECT_TRUE(log.shown.empty());
    // One step for the delete and one for the paste, however many rows each covers; copying adds
    // none.
    EXPECT_EQ(window.history().stack().count(), 2);
}

TEST_F(WindowClipboard, CopiedNamesPasteDownwardFromTheCurrentCellOnAnyTab) {
    dragNames(VehicleClass::Trains, 3, 5);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    // Without IDs an empty name is just an empty line, so the text ends in two line breaks: three
    // lines for rows 3 to 5.
    EXPECT_EQ(clipboard(), QStringLiteral("\"The \"\"Flyer\"\"\tfast\"\nTrain 4\n\n"));
    QTableView* ships = focusCell(VehicleClass::Ships, 8);
    // Gives the empty third line something to overwrite; a paste that skipped empty lines would
    // leave this name in place.
    window.names().setName(VehicleClass::Ships, 10, "Replaced by the empty name");
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.names().name(VehicleClass::Ships, 8), "The \"Flyer\"\tfast");
    EXPECT_EQ(window.names().name(VehicleClass::Ships, 9), "Train 4");
    EXPECT_EQ(window.names().name(VehicleClass::Ships, 10), "");
    // What was filled is selected, so that it can be seen and copied again.
    EXPECT_EQ(ships->selectionModel()->selectedIndexes().size(), 3);
    EXPECT_EQ(ships->currentIndex().row(), 8);
}

TEST_F(WindowClipboard, SpreadsheetLinesLandAtTheirIdsAndOneLineFillsASelection) {
    // The IDs are out of order and the lines end in CR LF, so neither the order of the lines nor a
    // stray CR may reach the names.
    setClipboard(
        QStringLiteral("40\tZeppelin\r\n0\t\"Comet, \"\"the\"\" "
                       "first\"\r\n1\t\u0420\u0430\u043A\u0435\u0442\u0430\r\n"));
    focusCell(VehicleClass::Planes, 12);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.names().name(VehicleClass::Planes, 40), "Zeppelin");
    // Stored as typing stores it: in the game's Unicode form.
    EXPECT_EQ(window.names().name(VehicleClass::Planes, 1),
              "\xC3\x9E\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0");
    EXPECT_EQ(window.names().name(VehicleClass::Planes, 0), "Comet, \"the\" first");
    // The cursor stood here, but lines with IDs of their own ignore it.
    EXPECT_EQ(window.names().name(VehicleClass::Planes, 12), "");

    // A single line is repeated over the selection: rows 85 to 87 all get it, and row 84 above
    // stays empty.
    setClipboard(QStringLiteral("Same\r\n"));
    dragNames(VehicleClass::RoadVehicles, 85, 87);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    for (int i : {85, 86, 87}) {
        EXPECT_EQ(window.names().name(VehicleClass::RoadVehicles, i), "Same") << i;
    }
    EXPECT_EQ(window.names().name(VehicleClass::RoadVehicles, 84), "");

    // Several lines into a selection begin at its top, wherever the cursor ended.
    setClipboard(QStringLiteral("x\ny"));
    QTableView* roads = dragNames(VehicleClass::RoadVehicles, 10, 12);
    // NoUpdate moves the cursor to row 12 and keeps rows 10 to 12 selected. A paste that went by
    // the cursor would put "x" in row 12.
    roads->selectionModel()->setCurrentIndex(roads->model()->index(12, 1),
                                             QItemSelectionModel::NoUpdate);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.names().name(VehicleClass::RoadVehicles, 10), "x");
    EXPECT_EQ(window.names().name(VehicleClass::RoadVehicles, 11), "y");
    // Two lines into three selected rows are not repeated, so the third row keeps its empty name.
    EXPECT_EQ(window.names().name(VehicleClass::RoadVehicles, 12), "");
    EXPECT_TRUE(log.shown.empty());
}

// A spreadsheet's heading line is not pasted as a name, and the message says so.
TEST_F(WindowClipboard, AHeadingLineIsLeftOutAndTheMessageSaysSo) {
    // The first field of the heading is no number, while the lines below begin with IDs.
    setClipboard(
        QStringLiteral("ID\t\u041D\u0430\u0437\u0432\u0430\u043D\u0438\u0435\r\n"
                       "1\tRocket\r\n40\tZeppelin\r\n"));
    focusCell(VehicleClass::Planes, 12);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.names().name(VehicleClass::Planes, 1), "Rocket");
    EXPECT_EQ(window.names().name(VehicleClass::Planes, 40), "Zeppelin");
    EXPECT_EQ(window.names().name(VehicleClass::Planes, 12), "");
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].icon, QMessageBox::Information);
    EXPECT_EQ(log.shown[0].text,
              QStringLiteral("The first line, \"ID | \u041D\u0430\u0437\u0432\u0430\u043D\u0438"
                             "\u0435\", was left out: it does not fit the lines below it, as a "
                             "heading does not. The other lines were pasted."));
    // The names below it fill downward when they have no indices.
    log.shown.clear();
    // Here the heading has two fields and the lines below have one. "Comet" must land in row 20
    // itself, with no gap left for the heading.
    setClipboard(QStringLiteral("Nr\tName\nComet\nArrow\n"));
    focusCell(VehicleClass::Planes, 20);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.names().name(VehicleClass::Planes, 20), "Comet");
    EXPECT_EQ(window.names().name(VehicleClass::Planes, 21), "Arrow");
    EXPECT_EQ(log.shown.size(), 1u);
    // A paste without a heading says nothing.
    log.shown.clear();
    setClipboard(QStringLiteral("Comet\nArrow\n"));
    focusCell(VehicleClass::Planes, 30);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.names().name(VehicleClass::Planes, 31), "Arrow");
    EXPECT_TRUE(log.shown.empty());
}

// One refused paste: `text` goes on the clipboard, `row` is where the cursor stands among the
// planes, and `message` is the whole warning expected.
struct RefusedPaste {
    const char* name;
    QString text;
    int row;
    QString message;
};

TEST_F(WindowClipboard, APasteThatCannotBeDoneChangesNothingAndSaysWhy) {
    // Five lines from row 38 would need rows 38 to 42; only 38, 39 and 40 exist, so 2 of 5 do not
    // fit. The final line break does not count as a sixth line.
    const RefusedPaste cases[] = {
        {"two lines past the last row", QStringLiteral("a\nb\nc\nd\ne\n"), 38,
         QStringLiteral("Nothing was pasted: 2 of 5 lines do not fit below row 38; the last row "
                        "is 40.")},
        {"one line past the last row", QStringLiteral("a\nb"), 40,
         QStringLiteral("Nothing was pasted: 1 of 2 lines does not fit below row 40; the last row "
                        "is 40.")},
        {"a NUL, which would end the name in the file",
         QStringLiteral("fine\nHalf") + QChar(u'\0') + QStringLiteral("way\n"), 0,
         QStringLiteral("Nothing was pasted: line 2, character 5: NUL (U+0000) cannot be stored "
                        "in an NFO file.")},
        {"half of a character, after a whole one", QStringLiteral("7\t\U0001F682") + QChar(0xD83D),
         0,
         QStringLiteral("Nothing was pasted: line 1, character 2: U+D83D is half of a character "
                        "and cannot be stored in an NFO file.")},
    };
    for (const RefusedPaste& c : cases) {
        SCOPED_TRACE(c.name);
        log.shown.clear();
        setClipboard(c.text);
        focusCell(VehicleClass::Planes, c.row);
        PressKey(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(log.shown.size(), 1u);
        // Characters are counted from 1 within the name. "Half" puts the NUL at 5; after "7" and
        // the tab, the whole emoji is character 1 although it takes two UTF-16 units, so the lone
        // half is character 2.
        EXPECT_EQ(log.shown[0].text, c.message);
        EXPECT_EQ(log.shown[0].icon, QMessageBox::Warning);
        EXPECT_EQ(window.names(), filled);
        // A refused paste must not leave an empty step on the undo stack either.
        EXPECT_FALSE(window.history().stack().canUndo());
    }
}

TEST_F(WindowClipboard, CutCopiesThenEmptiesAndDeleteAndBackspaceEmptyTheSelection) {
    dragNames(VehicleClass::Trains, 0, 1);
    PressKey(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QStringLiteral("Train 0\nTrain 1\n"));
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 0), "");
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 1), "");
    dragIds(VehicleClass::Trains, 6, 7);
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 6), "");
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 7), "");
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 4), "Train 4");
    // The cut is one step, although it both copies and empties, and the Backspace over two rows is
    // the other.
    EXPECT_EQ(window.history().stack().count(), 2);
    EXPECT_EQ(clipboard(), QStringLiteral("Train 0\nTrain 1\n"));  // delete copies nothing
}

TEST_F(WindowClipboard, InAnOpenCellTheKeysWorkOnItsTextAndTheMenuOffersEveryCommand) {
    setClipboard(QStringLiteral("pasted"));
    TypeIntoNameCell(window, VehicleClass::Ships, 2, QStringLiteral("ab"));
    PressKey(Qt::Key_V, Qt::ControlModifier);
    PressKey(Qt::Key_Backspace);
    // "ab" and "pasted" make "abpasted", and Backspace takes the "d" off instead of emptying the
    // cell. The name set already holds the text before Return is pressed.
    EXPECT_EQ(window.names().name(VehicleClass::Ships, 2), "abpaste");
    EXPECT_EQ(window.names().name(VehicleClass::Ships, 3), "");
    PressKey(Qt::Key_Return);
    // Typing, pasting and erasing in one open cell count as a single undo step.
    EXPECT_EQ(window.history().stack().count(), 1);

    QTableView* ships = grid(VehicleClass::Ships);
    // With this policy Qt builds the menu from the grid's own actions, so the list checked below
    // is what the menu offers.
    EXPECT_EQ(ships->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList entries;
    for (const QAction* action : ships->actions()) {
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(entries, (QStringList{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Delete"}));

    // Shift+F10 opens it from the keyboard.
    ships->setFocus();
    QList<QAction*> offered;  // by the menu, which is gone once closed
    bool shown = false;
    QObject polling;  // ends the polling with the test
    // The open menu runs its own event loop inside PressKey, so only a timer can reach it. The
    // function starts itself again every 5 ms until a menu is there; closing that menu lets
    // PressKey return.
    std::function<void()> poll = [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = true;
            offered = menu->actions();
            menu->close();
        } else {
            QTimer::singleShot(5, &polling, poll);
        }
    };
    // Must be set before the key press, which does not return while the menu is open.
    QTimer::singleShot(0, &polling, poll);
    PressKey(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(shown) << "no menu opened";
    EXPECT_EQ(offered, ships->actions());
}

}  // namespace
