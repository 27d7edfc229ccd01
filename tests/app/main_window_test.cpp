// The main window driven through its controls: the start state, the layout, the binding to
// the NameSet and the commands with their messages.
#include <gtest/gtest.h>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "tests/support/typing.h"

#include <deque>
#include <span>
#include <tuple>
#include <vector>

#include "app/fMain.h"
#include "app/nfo_file.h"
#include "tests/support/message_log.h"
#include "tests/support/shown_window.h"
#include "tests/support/test_support.h"
#include "tests/support/window_files.h"

namespace {

using app::TbtnSaveTemp;
using nfo::VehicleClass;
using quorvane::test::ReadAll;

// Runs the main window through clicks and key presses, then checks three places against each
// other: the controls, the NameSet behind them and the bytes in the file. Dialogs do not wait for
// a person: askForFile takes the next entry of `files`, while message boxes are recorded in
// `log.shown` and answered from `log.answers`. A test therefore queues its answers before the
// click that leads to a dialog. Tests that need another start state, or a second window to
// compare, build one of their own beside the fixture's.
class MainWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Takes the place of running the dialog. It notes which dialog was asked for and the file
        // selected in it at that moment, then gives the next queued answer; std::nullopt stands
        // for a cancelled dialog.
        window.askForFile = [this](QFileDialog& dialog) -> std::optional<QString> {
            asked.push_back(&dialog);
            // Both lists grow together, so asked[i] and primed[i] belong to the same dialog.
            // value(0) gives an empty string when nothing is selected, where an index would be out
            // of range.
            primed.push_back(dialog.selectedFiles().value(0));
            return quorvane::test::NextFileAnswer(files);
        };
        ASSERT_TRUE(ShowActive(window));
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Selects the file through "Create/Select NFO...", answering the questions given.
    void select(const QString& file, std::deque<QMessageBox::StandardButton> answers = {}) {
        files.push_back(file);
        // The answers replace the earlier ones rather than joining them, so nothing left over from
        // a previous call can answer a question here. Both queues must be filled before the click,
        // because the whole command runs inside it.
        log.answers = std::move(answers);
        QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
    }

    // The open editor; closed ones may linger until deleted later.
    QLineEdit* cellEditor(QTableView* grid) {
        // Item views make their cell editors children of the viewport, so the search starts there.
        for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>()) {
            if (editor->isVisible()) {
                return editor;
            }
        }
        return nullptr;
    }
    bool editing(QTableView* grid) { return cellEditor(grid) != nullptr; }

    // Types into the name cell of the vehicle and leaves the editor open.
    void typeName(VehicleClass cls, int index, const QString& text) {
        TypeIntoNameCell(window, cls, index, text);
        // A failed ASSERT in a helper leaves only the helper; the test that called it goes on with
        // the failure recorded.
        ASSERT_TRUE(editing(window.Grids[static_cast<std::size_t>(cls)]));
    }

    // Reads from the model, not from what is painted. Column 0 is the ID and column 1 the name. A
    // row outside the model also gives an empty string, so an empty result alone does not prove
    // that the row exists.
    QString cell(VehicleClass cls, int row, int column) {
        QTableView* grid = window.Grids[static_cast<std::size_t>(cls)];
        return grid->model()->index(row, column).data().toString();
    }

    // Members are destroyed in reverse order, so the window goes before the message log and the
    // directory that it works with.
    QTemporaryDir dir;
    MessageLog log;
    TbtnSaveTemp window;
    std::deque<std::optional<QString>> files;  // answers of the file dialogs, in order
    std::vector<QFileDialog*> asked;
    std::vector<QString> primed;  // the file each dialog opened with
};

// One control, looked up by its object name, and its place relative to its parent: the window for
// most, the group box for those inside the group.
struct ControlCase {
    const char* name;
    QRect rect;  // an empty size: a label at its own size
};

