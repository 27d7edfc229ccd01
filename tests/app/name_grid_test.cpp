// The grid model over the window's NameSet, the cell editor that stores every keystroke, what
// the grid tells beyond the names (placeholders, tooltips, climate and warning marks), and the
// ID column that stays at the left edge when the names scroll sideways.
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "tests/support/menu_choice.h"
#include "tests/support/shown_window.h"
#include "tests/support/typing.h"

#include "app/name_grid_view.h"
#include "app/name_table_model.h"
#include "game/game_text.h"

namespace {

using app::NameTableModel;
using nfo::VehicleClass;

// In Fatal mode the tester aborts at the first breach of Qt's model rules, so much of this test is
// simply getting to its end. It edits the last row, 10 of 0 to 10, then empties the set directly
// and lets reload() tell the views. The count stays 11 because rows stand for vehicles, not for
// names entered.
TEST(NameTableModel, KeepsQtsModelRulesWhileEditedAndReloaded) {
    nfo::NameSet names;
    NameTableModel model(names, VehicleClass::Ships);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(model.setData(model.index(10, NameTableModel::NameColumn), QStringLiteral("Last")));
    names.clearNames();
    model.reload();
    EXPECT_EQ(model.rowCount(), 11);
}

TEST(NameTableModel, ShowsIndicesAndHeadersForEveryClass) {
    nfo::NameSet names;
    // Rows count from 0, so the last ID is the size less one: 115 for the 116 trains, 10 for the
    // 11 ships.
    const std::pair<VehicleClass, int> sizes[] = {{VehicleClass::Trains, 116},
                                                  {VehicleClass::RoadVehicles, 88},
                                                  {VehicleClass::Ships, 11},
                                                  {VehicleClass::Planes, 41}};
    for (const auto& [cls, size] : sizes) {
        NameTableModel model(names, cls);
        ASSERT_EQ(model.rowCount(), size);
        ASSERT_EQ(model.columnCount(), 2);
        EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("ID"));
        EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vehicle Name"));
        EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("0"));
        EXPECT_EQ(model.index(size - 1, 0).data().toString(), QString::number(size - 1));
        // The row headers, which the grid shows as its ID column, tell the same.
        EXPECT_EQ(model.headerData(size - 1, Qt::Vertical).toString(), QString::number(size - 1));
        EXPECT_EQ(model.headerData(0, Qt::Vertical, Qt::ToolTipRole),
                  model.index(0, 0).data(Qt::ToolTipRole));
        // Section number size is one past the last row. The model must answer with an invalid
        // value there instead of an ID that no vehicle has.
        EXPECT_FALSE(model.headerData(size, Qt::Vertical).isValid());
        // An ID cell can be neither edited nor selected, which leaves the name column as the one
        // place where an edit can land.
        EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
        EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable);
        EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    }
}

// Goes both ways through the shared set. A name put into the set directly is read without a
// reload, byte 0xC9 coming out as U+00C9; a text given to the model arrives in the set, U+00E9 as
// the single byte 0xE9.
TEST(NameTableModel, ReadsAndWritesTheNameSetItselfNotACopy) {
    nfo::NameSet names;
    NameTableModel model(names, VehicleClass::Planes);
    names.setName(VehicleClass::Planes, 40, "\xC9lan");
    EXPECT_EQ(model.index(40, 1).data().toString(), QStringLiteral("\u00C9lan"));

    // Created after the direct write above, so that it counts nothing but the one signal setData()
    // has to send.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(model.index(3, 1), QStringLiteral("D\u00E9part")));
    EXPECT_EQ(names.name(VehicleClass::Planes, 3), "D\xE9part");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(names.name(VehicleClass::Trains, 3).empty());  // only its own class
}

// A refusal has two halves: setData() returns false, and the set still holds what it held before.
// The name "Kept" is there to show the second half after all four attempts.
TEST(NameTableModel, RefusesWhatCannotBeStoredAndLeavesTheIdColumnAlone) {
    nfo::NameSet names;
    names.setName(VehicleClass::Trains, 0, "Kept");
    NameTableModel model(names, VehicleClass::Trains);
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("5") + QChar(u'\0')));
    // 0xD83D is the first half of a surrogate pair. Without its second half it is no character, so
    // there is nothing that could be stored for it.
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("half \xD83D")));
    // The length 3 is given because the array would otherwise end at the NUL and hold just "a",
    // which is no case for a refusal. Storing raw bytes thus obeys the same rule on NUL as storing
    // text.
    EXPECT_FALSE(
        model.setData(model.index(0, 1), QByteArray("a\0b", 3), NameTableModel::StoredBytesRole));
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("7")));
    EXPECT_EQ(names.name(VehicleClass::Trains, 0), "Kept");
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("0"));
}

