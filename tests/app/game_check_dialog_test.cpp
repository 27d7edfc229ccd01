// The "Check in game" dialog: its result view from game runs recorded with OpenTTD 13, its
// progress and Cancel with a stand-in game that never ends, and one run of the real game.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <string>

#include "app/game_check_dialog.h"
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

// Reads the saved output of a game run and parses it, so the result view can be tested without the
// game being installed.
grfbuild::GameRun Recorded(const std::string& name) {
    return grfbuild::ParseGameOutput(
        quorvane::test::ReadBytes(fs::path(QUORVANE_FIXTURES) / "game_check" / name));
}

// The names of the recorded add-on, with a bus that it does not rename.
nfo::NameSet RocketFerryCoach() {
    nfo::NameSet names;
    names.setClimate(Climate::Arctic);
    names.setName(VehicleClass::Trains, 1, "Rocket");
    names.setName(VehicleClass::Ships, 10, "Ferry");
    names.setName(VehicleClass::RoadVehicles, 0, "Coach");
    return names;
}

// The text a view would show in that cell; a cell without data gives an empty string.
QString Cell(const QAbstractItemModel* model, int row, int column) {
    return model->index(row, column).data().toString();
}

TEST(GameCheckDialog, ShowsMismatchesOfEveryClimateFirst) {
    GameCheckDialog dialog;
    const nfo::NameSet names = RocketFerryCoach();
    // The outcome is put together by hand and passed straight to the view, so no process is
    // started.
    GameCheckOutcome outcome;
    outcome.status = GameCheckOutcome::Status::Done;
    outcome.runs = {{Climate::Arctic, Recorded("arctic_active.log")},
                    {Climate::Temperate, Recorded("temperate_disabled.log")}};
    dialog.show();
    dialog.showOutcome(outcome, names);

    GameCheckModel* model = dialog.model();
    // Attached once the rows are in place. It checks that the model's indexes, counts and parents
    // agree, and in this mode ends the program at the first contradiction.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Three names in each of two climates.
    ASSERT_EQ(model->rowCount(), 6);
    // The bus shows its own name in both climates: marked, and first.
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(Cell(model, row, GameCheckModel::ClassColumn), "Road Vehicles");
        EXPECT_EQ(Cell(model, row, GameCheckModel::TypedColumn), "Coach");
        EXPECT_EQ(Cell(model, row, GameCheckModel::ShownColumn), "MPS Regal Bus");
        EXPECT_TRUE(model->index(row, 0).data(GameCheckModel::MismatchRole).toBool());
        EXPECT_FALSE(model->index(row, 0).data(Qt::DecorationRole).isNull());
    }
    // Among the mismatches the climates keep the order of the runs.
    EXPECT_EQ(Cell(model, 0, GameCheckModel::ClimateColumn), "Arctic");
    EXPECT_EQ(Cell(model, 1, GameCheckModel::ClimateColumn), "Temperate");
    EXPECT_EQ(Cell(model, 2, GameCheckModel::ClassColumn), "Trains");
    EXPECT_EQ(Cell(model, 2, GameCheckModel::IdColumn), "1");
    EXPECT_EQ(Cell(model, 2, GameCheckModel::ShownColumn), "Rocket");
    EXPECT_EQ(Cell(model, 2, GameCheckModel::OfferedColumn), "yes");
    EXPECT_EQ(Cell(model, 2, GameCheckModel::StatusColumn), "shows as typed");
    EXPECT_FALSE(model->index(2, 0).data(GameCheckModel::MismatchRole).toBool());
    EXPECT_EQ(Cell(model, 3, GameCheckModel::StatusColumn), "not offered in Arctic");
    EXPECT_EQ(Cell(model, 5, GameCheckModel::OfferedColumn), "no");

    EXPECT_EQ(dialog.lblProgress->text(), "The game does not show every name as typed.");
    // The counts leave out vehicles that a climate does not offer. In Arctic, Rocket and Coach are
    // offered and only Rocket shows as typed: 1 of 2, with Ferry as the one not offered. In
    // Temperate only Coach is offered, and it shows another name: 0 of 1, with 2 not offered.
    EXPECT_EQ(dialog.lblSummary->text(),
              "Arctic: the add-on \"Test\" is active; 1 of 2 typed names show as typed; 1 name is "
              "for a vehicle not offered in Arctic.\n"
              "Temperate: the add-on \"Test\" is disabled in this climate; 0 of 1 typed names "
              "show as typed; 2 names are for vehicles not offered in Temperate.");
    EXPECT_TRUE(dialog.gridResult->isVisible());
    EXPECT_FALSE(dialog.gridResult->isColumnHidden(GameCheckModel::TypedColumn));
    EXPECT_TRUE(dialog.btnClose->isVisible());
    EXPECT_FALSE(dialog.btnCancel->isVisible());
}

