// The "Check in game" dialog: its result view from game runs recorded with OpenTTD 13, its
// progress and Cancel with a stand-in game that never ends, and one run of the real game.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <string>

#include "app/game_check_dialog.h"
#include "app/vehicle_hints.h"
#include "grfbuild/game_check.h"
#include "grfbuild/game_run.h"
#include "nfo/name_set.h"
#include "tests/support/game_support.h"
#include "tests/support/grf_stand_ins.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using app::GameCheckDialog;
using app::GameCheckModel;
using grfbuild::GameCheckOutcome;
using nfo::Climate;
using nfo::VehicleClass;

// Turns a recorded log into the result of a run, so the result view can be tested without starting
// the game.
grfbuild::GameRun Recorded(const std::string& name) {
    return grfbuild::ParseGameOutput(
        quorvane::test::ReadBytes(fs::path(QUORVANE_FIXTURES) / "game_check" / name));
}

// The names of the recorded add-on, with a bus that it does not rename.
nfo::NameSet RocketFerryCoach() {
    // The three names meet three different fates in the Arctic recording: Rocket shows as typed,
    // Ferry belongs to a vehicle not offered there, and Coach is not what the game shows.
    nfo::NameSet names;
    names.setClimate(Climate::Arctic);
    names.setName(VehicleClass::Trains, 1, "Rocket");
    names.setName(VehicleClass::Ships, 10, "Ferry");
    names.setName(VehicleClass::RoadVehicles, 0, "Coach");
    return names;
}

// Reads the display role, which is the text the user sees in the grid.
QString Cell(const QAbstractItemModel* model, int row, int column) {
    return model->index(row, column).data().toString();
}

TEST(GameCheckDialog, ShowsMismatchesOfEveryClimateFirst) {
    GameCheckDialog dialog;
    const nfo::NameSet names = RocketFerryCoach();
    GameCheckOutcome outcome;
    outcome.status = GameCheckOutcome::Status::Done;
    // The Arctic run stands in for a second climate in which the add-on is active too.
    outcome.runs = {{Climate::Arctic, Recorded("arctic_active.log")},
                    {Climate::Tropical, Recorded("arctic_active.log")}};
    dialog.show();
    dialog.showOutcome(outcome, names);

    GameCheckModel* model = dialog.model();
    // Checks the model's structure as soon as it is attached and again on later changes; in Fatal
    // mode a broken rule ends the test program.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Three typed names in each of two climates make six rows.
    ASSERT_EQ(model->rowCount(), 6);
    // The bus shows its own name in both climates: marked, and first.
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(Cell(model, row, GameCheckModel::ClassColumn), "Road Vehicles");
        EXPECT_EQ(Cell(model, row, GameCheckModel::TypedColumn), "Coach");
        EXPECT_EQ(Cell(model, row, GameCheckModel::ShownColumn), "MPS Regal Bus");
        // The mark is checked twice: as the role that code can ask for, and as the decoration that
        // the user sees.
        EXPECT_TRUE(model->index(row, 0).data(GameCheckModel::MismatchRole).toBool());
        EXPECT_FALSE(model->index(row, 0).data(Qt::DecorationRole).isNull());
    }
    // Rows of the same kind keep the order of the runs, so Arctic comes before Tropical.
    EXPECT_EQ(Cell(model, 0, GameCheckModel::ClimateColumn), "Arctic");
    EXPECT_EQ(Cell(model, 1, GameCheckModel::ClimateColumn), "Tropical");
    EXPECT_EQ(Cell(model, 2, GameCheckModel::ClassColumn), "Trains");
    EXPECT_EQ(Cell(model, 2, GameCheckModel::IdColumn), "1");
    EXPECT_EQ(Cell(model, 2, GameCheckModel::ShownColumn), "Rocket");
    EXPECT_EQ(Cell(model, 2, GameCheckModel::OfferedColumn), "yes");
    EXPECT_EQ(Cell(model, 2, GameCheckModel::StatusColumn), "shows as typed");
    EXPECT_FALSE(model->index(2, 0).data(GameCheckModel::MismatchRole).toBool());
    // Ferry has one row per climate among the last four: row 3 is the Arctic one and row 5 the
    // Tropical one.
    EXPECT_EQ(Cell(model, 3, GameCheckModel::StatusColumn), "not offered in Arctic");
    EXPECT_EQ(Cell(model, 5, GameCheckModel::OfferedColumn), "no");

    EXPECT_EQ(dialog.lblProgress->text(), "The game does not show every name as typed.");
    // Vehicles that aren't offered are left out of the total: 3 names less Ferry leaves 2, and of
    // these only Rocket shows as typed. Each climate has a line of its own.
    EXPECT_EQ(dialog.lblSummary->text(),
              "Arctic: the add-on \"Test\" is active; 1 of 2 typed names show as typed; 1 name is "
              "for a vehicle not offered in Arctic.\n"
              "Tropical: the add-on \"Test\" is active; 1 of 2 typed names show as typed; 1 name "
              "is for a vehicle not offered in Tropical.");
    EXPECT_TRUE(dialog.gridResult->isVisible());
    EXPECT_FALSE(dialog.gridResult->isColumnHidden(GameCheckModel::TypedColumn));
    // Close and Cancel take turns: once there is a result, nothing is left to cancel.
    EXPECT_TRUE(dialog.btnClose->isVisible());
    EXPECT_FALSE(dialog.btnCancel->isVisible());
}