// Checks the first or last vehicle of the classes, where an index off by one would give a wrong
// name or none. Each case goes from empty to "Mine" and back to empty.
TEST(NameTableModel, AnEmptyCellStaysEmptyWhileItsPlaceholderIsTheVehiclesOwnName) {
    nfo::NameSet names;
    const struct {
        VehicleClass cls;
        int index;
        const char* own;
    } cases[] = {{VehicleClass::Trains, 0, "Kirby Paul Tank (Steam)"},
                 {VehicleClass::Trains, 115, "Plastic Truck"},
                 {VehicleClass::RoadVehicles, 87, "Wizzowow Bubble Truck"},
                 {VehicleClass::Ships, 10, "Powernaut Cargo Ship"},
                 {VehicleClass::Planes, 40, "Powernaut Helicopter"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        NameTableModel model(names, c.cls);
        const QModelIndex cell = model.index(c.index, NameTableModel::NameColumn);
        // Compared as QVariant and not as text: an invalid value would also turn into an empty
        // string, but the cell has to hold a real, empty one. The hint travels under its own role
        // and so cannot end up in the edited text.
        EXPECT_EQ(cell.data(Qt::DisplayRole), QVariant(QString()));
        EXPECT_EQ(cell.data(Qt::EditRole), QVariant(QString()));
        EXPECT_EQ(cell.data(NameTableModel::PlaceholderRole).toString(), QString::fromUtf8(c.own));
        ASSERT_TRUE(model.setData(cell, QStringLiteral("Mine")));
        EXPECT_EQ(cell.data().toString(), QStringLiteral("Mine"));
        EXPECT_EQ(names.name(c.cls, c.index), "Mine");
        // Storing an empty text is a valid edit, not a refusal; it takes the name out of the set.
        ASSERT_TRUE(model.setData(cell, QString()));
        EXPECT_TRUE(names.name(c.cls, c.index).empty());
        EXPECT_FALSE(model.index(c.index, NameTableModel::IdColumn)
                         .data(NameTableModel::PlaceholderRole)
                         .isValid());
    }
}

TEST(NameTableModel, BothCellsOfARowTellTheVehicleAndItsClimatesAlsoToAScreenReader) {
    nfo::NameSet names;
    // The braces are what the name cell's tooltip has to speak of. The ID cell of the same row is
    // then the counterexample, as it must stay silent about them.
    names.setName(VehicleClass::Trains, 0, "Red {Arrow}");
    NameTableModel model(names, VehicleClass::Trains);
    for (int column : {NameTableModel::IdColumn, NameTableModel::NameColumn}) {
        SCOPED_TRACE(column);
        const QModelIndex cell = model.index(0, column);
        const QString tip = cell.data(Qt::ToolTipRole).toString();
        EXPECT_TRUE(tip.startsWith(QStringLiteral("Kirby Paul Tank (Steam)\n")))
            << tip.toStdString();
        EXPECT_TRUE(tip.contains(QStringLiteral("Offered in Temperate."))) << tip.toStdString();
        // The set has not been given a climate here, and this vehicle is offered in the one it
        // starts with, so the warning for players must not appear.
        EXPECT_FALSE(tip.contains(QStringLiteral("will not see"))) << tip.toStdString();
        // A screen reader gets the very text of the tooltip, so whatever is added to one has to
        // reach the other.
        EXPECT_EQ(cell.data(Qt::AccessibleDescriptionRole).toString(), tip);
        // Only the name cell speaks of the name's characters.
        EXPECT_EQ(tip.contains(QStringLiteral("\u201C{\u201D (0x7B)")),
                  column == NameTableModel::NameColumn)
            << tip.toStdString();
        // The text itself is the name as typed, never with the hint in it.
        EXPECT_EQ(cell.data().toString(), column == NameTableModel::NameColumn
                                              ? QStringLiteral("Red {Arrow}")
                                              : QStringLiteral("0"));
    }
}

// The climate belongs to the set, which does not tell the model when it changes: whoever calls
// setClimate() must call climateChanged() afterwards. Two trains with opposite climates show the
// effect, since going from Temperate to Arctic has to swap their answers.
TEST(NameTableModel, AClimateChangeTellsEveryRowAnewWhereItsVehicleIsOffered) {
    nfo::NameSet names;
    NameTableModel model(names, VehicleClass::Trains);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex kirby = model.index(0, NameTableModel::IdColumn);  // Temperate only
    const QModelIndex mjs = model.index(1, NameTableModel::IdColumn);    // Arctic and Tropical
    EXPECT_TRUE(kirby.data(NameTableModel::OfferedRole).toBool());
    EXPECT_FALSE(mjs.data(NameTableModel::OfferedRole).toBool());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
    names.setClimate(nfo::Climate::Arctic);
    model.climateChanged();
    ASSERT_EQ(changed.count(), 1);
    // The row headers show the ID column, so they are told as well.
    ASSERT_EQ(headers.count(), 1);
    EXPECT_EQ(headers[0][0].value<Qt::Orientation>(), Qt::Vertical);
    EXPECT_EQ(headers[0][1].toInt(), 0);
    EXPECT_EQ(headers[0][2].toInt(), 115);
    // One signal covers the whole table, from row 0, column 0 to row 115, column 1, instead of one
    // for each of the 116 rows.
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(0, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(115, 1));
    const auto roles = changed[0][2].value<QList<int>>();
    // A view may skip work for roles that are not listed, so the signal has to name both the
    // dimming and the tooltip that change with the climate.
    EXPECT_TRUE(roles.contains(NameTableModel::OfferedRole));
    EXPECT_TRUE(roles.contains(Qt::ToolTipRole));
    EXPECT_FALSE(kirby.data(NameTableModel::OfferedRole).toBool());
    EXPECT_TRUE(mjs.data(NameTableModel::OfferedRole).toBool());
    EXPECT_TRUE(kirby.data(Qt::ToolTipRole)
                    .toString()
                    .endsWith(QStringLiteral(
                        "Not offered in Arctic: players in this climate will not see the name.")));
    // Nothing but presentation: no name appears.
    EXPECT_TRUE(model.index(0, 1).data().toString().isEmpty());
}

// With all climates, every vehicle is offered somewhere the set renames: no row is dimmed
// and no hint says that players will not see the name.
TEST(NameTableModel, AllClimatesDimsNoRow) {
    nfo::NameSet names;
    // Set before the models are made, so there is no change to announce with climateChanged().
    names.setClimate(nfo::Climate::All);
    for (VehicleClass cls : nfo::kAllClasses) {
        NameTableModel model(names, cls);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex id = model.index(row, NameTableModel::IdColumn);
            EXPECT_TRUE(id.data(NameTableModel::OfferedRole).toBool())
                << nfo::TabCaption(cls) << " " << row;
            EXPECT_FALSE(
                id.data(Qt::ToolTipRole).toString().contains(QStringLiteral("Not offered")))
                << nfo::TabCaption(cls) << " " << row;
        }
    }
}

// The expected marks alternate between true and false on one and the same cell, so every store has
// to turn the mark over. A mark set once and not taken back would fail at the second case.
TEST(NameTableModel, MarksANameTheGameWillNotPrintAsTypedAndStoresItUnchanged) {
    nfo::NameSet names;
    NameTableModel model(names, VehicleClass::Ships);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex cell = model.index(2, NameTableModel::NameColumn);
    const struct {
        const char* name;  // Latin-1
        bool marked;
    } cases[] = {{"Ferry {blue}", true},
                 {"Ferry été ©", false},
                 {""
                  "5 ferry",
                  true},
                 {"Ferry", false},
                 {"Ferry|2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(model.setData(cell, QString::fromLatin1(c.name)));
        // The mark is advice only: the bytes in the set equal the bytes given, with nothing
        // escaped, replaced or dropped.
        EXPECT_EQ(names.name(VehicleClass::Ships, 2), c.name);
        EXPECT_EQ(cell.data(NameTableModel::UnprintableRole).toBool(), c.marked);
        EXPECT_EQ(cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("as typed:")),
                  c.marked);
        // A view that listens for the mark hears of it.
        EXPECT_TRUE(
            changed.constLast()[2].value<QList<int>>().contains(NameTableModel::UnprintableRole));
    }
    EXPECT_FALSE(
        model.index(2, NameTableModel::IdColumn).data(NameTableModel::UnprintableRole).toBool());
}