TEST_F(MainWindow, ControlsSitWhereDesignedAndKeepTheirDistancesWhenResized) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quorvane"));
    EXPECT_EQ(window.size(), app::kDesignedClientSize);
    const ControlCase top[] = {
        {"btnNfoSelect", QRect(8, 8, 137, 25)},    {"btnNfoSave", QRect(152, 8, 137, 25)},
        {"btnAbout", QRect(584, 8, 137, 25)},      {"lblNfoFile", QRect(8, 44, 0, 0)},
        {"edtNfoFile", QRect(80, 40, 641, 21)},    {"lblClimate", QRect(8, 72, 0, 0)},
        {"cmbClimate", QRect(56, 68, 177, 21)},    {"lblId", QRect(8, 100, 0, 0)},
        {"edtID", QRect(48, 96, 41, 21)},          {"lblDescr", QRect(104, 100, 0, 0)},
        {"edtDescr", QRect(168, 96, 290, 21)},     {"lblCopyright", QRect(473, 100, 0, 0)},
        {"edtCopyright", QRect(529, 96, 192, 21)}, {"btnClear", QRect(584, 123, 137, 25)},
        {"cmbLanguage", QRect(400, 125, 177, 21)}, {"PageControl1", QRect(8, 128, 713, 331)},
        {"GroupBox1", QRect(8, 462, 713, 49)},
    };
    // The design puts the group's contents 15 pixels below its top (the frame through the
    // middle of the title); where the style draws the frame lower, they move down as far.
    const QRect contents = window.GroupBox1->contentsRect();
    // For example, contents that start at 20 give 5, and Label1 is then expected at y = 27 instead
    // of 22.
    const int lower = contents.top() - 15;
    // The group's contents may move down from the design but not up.
    EXPECT_GE(lower, 0);
    const ControlCase inGroup[] = {
        {"Label1", QRect(12, 22 + lower, 0, 0)},
        {"edtCodecPath", QRect(116, 18 + lower, 413, 21)},
        {"btnCodecPath", QRect(530, 17 + lower, 23, 22)},
        {"btnMakeGRF", QRect(568, 15 + lower, 137, 25)},
    };
    // Spans let the two arrays, which differ in length and so in type, share one loop.
    for (const auto& cases :
         {std::span<const ControlCase>(top), std::span<const ControlCase>(inGroup)}) {
        for (const ControlCase& c : cases) {
            SCOPED_TRACE(c.name);
            auto* control = window.findChild<QWidget*>(QString::fromLatin1(c.name));
            // Stops the test on a misspelt or missing object name, before the pointer is used.
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->pos(), c.rect.topLeft());
            // A size is empty as soon as its width or height is 0, so for the labels only the
            // position is compared.
            if (!c.rect.size().isEmpty()) {
                EXPECT_EQ(control->size(), c.rect.size());
            }
        }
    }
    // Inside the frame, clear of the title.
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             window.Label1, window.edtCodecPath, window.btnCodecPath, window.btnMakeGRF}) {
        EXPECT_TRUE(contents.contains(control->geometry())) << control->objectName().toStdString();
    }

    window.resize(900, 650);
    // Lets the events that the resize has queued run before any geometry is read.
    QApplication::processEvents();
    // Growing from 729 x 516 gives dx = 171 and dy = 134. The About button is then expected at x =
    // 755, and the path box at a width of 812.
    const int dx = 900 - 729, dy = 650 - 516;
    // Controls on the left stay, those on the right move by dx, and the long inputs widen by dx.
    // The tabs take all the extra height, which pushes the group below them down by dy without
    // making it taller.
    EXPECT_EQ(window.btnNfoSave->geometry(), QRect(152, 8, 137, 25));
    EXPECT_EQ(window.btnAbout->geometry(), QRect(584 + dx, 8, 137, 25));
    EXPECT_EQ(window.edtNfoFile->geometry(), QRect(80, 40, 641 + dx, 21));
    EXPECT_EQ(window.edtDescr->geometry(), QRect(168, 96, 290 + dx, 21));
    EXPECT_EQ(window.lblCopyright->pos(), QPoint(473 + dx, 100));
    EXPECT_EQ(window.btnClear->geometry(), QRect(584 + dx, 123, 137, 25));
    EXPECT_EQ(window.PageControl1->geometry(), QRect(8, 128, 713 + dx, 331 + dy));
    EXPECT_EQ(window.GroupBox1->geometry(), QRect(8, 462 + dy, 713 + dx, 49));
    EXPECT_EQ(window.edtCodecPath->geometry(), QRect(116, 18 + lower, 413 + dx, 21));
    EXPECT_EQ(window.btnMakeGRF->geometry(), QRect(568 + dx, 15 + lower, 137, 25));
}

TEST_F(MainWindow, EveryCaptionFitsInItsControlAndNoLabelRunsIntoItsInput) {
    // The widths measured below depend on the font, so its size is pinned first.
    EXPECT_EQ(window.font().pixelSize(), 11);
    const std::pair<QLabel*, QWidget*> labels[] = {{window.lblNfoFile, window.edtNfoFile},
                                                   {window.lblClimate, window.cmbClimate},
                                                   {window.lblId, window.edtID},
                                                   {window.lblDescr, window.edtDescr},
                                                   {window.lblCopyright, window.edtCopyright},
                                                   {window.Label1, window.edtCodecPath}};
    for (const auto& [label, input] : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->width(), label->sizeHint().width());
        // Measures the text itself rather than the label. With lblId at x = 8 and edtID at x = 48,
        // for example, the caption has 40 pixels before it runs into the input.
        EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()), input->x());
    }
    for (QPushButton* button : {window.btnNfoSelect, window.btnNfoSave, window.btnAbout,
                                window.btnClear, window.btnMakeGRF}) {
        SCOPED_TRACE(button->text().toStdString());
        // The size hint is what the style needs for glyph, caption and margins; a button narrower
        // than that would cut its caption.
        EXPECT_LE(button->sizeHint().width(), button->width());
        EXPECT_EQ(button->iconSize(), QSize(16, 16));
    }
    EXPECT_EQ(window.btnCodecPath->iconSize(), QSize(17, 12));
    // The tab row stays readable beside "Clear grids" and the Language box.
    const QRect lastTab = window.PageControl1->tabBar()->tabRect(3).translated(
        window.PageControl1->tabBar()->mapTo(&window, QPoint()));
    // tabRect() is in the tab bar's coordinates, so it was mapped to the window's before being
    // compared with the window's own children. Index 3 is the last of the four tabs.
    EXPECT_LT(lastTab.right(), window.btnClear->x());
    EXPECT_LT(lastTab.right(), window.cmbLanguage->x());
    EXPECT_LT(window.cmbLanguage->geometry().right(), window.btnClear->x());
}

TEST_F(MainWindow, ClearGridsStandsInFrontOfTheTabRow) {
    // The button and the tab widget overlap at this point, so the stacking order decides which of
    // them gets a click there. childAt() returns the topmost child; with the tab widget raised
    // above the button, it would no longer be the button.
    const QPoint middle = window.btnClear->geometry().center();
    EXPECT_EQ(window.childAt(middle), window.btnClear);
    EXPECT_TRUE(window.PageControl1->geometry().contains(middle));
}