// One source of the add-on. At most one of names and grfClimate is set in a row: typed names carry
// their own climate, while a GRF comes without names and its climate may be unknown.
struct MadeForCase {
    const char* name;
    std::optional<nfo::NameSet> names;
    std::optional<Climate> grfClimate;
    bool temperateAsMade;  // its being disabled there is by design
};

// In the climates an add-on is not made for, the game disables it (the climate condition that
// heads the file): those climates are said so apart from the names, with no warning rows, and
// are no fault. Where that is not known (a GRF of someone else's), it stays a warning.
TEST(GameCheckDialog, ClimatesTheAddOnIsNotMadeForAreReportedApartFromTheNames) {
    // Serves unchanged as the Arctic case; the copy below differs in its climate only.
    nfo::NameSet arctic = quorvane::test::RocketAndFerry();
    nfo::NameSet temperate = arctic;
    temperate.setClimate(Climate::Temperate);
    // The same two recordings are judged differently in each row. Being disabled in Temperate is
    // expected of an Arctic add-on, a fault in one made for Temperate, and doubtful when the
    // climate isn't known.
    const MadeForCase cases[] = {
        {"names made for Arctic", arctic, std::nullopt, true},
        {"names made for Temperate", temperate, std::nullopt, false},
        {"a GRF of ours made for Arctic", std::nullopt, Climate::Arctic, true},
        {"a GRF whose climate is not known", std::nullopt, std::nullopt, false},
    };
    for (const MadeForCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameCheckDialog dialog;
        GameCheckOutcome outcome;
        outcome.status = GameCheckOutcome::Status::Done;
        outcome.runs = {{Climate::Temperate, Recorded("temperate_disabled.log")},
                        {Climate::Arctic, Recorded("arctic_active.log")}};
        dialog.show();
        dialog.showOutcome(outcome, c.names, c.grfClimate);
        // Becomes true if at least one row is about Temperate. Warnings about a disabled add-on
        // appear as such rows, and there must be none when it is disabled as made.
        bool temperateRows = false;
        for (int row = 0; row < dialog.model()->rowCount(); ++row) {
            temperateRows = temperateRows ||
                            Cell(dialog.model(), row, GameCheckModel::ClimateColumn) == "Temperate";
        }
        EXPECT_EQ(temperateRows, !c.temperateAsMade);
        const QString asMade = QStringLiteral(
            "Temperate: the add-on \"Test\" is disabled in this climate, as made: it is for "
            "Arctic only.");
        const QStringList summary = dialog.lblSummary->text().split(u'\n');
        // One line for each climate; fatal because back() is called on the list below.
        ASSERT_EQ(summary.size(), 2);
        const QString arcticActive = QStringLiteral("Arctic: the add-on \"Test\" is active");
        // Arctic must be reported once in all four cases, wherever its line stands.
        EXPECT_EQ(summary.filter(arcticActive).size(), 1) << summary.join('|').toStdString();
        // Said apart: after the climates whose names count.
        EXPECT_EQ(summary.back() == asMade, c.temperateAsMade) << summary.back().toStdString();
        // Together with the check above, this makes sure that the line is absent in the other
        // cases and not merely in another place.
        EXPECT_EQ(summary.contains(asMade), c.temperateAsMade);
        // The heading follows the climates that count: one that is disabled as made does not turn
        // it into a failure.
        EXPECT_EQ(dialog.lblProgress->text(), c.temperateAsMade
                                                  ? "The game shows the names as typed."
                                                  : "The game does not show every name as typed.");
    }
}

