// quorvane --check-in-game: its exit codes, its table and its messages, with the real game, in
// the program and through the built program itself.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/check_in_game_command.h"
#include "grfbuild/grf_encoder.h"
#include "nfo/name_set.h"
#include "nfo/nfo_writer.h"
#include "storage/replace_file.h"
#include "tests/cli/command_fixture.h"
#include "tests/support/game_support.h"
#include "tests/support/test_support.h"

namespace {

// Runs cli::RunCheckInGameCommand in the test's own process and compares its exit code, its
// tab-separated table and its summary lines with expected text. The base fixture writes the Rocket
// set to nfoPath before each test; Run hands the command two temporary streams and leaves what it
// wrote in out and err. Each run replaces both texts, so a test checks them before it runs the
// command again. Tests that need the real game start with REQUIRE_GAME, while those on bad input
// or on a game that cannot start do without it. The last test, built only where QUORVANE_PROGRAM
// is defined, goes through a child process instead.
class CheckInGameCommand : public CommandFixture {
  protected:
    // The fixture makes no file at settingsPath until keepGamePath or keepFailingGame saves one,
    // so a plain Run passes a path with no settings behind it.
    int Run(const std::vector<std::string>& args) {
        return Capture([&](std::FILE* outFile, std::FILE* errFile) {
            return cli::RunCheckInGameCommand(args, settingsPath, outFile, errFile);
        });
    }

    // Counts newline characters, so a last line without one would be missed. The cast turns
    // std::count's signed result into the unsigned type the expectations compare with.
    static std::size_t Lines(const std::string& text) {
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }
};

TEST_F(CheckInGameCommand, AnArcticSetPassesInItsOwnClimate) {
    REQUIRE_GAME();
    // No climate is named, so the check takes the one the set is for. The Ferry, which Arctic does
    // not offer, does not fail the check.
    EXPECT_EQ(Run({nfoPath}), cli::kCheckPassed) << err;
    // A vehicle that is not offered has an empty shown column, which is why two tabs follow Ferry.
    EXPECT_EQ(out,
              "climate\tadd-on\tclass\tid\ttyped\tshown\toffered\tstatus\n"
              "Arctic\tactive\tTrains\t1\tRocket\tRocket\tyes\tshows as typed\n"
              "Arctic\tactive\tShips\t10\tFerry\t\tno\tnot offered in Arctic\n");
    // The Ferry is left out of both numbers in "1 of 1" and is counted in the last clause instead.
    EXPECT_EQ(err,
              "Arctic: the add-on \"Rocket set\" is active; 1 of 1 typed names show as typed; 1 "
              "name is for a vehicle not offered in Arctic.\n");
}

TEST_F(CheckInGameCommand, OtherClimatesFail) {
    REQUIRE_GAME();
    // A climate named on the command line is checked even where the set is disabled. Each name
    // still gets its row, and the result is a failure, not a refusal to run.
    EXPECT_EQ(Run({nfoPath, "Temperate"}), cli::kCheckFailed);
    EXPECT_EQ(out,
              "climate\tadd-on\tclass\tid\ttyped\tshown\toffered\tstatus\n"
              "Temperate\tdisabled\tTrains\t1\tRocket\t\tno\tnot offered in Temperate\n"
              "Temperate\tdisabled\tShips\t10\tFerry\t\tno\tnot offered in Temperate\n");

    // Climate words are taken in any mix of these cases: "Temperate" above, "ALL" here, "arctic"
    // further down. Arctic's own row is as good as in the first test, yet the disabled climates
    // make the whole run fail.
    EXPECT_EQ(Run({nfoPath, "ALL"}), cli::kCheckFailed);
    // One header and two names in each of four climates make 9 lines; the summary has one line for
    // each climate.
    EXPECT_EQ(Lines(out), 1u + 4 * 2);
    EXPECT_EQ(Lines(err), 4u);
    EXPECT_NE(out.find("Arctic\tactive\tTrains\t1\tRocket\tRocket\tyes"), std::string::npos);
    // Toyland offers ship 10, with the game's own name.
    EXPECT_NE(out.find("Toyland\tdisabled\tShips\t10\tFerry\tPowernaut Cargo Ship"),
              std::string::npos)
        << out;
}

// A set without a climate condition is checked in each climate, and is active in each, where
// every name of a vehicle the climate offers shows as typed.
TEST_F(CheckInGameCommand, AnAllClimatesSetShowsItsNamesInEveryClimate) {
    REQUIRE_GAME();
    const std::string path = dir / "all_climates.nfo";
    storage::SaveBytes(
        path, quorvane::test::ReadBytes(std::string(QUORVANE_FIXTURES) + "/all_climates.nfo"));
    EXPECT_EQ(Run({path}), cli::kCheckPassed) << err;
    const struct {
        const char* climate;
        std::vector<const char*> shown;  // "class\tid\tname" of each name shown as typed
        // Together with shown this accounts for the 4 names of the file: 2 + 2 in the first three
        // climates, 1 + 3 in Toyland.
        int notOffered;
    } cases[] = {
        {"Temperate", {"Trains\t0\tKirby", "Road Vehicles\t0\tCoach"}, 2},
        {"Arctic", {"Trains\t1\tRocket", "Road Vehicles\t0\tCoach"}, 2},
        {"Tropical", {"Trains\t1\tRocket", "Road Vehicles\t0\tCoach"}, 2},
        {"Toyland", {"Trains\t2\tToyo"}, 3},
    };
    // The header and 4 names in 4 climates: 17 lines. A name that a climate does not offer keeps
    // its row.
    EXPECT_EQ(Lines(out), 1u + 4 * 4) << out;
    EXPECT_EQ(Lines(err), 4u) << err;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.climate);
        const std::string climate = c.climate;
        // Both numbers are the size of shown, so names not offered must stay out of the total:
        // Toyland reads "1 of 1", not "1 of 4".
        EXPECT_NE(err.find(climate + ": the add-on \"Every climate\" is active; " +
                           std::to_string(c.shown.size()) + " of " +
                           std::to_string(c.shown.size()) + " typed names show as typed"),
                  std::string::npos)
            << err;
        for (const char* line : c.shown) {
            // Takes what follows the last tab, so "Trains\t0\tKirby" gives "Kirby". The row must
            // hold it twice, once as typed and once as shown.
            const std::string name = std::string(line).substr(std::string(line).rfind('\t') + 1);
            EXPECT_NE(
                out.find(climate + "\tactive\t" + line + "\t" + name + "\tyes\tshows as typed\n"),
                std::string::npos)
                << out;
        }
        std::size_t notOffered = 0;
        // Each search resumes one character past the start of the last match, so no row is counted
        // twice, and the loop ends when find gives npos.
        for (std::size_t at = 0;
             (at = out.find("\tnot offered in " + climate + "\n", at)) != std::string::npos; ++at) {
            ++notOffered;
        }
        EXPECT_EQ(notOffered, static_cast<std::size_t>(c.notOffered));
    }
}