TEST_F(MainWindow, StartsFreshWithTemperateEmptyInputsAndIndexedGrids) {
    // The four climates are followed by a fifth entry that stands for all of them.
    ASSERT_EQ(window.cmbClimate->count(), 5);
    EXPECT_EQ(window.cmbClimate->currentText(), QStringLiteral("Temperate"));
    EXPECT_EQ(window.cmbClimate->itemText(1), QStringLiteral("Arctic"));
    EXPECT_EQ(window.cmbClimate->itemText(2), QStringLiteral("Tropical"));
    EXPECT_EQ(window.cmbClimate->itemText(3), QStringLiteral("Toyland"));
    EXPECT_EQ(window.cmbClimate->itemText(4), QStringLiteral("All climates"));
    EXPECT_FALSE(window.cmbClimate->isEditable());
    for (QLineEdit* edit : {window.edtNfoFile, window.edtID, window.edtDescr, window.edtCopyright,
                            window.edtCodecPath}) {
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    }
    EXPECT_TRUE(window.edtNfoFile->isReadOnly());
    // The read-only path box takes the window's background colour, which sets it apart from the
    // inputs that can be typed in.
    EXPECT_EQ(window.edtNfoFile->palette().color(QPalette::Base),
              window.palette().color(QPalette::Window));

    // Asserted because widget() returns null for a tab that does not exist, and the loop below
    // uses its result at once.
    ASSERT_EQ(window.PageControl1->count(), 4);
    EXPECT_EQ(window.PageControl1->currentIndex(), 0);
    const struct {
        VehicleClass cls;
        const char* grid;
        const char* sheet;
        const char* caption;
        // The highest vehicle index of the class. Rows count from 0, so the trains' 115 means 116
        // rows.
        int last;
    } grids[] = {{VehicleClass::Trains, "GridTrains", "TabSheet1", "Trains", 115},
                 {VehicleClass::RoadVehicles, "GridRoadVehs", "TabSheet2", "Road Vehicles", 87},
                 {VehicleClass::Ships, "GridShips", "TabSheet3", "Ships", 10},
                 {VehicleClass::Planes, "GridPlanes", "TabSheet4", "Planes", 40}};
    for (const auto& g : grids) {
        SCOPED_TRACE(g.grid);
        // The value of the class is both its tab number and its index in Grids, so classes, tabs
        // and grids must keep the same order.
        const int tab = static_cast<int>(g.cls);
        QTableView* grid = window.Grids[static_cast<std::size_t>(g.cls)];
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->objectName(), QString::fromLatin1(g.grid));
        EXPECT_EQ(window.PageControl1->widget(tab)->objectName(), QString::fromLatin1(g.sheet));
        EXPECT_TRUE(window.PageControl1->widget(tab)->isAncestorOf(grid));
        EXPECT_EQ(window.PageControl1->tabText(tab), QString::fromLatin1(g.caption));
        EXPECT_EQ(grid->model(), window.gridModel(g.cls));
        EXPECT_EQ(grid->model()->rowCount(), g.last + 1);
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ID"));
        EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(),
                  QStringLiteral("Vehicle Name"));
        EXPECT_EQ(cell(g.cls, 0, 0), QStringLiteral("0"));
        EXPECT_EQ(cell(g.cls, g.last, 0), QString::number(g.last));
        EXPECT_EQ(cell(g.cls, g.last, 1), QString());
        EXPECT_EQ(grid->verticalHeader()->width(), 64);  // the ID column
        // With the 64 pixels of IDs this makes 680, which fits in the tab widget's 713 and leaves
        // room for a scroll bar and frames.
        EXPECT_EQ(grid->columnWidth(1), 616);
        EXPECT_EQ(grid->rowHeight(g.last), 24);
    }
}

TEST_F(MainWindow, CannotBeMaximised) {
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowSystemMenuHint);
    // Leaving out the button does not stop code from asking for the maximised state, so the state
    // is requested directly and must be gone once the events have run.
    window.setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    EXPECT_FALSE(window.isMaximized());
}