// Follows one cell through three stores. Cyrillic text forces the Unicode form, the next text
// stays in it although 8 bits would do, and only a store of raw bytes leads back. The form is thus
// a property of the stored name and not worked out anew from each text.
TEST(NameTableModel, StoresNamesInTheGamesUnicodeFormWhereTheyNeedIt) {
    nfo::NameSet names;
    NameTableModel model(names, VehicleClass::Trains);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex cell = model.index(0, NameTableModel::NameColumn);
    const QString rocket = QStringLiteral("\u0420\u0430\u043A\u0435\u0442\u0430");
    ASSERT_TRUE(model.setData(cell, rocket));
    // The bytes 0xC3 0x9E are the marker that opens a name in Unicode form, and UTF-8 follows. Six
    // Cyrillic letters of two bytes each and the two of the marker make the 14 bytes that the
    // tooltip tells below.
    EXPECT_EQ(names.name(VehicleClass::Trains, 0),
              "\xC3\x9E\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0");
    EXPECT_EQ(cell.data().toString(), rocket);
    EXPECT_EQ(cell.data(NameTableModel::StoredBytesRole).toByteArray(),
              QByteArray("\xC3\x9E\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0"));
    EXPECT_TRUE(cell.data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("\n\nUnicode text, 14 bytes")));
    // Kept in that form, so "{" prints as itself: no mark.
    ASSERT_TRUE(model.setData(cell, QStringLiteral("{Rocket}")));
    EXPECT_EQ(names.name(VehicleClass::Trains, 0), "\xC3\x9E{Rocket}");
    EXPECT_FALSE(cell.data(NameTableModel::UnprintableRole).toBool());
    // The step back to 8-bit is a store of bytes; the mark comes with the control codes.
    ASSERT_TRUE(model.setData(cell, QByteArray("{Rocket}"), NameTableModel::StoredBytesRole));
    // Stored without the marker, the same eight characters are an 8-bit name again. The text shown
    // does not change, but the braces now count as control codes and bring the mark back.
    EXPECT_EQ(names.name(VehicleClass::Trains, 0), "{Rocket}");
    EXPECT_EQ(cell.data().toString(), QStringLiteral("{Rocket}"));
    EXPECT_TRUE(cell.data(NameTableModel::UnprintableRole).toBool());
    EXPECT_TRUE(
        cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("8-bit text, 8 bytes")));
}

// A name of the marker alone is two things at once: empty as text, yet not empty as bytes. The
// cell therefore shows nothing, offers no placeholder, warns, and still counts as a name entered.
TEST(NameTableModel, TheMarkerAloneShowsEmptyWithAWarningAndNoPlaceholder) {
    nfo::NameSet names;
    names.setName(VehicleClass::Trains, 0, std::string(game::kUnicodeMarker));
    NameTableModel model(names, VehicleClass::Trains);
    const QModelIndex cell = model.index(0, NameTableModel::NameColumn);
    EXPECT_EQ(cell.data().toString(), QString());
    EXPECT_EQ(cell.data(NameTableModel::PlaceholderRole).toString(), QString());
    EXPECT_TRUE(cell.data(NameTableModel::UnprintableRole).toBool());
    EXPECT_TRUE(cell.data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("the game shows an empty name here")));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("1 of 116 names entered"));
    // An editor opened and closed on it stores the same empty text: the bytes stay.
    EXPECT_TRUE(model.setData(cell, QString()));
    EXPECT_EQ(names.name(VehicleClass::Trains, 0), std::string(game::kUnicodeMarker));
    // An empty name is the vehicle's own one again.
    EXPECT_EQ(model.index(1, 1).data(NameTableModel::PlaceholderRole).toString(),
              QStringLiteral("MJS 250 (Diesel)"));
}

// The header signal follows the number of names, not each edit. Going from 0 to 1, from 1 to 2 and
// back to 1 sends three signals, while lengthening "H" to "Ho" sends none.
TEST(NameTableModel, TheHeaderTooltipCountsTheNamesEnteredAndTheCaptionStays) {
    nfo::NameSet names;
    NameTableModel model(names, VehicleClass::Ships);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
    auto tip = [&] { return model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(); };
    EXPECT_EQ(tip(), QStringLiteral("0 of 11 names entered"));

    ASSERT_TRUE(model.setData(model.index(4, 1), QStringLiteral("H")));
    EXPECT_EQ(tip(), QStringLiteral("1 of 11 names entered"));
    EXPECT_EQ(header.count(), 1);
    ASSERT_TRUE(model.setData(model.index(4, 1), QStringLiteral("Ho")));  // still one name
    EXPECT_EQ(header.count(), 1);
    ASSERT_TRUE(model.setData(model.index(10, 1), QStringLiteral("Last")));
    // Read from the other column and under another role than before: both headers tell the count,
    // to a screen reader as well.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("2 of 11 names entered"));
    ASSERT_TRUE(model.setData(model.index(4, 1), QString()));
    EXPECT_EQ(tip(), QStringLiteral("1 of 11 names entered"));
    EXPECT_EQ(header.count(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vehicle Name"));
}

// Shows a real grid over the 88 road vehicles, small enough that it has to scroll. The members are
// declared in the order of their dependence: the model refers to the set and the grid to the
// model, so they are destroyed in the reverse order and none outlives what it uses.
class NameGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        app::SetUpNameGrid(&grid, &model);
        grid.resize(700, 300);
        // The tests send keys and expect editors with the focus, which calls for a visible, active
        // window.
        ASSERT_TRUE(ShowActive(grid));
    }
    // Gives the open cell editor, or null when no cell is being edited. Qt deletes a closed editor
    // later from the event loop, so a test that closes one has to wait until this gives null
    // before it opens the next.
    QLineEdit* editor() { return grid.viewport()->findChild<QLineEdit*>(); }

    nfo::NameSet names;
    NameTableModel model{names, VehicleClass::RoadVehicles};
    app::NameGridView grid;
};