// In another interface language the names for all languages are what its players see; the
// summary and the table name the language.
TEST_F(CheckInGameCommand, ALanguageRunsTheGameInItAndIsNamed) {
    REQUIRE_GAME();
    // The language is typed as "Russian", while the table's first column has it in lower case and
    // the summary with a capital.
    EXPECT_EQ(Run({nfoPath, "--language", "Russian"}), cli::kCheckPassed) << err;
    // The language column is there only because --language was given; the runs without it above
    // start with climate.
    EXPECT_EQ(out,
              "language\tclimate\tadd-on\tclass\tid\ttyped\tshown\toffered\tstatus\n"
              "russian\tArctic\tactive\tTrains\t1\tRocket\tRocket\tyes\tshows as typed\n"
              "russian\tArctic\tactive\tShips\t10\tFerry\t\tno\tnot offered in Arctic\n");
    EXPECT_EQ(err,
              "Arctic, in Russian: the add-on \"Rocket set\" is active; 1 of 1 typed names show as "
              "typed; 1 name is for a vehicle not offered in Arctic.\n");
}

// The three-language train 0: each language that has names in its own interface, and the names
// for all languages in English (UK); French players see those too.
TEST_F(CheckInGameCommand, EveryLanguageOfTheFileIsCheckedInItsOwnInterface) {
    REQUIRE_GAME();
    const std::string path = dir / "three.nfo";
    storage::SaveBytes(path, nfo::BuildNfoText(quorvane::test::ThreeLanguageTrain()).view());
    EXPECT_EQ(Run({path, "--language", "all"}), cli::kCheckPassed) << err;
    // "all" runs three checks here, not one for every language the game has. The row labelled
    // "all" stands for the names for all languages. The remark about a font set does not turn the
    // Russian row into a failure.
    EXPECT_EQ(out,
              "language\tclimate\tadd-on\tclass\tid\ttyped\tshown\toffered\tstatus\n"
              "all\tTemperate\tactive\tTrains\t0\tDefault Zero\tDefault Zero\tyes\tshows as typed\n"
              "german\tTemperate\tactive\tTrains\t0\tNull Deutsch\tNull Deutsch\tyes\tshows as "
              "typed\n"
              "russian\tTemperate\tactive\tTrains\t0\tНоль\tНоль\tyes\tshows as typed; needs a "
              "font set in the game\n");
    EXPECT_EQ(Lines(err), 3u) << err;
    EXPECT_NE(err.find("Temperate, in German: the add-on \"Three languages\" is active; 1 of 1"),
              std::string::npos)
        << err;
    // Names under an ID the game has no language for are said to be left out.
    nfo::NameSet unknown = quorvane::test::ThreeLanguageTrain();
    // Adds a fourth name under another language ID, and the same path is then written again. The
    // three checks still run and pass, so err grows from 3 lines to 4, with the note about the ID
    // first.
    unknown.setName(0x5B, nfo::VehicleClass::Trains, 0, "Other");
    storage::SaveBytes(path, nfo::BuildNfoText(unknown).view());
    EXPECT_EQ(Run({path, "--language", "all"}), cli::kCheckPassed) << err;
    EXPECT_EQ(Lines(err), 4u) << err;
    // rfind with position 0 can match only at the very start, so this is a test for how err
    // begins.
    EXPECT_EQ(err.rfind("The names in Language 0x5B are not checked: the game has no such "
                        "language.\n",
                        0),
              0u)
        << err;
    // The climate and the language can be given together. The file has no French names, so the
    // name for all languages is expected in the French interface.
    EXPECT_EQ(Run({path, "temperate", "--language", "french"}), cli::kCheckPassed) << err;
    EXPECT_NE(out.find("french\tTemperate\tactive\tTrains\t0\tDefault Zero\tDefault Zero\t"),
              std::string::npos)
        << out;
}