TEST_F(MainWindow, TabWalksTheControlsInTheDesignedOrder) {
    // Thirteen stops. The folder button is left out on purpose: the last check shows that it takes
    // no focus at all.
    const std::vector<QWidget*> order = {
        window.btnNfoSelect, window.btnNfoSave, window.btnAbout,     window.edtNfoFile,
        window.cmbClimate,   window.edtID,      window.edtDescr,     window.edtCopyright,
        window.cmbLanguage,  window.btnClear,   window.PageControl1, window.edtCodecPath,
        window.btnMakeGRF};
    window.btnNfoSelect->setFocus();
    std::vector<QWidget*> visited;
    // The limit of 16 key presses allows for controls that hold more than one stop, and ends the
    // loop if the focus goes round in a circle without completing the list.
    for (int i = 0; i < 16 && visited.size() < order.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The focus may be in a child of a listed control: the tab row and the grid both belong to
        // PageControl1.
        auto owner = std::find_if(order.begin(), order.end(), [focus](QWidget* control) {
            return control == focus || control->isAncestorOf(focus);
        });
        ASSERT_NE(owner, order.end()) << focus->metaObject()->className();
        // Several stops in a row inside one control count as a single visit, so the tab row
        // followed by its grid adds PageControl1 once.
        if (visited.empty() || visited.back() != *owner) {
            visited.push_back(*owner);
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, order);
    EXPECT_EQ(window.btnCodecPath->focusPolicy(), Qt::NoFocus);
}

// What a grid made when its tab is first shown looks like and does, after a load, a climate
// change and with the focus in another grid: the same as a grid made with the window.
struct LateTabSeen {
    // A picture of the whole grid, so that texts, colours and sizes can be compared at once.
    QImage grid;
    bool focused = false;  // the focus went from the trains' grid to this one
    bool filled = false;   // it fills its tab
    // Object names of the widgets that four presses of Tab reach, starting from the tab row.
    std::vector<QString> tabbing;
};

// Takes a window of its own through a load, a climate change and a click on the ships' tab, and
// returns what can be seen afterwards. The two calls differ only in everyGridFirst, so any
// difference in the results comes from when the grid was made.
LateTabSeen ShowShipsTab(const QString& file, bool everyGridFirst) {
    TbtnSaveTemp window;
    window.askForFile = [&](QFileDialog&) -> std::optional<QString> { return file; };
    if (everyGridFirst) {
        // Reaching an element through Grids makes the grid if it is not there yet, while ifMade()
        // only looks and may return null.
        for (QTableView* grid : window.Grids) {
            EXPECT_NE(grid, nullptr);
        }
    }
    EXPECT_TRUE(ShowActive(window));
    QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
    window.cmbClimate->setFocus();
    QTest::keyClick(window.cmbClimate, Qt::Key_Down);
    EXPECT_EQ(window.names().climate(), nfo::Climate::Arctic);
    // Guards the comparison itself: if the load or the climate change had already made the ships'
    // grid, both runs would take the same path and agree for no good reason.
    EXPECT_EQ(window.Grids.ifMade(2) != nullptr, everyGridFirst);
    // Puts the focus in a grid first, so that the switch of tabs has a grid's focus to hand on.
    window.GridTrains->setFocus();
    QTabBar* tabs = window.PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    LateTabSeen seen;
    QTableView* ships = window.Grids.ifMade(2);
    EXPECT_NE(ships, nullptr);
    // ASSERT cannot be used in a function that returns a value, so a missing grid is handled here
    // and gives a result with a null picture.
    if (!ships) {
        return seen;
    }
    // Layout, focus and painting that are still pending must settle before the picture is taken.
    QCoreApplication::processEvents();
    seen.grid = ships->grab().toImage();
    seen.focused = QApplication::focusWidget() == ships;
    // A widget's geometry is given in its parent's coordinates and the sheet's rect() starts at 0,
    // 0, so the two are equal only if the grid covers the sheet exactly.
    seen.filled = ships->isVisible() && ships->geometry() == window.TabSheet3->rect();
    // The tab order around it, from the tab row on.
    tabs->setFocus();
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen.tabbing.push_back(QApplication::focusWidget()->objectName());
    }
    return seen;
}

TEST_F(MainWindow, AGridMadeWhenItsTabIsFirstShownIsTheGridMadeWithTheWindow) {
    nfo::NameSet names;
    names.setName(VehicleClass::Ships, 0, "MV Quorvane");
    names.setName(VehicleClass::Ships, 3, "Hovercraft {1}");
    const QString file = path("ships.nfo");
    // The names go through a file, since the function called below loads them by a click as a user
    // would.
    app::SaveNfoFile(file.toStdString(), names);
    const LateTabSeen late = ShowShipsTab(file, false);
    const LateTabSeen early = ShowShipsTab(file, true);
    // Two null pictures would also be equal, and so would two false flags, so the late grid's
    // results are checked by themselves as well as against the early one's.
    EXPECT_FALSE(late.grid.isNull());
    EXPECT_EQ(late.grid, early.grid);
    EXPECT_TRUE(late.focused);
    EXPECT_EQ(late.focused, early.focused);
    EXPECT_TRUE(late.filled);
    EXPECT_EQ(late.tabbing, early.tabbing);
    EXPECT_EQ(late.tabbing.front(), QStringLiteral("GridShips"));
}

struct SaveCase {
    const char* name;
    bool shortcut;
};

// The typed text is in an open editor when the save begins, so the save has to fetch it from there
// instead of waiting for the cell to be left.
TEST_F(MainWindow, SavingWhileACellIsStillBeingEditedSavesTheTypedText) {
    const SaveCase cases[] = {{"Save NFO button", false}, {"Ctrl+S", true}};
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(c.shortcut ? "shortcut.nfo" : "button.nfo");
        // Writes an empty set first, so that select() finds an existing file and no question about
        // creating it comes up.
        app::SaveNfoFile(file.toStdString(), nfo::NameSet());
        select(file);
        // In the second round this also shows that the first save left nothing unsaved, because
        // opening another file asked nothing.
        ASSERT_TRUE(log.shown.empty());
        typeName(VehicleClass::Ships, 7, QStringLiteral("MV Quorvane"));
        QLineEdit* editor = cellEditor(window.GridShips);
        ASSERT_NE(editor, nullptr);
        if (c.shortcut) {
            QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        } else {
            window.btnNfoSave->click();  // as a click, but the cell keeps the focus
        }
        // The editor is still open after the save, so the text reached the file without the cell
        // being left.
        EXPECT_TRUE(editing(window.GridShips));
        nfo::NameSet saved;
        EXPECT_NO_THROW(app::LoadNfoFile(file.toStdString(), saved));
        EXPECT_EQ(saved.name(VehicleClass::Ships, 7), "MV Quorvane");
        EXPECT_TRUE(log.shown.empty());
    }
}