// At its opening size the dialog shows every column whole, the result last, however long the
// names are: their columns stop at a width, and the dialog widens for the rest.
TEST(GameCheckDialog, TheResultColumnShowsWholeAtTheOpeningSize) {
    nfo::NameSet names;
    names.setClimate(Climate::Arctic);
    names.setName(VehicleClass::Trains, 1, "Z\xFCrich {x} \x80");
    names.setName(VehicleClass::Trains, 7,
                  "\xC3\x9E\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0 {|}~");
    names.setName(VehicleClass::Trains, 8, "\xC3\x9E\xE6\x97\xA5\xE6\x9C\xAC");
    // A typed name of 300 characters would push the last column far out of view if its own column
    // had no widest size.
    names.setName(VehicleClass::Ships, 10, std::string(300, 'F'));
    GameCheckOutcome outcome;
    outcome.status = GameCheckOutcome::Status::Done;
    outcome.runs = {{Climate::Arctic, Recorded("unicode_names.log")}};
    GameCheckDialog dialog;
    dialog.show();
    dialog.showOutcome(outcome, names);
    QTableView* grid = dialog.gridResult;
    // Lets pending resize and layout events take effect, so the widths read below are the final
    // ones.
    QCoreApplication::processEvents();
    const int status = GameCheckModel::StatusColumn;
    // The widest result text in pixels, which the last column has to hold.
    int longest = 0;
    for (int row = 0; row < dialog.model()->rowCount(); ++row) {
        const QModelIndex cell = dialog.model()->index(row, status);
        // A cell may ask for a font of its own, and a bold one is wider, so each text is measured
        // in the font it is drawn with.
        const QVariant font = cell.data(Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : grid->font());
        longest = std::max(longest, metrics.horizontalAdvance(cell.data().toString()));
    }
    // If no text had been measured, longest would be 0 and any column width would pass the next
    // check.
    ASSERT_GT(longest, 0);
    EXPECT_GE(grid->columnWidth(status), longest);
    // The right edge of the last column must lie inside the visible part of the grid.
    EXPECT_LE(grid->columnViewportPosition(status) + grid->columnWidth(status),
              grid->viewport()->width());
    // A maximum of 0 means that there is nothing to scroll to sideways.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
}

// Names that need a font set in the game get the advice once, below the climates, and the
// heading stays as the names decide it.
TEST(GameCheckDialog, NamesThatNeedAFontGetTheAdviceOnce) {
    nfo::NameSet names;
    names.setClimate(Climate::Arctic);
    names.setName(VehicleClass::Trains, 7,
                  "\xC3\x9E\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0 {|}~");
    names.setName(VehicleClass::Trains, 8, "\xC3\x9E\xE6\x97\xA5\xE6\x9C\xAC");
    GameCheckOutcome outcome;
    outcome.status = GameCheckOutcome::Status::Done;
    outcome.runs = {{Climate::Arctic, Recorded("unicode_names.log")}};
    GameCheckDialog dialog;
    dialog.show();
    dialog.showOutcome(outcome, names);
    EXPECT_EQ(dialog.lblProgress->text(), "The game shows the names as typed.");
    const QStringList summary = dialog.lblSummary->text().split(u'\n');
    // One line for the only climate and one for the advice, although more than one name is outside
    // plain Latin.
    ASSERT_EQ(summary.size(), 2);
    EXPECT_EQ(summary[1], app::FontHintForNames());
    EXPECT_TRUE(summary[1].contains(QStringLiteral("openttd.cfg")));

    // Latin names only: no advice.
    GameCheckDialog latin;
    latin.show();
    latin.showOutcome(
        {GameCheckOutcome::Status::Done, {}, {{Climate::Arctic, Recorded("arctic_active.log")}}},
        RocketFerryCoach());
    EXPECT_FALSE(latin.lblSummary->text().contains(QStringLiteral("openttd.cfg")));
}