// No Enter is pressed and the focus does not move, so the names read here can only come from
// storing at each key: "Bus" after three keys, then "Bu" after Backspace.
TEST_F(NameGrid, EveryKeystrokeIsStoredWhileTheCellIsStillBeingEdited) {
    grid.setCurrentIndex(model.index(4, 1));
    TypeText(grid.viewport(), QStringLiteral("Bus"));
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 4), "Bus");
    QTest::keyClick(editor(), Qt::Key_Backspace);
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 4), "Bu");
}

// Enter, on the main keys or the keypad, keeps the name and moves to the next row, as in
// spreadsheets; on the last row it stays there. Typing then edits the row below.
TEST_F(NameGrid, EnterInACellEditorKeepsTheNameAndMovesToTheNextRow) {
    struct Case {
        int row;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int rowAfter;
    };
    const int last = model.rowCount() - 1;
    // Row 4 goes to 5 with the main key and row 9 to 10 with the keypad's, which is a different
    // key code with a modifier. In the last row, 87, there is no next one and the current cell
    // stays.
    const Case cases[] = {{4, Qt::Key_Return, Qt::NoModifier, 5},
                          {9, Qt::Key_Enter, Qt::KeypadModifier, 10},
                          {last, Qt::Key_Return, Qt::NoModifier, last}};
    for (const Case& c : cases) {
        grid.setCurrentIndex(model.index(c.row, 1));
        TypeText(grid.viewport(), QStringLiteral("Bus"));
        ASSERT_NE(editor(), nullptr);
        QTest::keyClick(editor(), c.key, c.modifiers);
        EXPECT_EQ(names.name(VehicleClass::RoadVehicles, c.row), "Bus") << c.row;
        EXPECT_EQ(grid.currentIndex(), model.index(c.rowAfter, 1)) << c.row;
        // Without this wait the next call of editor() could still find the closed editor and send
        // it the keys.
        QTRY_VERIFY(editor() == nullptr);
        // Typing into the row below shows that the grid itself has the focus again after Enter,
        // not just that its current cell moved.
        if (c.rowAfter != c.row) {
            TypeText(grid.viewport(), QStringLiteral("Coach"));
            EXPECT_EQ(names.name(VehicleClass::RoadVehicles, c.rowAfter), "Coach") << c.row;
            QTest::keyClick(editor(), Qt::Key_Escape);
            QTRY_VERIFY(editor() == nullptr);
        }
    }
}

TEST_F(NameGrid, KeysTypedRightAfterAClickOnTheCurrentCellAreKept) {
    // Names starting with the typed letters, where a search would move the current cell.
    names.setName(VehicleClass::RoadVehicles, 6, "Old bus");
    // With row 6 this is bait for the keyboard search of item views: were the keys of "Old" taken
    // as a search, the current cell would jump to one of these rows.
    names.setName(VehicleClass::RoadVehicles, 7, "d");
    model.reload();
    const QModelIndex cell = model.index(1, 1);
    grid.setCurrentIndex(cell);
    // The cell must be selected before the click, because it is a click on an already selected
    // cell that asks for an editor after a delay.
    ASSERT_TRUE(grid.selectionModel()->isSelected(cell));
    // Qt holds back the editor for such a click until a double click is ruled out. "Old F" is
    // typed within that time and "aithful" after it, so neither the early keys nor the editor
    // already open may be lost when the delay runs out.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
    TypeText(grid.viewport(), QStringLiteral("Old F"));
    // Past the time in which the click could still have become a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    TypeText(grid.viewport(), QStringLiteral("aithful"));
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 1), "Old Faithful");
    EXPECT_EQ(grid.currentIndex(), cell);
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 6), "Old bus");
}

TEST_F(NameGrid, AClickOnTheCurrentCellStillOpensItsEditorWhenNothingIsTyped) {
    const QModelIndex cell = model.index(2, 1);
    grid.setCurrentIndex(cell);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
    // The editor appears only once the double-click time has passed, so this polls instead of
    // checking once.
    QTRY_VERIFY(editor() != nullptr && editor()->isVisible());
    TypeText(editor(), QStringLiteral("Bus"));
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 2), "Bus");
}

// Each stored key makes the model report a change, and a view answers that by loading the text
// into its editor again, which puts the cursor at the end. After Home, the keys of "Big " would
// then give "BMPS Busig " instead of "Big MPS Bus".
TEST_F(NameGrid, TypingInTheMiddleOfANameKeepsTheCursorWhereItIs) {
    names.setName(VehicleClass::RoadVehicles, 2, "MPS Bus");
    model.reload();
    grid.setCurrentIndex(model.index(2, 1));
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Home);
    TypeText(editor(), QStringLiteral("Big "));
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 2), "Big MPS Bus");
}

TEST_F(NameGrid, ARefusedCharacterLeavesTheCellAsItWasAndNamesTheCharacter) {
    names.setName(VehicleClass::RoadVehicles, 0, "Abc");
    model.reload();
    grid.setCurrentIndex(model.index(0, 1));
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_End);
    // A NUL cannot be typed, so it comes through the clipboard, between two ordinary letters. The
    // paste is refused as a whole: "x" and "y" must not stay behind either.
    QGuiApplication::clipboard()->setText(QStringLiteral("x") + QChar(u'\0') + QStringLiteral("y"));
    editor()->paste();
    EXPECT_EQ(editor()->text(), QStringLiteral("Abc"));
    EXPECT_TRUE(editor()->toolTip().contains(QStringLiteral("NUL")))
        << editor()->toolTip().toStdString();
    // Closing the editor is one more chance to store, and it must not bring back the refused text.
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 0), "Abc");
}

TEST_F(NameGrid, DrawsLinesBetweenTheNameCellsToo) {
    const QImage image = grid.viewport()->grab().toImage();
    const QColor base = grid.palette().color(QPalette::Base);
    // Column and row positions are relative to the viewport, as is the grabbed image, so they can
    // be used as pixel positions directly. The point lies 100 pixels into the name column, well
    // away from the line at its left edge.
    const int x = grid.columnViewportPosition(1) + 100;
    const int line = grid.rowViewportPosition(2) - 1;  // the last pixel row of row 1
    EXPECT_NE(image.pixelColor(x, line), base);
    // Five pixels higher the cell shows its plain background, which proves that the pixel before
    // is a line and not a differently coloured cell.
    EXPECT_EQ(image.pixelColor(x, line - 5), base);
}