TEST_F(MainWindow, SelectingAFileLoadsItAndSavingItAgainGivesTheSameBytes) {
    nfo::NameSet original;
    original.setClimate(nfo::Climate::Arctic);
    original.setFileId("QV01");
    original.setDescription("Names \xE9t\xE9");
    original.setCopyright("\xA9 2026 Quorvane");
    // Train 0 and the last road vehicle, ship and plane (87, 10 and 40) are the ends of their
    // tables, where an index wrong by one would show.
    original.setName(VehicleClass::Trains, 0, "Kirby Paul Tank");
    original.setName(VehicleClass::RoadVehicles, 87, "Last bus");
    original.setName(VehicleClass::Ships, 10, "\xDF\xFF");
    std::string every;
    // Every byte value except 0, which cannot be part of a text in the file, so a byte lost or
    // changed on the way would be noticed.
    for (int b = 1; b <= 255; ++b) {
        every.push_back(static_cast<char>(b));
    }
    original.setName(VehicleClass::Planes, 40, every);
    const QString file = path("set.nfo");
    app::SaveNfoFile(file.toStdString(), original);
    const QByteArray before = ReadAll(file);

    select(file);
    EXPECT_TRUE(log.shown.empty());
    EXPECT_EQ(window.edtNfoFile->text(), file);
    EXPECT_EQ(window.cmbClimate->currentText(), QStringLiteral("Arctic"));
    EXPECT_EQ(window.edtID->text(), QStringLiteral("QV01"));
    // The byte E9 in the file appears as the character U+00E9.
    EXPECT_EQ(window.edtDescr->text(), QStringLiteral("Names \u00E9t\u00E9"));
    EXPECT_EQ(window.edtCopyright->text(), QStringLiteral("\u00A9 2026 Quorvane"));
    EXPECT_EQ(cell(VehicleClass::Trains, 0, 1), QStringLiteral("Kirby Paul Tank"));
    EXPECT_EQ(cell(VehicleClass::RoadVehicles, 87, 1), QStringLiteral("Last bus"));
    EXPECT_EQ(cell(VehicleClass::Ships, 10, 1), QStringLiteral("\u00DF\u00FF"));
    // One character for each of the 255 bytes: none is dropped, and none is merged with its
    // neighbour.
    EXPECT_EQ(cell(VehicleClass::Planes, 40, 1).size(), 255);

    // Retyped through the inputs, the texts come back as the same bytes.
    window.edtDescr->selectAll();
    TypeText(window.edtDescr, QStringLiteral("Names \u00E9t\u00E9"));
    typeName(VehicleClass::Ships, 10, QStringLiteral("\u00DF\u00FF"));
    QTest::keyClick(window.btnNfoSave, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(log.shown.empty());
    // This holds only if bytes become characters and return without loss, and if the same names
    // are written as the same bytes each time.
    EXPECT_EQ(ReadAll(file), before);
}

// A new set often shares the header of the one before; an empty file is no broken one.
TEST_F(MainWindow, ANewFileNameCreatesTheFileClearsTheNamesAndKeepsTheHeaderWithoutAnError) {
    TypeText(window.edtDescr, QStringLiteral("kept"));
    typeName(VehicleClass::Trains, 3, QStringLiteral("gone"));
    const QString file = path("new.nfo");
    // The typing is unsaved, and let go.
    select(file, {QMessageBox::Yes, QMessageBox::Discard});

    // The question about creating the file comes first and the one about unsaved changes second,
    // matching the order of the answers given to select().
    ASSERT_EQ(log.shown.size(), 2u);
    EXPECT_EQ(log.shown[0].icon, QMessageBox::Question);
    EXPECT_TRUE(log.shown[0].text.contains(QStringLiteral("new.nfo")));
    EXPECT_TRUE(log.shown[0].buttons.testFlag(QMessageBox::No));
    EXPECT_EQ(log.shown[1].text, QStringLiteral("Save changes?"));
    ASSERT_TRUE(QFile::exists(file));
    // Creating the file writes nothing into it; the kept description gets there with the save
    // further down.
    EXPECT_EQ(QFile(file).size(), 0);
    EXPECT_EQ(window.edtNfoFile->text(), file);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("new.nfo - Quorvane"));
    // The description kept from before is not in the new file, yet it does not count as an unsaved
    // change.
    EXPECT_FALSE(window.isModified());
    EXPECT_EQ(cell(VehicleClass::Trains, 3, 1), QString());
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 3), "");
    EXPECT_EQ(window.edtDescr->text(), QStringLiteral("kept"));
    EXPECT_EQ(window.names().description(), "kept");
    EXPECT_TRUE(window.isVisible());

    // What is typed next is saved there.
    typeName(VehicleClass::Trains, 4, QStringLiteral("first"));
    QTest::keyClick(window.btnNfoSave, Qt::Key_S, Qt::ControlModifier);
    // Still the two questions from before: the save knows its file and asks nothing.
    EXPECT_EQ(log.shown.size(), 2u);
    nfo::NameSet saved;
    app::LoadNfoFile(file.toStdString(), saved);
    EXPECT_EQ(saved.name(VehicleClass::Trains, 4), "first");
    EXPECT_EQ(saved.description(), "kept");

    // An empty file that exists opens the same way.
    const QString empty = path("empty.nfo");
    QFile emptyFile(empty);
    ASSERT_TRUE(emptyFile.open(QIODevice::WriteOnly));
    emptyFile.close();
    TypeText(window.edtCopyright, QStringLiteral("mine"));
    // One answer is enough here, since a file that exists raises no question about creating it.
    select(empty, {QMessageBox::Discard});
    EXPECT_EQ(log.shown.size(), 3u);  // the unsaved copyright only
    EXPECT_EQ(window.edtNfoFile->text(), empty);
    EXPECT_EQ(cell(VehicleClass::Trains, 4, 1), QString());
    EXPECT_EQ(window.edtCopyright->text(), QStringLiteral("mine"));
    EXPECT_FALSE(window.isModified());
}

TEST_F(MainWindow, AnsweringNoGoesBackToTheDialogOnTheSameName) {
    const QString file = path("typo.nfo");
    // Two answers for one click: the mistyped name, then the dialog that comes back after "No".
    files.push_back(file);
    files.push_back(std::nullopt);  // then cancelled
    log.answers = {QMessageBox::No};
    QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], window.dlgNfoSelect());
    // The refused name is selected again, so it can be corrected instead of typed anew.
    EXPECT_EQ(primed[1], file);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(window.edtNfoFile->text().isEmpty());
    EXPECT_EQ(log.shown.size(), 1u);
}

