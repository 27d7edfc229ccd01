// quorvane --play: its exit codes and messages, with the real game in a window on a private X
// server, in the program and through the built program itself.
#include <gtest/gtest.h>

#include <QProcess>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

#include "cli/play_command.h"
#include "grfbuild/game_play.h"
#include "tests/cli/command_fixture.h"
#include "tests/support/game_support.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder for games. After a Run, out and err hold what that call wrote, so
// they have to be checked before the next one.
class PlayCommand : public CommandFixture {
  protected:
    // watch: long enough for any game that ends as it starts to be seen ending, or nothing
    // for a game that runs.
    int Run(const std::vector<std::string>& args,
            std::chrono::milliseconds watch = std::chrono::minutes(2)) {
        return Capture([&](std::FILE* outFile, std::FILE* errFile) {
            return cli::RunPlayCommand(args, settingsPath, outFile, errFile, games.path(), watch);
        });
    }

    // The one game folder made, "" when there is none.
    std::string gameFolder() const {
        // Two or more entries give "" as well, so a path returned after a second start also means
        // that the first game's folder is gone.
        const std::vector<std::string> names = quorvane::test::ListDir(games.path());
        return names.size() == 1 ? games / names[0] : "";
    }

    // Kept apart from the fixture's other files, so that a listing holds game folders alone.
    quorvane::test::TempDir games;  // where the game folders are made
};

TEST_F(PlayCommand, AWrongCommandLineStartsNothing) {
    const std::string usage =
        "Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] "
        "[--language NAME|all]\n";
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // A wrong file type is answered with its own message and then the usage, an unknown climate
    // with its message alone. "all" is a word for --language, not a climate.
    const std::vector<Case> cases = {
        {{}, usage},
        {{nfoPath, "arctic", "more"}, usage},
        {{dir / "rocket.grf"},
         "The file \"" + (dir / "rocket.grf") + "\" is not an .nfo file.\n" + usage},
        {{nfoPath, "all"},
         "Unknown climate \"all\"; use temperate, arctic, tropical or toyland.\n"},
    };
    for (const Case& c : cases) {
        // back() on an empty vector is undefined, hence the separate text for the first case.
        SCOPED_TRACE(c.args.empty() ? "no arguments" : c.args.back());
        EXPECT_EQ(Run(c.args), cli::kPlayUsage);
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(out, "");
        EXPECT_EQ(gameFolder(), "");
    }
}

TEST_F(PlayCommand, AFileThatMakesNoGrfOrAGameThatDoesNotStartIsReported) {
    const std::string missing = dir / "missing.nfo";
    EXPECT_EQ(Run({missing}), cli::kPlayNotStarted);
    EXPECT_EQ(err, "quorvane: Cannot open file \"" + missing + "\". No such file or directory.\n");

    const std::string broken = dir / "broken.nfo";
    // The line added to the good file is its tenth. Only the start of the message is checked
    // below, as rfind with position 0 matches nowhere else.
    quorvane::test::WriteBytes(broken, quorvane::test::ReadBytes(nfoPath) + "not a sprite\r\n");
    EXPECT_EQ(Run({broken}), cli::kPlayNotStarted);
    EXPECT_EQ(err.rfind("quorvane: Line 10: ", 0), 0u) << err;

    const std::string notThere = dir / "games/openttd";
    // Nothing is created at this path, and the message has to name it as it was kept in the
    // settings.
    keepGamePath(notThere);
    EXPECT_EQ(Run({nfoPath}), cli::kPlayNotStarted);
    EXPECT_EQ(err,
              "quorvane: The game program \"" + notThere + "\" was not found or cannot be run.\n");

    // A game that stops at once, as one without a display or base graphics does.
    keepFailingGame();
    EXPECT_EQ(Run({nfoPath}), cli::kPlayNotStarted);
    EXPECT_EQ(err,
              "quorvane: The game ended as soon as it started: Failed to find a graphics set.\n");
    EXPECT_EQ(out, "");
    // The file that was good got as far as starting a game, so this looks at the clean-up after a
    // failed start.
    EXPECT_EQ(gameFolder(), "") << "its folder was left";
}

TEST_F(PlayCommand, TheGameRunsInTheClimateAndLanguageGivenAndItsFolderGoesAfterItEnded) {
    REQUIRE_GAME();
    REQUIRE_DISPLAY();
    // A watch of zero returns without waiting to see whether the game ends. The option stands
    // between the file and the climate, and "Toyland" has a capital: both are accepted.
    EXPECT_EQ(Run({nfoPath, "--language", "Russian", "Toyland"}, std::chrono::milliseconds(0)),
              cli::kPlayStarted)
        << err;
    const std::string folder = gameFolder();
    ASSERT_NE(folder, "");
    const std::string prefix = "The game runs as process ";
    ASSERT_EQ(out.rfind(prefix, 0), 0u) << out;
    // stoll stops at the "." after the digits. The next line rebuilds the whole output from the
    // number, so extra text after it would be noticed.
    const grfbuild::StartedGame game{std::stoll(out.substr(prefix.size())), folder};
    EXPECT_EQ(out, prefix + std::to_string(game.processId) + ".\n");
    EXPECT_EQ(err, "Its folder \"" + folder +
                       "\" is removed when Quorvane next starts after the game has ended.\n");
    EXPECT_TRUE(grfbuild::GameRunning(game));
    // 0x07 is the ID of Russian, so the word given on the command line has reached the game's
    // settings.
    EXPECT_EQ(quorvane::test::ReadBytes(folder + "/openttd.cfg"),
              grfbuild::PlayConfigText(nfo::Climate::Toyland, 0x07, ""));

    // SIGKILL cannot be caught. A failure to send it ends the test here, before the loop waits for
    // a process that would go on running.
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId), SIGKILL), 0);
    // Waits at most 1200 times 50 ms, one minute. The folder is removed only once its game has
    // ended, so the next start must not come earlier.
    for (int i = 0; i < 1200 && grfbuild::GameRunning(game); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The next start removes it.
    EXPECT_EQ(Run({nfoPath, "--language", "all"}, std::chrono::milliseconds(0)), cli::kPlayStarted)
        << err;
    const std::string next = gameFolder();
    EXPECT_NE(next, folder);
    EXPECT_FALSE(fs::exists(folder));
    // No climate was given this time, and the settings are those of Arctic.
    EXPECT_EQ(quorvane::test::ReadBytes(next + "/openttd.cfg"),
              grfbuild::PlayConfigText(nfo::Climate::Arctic, nfo::kAllLanguages, ""));
    // Ends the second game too, which would otherwise go on running after the test.
    const std::string nextId = out.substr(prefix.size());
    ::kill(static_cast<pid_t>(std::stoll(nextId)), SIGKILL);
}

#ifdef QUORVANE_PROGRAM
// Runs the built program as a process of its own, so main's handling of --play and the exit code
// are covered as well. Each wait is limited to 30 seconds, and exitCode() is read only after the
// process has finished.
TEST_F(PlayCommand, TheProgramGivesItsExitCodes) {
    QProcess program;
    program.start(QUORVANE_PROGRAM, {"--play"});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), cli::kPlayUsage);
    EXPECT_EQ(program.readAllStandardError().toStdString(),
              "Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] "
              "[--language NAME|all]\n");
    // The same QProcess can be started again because the first run was seen to finish.
    program.start(QUORVANE_PROGRAM, {"--play", QString::fromStdString(dir / "missing.nfo")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), cli::kPlayNotStarted);
}
#endif

}  // namespace