TEST_F(CheckInGameCommand, AGrfShowsTheGamesNamesInItsOwnClimate) {
    REQUIRE_GAME();
    const std::string grfPath = dir / "rocket.grf";
    const grfbuild::GrfBuildReport made = grfbuild::MakeGrfFile(nfoPath, grfPath);
    // Both names, Rocket and Ferry, must have gone into the GRF; otherwise the checks below would
    // be about another file, so the test stops here.
    ASSERT_EQ(made.names, 2u);
    EXPECT_EQ(Run({grfPath}), cli::kCheckPassed) << err;
    // The header and 256 rows. The summary below counts 123 offered vehicles, so the table also
    // has rows for vehicles the climate does not offer.
    EXPECT_EQ(Lines(out), 1u + 256);
    // For a GRF the typed column stays empty and the status is "offered", since there is no typed
    // name to compare with. The leading newline ties the match to the start of a row.
    EXPECT_NE(out.find("\nArctic\tactive\tTrains\t1\t\tRocket\tyes\toffered\n"), std::string::npos);
    EXPECT_EQ(err, "Arctic: the add-on \"Rocket set\" is active; the game offers 123 vehicles.\n");
}

TEST_F(CheckInGameCommand, NothingRunsOnBadInput) {
    const std::string usage =
        "Usage: quorvane --check-in-game NAME.nfo|NAME.grf "
        "[temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]\n";
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::string missing = dir / "missing.nfo";
    const std::string broken = dir / "broken.nfo";
    quorvane::test::WriteBytes(broken, "// header\n// (Info version 7)\n// Format: x\n0 * 4 zz\n");
    const std::string cut = dir / "cut.grf";
    // The length is given because the text holds zero bytes, at the first of which a plain C
    // string would end. It also gives the offsets in the expected message: the 8-byte sprite
    // starts at offset 10, and 11 bytes leave just one of them.
    quorvane::test::WriteBytes(cut,
                               std::string("\x04\x00\xFF\x01\x00\x00\x00\x08\x00\xFF\x08", 11));
    // The usage text is expected for a wrong number or order of words and after the message on the
    // file type. An unknown climate or language gets one line that says what to use instead.
    const std::vector<Case> cases = {
        {{}, usage},
        {{nfoPath, "arctic", "more"}, usage},
        {{dir / "names.txt"},
         "The file \"" + (dir / "names.txt") + "\" is neither an .nfo nor a .grf file.\n" + usage},
        {{nfoPath, "tropic"},
         "Unknown climate \"tropic\"; use temperate, arctic, tropical, toyland or all.\n"},
        {{missing}, "Cannot open file \"" + missing + "\". No such file or directory\n"},
        {{nfoPath, "--language"}, usage},
        {{nfoPath, "--language", "german", "--language", "french"}, usage},
        {{nfoPath, "arctic", "--language", "russian", "more"}, usage},
        {{nfoPath, "--language", "klingon"},
         "Unknown language \"klingon\"; use the name of one of the game's language files, such "
         "as russian or english_US, or all.\n"},
        {{cut},
         "The GRF file is cut short: at offset 10 (0xA) expected a pseudo-sprite of 8 bytes, but "
         "the file ends at offset 11 (0xB)\n"},
        {{broken},
         "Line 4: \"zz\" is not a hex pair; each byte is two of the digits 0-9 and A-F, with a "
         "space or tab between bytes.\n"},
    };
    for (const Case& c : cases) {
        // The empty case has no args[0] to read, so it is named here by hand.
        SCOPED_TRACE(c.args.empty() ? "no arguments" : c.args[0]);
        EXPECT_EQ(Run(c.args), cli::kCheckNotRun);
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(out, "");
    }

    // Read as names, but no GRF can be made of it.
    quorvane::test::WriteBytes(broken, quorvane::test::ReadBytes(nfoPath) + "not a sprite\r\n");
    // The appended line is the tenth of the file. Just the start of the message is compared, which
    // is enough to show that the right line is named.
    EXPECT_EQ(Run({broken}), cli::kCheckNotRun);
    EXPECT_EQ(err.rfind("Line 10: ", 0), 0u) << err;
}

