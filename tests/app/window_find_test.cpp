// Find and replace: the searches over the name set, and the bar below the grids driven by
// its keys, across the tabs and around the end, with replace as one undo step.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "app/fMain.h"
#include "app/find_bar.h"
#include "game/vehicle_info.h"
#include "tests/support/message_log.h"
#include "tests/support/shown_window.h"
#include "tests/support/typing.h"

namespace {

using app::FoundName;
using app::TbtnSaveTemp;
using nfo::VehicleClass;

// Checks the name search twice over: first as plain functions on a name set, then through the
// window's keys, tabs and status label. Both halves use the same five names: four hold "zqx" in
// some mix of case, and the fifth begins with a Cyrillic letter, so a search in Latin letters
// passes it by. The fixture copies the set into the window's own names and reloads the grids
// before a test presses its first key. The replace test builds the set afresh to show that undo
// brings back exactly what was there.
nfo::NameSet Named() {
    nfo::NameSet names;
    names.setName(VehicleClass::Trains, 4, "Zqx Express");
    names.setName(VehicleClass::Trains, 90, "slow zqx");
    names.setName(VehicleClass::Ships, 2, "The ZQX");
    names.setName(VehicleClass::Planes, 40,
                  "\xC3\x9E"
                  "\xD0\x97qx");  // "Зqx" in Unicode form
    // The literal is split because a hex escape takes in every hex digit after it: with "clair"
    // joined on, its c would become part of the escape.
    names.setName(VehicleClass::Planes, 12,
                  "\xC9"
                  "clair zqx");  // "Éclair" in 8-bit form
    return names;
}

// Matches come class by class and then by row. Planes 40 is left out for "zQx" because its first
// letter is the Cyrillic З, not a Latin Z.
TEST(FindNames, FindsNamesAndTheVehiclesOwnNamesIgnoringCaseInTabOrder) {
    const nfo::NameSet names = Named();
    EXPECT_EQ(app::FindNames(names, QStringLiteral("zQx")),
              (std::vector<FoundName>{{VehicleClass::Trains, 4},
                                      {VehicleClass::Trains, 90},
                                      {VehicleClass::Ships, 2},
                                      {VehicleClass::Planes, 12}}));
    // Case is ignored beyond ASCII too: é in the search finds the single byte C9 of an 8-bit name.
    EXPECT_EQ(app::FindNames(names, QStringLiteral("\u00E9CLAIR")),
              (std::vector<FoundName>{{VehicleClass::Planes, 12}}));
    // The small з finds the capital held as UTF-8, so the search works on decoded text and not on
    // the stored bytes.
    EXPECT_EQ(app::FindNames(names, QStringLiteral("\u0437Q")),
              (std::vector<FoundName>{{VehicleClass::Planes, 40}}));
    EXPECT_TRUE(app::FindNames(names, QString()).empty());

    // A vehicle found by its own name, though it has a name of ours.
    const QString own = QString::fromUtf8(game::OriginalVehicle(VehicleClass::Trains, 4).name);
    // An empty own name would turn the search below into the empty one, which finds nothing.
    ASSERT_FALSE(own.isEmpty());
    const std::vector<FoundName> byOwn = app::FindNames(names, own.toUpper());
    // Looked for within the result, not compared with the whole of it, since other vehicles' names
    // may hold the same text.
    EXPECT_NE(std::find(byOwn.begin(), byOwn.end(), FoundName{VehicleClass::Trains, 4}),
              byOwn.end());
}

// The position searched from need not be a match. If it is one, it is passed over, so that
// repeated searches move on instead of staying put.
TEST(FindNames, NextAndPreviousGoRoundTheEnds) {
    const std::vector<FoundName> matches = {
        {VehicleClass::Trains, 4}, {VehicleClass::Ships, 2}, {VehicleClass::Planes, 12}};
    struct Case {
        FoundName from;
        bool backward;
        FoundName to;
    };
    // Road vehicle 87 lies between the train and the ship in tab order, so forward from it comes
    // Ships 2. Trains 0 lies before the first match, so backward from it goes round to Planes 12.
    const Case cases[] = {
        {{VehicleClass::Trains, 0}, false, {VehicleClass::Trains, 4}},
        {{VehicleClass::Trains, 4}, false, {VehicleClass::Ships, 2}},
        {{VehicleClass::RoadVehicles, 87}, false, {VehicleClass::Ships, 2}},
        {{VehicleClass::Planes, 12}, false, {VehicleClass::Trains, 4}},
        {{VehicleClass::Ships, 2}, true, {VehicleClass::Trains, 4}},
        {{VehicleClass::Trains, 4}, true, {VehicleClass::Planes, 12}},
        {{VehicleClass::Trains, 0}, true, {VehicleClass::Planes, 12}},
    };
    for (const Case& c : cases) {
        const FoundName* next = app::NextMatch(matches, c.from, c.backward);
        // Must end the test on null, as the next line reads through the pointer.
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(*next, c.to) << static_cast<int>(c.from.cls) << "/" << c.from.row;
    }
    EXPECT_EQ(app::NextMatch({}, {VehicleClass::Trains, 0}, false), nullptr);
}

class WindowFind : public ::testing::Test {
  protected:
    void SetUp() override {
        const nfo::NameSet names = Named();
        // The names go straight into the window's set, not through its history: the replace test
        // expects a single undo step after its first replace, which leaves no room for steps made
        // here.
        for (VehicleClass cls : nfo::kAllClasses) {
            for (int i = 0; i < nfo::NameSet::tableSize(cls); ++i) {
                window.names().setName(cls, i, names.name(cls, i));
            }
            // The set was changed behind the model's back, so the model has to read it again.
            window.gridModel(cls)->reload();
        }
        // Key presses and focus checks depend on an active window. A fatal failure here also keeps
        // the test body from running.
        ASSERT_TRUE(ShowActive(window));
        window.GridTrains->setFocus();
    }