// The darkest grey level in the rectangle of the image: 255 when nothing is drawn on white.
int Darkest(const QImage& image, const QRect& rect) {
    // Starts at white, so an empty rectangle gives 255 as well. The loops include the last row and
    // column because QRect's bottom() and right() still lie inside the rectangle.
    int darkest = 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

// Images of different formats would not compare sensibly, so both should come from Drawn().
bool Differ(const QImage& a, const QImage& b, const QRect& rect) {
    return a.copy(rect) != b.copy(rect);
}

TEST_F(NameGrid, AnEmptyCellShowsTheVehiclesOwnNameDimmedAndTypingReplacesIt) {
    // Row 2 holds as its name what row 1 shows as its placeholder, so the glyphs are the same.
    names.setName(VehicleClass::RoadVehicles, 2, "Hereford Leopard Bus");
    model.reload();
    const QImage image = grid.viewport()->grab().toImage();
    auto text = [&](int row) {
        // One pixel is cut off at each side to leave out the grid lines, which would otherwise
        // count as the darkest spot.
        return grid.visualRect(model.index(row, 1)).adjusted(1, 1, -1, -1);
    };
    const int placeholder = Darkest(image, text(1));
    const int typed = Darkest(image, text(2));
    // Two limits are needed: below 200 something is drawn at all, and at least 40 levels lighter
    // than the typed name it is visibly dimmed. With equal glyphs in both rows, the colour is what
    // differs.
    EXPECT_LT(placeholder, 200) << "no placeholder drawn";
    EXPECT_GT(placeholder, typed + 40) << "placeholder not dimmed";

    grid.setCurrentIndex(model.index(1, 1));
    TypeText(grid.viewport(), QStringLiteral("X"));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), QStringLiteral("X"));
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 1), "X");
    // The editor shows the same placeholder once its text is gone again.
    EXPECT_EQ(editor()->placeholderText(), QStringLiteral("Hereford Leopard Bus"));
}

TEST_F(NameGrid, ANameTheGameWillNotPrintAsTypedIsMarkedAtTheRightEndOfItsCell) {
    names.setName(VehicleClass::RoadVehicles, 3, "Foster {MkII}");
    names.setName(VehicleClass::RoadVehicles, 5, "Foster MkII");
    model.reload();
    const QImage image = grid.viewport()->grab().toImage();
    auto rightEnd = [&](int row) {
        const QRect cell = grid.visualRect(model.index(row, 1));
        // A strip 20 pixels wide that stops short of the cell's right edge and keeps 2 pixels off
        // its top and bottom, so that no grid line gets into it.
        return QRect(cell.right() - 22, cell.top() + 2, 20, cell.height() - 4);
    };
    EXPECT_LT(Darkest(image, rightEnd(3)), 200);
    // The same name without braces leaves the strip blank, so what row 3 shows there is the mark
    // and not the end of the text.
    EXPECT_EQ(Darkest(image, rightEnd(5)), qGray(grid.palette().color(QPalette::Base).rgb()));

    // While the name is edited, the editor carries the mark and says why.
    grid.setCurrentIndex(model.index(3, 1));
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    auto* mark = editor()->findChild<QAction*>(QStringLiteral("unprintableMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(mark->toolTip().contains(QStringLiteral("\u201C}\u201D (0x7D)")));
    QTest::keyClick(editor(), Qt::Key_End);
    // Takes away the "}" at the end and leaves "Foster {MkII". One unprintable character is enough
    // to keep the mark.
    QTest::keyClick(editor(), Qt::Key_Backspace);
    EXPECT_TRUE(mark->isVisible());  // "{" is still there
    editor()->selectAll();
    // Typed over the selection, this removes the last brace, and the mark has to go while the
    // editor is still open.
    TypeText(editor(), QStringLiteral("Foster MkII"));
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 3), "Foster MkII");
}

// Opens the grid's menu on a cell and triggers the entry with that text; gives the entries
// the menu offered (none: no menu).
QStringList ChooseFromCellMenu(QTableView& grid, const QModelIndex& cell, const QString& entry) {
    // Sends the signal a right click would lead to, with the point in viewport coordinates, as the
    // grid's slot expects it. The row must be scrolled into view, or its rectangle would not lie
    // where a user could click.
    return ChooseFromMenu(
        [&] { emit grid.customContextMenuRequested(grid.visualRect(cell).center()); }, entry);
}

// Takes "{A}" to the Unicode form and back, first from the grid's menu, then from the editor's.
// The text shown stays "{A}" throughout; only the bytes, the mark and the tooltip change.
TEST_F(NameGrid, TheCellMenuStoresANameInTheOtherFormAndTheCellShowsTheSame) {
    names.setName(VehicleClass::RoadVehicles, 3, "{A}");
    // The marker followed by one Cyrillic letter in UTF-8, a name that has no 8-bit form to offer.
    names.setName(VehicleClass::RoadVehicles, 4, "\xC3\x9E\xD0\x96");
    model.reload();
    const QModelIndex cell = model.index(3, 1);
    EXPECT_EQ(ChooseFromCellMenu(grid, cell, QStringLiteral("Store as Unicode text")),
              QStringList{QStringLiteral("Store as Unicode text")});
    // The marker's two bytes and then "{A}" written as bytes: 0x7B, 0x41, 0x7D.
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 3), "\xC3\x9E\x7B\x41\x7D");
    EXPECT_EQ(cell.data().toString(), QStringLiteral("{A}"));
    EXPECT_FALSE(cell.data(NameTableModel::UnprintableRole).toBool());
    EXPECT_EQ(ChooseFromCellMenu(grid, cell, QStringLiteral("Store as 8-bit text")),
              QStringList{QStringLiteral("Store as 8-bit text")});
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 3), "{A}");
    // Cyrillic has no 8-bit form, an empty name no Unicode one: no menu at all.
    EXPECT_TRUE(ChooseFromCellMenu(grid, model.index(4, 1), {}).isEmpty());
    // Row 5 has no name. The empty list means that the helper found no open menu, which is more
    // than finding the entry absent from one.
    EXPECT_TRUE(ChooseFromCellMenu(grid, model.index(5, 1), {}).isEmpty());

    // The cell's editor offers the same, its text unchanged, its mark updated.
    grid.setCurrentIndex(cell);
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    auto* mark = editor()->findChild<QAction*>(QStringLiteral("unprintableMark"));
    ASSERT_TRUE(mark && mark->isVisible());
    EXPECT_EQ(editor()->toolTip(), QStringLiteral("8-bit text, 3 bytes"));
    // Queued before the signal goes out, because the checks come directly after the emit: the menu
    // has to be answered while that call is still running.
    QTimer::singleShot(0, editor(), [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Store as Unicode text")) {
                action->trigger();
            }
        }
        menu->close();
    });
    emit editor()->customContextMenuRequested(QPoint(2, 2));
    // The name grows from 3 to 5 bytes by the marker, as the tooltip tells below, while the editor
    // goes on showing three characters.
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 3), "\xC3\x9E{A}");
    EXPECT_EQ(editor()->text(), QStringLiteral("{A}"));
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(editor()->toolTip(), QStringLiteral("Unicode text, 5 bytes"));
    // Typed on, the name stays in Unicode form.
    QTest::keyClick(editor(), Qt::Key_End);
    // "{A}!" would fit into 8 bits, but the form chosen from the menu holds for what is typed
    // afterwards.
    TypeText(editor(), QStringLiteral("!"));
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 3), "\xC3\x9E{A}!");
}

