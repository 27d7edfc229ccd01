// "Try in game" from the window: in the drop-down part of "Make GRF...", on the saved file in the
// language chosen, the real game started in a window on a private X server while the window
// stays usable, its folder removed once the game has ended, and a game that ends as it starts
// reported.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <sys/types.h>

#include "app/fMain.h"
#include "app/game_plays.h"
#include "app/language_choice.h"
#include "app/name_table_model.h"
#include "app/nfo_file.h"
#include "app/split_button.h"
#include "grfbuild/game_play.h"
#include "nfo/name_set.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "tests/app/rocket_window_fixture.h"
#include "tests/support/game_support.h"
#include "tests/support/grf_stand_ins.h"
#include "tests/support/message_log.h"
#include "tests/support/shown_window.h"
#include "tests/support/test_support.h"
#include "tests/support/typing.h"

namespace {

namespace fs = std::filesystem;
using app::TbtnSaveTemp;
using nfo::VehicleClass;

class WindowTryInGame : public RocketWindowFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The game folders go into a temporary folder of the test's own, where the clean-up
        // at the start of another test's window cannot take them first.
        fs::create_directory(root() + "/tmp");
        tmp.emplace("TMPDIR", root() + "/tmp");
        RocketWindowFixture::SetUp();
    }

    // The window goes while the temporary folder is still the test's own.
    void TearDown() override { window.reset(); }

    app::GamePlays* plays() const { return window->findChild<app::GamePlays*>("gamePlays"); }

    std::optional<quorvane::test::ScopedEnv> tmp;
};

TEST_F(WindowTryInGame, TheDropDownOfMakeGrfHoldsItAfterTheCheck) {
    auto* button = qobject_cast<app::SplitButton*>(window->btnMakeGRF);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->dropDown(), nullptr);
    const QList<QAction*> actions = button->dropDown()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[2], window->actTryInGame);
    EXPECT_EQ(actions[2]->text(), "Try in game");
    EXPECT_EQ(window->actTryInGame->objectName(), "actTryInGame");
}

TEST_F(WindowTryInGame, StartsTheGameOnTheSavedFileAndRemovesItsFolderWhenItEnds) {
    REQUIRE_GAME();
    REQUIRE_DISPLAY();
    // The game speaks the language chosen in the window.
    window->languageChoice().choose(0x07);
    // A change not saved yet is asked about; the game gets the file as saved.
    TypeIntoNameCell(*window, VehicleClass::Trains, 7, QStringLiteral("Wills"));
    window->Grids[0]->setFocus();
    const std::string before = quorvane::test::ReadBytes(nfoPath());
    log.answers = {QMessageBox::Discard};
    // The game is ended below as soon as it runs, which would count as ending as it starts.
    plays()->setEarlyEndLimit(std::chrono::milliseconds(0));
    window->actTryInGame->trigger();
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text, "Save changes to rocket.nfo first?");
    EXPECT_TRUE(window->isModified());

    ASSERT_NE(plays(), nullptr);
    ASSERT_EQ(plays()->games().size(), 1u);
    const grfbuild::StartedGame game = plays()->games()[0];
    EXPECT_TRUE(grfbuild::GameRunning(game));
    EXPECT_EQ(quorvane::test::ReadBytes(game.folder + "/openttd.cfg"),
              grfbuild::PlayConfigText(nfo::Climate::Arctic, 0x07, ""));
    const grfbuild::PlayRequest saved = grfbuild::PlayRequestForNfo(before, "");
    EXPECT_EQ(quorvane::test::ReadBytes(game.folder + "/newgrf/" +
                                        std::string(grfbuild::kPlayGrfFileName)),
              saved.grfBytes);
    // The window goes on while the game runs.
    TypeIntoNameCell(*window, VehicleClass::Trains, 8, QStringLiteral("Hall"));
    EXPECT_EQ(
        window->Grids[0]->model()->index(8, app::NameTableModel::NameColumn).data().toString(),
        "Hall");

    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(plays()->games().empty(), 60000);
    EXPECT_FALSE(fs::exists(game.folder));
    EXPECT_EQ(log.shown.size(), 1u) << log.shown.back().text.toStdString();
}

TEST_F(WindowTryInGame, AGameThatEndsAsItStartsIsReportedAndItsFolderRemoved) {
    // As one without a display or base graphics does.
    const std::string standIn = root() + "/openttd";
    grftest::WriteScript(standIn,
                         "#!/bin/sh\necho 'Error: Failed to find a graphics set.' >&2\nexit 1\n");
    restartWithGamePath(standIn);
    // However slow the machine, the stand-in's end counts as ending as it starts.
    plays()->setEarlyEndLimit(std::chrono::hours(1));
    window->actTryInGame->trigger();
    ASSERT_EQ(plays()->games().size(), 1u);
    const grfbuild::StartedGame game = plays()->games()[0];
    QTRY_VERIFY_WITH_TIMEOUT(!log.shown.empty(), 60000);
    EXPECT_EQ(log.shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(log.shown[0].text,
              "The game ended as soon as it started: Failed to find a graphics set.");
    EXPECT_FALSE(fs::exists(game.folder));
    EXPECT_TRUE(plays()->games().empty());
}

TEST_F(WindowTryInGame, AtStartTheFoldersOfGamesThatEndedAreRemoved) {
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForFinished());
    const std::string temp = QDir::tempPath().toStdString();
    ASSERT_EQ(temp, root() + "/tmp");
    const std::string endedGame = temp + "/quorvane-play-window-test-ended";
    const std::string runningGame = temp + "/quorvane-play-window-test-running";
    for (const auto& [folder, id] : {std::pair{endedGame, ended.processId()},
                                     std::pair{runningGame, QCoreApplication::applicationPid()}}) {
        fs::create_directories(folder + "/newgrf");
        quorvane::test::WriteBytes(folder + "/" + std::string(grfbuild::kPlayOwnersFileName),
                                   "quorvane 1\ngame " + std::to_string(id) + "\n");
    }
    ASSERT_TRUE(window->close());
    startWindow();
    EXPECT_FALSE(fs::exists(endedGame));
    EXPECT_TRUE(fs::exists(runningGame));
    fs::remove_all(runningGame);
}

TEST_F(WindowTryInGame, WithoutAFileNothingStarts) {
    nextFile.reset();
    ASSERT_TRUE(window->close());
    ASSERT_TRUE(StartWindow(window, settingsPath(), nextFile));
    window->actTryInGame->trigger();
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text,
              "There is no NFO file to try yet: create or select one, then save the names.");
    EXPECT_TRUE(plays()->games().empty());
}

}  // namespace