    // The tab shown and the row of its current cell.
    FoundName at() const {
        // Tab index and class value are taken as the same number, which holds only while the tabs
        // stand in the order of VehicleClass. Grids is indexed the same way.
        const auto cls = static_cast<VehicleClass>(window.PageControl1->currentIndex());
        return {cls, window.Grids[static_cast<std::size_t>(cls)]->currentIndex().row()};
    }
    QString status() const { return window.findBar->lblFindStatus->text(); }

    // Declared before the window, so it exists when the window is built and is destroyed after it.
    MessageLog log;
    TbtnSaveTemp window;
};

TEST_F(WindowFind, TheBarFindsAcrossTabsGoesRoundAndClosesWithEscape) {
    // Taken before the bar opens, to show after Escape that the pages get back all the room they
    // gave up.
    const QRect pages = window.PageControl1->geometry();
    PressKey(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(window.findBar->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window.findBar->edtFind);
    // Below the grids, which make room for it.
    EXPECT_LT(window.PageControl1->geometry().bottom(), window.findBar->geometry().top());
    EXPECT_LT(window.findBar->geometry().bottom(), window.GroupBox1->geometry().top());

    window.findBar->edtFind->insert(QStringLiteral("zqx"));  // as pasted: one change
    EXPECT_EQ(at(), (FoundName{VehicleClass::Trains, 4}));
    // Planes 40 is not among the four.
    EXPECT_EQ(status(), QStringLiteral("1 of 4"));
    PressKey(Qt::Key_Return);
    EXPECT_EQ(at(), (FoundName{VehicleClass::Trains, 90}));
    PressKey(Qt::Key_F3);
    EXPECT_EQ(at(), (FoundName{VehicleClass::Ships, 2}));
    EXPECT_EQ(window.PageControl1->currentWidget(), window.TabSheet3);
    EXPECT_EQ(status(), QStringLiteral("3 of 4"));
    // From Ships 2 the first press leads to Planes 12 and the second round to Trains 4.
    PressKey(Qt::Key_F3);
    PressKey(Qt::Key_F3);  // past the last: the first again
    EXPECT_EQ(at(), (FoundName{VehicleClass::Trains, 4}));
    EXPECT_EQ(status(), QStringLiteral("1 of 4"));
    PressKey(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(at(), (FoundName{VehicleClass::Planes, 12}));
    PressKey(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(at(), (FoundName{VehicleClass::Ships, 2}));
    // The searches have changed tabs, yet the focus has stayed in the find box, so Return keeps
    // searching.
    EXPECT_EQ(QApplication::focusWidget(), window.findBar->edtFind);

    window.findBar->edtFind->setText(QStringLiteral("nothing like it"));
    EXPECT_EQ(status(), QStringLiteral("No matches"));

    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(window.findBar->isVisible());
    EXPECT_EQ(window.PageControl1->geometry(), pages);
    // The grid of the tab reached last, not the trains grid that had the focus at the start: the
    // text without matches has not moved the tab.
    EXPECT_EQ(QApplication::focusWidget(), window.GridShips);
    EXPECT_TRUE(log.shown.empty());
}

// Tab from the grid runs through the bar's two boxes, then its buttons as they stand, then on
// to the GRF row; with the bar closed it goes straight there. Also after the bar was opened
// once and closed.
TEST_F(WindowFind, TabRunsFromTheGridThroughTheBarToTheGrfRow) {
    // Each run starts again from the trains grid, so the lists can be compared whatever had the
    // focus before.
    const auto tabbing = [this](int steps) {
        window.GridTrains->setFocus();
        QStringList seen;
        for (int i = 0; i < steps; ++i) {
            PressKey(Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        return seen;
    };
    const QStringList closed = {QStringLiteral("edtCodecPath"), QStringLiteral("btnMakeGRF")};
    EXPECT_EQ(tabbing(2), closed);
    PressKey(Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(window.findBar->replaceRow->isVisible());
    // Ten steps: the eight controls of the bar with its replace row, then the two that follow when
    // it is closed.
    EXPECT_EQ(tabbing(10),
              QStringList({"edtFind", "edtReplace", "cmbReplaceScope", "btnFindPrevious",
                           "btnFindNext", "chkEveryLanguage", "btnFindClose", "btnReplaceAll",
                           "edtCodecPath", "btnMakeGRF"}));
    // A replacement typed after Tab goes into its box.
    window.GridTrains->setFocus();
    PressKey(Qt::Key_H, Qt::ControlModifier);
    QTest::keyClicks(window.findBar->edtFind, QStringLiteral("zqx"));
    PressKey(Qt::Key_Tab);
    // Sent to whatever has the focus, not to edtReplace by name; otherwise the text would arrive
    // there even if Tab had led elsewhere.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    EXPECT_EQ(window.findBar->edtFind->text(), QStringLiteral("zqx"));
    EXPECT_EQ(window.findBar->edtReplace->text(), QStringLiteral("abc"));
    // Find only: the find box, then its buttons.
    PressKey(Qt::Key_Escape);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    // Seven steps: the replace box, the scope list and the replace button drop out, though the bar
    // was last open with them.
    EXPECT_EQ(tabbing(7),
              QStringList({"edtFind", "btnFindPrevious", "btnFindNext", "chkEveryLanguage",
                           "btnFindClose", "edtCodecPath", "btnMakeGRF"}));
    PressKey(Qt::Key_H, Qt::ControlModifier);
    QTest::mouseClick(window.findBar->btnFindClose, Qt::LeftButton);
    ASSERT_FALSE(window.findBar->isVisible());
    EXPECT_EQ(tabbing(2), closed);
}

TEST_F(WindowFind, ReplaceChangesAllNamesOrOneTabsAsOneUndoStepAndSaysHowMany) {
    PressKey(Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(window.findBar->replaceRow->isVisible());
    window.findBar->edtFind->insert(QStringLiteral("ZQX"));
    window.findBar->edtReplace->setFocus();
    TypeText(window.findBar->edtReplace, QStringLiteral("\u0416"));
    PressKey(Qt::Key_Return);
    EXPECT_EQ(status(), QStringLiteral("4 names changed"));
    // Ж does not fit the 8-bit form, so the whole name changes to the Unicode form, marked by C3
    // 9E at its start.
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 4), "\xC3\x9E\xD0\x96 Express");
    // The mark goes to the front of the name, not to the place of the replaced text.
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 90), "\xC3\x9Eslow \xD0\x96");
    // The rest of the name is converted along with it: É was the byte C9 and is now C3 89.
    EXPECT_EQ(window.names().name(VehicleClass::Planes, 12),
              "\xC3\x9E\xC3\x89"
              "clair \xD0\x96");
    EXPECT_EQ(window.history().stack().count(), 1);
    window.actUndo->trigger();
    // Equal to the whole set, so the 8-bit forms and the mixed case of the found texts are back as
    // well.
    EXPECT_EQ(window.names(), Named());

    // One tab only.
    window.findBar->cmbReplaceScope->setCurrentIndex(1);  // Trains
    window.findBar->edtReplace->clear();
    TypeText(window.findBar->edtReplace, QStringLiteral("fast"));
    QTest::mouseClick(window.findBar->btnReplaceAll, Qt::LeftButton);
    EXPECT_EQ(status(), QStringLiteral("2 names changed"));
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 90), "slow fast");
    EXPECT_EQ(window.names().name(VehicleClass::Ships, 2), "The ZQX");

    window.findBar->edtFind->setText(QStringLiteral("no such text"));
    QTest::mouseClick(window.findBar->btnReplaceAll, Qt::LeftButton);
    EXPECT_EQ(status(), QStringLiteral("No name changed"));
    // Still one: the new replace took the place of the undone one, and a replace that changes
    // nothing adds no step.
    EXPECT_EQ(window.history().stack().count(), 1);
}

}  // namespace