// A widget as drawn, children included, in one format so that images of parts compare.
QImage Drawn(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the grid shows the ID of the row and where its name, in the grid's own coordinates.
QRect IdRect(const QTableView& grid, int row) {
    // The section's position is relative to the visible part of the header and so follows vertical
    // scrolling; adding the header's own place gives coordinates that fit an image of the whole
    // grid.
    const QHeaderView* ids = grid.verticalHeader();
    return QRect(ids->x(), ids->y() + ids->sectionViewportPosition(row), ids->width(),
                 ids->sectionSize(row));
}
QRect NameRect(const QTableView& grid, int row) {
    // visualRect() counts from the viewport's corner. Shifting it by the viewport's place makes it
    // comparable with IdRect().
    return grid.visualRect(grid.model()->index(row, NameTableModel::NameColumn))
        .translated(grid.viewport()->pos());
}

TEST_F(NameGrid, SwitchingClimateDimsAndCrossesTheIdCellOfAVehicleMissingThere) {
    // Balogh Coal Truck runs in Temperate and Arctic, not in Tropical.
    const QRect id = IdRect(grid, 7).adjusted(1, 1, -1, -1);
    // The cell is split into two parts that must change for different reasons: the 14 pixels at
    // the left hold the digit, which is dimmed, and the 16 at the right hold the sign, which
    // appears.
    const QRect digit(id.left(), id.top(), 14, id.height());
    const QRect sign(id.right() - 16, id.top(), 16, id.height());
    // Taken in the climate the set starts with, where the vehicle is offered; both later pictures
    // are measured against it.
    const QImage offered = Drawn(&grid);
    names.setClimate(nfo::Climate::Tropical);
    model.climateChanged();
    const QImage missing = Drawn(&grid);
    EXPECT_GT(Darkest(missing, digit), Darkest(offered, digit) + 40) << "digit not dimmed";
    EXPECT_TRUE(Differ(offered, missing, sign)) << "no sign beside the number";
    // A bus of every climate and a Toyland bus look the same in both.
    for (int row : {0, 6}) {
        EXPECT_FALSE(Differ(offered, missing, IdRect(grid, row))) << row;
    }

    names.setClimate(nfo::Climate::Arctic);
    model.climateChanged();
    // Back in a climate that has the vehicle, the cell must look as at first, pixel for pixel,
    // with nothing left of the dimming or the sign.
    EXPECT_FALSE(Differ(offered, Drawn(&grid), id));
}

// A paint device that keeps each piece of text drawn on it with the font it was drawn in.
class TextRecorder : public QPaintDevice {
  public:
    struct Piece {
        QString text;
        QFont font;
    };
    std::vector<Piece> pieces;

    QPaintEngine* paintEngine() const override { return &engine_; }
    // The font a text was drawn in; fails the test when it was not drawn.
    QFont fontOf(const QString& text) const {
        // Gives the first piece whose text matches as a whole, so a text drawn several times
        // answers with the font of its first drawing.
        for (const Piece& piece : pieces) {
            if (piece.text == text) {
                return piece.font;
            }
        }
        // Unlike the ASSERT macros, this may be used in a function that returns a value. The
        // caller goes on with a default font, but the test has failed.
        ADD_FAILURE() << "not drawn: " << text.toStdString();
        return {};
    }

  protected:
    // Describes a made-up surface whose numbers agree with each other: 2000 pixels at 96 dots per
    // inch are 2000 / 96 * 25.4, about 530 millimetres. Fonts are laid out by these values, so
    // they have to be plausible although nothing is drawn.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
            case PdmHeight:
                return 2000;
            case PdmWidthMM:
            case PdmHeightMM:
                return 530;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                // Qt asks for this ratio as a scaled whole number; returning the scale itself
                // means a ratio of exactly 1.
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 96;  // the resolutions
        }
    }

  private:
    class Engine : public QPaintEngine {
      public:
        // Claiming all features keeps QPainter from emulating some of them by other means, so that
        // text arrives as text items.
        explicit Engine(TextRecorder* recorder) : QPaintEngine(AllFeatures), recorder_(recorder) {}
        // QPainter does not become active unless this returns true, and would then draw nothing.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        // Everything but text is left undrawn.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override {
            // Keeps one piece for each text item, in the order of drawing. A text that Qt hands
            // over in several items is kept in several pieces, and fontOf() would not find it
            // whole.
            recorder_->pieces.push_back({item.text(), item.font()});
        }
        Type type() const override { return User; }

      private:
        TextRecorder* recorder_;
    };
    // Mutable because paintEngine() is const but has to give out a pointer that can be changed.
    // The engine merely keeps the recorder's address here and first uses it when something is
    // drawn.
    mutable Engine engine_{this};
};