TEST_F(CheckInGameCommand, AGameThatCannotBeFoundOrRunIsReported) {
    // Neither the games folder nor the program in it is made, so the kept path leads nowhere.
    const std::string notThere = dir / "games/openttd";
    keepGamePath(notThere);
    // Read after keepGamePath and compared after the run, so that a command that saved its
    // settings again in other bytes would be noticed.
    const std::string stored = quorvane::test::ReadBytes(settingsPath);
    EXPECT_EQ(Run({nfoPath}), cli::kCheckNotRun);
    EXPECT_EQ(quorvane::test::ReadBytes(settingsPath), stored) << "the command wrote settings";
    EXPECT_EQ(err, "The game program \"" + notThere + "\" was not found or cannot be run.\n");

    // A game that stops at once, as one without its base graphics does.
    keepFailingGame();
    EXPECT_EQ(Run({nfoPath}), cli::kCheckNotRun);
    EXPECT_EQ(err,
              "The game stopped with exit code 1: Failed to find a graphics set. Install a base "
              "graphics set such as openttd-opengfx.\n");
    EXPECT_EQ(out, "");
}

#ifdef QUORVANE_PROGRAM
TEST_F(CheckInGameCommand, TheProgramRunsItWithoutAWindow) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // Were this left at a value such as offscreen, a Qt window program could start without a
    // display, and the test would not notice it.
    env.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(env);
    program.start(QUORVANE_PROGRAM, {"--check-in-game"});
    // waitForFinished gives false on a timeout or a failed start. The exit code and the output
    // mean something only once the process has ended, hence the assertion.
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), cli::kCheckNotRun);
    EXPECT_EQ(program.readAllStandardError().toStdString(),
              "Usage: quorvane --check-in-game NAME.nfo|NAME.grf "
              "[temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]\n");

    // The usage part above has already been checked, so without a game the test ends as passed
    // rather than skipped.
    if (quorvane::test::InstalledGame().empty()) {
        return;
    }
    // The same QProcess can be started again once it has finished, and it keeps the environment
    // set above.
    program.start(QUORVANE_PROGRAM, {"--check-in-game", QString::fromStdString(nfoPath)});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), cli::kCheckPassed)
        << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.readAllStandardOutput().toStdString(),
              "climate\tadd-on\tclass\tid\ttyped\tshown\toffered\tstatus\n"
              "Arctic\tactive\tTrains\t1\tRocket\tRocket\tyes\tshows as typed\n"
              "Arctic\tactive\tShips\t10\tFerry\t\tno\tnot offered in Arctic\n");
}
#endif

}  // namespace