TEST_F(MainWindow, CancellingTheDialogChangesNothingNotEvenThePathBox) {
    const QString file = path("first.nfo");
    nfo::NameSet first;
    first.setName(VehicleClass::Planes, 1, "Stays");
    app::SaveNfoFile(file.toStdString(), first);
    select(file);
    files.push_back(std::nullopt);
    QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
    EXPECT_EQ(window.edtNfoFile->text(), file);
    EXPECT_EQ(cell(VehicleClass::Planes, 1, 1), QStringLiteral("Stays"));
    EXPECT_TRUE(log.shown.empty());
    // Setting up the cancelled dialog must start from the file that was opened before it, and
    // cancelling must not lose that.
    EXPECT_EQ(primed.back(), file);  // it reopened on the file it gave last time
}

// The window makes no file dialog until one is asked for; a file opened before (from the
// command line) is the one the NFO dialog opens on, and each dialog then keeps what it was given.
TEST_F(MainWindow, FileDialogsAreMadeWhenFirstAskedForAndOpenOnTheFileGivenBefore) {
    // The dialogs are children of the window, so this list shows which of them have been made so
    // far.
    EXPECT_TRUE(window.findChildren<QFileDialog*>().isEmpty());
    const QString file = path("given.nfo");
    app::SaveNfoFile(file.toStdString(), quorvane::test::WorkedExample());
    // Opens the file without any dialog; the path still has to be there for the NFO dialog made
    // later.
    window.openFile(file);
    EXPECT_EQ(window.edtNfoFile->text(), file);
    EXPECT_TRUE(window.findChildren<QFileDialog*>().isEmpty());

    files.push_back(std::nullopt);
    QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(primed[0], file);
    // Asking for the dialog again returns the one just used, so there is still only one.
    EXPECT_EQ(window.findChildren<QFileDialog*>(), QList<QFileDialog*>{window.dlgNfoSelect()});

    files.push_back(std::nullopt);
    QTest::mouseClick(window.btnCodecPath, Qt::LeftButton);
    EXPECT_EQ(window.findChildren<QFileDialog*>().size(), 2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], window.dlgCodecPath());
}

TEST_F(MainWindow, ClearGridsEmptiesEveryNameAndKeepsTheHeaderInputs) {
    QTest::keyClick(window.cmbClimate, Qt::Key_Down);
    TypeText(window.edtID, QStringLiteral("AB"));
    TypeText(window.edtDescr, QStringLiteral("descr"));
    TypeText(window.edtCopyright, QStringLiteral("(c) me"));
    for (VehicleClass cls : nfo::kAllClasses) {
        // The last row of each table shows whether clearing reaches the end. The editor of the
        // last name typed is still open when the button is clicked, and its text must be gone too.
        typeName(cls, nfo::NameSet::tableSize(cls) - 1, QStringLiteral("name"));
    }
    QTest::mouseClick(window.btnClear, Qt::LeftButton);
    for (VehicleClass cls : nfo::kAllClasses) {
        const int last = nfo::NameSet::tableSize(cls) - 1;
        EXPECT_EQ(cell(cls, last, 1), QString());
        // Only the names are emptied; the IDs stay in their column.
        EXPECT_EQ(cell(cls, last, 0), QString::number(last));
        EXPECT_EQ(window.names().name(cls, last), "");
    }
    EXPECT_EQ(window.names().climate(), nfo::Climate::Arctic);
    EXPECT_EQ(window.cmbClimate->currentText(), QStringLiteral("Arctic"));
    EXPECT_EQ(window.names().fileId(), "AB");
    EXPECT_EQ(window.edtDescr->text(), QStringLiteral("descr"));
    EXPECT_EQ(window.names().copyright(), "(c) me");
    // Clearing asks nothing and reports nothing.
    EXPECT_TRUE(log.shown.empty());
}

TEST_F(MainWindow, TheFileIdBoxRefusesAFifthCharacter) {
    // The fifth character is dropped and the first four stay, in the box as well as in the names.
    TypeText(window.edtID, QStringLiteral("ABCDE"));
    EXPECT_EQ(window.edtID->text(), QStringLiteral("ABCD"));
    EXPECT_EQ(window.names().fileId(), "ABCD");
}