TEST_F(NameGrid, PlaceholdersAndTheIdsOfVehiclesMissingInTheClimateAreInTheFontsItalicFace) {
    names.setName(VehicleClass::RoadVehicles, 2, "Typed");
    names.setClimate(nfo::Climate::Tropical);  // Balogh Coal Truck (7) is missing there
    model.climateChanged();
    model.reload();
    TextRecorder cells;
    {
        // The block ends the painter before the pieces are read, and in any case it must end
        // before its device does.
        QPainter painter(&cells);
        for (int row : {1, 2}) {
            // Builds by hand the option a view would pass and calls the delegate directly, so that
            // the recorder holds the text of these two cells and nothing else: a placeholder in
            // row 1 and a typed name in row 2.
            QStyleOptionViewItem option;
            option.initFrom(grid.viewport());
            option.rect = grid.visualRect(model.index(row, 1));
            option.widget = grid.viewport();
            grid.itemDelegate()->paint(&painter, option, model.index(row, 1));
        }
    }
    const QFont placeholder = cells.fontOf(QStringLiteral("Hereford Leopard Bus"));
    EXPECT_TRUE(placeholder.italic());
    // The slanted text must come from the grid's own font family, not from a substitute.
    EXPECT_EQ(placeholder.family(), grid.font().family());
    EXPECT_FALSE(cells.fontOf(QStringLiteral("Typed")).italic());

    TextRecorder ids;
    grid.verticalHeader()->render(&ids);
    EXPECT_TRUE(ids.fontOf(QStringLiteral("7")).italic());
    EXPECT_FALSE(ids.fontOf(QStringLiteral("0")).italic());
    // Only the slant sets the two IDs apart; a different size would make the digits jump when the
    // climate changes.
    EXPECT_EQ(ids.fontOf(QStringLiteral("7")).pixelSize(),
              ids.fontOf(QStringLiteral("0")).pixelSize());
}

// Column resizes and the scroll bar they bring are laid out from the event loop.
void Settle() {
    // Several passes, because handling one event can post the next: a wider column brings a scroll
    // bar, and that lays out the viewport once more.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// The caption above the IDs is a header view of its own and is found by its object name; null when
// the grid has none.
QHeaderView* Caption(QTableView& grid) {
    return grid.findChild<QHeaderView*>(QStringLiteral("idCaption"));
}

// The ID column as the user sees it: its caption right above it, each ID level with its name
// and carrying its digits, the names starting right of it.
void ExpectIdColumnBesideTheNames(QTableView& grid) {
    const QImage shown = Drawn(&grid);
    const QHeaderView* caption = Caption(grid);
    ASSERT_NE(caption, nullptr);
    const QRect top = caption->geometry();
    const QRect ids = grid.verticalHeader()->geometry();
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(top.left(), ids.left());
    EXPECT_EQ(top.width(), ids.width());
    // QRect's bottom() is the last row inside, so the IDs start one further down: a caption that
    // ends at row 19 has them start at 20.
    EXPECT_EQ(top.bottom() + 1, ids.top());
    EXPECT_EQ(top.bottom(), grid.horizontalHeader()->geometry().bottom());
    // Looks at the left half of the caption only, 2 pixels in from its borders, so that neither
    // the frame nor the right edge passes for text.
    EXPECT_LT(Darkest(shown, top.adjusted(2, 2, -top.width() / 2, -2)), 200) << "no caption";
    EXPECT_EQ(grid.viewport()->x(), ids.right() + 1);
    // Samples the first, middle and last pixel row of the viewport, so a drift between IDs and
    // names that grows with the distance from the top is caught too.
    for (int y : {0, grid.viewport()->height() / 2, grid.viewport()->height() - 1}) {
        const int row = grid.rowAt(y);
        // rowAt() gives -1 below the last row, and the rectangles that follow would then make no
        // sense.
        ASSERT_GE(row, 0);
        SCOPED_TRACE(row);
        EXPECT_EQ(IdRect(grid, row).top(), NameRect(grid, row).top());
        EXPECT_EQ(grid.verticalHeader()->logicalIndexAt(y), row);
        // The 20 pixels at the right are left out because the sign for an absent vehicle is drawn
        // there and could pass for digits. The last row may be cut off by the grid's edge, so only
        // its part inside the header is examined.
        EXPECT_LT(Darkest(shown, IdRect(grid, row).adjusted(2, 2, -20, -2).intersected(ids)), 200)
            << "no digits";
    }
}

TEST_F(NameGrid, TheIdColumnStaysAtTheLeftEdgeWhenTheNamesScrollSideways) {
    // Some rows dimmed and crossed, so that their look is compared as well.
    names.setClimate(nfo::Climate::Tropical);
    model.climateChanged();
    const struct {
        bool atBottom;
        bool editing;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.atBottom ? "bottom" : "top") << (c.editing ? " editing" : ""));
        grid.setColumnWidth(1, 2000);
        // The case before left the names scrolled to the far right, so each one has to go back to
        // the start before its first picture.
        grid.horizontalScrollBar()->setValue(0);
        Settle();
        QScrollBar* rows = grid.verticalScrollBar();
        rows->setValue(c.atBottom ? rows->maximum() : 0);
        Settle();
        if (c.editing) {
            grid.setCurrentIndex(model.index(grid.rowAt(10), 1));
            TypeText(grid.viewport(), QStringLiteral("Wide"));
            ASSERT_NE(editor(), nullptr);
        }
        // A column 2000 wide in a grid of 700 leaves at least 1300 pixels to scroll. Without this
        // check a grid that cannot scroll would pass for one whose IDs stay in place.
        ASSERT_GT(grid.horizontalScrollBar()->maximum(), 1000);
        ExpectIdColumnBesideTheNames(grid);
        const QImage before = Drawn(&grid);

        grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
        Settle();
        const QImage after = Drawn(&grid);
        const QRect idColumn = Caption(grid)->geometry().united(grid.verticalHeader()->geometry());
        // The caption and the IDs are compared pixel for pixel, which also covers their digits,
        // dimming and signs.
        EXPECT_EQ(after.copy(idColumn), before.copy(idColumn)) << "the ID column moved";
        // The names beside it did scroll.
        const QRect nameArea(grid.viewport()->x(), grid.viewport()->y(), 300,
                             grid.viewport()->height());
        // The counterpart: if the names were unchanged as well, the grid would simply not have
        // been redrawn.
        EXPECT_NE(after.copy(nameArea), before.copy(nameArea));
        ExpectIdColumnBesideTheNames(grid);
    }
}