TEST(GameCheckDialog, AGrfShowsTheGamesNamesOnly) {
    GameCheckDialog dialog;
    GameCheckOutcome outcome;
    outcome.status = GameCheckOutcome::Status::Done;
    outcome.runs = {{Climate::Arctic, Recorded("arctic_active.log")}};
    dialog.show();
    // Without a name set there is nothing to compare with, so the column of typed names is hidden
    // and no row can be a mismatch.
    dialog.showOutcome(outcome, std::nullopt);
    // The rows include vehicles the climate does not offer, which is why there are more than the
    // 123 of the summary.
    EXPECT_EQ(dialog.model()->rowCount(), 256);
    EXPECT_TRUE(dialog.gridResult->isColumnHidden(GameCheckModel::TypedColumn));
    EXPECT_EQ(dialog.lblProgress->text(), "The game shows the names as typed.");
    EXPECT_EQ(dialog.lblSummary->text(),
              "Arctic: the add-on \"Test\" is active; the game offers 123 vehicles.");
}

// A stand-in game that writes its process id and never ends.
struct HangingGame {
    // Must come before the two paths: members are initialised in the order they are declared, and
    // both are built from this directory.
    quorvane::test::TempDir dir;
    std::string path = dir / "openttd";
    std::string pidFile = dir / "pid";
    HangingGame() {
        // The shell writes its own process id and exec then replaces it with sleep, which keeps
        // that id. The id in the file is thus the one of the process that has to end. Without
        // exec, sleep would be a child with another id and could live on after the shell.
        grftest::WriteScript(path, "#!/bin/sh\necho $$ > '" + pidFile + "'\nexec sleep 600\n");
    }
    // 0 when it has not started within five seconds.
    pid_t pid() const {
        // At most 500 rounds of 10 milliseconds. qWait keeps handling events, so the dialog goes
        // on working meanwhile.
        for (int i = 0; i < 500 && quorvane::test::ReadBytesIfAny(pidFile).empty(); ++i) {
            QTest::qWait(10);
        }
        // An empty file is converted to 0, which the callers take as not started. They must check
        // for it, since kill with 0 addresses the test's own process group.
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
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(dialog.running());

    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    // The end of the run is reported through the event loop, so the text is waited for and not
    // read at once.
    QTRY_COMPARE(dialog.lblProgress->text(), QString("The check was cancelled."));
    EXPECT_FALSE(dialog.running());
    // Signal 0 sends nothing and only asks whether the process exists. An ended process still
    // exists until its parent has collected it, so this also shows that the dialog did so.
    EXPECT_NE(::kill(pid, 0), 0);
    EXPECT_TRUE(dialog.btnClose->isVisible());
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
    // The limit of 300 milliseconds is shown as a whole second, not as 0. The wait above is far
    // longer than the limit, to leave room for a slow machine.
    EXPECT_EQ(dialog.lblSummary->text(), "The game did not finish within 1 second.");
}

TEST(GameCheckDialog, ClosingWhileTheGameRunsStopsIt) {
    HangingGame game;
    // Declared outside the block, because the process is looked for after the dialog has been
    // destroyed.
    pid_t pid = 0;
    {
        GameCheckDialog dialog;
        dialog.show();
        dialog.start({game.path, "GRF", {Climate::Arctic}}, std::nullopt);
        pid = game.pid();
        ASSERT_GT(pid, 0);
        dialog.reject();
        // Read without handling events in between: the run must already be stopped when reject
        // returns.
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
    // The Close button appears when the check has ended, in whatever way, so the wait also ends on
    // a failure and the texts below then tell what happened. Half a minute leaves time for the
    // game to load.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.btnClose->isVisible(), 30000);
    EXPECT_EQ(dialog.lblProgress->text(), "The game shows the names as typed.");
    EXPECT_EQ(dialog.lblSummary->text(),
              "Arctic: the add-on \"Rocket set\" is active; 1 of 1 typed names show as typed; 1 "
              "name is for a vehicle not offered in Arctic.");
    // One climate and two names. The ferry has a row too, although Arctic does not offer it, and
    // is left out of the 1 of 1.
    ASSERT_EQ(dialog.model()->rowCount(), 2);
    EXPECT_EQ(Cell(dialog.model(), 0, GameCheckModel::ShownColumn), "Rocket");
}

}  // namespace