// "Save NFO" and Ctrl+S with no file chosen ask where, as "Save NFO As..." does.
TEST_F(MainWindow, SavingWithNoFileSelectedAsksWhere) {
    struct Case {
        const char* what;
        bool byKey;
        const char* typed;  // nullptr: the dialog cancelled
        const char* saved;
    };
    const Case cases[] = {
        {"button, cancelled", false, nullptr, nullptr},
        {"Ctrl+S, cancelled", true, nullptr, nullptr},
        {"button, a name without its suffix", false, "by-button", "by-button.nfo"},
        {"Ctrl+S, a name with its suffix", true, "by-key.nfo", "by-key.nfo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Settings of its own: the recent files start empty.
        TbtnSaveTemp other(app::LocalPath(dir.filePath(QString::fromLatin1(c.what) + ".ini")));
        std::vector<QFileDialog*> otherAsked;
        other.askForFile = [&](QFileDialog& dialog) -> std::optional<QString> {
            // The answers still come from the fixture's queue, but the dialogs are noted in a list
            // for this round, because they belong to this round's window.
            otherAsked.push_back(&dialog);
            return quorvane::test::NextFileAnswer(files);
        };
        ASSERT_TRUE(ShowActive(other));
        // Gives the window something to lose, so the cancelled rounds can show that the name stays
        // and still counts as unsaved.
        TypeIntoNameCell(other, VehicleClass::Trains, 0, QStringLiteral("unsaved"));
        // A null name becomes std::nullopt, the answer of a cancelled dialog.
        files.push_back(c.typed ? std::optional(path(c.typed)) : std::nullopt);
        if (c.byKey) {
            QTest::keyClick(other.btnNfoSave, Qt::Key_S, Qt::ControlModifier);
        } else {
            QTest::mouseClick(other.btnNfoSave, Qt::LeftButton, {}, QPoint(20, 12));
        }
        ASSERT_EQ(otherAsked.size(), 1u);
        EXPECT_EQ(otherAsked[0], other.dlgNfoSaveAs);
        // The text after << is evaluated only when the check fails, so shown[0] exists whenever it
        // is read.
        EXPECT_TRUE(log.shown.empty()) << log.shown[0].text.toStdString();
        EXPECT_EQ(other.names().name(VehicleClass::Trains, 0), "unsaved");
        if (!c.saved) {
            EXPECT_TRUE(other.isModified());
            EXPECT_TRUE(other.edtNfoFile->text().isEmpty());
            continue;
        }
        const QString file = path(c.saved);
        EXPECT_FALSE(other.isModified());
        EXPECT_EQ(other.edtNfoFile->text(), file);
        // The list can be compared as a whole because this window's settings started without any
        // recent files.
        EXPECT_EQ(other.recentFiles(), QStringList{file});
        nfo::NameSet saved;
        app::LoadNfoFile(file.toStdString(), saved);
        EXPECT_EQ(saved.name(VehicleClass::Trains, 0), "unsaved");
    }
}

TEST_F(MainWindow, HeaderInputsRefuseCharactersThatAnNfoFileCannotHold) {
    // NUL ends a text in the file; the file ID holds four bytes only.
    const std::pair<QLineEdit*, QString> refused[] = {
        {window.edtID, QStringLiteral("\u201C")},
        {window.edtID, QString(QChar(u'\0'))},
        {window.edtDescr, QString(QChar(u'\0'))},
        {window.edtCopyright, QString(QChar(u'\0'))},
    };
    for (const auto& [edit, entered] : refused) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->clear();
        // Starts from a text the box accepts, so it is clear that the refused paste neither adds
        // to it nor clears it.
        TypeText(edit, QStringLiteral("ok"));
        // The clipboard can carry characters that a key press would not produce, NUL among them.
        QGuiApplication::clipboard()->setText(entered);
        edit->paste();
        EXPECT_EQ(edit->text(), QStringLiteral("ok"));
        // Writes the character as at least four hexadecimal digits, so the quotation mark gives
        // U+201C and NUL gives U+0000. The tool tip must name the refused character in this form.
        const QString code =
            QStringLiteral("U+%1").arg(entered[0].unicode(), 4, 16, QChar(u'0')).toUpper();
        EXPECT_TRUE(edit->toolTip().contains(code)) << edit->toolTip().toStdString();
    }
    EXPECT_EQ(window.names().fileId(), "ok");
    EXPECT_EQ(window.names().description(), "ok");
    EXPECT_EQ(window.names().copyright(), "ok");
    // Other characters are stored in the game's Unicode form.
    TypeText(window.edtDescr, QStringLiteral(" \u201C"));
    // The quotation mark has no 8-bit form here, so the whole text changes to UTF-8 with the mark
    // C3 9E in front; E2 80 9C is the quotation mark itself. Without such a character, "ok" was
    // stored as its two plain bytes.
    EXPECT_EQ(window.names().description(), "\xC3\x9Eok \xE2\x80\x9C");
}

TEST_F(MainWindow, CodecDialogListsTheGrfcodecProgramAndReopensOnItsLastAnswer) {
    const QStringList filters = window.dlgCodecPath()->nameFilters();
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("GRFCodec (")));
    // Takes the part between the brackets: "GRFCodec (x)" is cut after the opening bracket to
    // "x)", and chopped(1) removes the closing one.
    const QString pattern = filters[0].section(u'(', 1).chopped(1);
#ifdef Q_OS_WIN
    EXPECT_TRUE(QDir::match(pattern, QStringLiteral("grfcodec.exe")));
#else
    EXPECT_TRUE(QDir::match(pattern, QStringLiteral("grfcodec")));
    EXPECT_FALSE(QDir::match(pattern, QStringLiteral("grfcodec.exe")));
#endif
    EXPECT_FALSE(QDir::match(pattern, QStringLiteral("nforenum")));
    EXPECT_EQ(window.dlgCodecPath()->fileMode(), QFileDialog::ExistingFile);

    TypeText(window.edtCodecPath, QStringLiteral("/typed/by/hand"));
    files.push_back(QStringLiteral("/usr/bin/grfcodec"));
    QTest::mouseClick(window.btnCodecPath, Qt::LeftButton);
    EXPECT_EQ(window.edtCodecPath->text(), QStringLiteral("/usr/bin/grfcodec"));
    files.push_back(std::nullopt);
    QTest::mouseClick(window.btnCodecPath, Qt::LeftButton);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], window.dlgCodecPath());
    EXPECT_FALSE(primed[0].endsWith(QStringLiteral("hand")));  // not from the edit box
    EXPECT_EQ(primed[1], QStringLiteral("/usr/bin/grfcodec"));
    EXPECT_EQ(window.edtCodecPath->text(), QStringLiteral("/usr/bin/grfcodec"));  // cancelled
}