TEST_F(NameGrid, TooltipsClicksAndDragsOverTheIdColumnMeanItsRowsWhileTheNamesAreScrolled) {
    // Its name cell's tooltip says more than its ID cell's.
    names.setName(VehicleClass::RoadVehicles, 1, "Bus {2}");
    model.reload();
    grid.setColumnWidth(1, 2000);
    Settle();
    QScrollBar* sideways = grid.horizontalScrollBar();
    sideways->setValue(sideways->maximum());
    ASSERT_GT(sideways->value(), 1000);
    QWidget* ids = grid.verticalHeader()->viewport();
    // Events for the header need positions in its own viewport, so the centre of the ID is
    // converted from the grid's coordinates at each call.
    auto idCentre = [&](int row) { return ids->mapFrom(&grid, IdRect(grid, row).center()); };

    // Sent directly, since a real tooltip would need the mouse to rest there for a while. The
    // event carries the place twice, relative to the widget and to the screen.
    QHelpEvent help(QEvent::ToolTip, idCentre(1), ids->mapToGlobal(idCentre(1)));
    QApplication::sendEvent(ids, &help);
    EXPECT_EQ(QToolTip::text(), model.index(1, 0).data(Qt::ToolTipRole).toString());
    QToolTip::hideText();

    // A click on an ID selects the row's name, never the ID.
    QTest::mouseClick(ids, Qt::LeftButton, {}, idCentre(3));
    EXPECT_EQ(grid.currentIndex(), model.index(3, 1));
    EXPECT_EQ(grid.selectionModel()->selectedIndexes(), QModelIndexList{model.index(3, 1)});

    // A drag from an ID into the names selects the names of the rows it covers.
    const QPoint name = ids->mapFrom(
        &grid, QPoint(grid.viewport()->geometry().right() - 50, NameRect(grid, 5).center().y()));
    // All three events go to the header although the last two lie outside it, because the widget
    // where a button was pressed keeps receiving the mouse until it is released. From row 2 to row
    // 5 that covers four names.
    QTest::mousePress(ids, Qt::LeftButton, {}, idCentre(2));
    QTest::mouseMove(ids, name);
    QTest::mouseRelease(ids, Qt::LeftButton, {}, name);
    QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    // The selection model promises no order, so the indexes are sorted before the comparison with
    // the list.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (QModelIndexList{model.index(2, 1), model.index(3, 1), model.index(4, 1),
                                         model.index(5, 1)}));
    EXPECT_EQ(grid.currentIndex().row(), 5);

    // Keys never reach the IDs: Home goes to the name, Left stays there.
    grid.setCurrentIndex(model.index(4, 1));
    // With the current cell in the name column, both keys would lead a plain table to the column
    // at its left, that of the IDs.
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_Left}) {
        QTest::keyClick(grid.viewport(), key);
        EXPECT_EQ(grid.currentIndex(), model.index(4, 1));
    }
}

TEST_F(NameGrid, MovingToAWideNameShowsItsStartBesideTheIdColumnAndTypingGoesThere) {
    grid.setColumnWidth(1, 2000);
    Settle();
    grid.setCurrentIndex(model.index(4, 1));
    // Scrolled fully to the right, the start of every name is out of sight. The step from row 4 to
    // row 5 has to bring it back; a cell this wide already counts as partly visible, so the
    // sideways scrolling does not come by itself.
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    QTest::keyClick(grid.viewport(), Qt::Key_Down);
    ASSERT_EQ(grid.currentIndex(), model.index(5, 1));
    const int besideIds = grid.verticalHeader()->geometry().right() + 1;
    EXPECT_EQ(NameRect(grid, 5).left(), besideIds);

    TypeText(grid.viewport(), QStringLiteral("Bus"));
    ASSERT_NE(editor(), nullptr);
    // The editor must open at the same edge as the name, neither under the IDs nor outside the
    // view.
    EXPECT_EQ(editor()->mapTo(&grid, QPoint(0, 0)).x(), besideIds);
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 5), "Bus");
}

TEST_F(NameGrid, DraggingTheIdCaptionsEdgeResizesTheIdColumnAndWhatIsShownFollows) {
    QHeaderView* caption = Caption(grid);
    ASSERT_NE(caption, nullptr);
    const int width = caption->width();
    // The last pixel column of the caption, where a header view takes a press as the start of a
    // resize and not as a click.
    const QPoint edge(width - 1, caption->height() / 2);
    // Makes sure that a user's mouse at this point would really hit the caption. The events below
    // go straight to it and would arrive even if another widget covered it.
    ASSERT_EQ(grid.childAt(caption->mapTo(&grid, edge)), caption->viewport());
    QTest::mousePress(caption->viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(caption->viewport(), edge + QPoint(40, 0));
    QTest::mouseRelease(caption->viewport(), Qt::LeftButton, {}, edge + QPoint(40, 0));
    Settle();
    // The drag of 40 pixels must reach the real ID column, not just its caption; the check after
    // it then looks at the whole arrangement.
    EXPECT_EQ(grid.verticalHeader()->width(), width + 40);
    ExpectIdColumnBesideTheNames(grid);
}

// The window narrows its font once the grids exist, and every part of a grid follows, the
// names' caption included.
TEST(NameGridView, EveryHeaderTakesAFontTheWindowSetsLater) {
    nfo::NameSet names;
    NameTableModel model(names, VehicleClass::Ships);
    QWidget window;
    QFont font = window.font();
    font.setPixelSize(11);
    window.setFont(font);
    // Owned by the window, which deletes it. The window is declared after the model and so goes
    // first, taking the grid along while the model still exists.
    auto* grid = new app::NameGridView(&window);
    QFont narrower = font;
    narrower.setStretch(QFont::SemiCondensed);
    // The font changes after the grid was made but before it is set up, so the grid has to pass on
    // a font it did not have when it was constructed.
    window.setFont(narrower);
    app::SetUpNameGrid(grid, &model);
    for (const QHeaderView* header :
         {grid->horizontalHeader(), grid->verticalHeader(), Caption(*grid)}) {
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->font().stretch(), QFont::SemiCondensed) << header->orientation();
        // The size was set before the grid existed and the width after it; a header has to end up
        // with both, not with just the latest change.
        EXPECT_EQ(header->font().pixelSize(), 11) << header->orientation();
    }
    // The captions' row keeps the height it is given.
    EXPECT_EQ(grid->horizontalHeader()->height(), grid->verticalHeader()->defaultSectionSize());
}

}  // namespace