TEST(GameCheckDialog, AGrfShowsTheGamesNamesOnly) {
    GameCheckDialog dialog;
    GameCheckOutcome outcome;
    outcome.status = GameCheckOutcome::Status::Done;
    outcome.runs = {{Climate::Arctic, Recorded("arctic_active.log")}};
    dialog.show();
    dialog.showOutcome(outcome, std::nullopt);
    // More rows than the 123 vehicles the summary calls offered, so those that aren't offered are
    // listed as well.
    EXPECT_EQ(dialog.model()->rowCount(), 256);
    // Without typed names there is nothing to compare with, so their column would stay empty.
    EXPECT_TRUE(dialog.gridResult->isColumnHidden(GameCheckModel::TypedColumn));
    EXPECT_EQ(dialog.lblProgress->text(), "The game shows the names as typed.");
    EXPECT_EQ(dialog.lblSummary->text(),
              "Arctic: the add-on \"Test\" is active; the game offers 123 vehicles.");
}

// A stand-in game that writes its process id and never ends.
struct HangingGame {
    // Must stay the first member: path and pidFile are built from it, and members are initialised
    // in the order of their declaration.
    quorvane::test::TempDir dir;
    std::string path = dir / "openttd";
    std::string pidFile = dir / "pid";
    HangingGame() {
        // exec replaces the shell with sleep and keeps the process id, so the id written by echo
        // is that of the process left running. Without exec, stopping the shell could leave sleep
        // behind.
        grftest::WriteScript(path, "#!/bin/sh\necho $$ > '" + pidFile + "'\nexec sleep 600\n");
    }
    // 0 when it has not started within five seconds.
    pid_t pid() const {
        // 500 turns of 10 ms make the five seconds, and qWait handles events meanwhile, so the
        // dialog stays alive. The loop waits for content and not for the file, because the shell
        // creates the file before echo writes to it.
        for (int i = 0; i < 500 && quorvane::test::ReadBytesIfAny(pidFile).empty(); ++i) {
            QTest::qWait(10);
        }
        return static_cast<pid_t>(std::atol(quorvane::test::ReadBytesIfAny(pidFile).c_str()));
    }
};

TEST(GameCheckDialog, CancelStopsTheGame) {
    HangingGame game;
    GameCheckDialog dialog;
    dialog.show();
    dialog.start({game.path, "GRF", {Climate::Temperate, Climate::Toyland}}, RocketFerryCoach());
    EXPECT_EQ(dialog.lblProgress->text(), "Running the game in Temperate (1 of 2)...");
    EXPECT_EQ(dialog.barProgress->maximum(), 2);
    EXPECT_TRUE(dialog.btnCancel->isVisible());
    EXPECT_FALSE(dialog.btnClose->isVisible());
    const pid_t pid = game.pid();
    // Fatal because kill() takes 0 as the caller's own process group, and the check at the end
    // would then ask about the test itself.
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(dialog.running());

    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    // The game is stopped while events are handled, so the text is polled instead of read at once.
    QTRY_COMPARE(dialog.lblProgress->text(), QString("The check was cancelled."));
    EXPECT_FALSE(dialog.running());
    // Signal 0 sends nothing and only asks whether the process exists. A failure shows that it has
    // ended and has been collected by its parent, since an uncollected one would still be found.
    EXPECT_NE(::kill(pid, 0), 0);
    EXPECT_TRUE(dialog.btnClose->isVisible());
    // A cancelled check has no results, so the grid stays hidden.
    EXPECT_FALSE(dialog.gridResult->isVisible());
}

TEST(GameCheckDialog, TheTimeLimitEndsTheCheckWithAMessage) {
    HangingGame game;
    GameCheckDialog dialog;
    dialog.show();
    dialog.start({game.path, "GRF", {Climate::Arctic}, std::chrono::milliseconds(300)},
                 std::nullopt);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.lblProgress->text(),
                              QString("The check could not be finished."), 10000);
    // The limit of 300 ms is reported as 1 second, not as 0.
    EXPECT_EQ(dialog.lblSummary->text(), "The game did not finish within 1 second.");
}