TEST_F(MainWindow, NfoDialogIsTitledForWhatItDoesAndAddsTheSuffixToANameTypedWithoutOne) {
    EXPECT_EQ(window.dlgNfoSelect()->windowTitle(), QStringLiteral("Create or select an NFO file"));
    EXPECT_EQ(window.dlgNfoSelect()->nameFilters(),
              (QStringList{QStringLiteral("TTD NFO (*.nfo)"), QStringLiteral("TTD add-on (*.grf)"),
                           QStringLiteral("All files (*)")}));
    // Added by the command, not the dialog, which would add it to a file that has none too.
    EXPECT_TRUE(window.dlgNfoSelect()->defaultSuffix().isEmpty());
    EXPECT_EQ(window.dlgNfoSelect()->fileMode(), QFileDialog::AnyFile);
    // A file without a suffix that is already there, for the last case below.
    QFile existing(path("no-suffix-kept"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    struct Case {
        const char* typed;
        const char* opened;
        bool created;
    };
    // The suffix is added only to a name that has none and matches no existing file. "other.txt"
    // keeps its own suffix, and "no-suffix-kept" is opened as it stands.
    const Case cases[] = {
        {"no-extension", "no-extension.nfo", true},
        {"other.txt", "other.txt", true},
        {"no-suffix-kept", "no-suffix-kept", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The messages are counted for each case by itself.
        log.shown.clear();
        // "Yes" is queued for the existing file too, where no question uses it; the next call
        // replaces the answers anyway.
        select(path(c.typed), {QMessageBox::Yes});
        EXPECT_EQ(window.edtNfoFile->text(), path(c.opened));
        EXPECT_TRUE(QFile::exists(path(c.opened)));
        ASSERT_EQ(log.shown.size(), c.created ? 1u : 0u);
        if (c.created) {
            // The question shows the path after the suffix was added, so the user agrees to the
            // name that will really be created.
            EXPECT_EQ(log.shown[0].text,
                      QStringLiteral("%1\nThis file does not exist.\nDo you want to create it?")
                          .arg(QDir::toNativeSeparators(path(c.opened))));
        }
        // The dialog is given the completed name as well, so it would reopen on the file in use
        // and not on what was typed.
        EXPECT_EQ(window.dlgNfoSelect()->selectedFiles().value(0), path(c.opened));
    }
    // The bare name must not have been created on the way to the one with the suffix.
    EXPECT_FALSE(QFile::exists(path("no-extension")));
}

TEST_F(MainWindow, CtrlOAsksForTheNfoFile) {
    files.push_back(std::nullopt);
    // The key goes to a text box, so the shortcut must work while an input has the focus.
    QTest::keyClick(window.edtDescr, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], window.dlgNfoSelect());
}

TEST_F(MainWindow, GlyphsAndTheIconAreDrawnSharpAtOneAndTwoTimes) {
    // Returns the size in real pixels and the number of fully opaque pixels, which tells a drawn
    // picture from a blank one.
    auto painted = [](const QIcon& icon, QSize size, qreal dpr) {
        const QImage image = icon.pixmap(size, dpr).toImage();
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The comparison adds 1 or 0, so the half-transparent pixels of smoothed edges are
                // not counted.
                opaque += qAlpha(image.pixel(x, y)) == 255;
            }
        }
        return std::pair(image.size(), opaque);
    };
    // QImage compares the format as well as the pixels, so both sides are brought to the same one
    // first.
    const auto pixels = [](const QPixmap& pixmap) {
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const std::tuple<QAbstractButton*, QSize, const char*> glyphs[] = {
        {window.btnNfoSelect, QSize(16, 16), "nfo-select"},
        {window.btnNfoSave, QSize(16, 16), "nfo-save"},
        {window.btnAbout, QSize(16, 16), "about"},
        {window.btnClear, QSize(16, 16), "clear"},
        {window.btnMakeGRF, QSize(16, 16), "make-grf"},
        {window.btnCodecPath, QSize(17, 12), "folder-open"}};
    for (const auto& [button, size, file] : glyphs) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->iconSize(), size);
        for (qreal dpr : {1.0, 2.0}) {
            SCOPED_TRACE(dpr);
            const auto [shown, opaque] = painted(button->icon(), size, dpr);
            // At 2.0 the folder glyph of 17 x 12 must come as 34 x 24 real pixels.
            EXPECT_EQ(shown, size * dpr);
            // More than a fifth of the area must be opaque: for 16 x 16 pixels, 256 / 5 gives 51,
            // so at least 52.
            EXPECT_GT(opaque, shown.width() * shown.height() / 5);
            // Each scale has a file of its own, shown as it is rather than scaled from the other.
            const QImage drawn(
                QStringLiteral(QUORVANE_ICONS "/%1%2.png")
                    .arg(QLatin1String(file), QLatin1String(dpr == 1.0 ? "" : "@2x")));
            // An image that could not be read is null; stopping here keeps that apart from a
            // picture that differs.
            ASSERT_FALSE(drawn.isNull());
            EXPECT_EQ(pixels(button->icon().pixmap(size, dpr)),
                      drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            // A disabled button dims its glyph.
            EXPECT_NE(pixels(button->icon().pixmap(size, dpr, QIcon::Disabled)),
                      pixels(button->icon().pixmap(size, dpr)));
        }
    }
    const QIcon icon = QApplication::windowIcon();
    // Both sizes must be in the icon itself, so that neither has to be scaled from the other.
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    // More than 200 of the 1024 pixels must be fully opaque, so an empty icon fails.
    EXPECT_GT(painted(icon, QSize(32, 32), 1.0).second, 200);
    // The pixels of its two PNG files, each at its own size.
    for (int size : {16, 32}) {
        SCOPED_TRACE(size);
        const QImage drawn(QStringLiteral(QUORVANE_ICONS "/quorvane-%1.png").arg(size));
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(pixels(icon.pixmap(QSize(size, size), 1.0)),
                  drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

}  // namespace