TEST(GameCheckDialog, ClosingWhileTheGameRunsStopsIt) {
    HangingGame game;
    // Declared outside the block because the process is looked for after the dialog has been
    // destroyed.
    pid_t pid = 0;
    {
        GameCheckDialog dialog;
        dialog.show();
        dialog.start({game.path, "GRF", {Climate::Arctic}}, std::nullopt);
        pid = game.pid();
        ASSERT_GT(pid, 0);
        // No waiting here, unlike with Cancel: the game must no longer be running when reject()
        // returns, because the dialog is destroyed right after.
        dialog.reject();
        EXPECT_FALSE(dialog.running());
    }
    EXPECT_NE(::kill(pid, 0), 0);
}

TEST(GameCheckDialog, TheRealGameShowsTheArcticNames) {
    REQUIRE_GAME_AND_GRFCODEC();
    const nfo::NameSet names = quorvane::test::RocketAndFerry();
    const std::string grf = quorvane::test::EncodeWithGrfcodec(names);
    ASSERT_FALSE(grf.empty());

    GameCheckDialog dialog;
    dialog.show();
    dialog.start({game, grf, {Climate::Arctic}}, names);
    // Close appears when the check ends, whether well or badly, so waiting for it never mistakes a
    // failure for slowness; the texts below then tell which it was.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.btnClose->isVisible(), 30000);
    EXPECT_EQ(dialog.lblProgress->text(), "The game shows the names as typed.");
    EXPECT_EQ(dialog.lblSummary->text(),
              "Arctic: the add-on \"Rocket set\" is active; 1 of 1 typed names show as typed; 1 "
              "name is for a vehicle not offered in Arctic.");
    // Ferry keeps its row although its vehicle isn't offered; it is only left out of the "1 of 1"
    // in the summary.
    ASSERT_EQ(dialog.model()->rowCount(), 2);
    EXPECT_EQ(Cell(dialog.model(), 0, GameCheckModel::ShownColumn), "Rocket");
}

// In every climate, the real game disables the Arctic add-on in the other three, as made.
TEST(GameCheckDialog, TheRealGameInEveryClimateShowsTheArcticNamesAndTheOthersAsMade) {
    REQUIRE_GAME_AND_GRFCODEC();
    const nfo::NameSet names = quorvane::test::RocketAndFerry();
    const std::string grf = quorvane::test::EncodeWithGrfcodec(names);
    ASSERT_FALSE(grf.empty());

    GameCheckDialog dialog;
    dialog.show();
    // Copies the array of all climates into the vector that the request takes, so a climate added
    // there is run here too.
    dialog.start({game, grf,
                  std::vector<Climate>(std::begin(nfo::kAllClimates), std::end(nfo::kAllClimates))},
                 names);
    // Four runs of the game at up to 30 seconds each, the time that the test of a single climate
    // allows.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.btnClose->isVisible(), 120000);
    EXPECT_EQ(dialog.lblProgress->text(), "The game shows the names as typed.");
    // Arctic heads the summary because its names count; the climates in which the add-on is
    // disabled as made follow.
    EXPECT_EQ(dialog.lblSummary->text(),
              "Arctic: the add-on \"Rocket set\" is active; 1 of 1 typed names show as typed; 1 "
              "name is for a vehicle not offered in Arctic.\n"
              "Temperate: the add-on \"Rocket set\" is disabled in this climate, as made: it is "
              "for Arctic only.\n"
              "Tropical: the add-on \"Rocket set\" is disabled in this climate, as made: it is "
              "for Arctic only.\n"
              "Toyland: the add-on \"Rocket set\" is disabled in this climate, as made: it is "
              "for Arctic only.");
    // Two names in four climates would give 8 rows if the disabled climates were listed; only the
    // 2 for Arctic may remain.
    ASSERT_EQ(dialog.model()->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(Cell(dialog.model(), row, GameCheckModel::ClimateColumn), "Arctic");
    }
}

}  // namespace
