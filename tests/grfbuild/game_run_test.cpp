// The installed game run on add-ons we wrote (encoded by Debian's GRFCodec), and the runner's
// limits (time, cancel, missing or sandboxed games) with stand-ins where the game cannot show them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

#include "game/vehicle_info.h"
#include "grfbuild/game_check.h"
#include "grfbuild/game_run.h"
#include "grfbuild/grf_encoder.h"
#include "nfo/name_set.h"
#include "nfo/nfo_writer.h"
#include "tests/support/game_support.h"
#include "tests/support/grf_stand_ins.h"
#include "tests/support/test_support.h"

namespace grfbuild {
namespace {

using nfo::Climate;
using nfo::VehicleClass;
namespace fs = std::filesystem;

using quorvane::test::EncodeWithGrfcodec;
using quorvane::test::RocketAndFerry;

// The game's one run on the GRF in the climate and interface language; an empty run and a
// failure where there is none.
GameRun RunOne(const std::string& game, const std::string& grf, Climate climate,
               nfo::LanguageId language = nfo::kAllLanguages) {
    // With one climate in the list the outcome must hold one run, which the size check below
    // relies on before it reads runs[0].
    GameCheckRequest request{game, grf, {climate}};
    request.language = language;
    const GameCheckOutcome outcome = RunGameCheck(request);
    EXPECT_EQ(outcome.status, GameCheckOutcome::Status::Done) << outcome.message;
    // The checks here are EXPECT and ADD_FAILURE because ASSERT macros return without a value and
    // so do not compile in a function that returns a GameRun. The early return keeps runs[0] from
    // being read out of range, and the caller goes on with an empty run.
    if (outcome.runs.size() != 1) {
        ADD_FAILURE() << "no run";
        return {};
    }
    return outcome.runs[0].run;
}

// Runs the game with RunOne's default language and compares the result with the typed names, so
// the comparison also uses its default language. Tests that pick a language call the two steps
// themselves and have to give both the same one.
ClimateCheck CheckOne(const std::string& game, const nfo::NameSet* names, const std::string& grf,
                      Climate climate) {
    return CompareWithGame(names, RunOne(game, grf, climate), climate);
}

// Running, not merely waiting to be collected by a parent that may never do so.
bool Alive(qint64 pid) {
    // Signal 0 delivers nothing and only asks whether the process can be signalled. It still
    // succeeds for a process that has ended but was not yet collected, hence the look at its state
    // below.
    if (::kill(static_cast<pid_t>(pid), 0) != 0) {
        return false;
    }
    const std::string stat =
        quorvane::test::ReadBytesIfAny("/proc/" + std::to_string(pid) + "/stat");
    // The stat line reads like "4242 (openttd) Z 1 ...". The name in brackets may itself hold
    // spaces or brackets, so the last ')' is the one that ends it, and the state letter follows
    // after a space. Here ") Z" matches and the answer is false. Text without a ')' counts as
    // alive.
    const std::size_t end = stat.rfind(')');
    return end == std::string::npos || stat.compare(end, 3, ") Z") != 0;
}

// The ferry is typed but Arctic does not offer it. Its line says so, and the check passes all the
// same: a name that cannot appear in a climate is no failure there.
TEST(GameRun, ArcticSetShowsItsNamesInArctic) {
    REQUIRE_GAME_AND_GRFCODEC();
    const nfo::NameSet names = RocketAndFerry();
    const ClimateCheck check = CheckOne(game, &names, EncodeWithGrfcodec(names), Climate::Arctic);
    EXPECT_EQ(check.addOn, AddOnState::Active);
    EXPECT_EQ(check.addOnName, "Rocket set");
    ASSERT_EQ(check.lines.size(), 2u);
    EXPECT_EQ(check.lines[0].shown, "Rocket");
    EXPECT_TRUE(check.lines[0].showsAsTyped());
    EXPECT_EQ(LineStatus(check.lines[1], Climate::Arctic), "not offered in Arctic");
    EXPECT_TRUE(check.passed());
}

// A disabled add-on leaves the game's own names in place, so a typed name for an offered vehicle
// turns into a mismatch and the check fails. This is the opposite of the ferry in Arctic, which is
// merely not offered.
TEST(GameRun, TheSameSetInTemperateIsDisabledAndShowsTheGamesNames) {
    REQUIRE_GAME_AND_GRFCODEC();
    nfo::NameSet names = RocketAndFerry();
    // A bus the game offers in every climate, to see its own name where ours do not apply.
    names.setName(VehicleClass::RoadVehicles, 0, "Coach");
    const ClimateCheck check =
        CheckOne(game, &names, EncodeWithGrfcodec(names), Climate::Temperate);
    EXPECT_EQ(check.addOn, AddOnState::Disabled);
    // The bus was named last but is expected as the first line, so the order of lines is not the
    // order of the setName calls.
    ASSERT_EQ(check.lines.size(), 3u);
    EXPECT_EQ(check.lines[0].cls, VehicleClass::RoadVehicles);
    EXPECT_EQ(check.lines[0].shown, "MPS Regal Bus");
    EXPECT_TRUE(check.lines[0].mismatch());
    EXPECT_FALSE(check.passed());
}

// Holds the program's own vehicle table against the game itself: all 256 vehicles in each of the
// four climates, both for whether they are offered and for their original names. The set is made
// for Arctic, so it is active in one run and disabled in the other three.
TEST(GameRun, EveryClimateOffersWhatTheVehicleTableSays) {
    REQUIRE_GAME_AND_GRFCODEC();
    const nfo::NameSet names = RocketAndFerry();
    const GameCheckOutcome outcome =
        RunGameCheck({game,
                      EncodeWithGrfcodec(names),
                      {Climate::Temperate, Climate::Arctic, Climate::Tropical, Climate::Toyland}});
    ASSERT_EQ(outcome.status, GameCheckOutcome::Status::Done) << outcome.message;
    ASSERT_EQ(outcome.runs.size(), 4u);
    for (const ClimateRun& climateRun : outcome.runs) {
        SCOPED_TRACE(nfo::ClimateText(climateRun.climate));
        EXPECT_EQ(climateRun.run.addOn, climateRun.climate == Climate::Arctic
                                            ? AddOnState::Active
                                            : AddOnState::Disabled);
        ASSERT_EQ(climateRun.run.vehicles.size(), 256u);
        for (const GameVehicle& v : climateRun.run.vehicles) {
            // The macro's variable named game does not hide the namespace here, because a name
            // before :: is looked up only among namespaces, types and templates.
            const game::VehicleInfo& info = game::OriginalVehicle(v.cls, v.index);
            EXPECT_EQ(v.offered, game::OfferedIn(info, climateRun.climate))
                << nfo::TabCaption(v.cls) << " " << v.index;
            // Names are compared only for vehicles on offer. Train 1 in Arctic is left out because
            // the active add-on renames it to "Rocket" there; in the other climates the add-on is
            // disabled and train 1, where offered, has to show its original name too.
            if (v.offered && !(climateRun.climate == Climate::Arctic &&
                               v.cls == VehicleClass::Trains && v.index == 1)) {
                EXPECT_EQ(v.name, info.name);
            }
        }
    }
}

TEST(GameRun, UnicodeNamesShowAsTyped) {
    REQUIRE_GAME_AND_GRFCODEC();
    nfo::NameSet names = RocketAndFerry();
    // Train 1 is the one the set already calls "Rocket", so this replaces a name, while train 7
    // below adds one. Both are offered in Arctic and the ferry is not, which gives the count of 2
    // further down.
    names.setName(VehicleClass::Trains, 1,
                  "\xC3\x9E\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0");
    names.setName(VehicleClass::Trains, 7,
                  "\xC3\x9E\xE2\x82\xAC"
                  "uro {|}~");
    const ClimateCheck check = CheckOne(game, &names, EncodeWithGrfcodec(names), Climate::Arctic);
    EXPECT_EQ(check.typedOffered, 2);
    EXPECT_EQ(check.asTyped, 2);
    EXPECT_TRUE(check.passed());
}

// The three-language train 0, encoded by GRFCodec and by the built-in encoder (the same bytes),
// in the game's English, Russian, German and French interfaces: each player sees the name of
// their language, else the one for all languages.
TEST(GameRun, EachInterfaceLanguageShowsItsOwnNameElseTheOneForAllLanguages) {
    REQUIRE_GAME_AND_GRFCODEC();
    const nfo::NameSet names = quorvane::test::ThreeLanguageTrain();
    const std::string grf = EncodeWithGrfcodec(names);
    // With equal bytes, the game runs below speak for the built-in encoder as much as for
    // GRFCodec. If they differed, the test would stop here before starting the game.
    ASSERT_EQ(EncodeNfo(nfo::BuildNfoText(names).view()).bytes, grf);
    struct Case {
        nfo::LanguageId language;
        std::string shown;
        std::string summary;
    };
    // The last case has no name of its own in the set and falls back to the one for all languages,
    // as English does. The first names no language, so its summary goes without the "in ..." part.
    // Cases with an empty summary leave that text unchecked.
    const Case cases[] = {
        {nfo::kAllLanguages, "Default Zero",
         "Temperate: the add-on \"Three languages\" is active; 1 of 1 typed names show as typed."},
        {0x01, "Default Zero",
         "Temperate, in English (UK): the add-on \"Three languages\" is active; 1 of 1 typed names "
         "show as typed."},
        {0x07, "Ноль",
         "Temperate, in Russian: the add-on \"Three languages\" is active; 1 of 1 typed names show "
         "as typed."},
        {0x02, "Null Deutsch", ""},
        {0x03, "Default Zero", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CheckLanguageName(c.language));
        const GameRun run = RunOne(game, grf, Climate::Temperate, c.language);
        const ClimateCheck check = CompareWithGame(&names, run, Climate::Temperate, c.language);
        // One line for a train with names in three languages: the comparison first picks the name
        // a player of that language should see, and that is what typed holds.
        ASSERT_EQ(check.lines.size(), 1u);
        EXPECT_EQ(check.lines[0].shown, c.shown);
        EXPECT_EQ(check.lines[0].typed, c.shown);
        EXPECT_TRUE(check.passed());
        if (!c.summary.empty()) {
            EXPECT_EQ(CheckSummary(check), c.summary);
        }
        // Compared with another language's names, the game's own shows something else.
        if (c.language == 0x07) {
            // The same Russian run is judged again as if it were German. The game showed "Ноль"
            // where "Null Deutsch" is expected, so the comparison has to fail; this shows that the
            // language argument really selects the names.
            const ClimateCheck asGerman = CompareWithGame(&names, run, Climate::Temperate, 0x02);
            EXPECT_TRUE(asGerman.lines[0].mismatch());
            EXPECT_FALSE(asGerman.passed());
        }
    }
}

// A version 02 file with German, French and Spanish names by their masks: each of those players
// sees theirs, English players the names for all languages.
TEST(GameRun, VersionTwoMasksShowEachOldLanguagesNames) {
    REQUIRE_GAME_AND_GRFCODEC();
    const nfo::NameSet names = quorvane::test::OldLanguages();
    const std::string grf = EncodeWithGrfcodec(names);
    ASSERT_EQ(EncodeNfo(nfo::BuildNfoText(names).view()).bytes, grf);
    struct Case {
        nfo::LanguageId language;
        std::string train0;
        std::string bus1;  // road vehicle 1: German alone, so only German players see ours
    };
    const Case cases[] = {
        {0x01, "Zero", ""},
        {0x02, "Null", "Bus Eins"},
        {0x03, "Zéro", ""},
        {0x04, "Cero", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CheckLanguageName(c.language));
        const GameRun run = RunOne(game, grf, Climate::Temperate, c.language);
        const ClimateCheck check = CompareWithGame(&names, run, Climate::Temperate, c.language);
        EXPECT_TRUE(check.passed());
        // This loop alone would accept too few lines, and it passes over a road vehicle line in a
        // language that should have none. The count after it closes both gaps: two lines for
        // German, one for the others.
        for (const CheckLine& line : check.lines) {
            if (line.cls == VehicleClass::Trains) {
                EXPECT_EQ(line.shown, c.train0);
            } else if (!c.bus1.empty()) {
                EXPECT_EQ(line.shown, c.bus1);
            }
        }
        EXPECT_EQ(check.lines.size(), c.language == 0x02 ? 2u : 1u);
    }
}

TEST(GameRun, AGrfTheGameRefusesIsReportedSo) {
    REQUIRE_GAME_AND_GRFCODEC();
    std::string grf = EncodeWithGrfcodec(RocketAndFerry());
    // Version byte of the action 08: 02 -> 09, which this game does not load.
    const std::size_t at = grf.find("\x08\x02QV00");
    // Needed before the write below: npos + 1 wraps to 0, so a failed search would overwrite the
    // first byte of the file. One byte is swapped for another, so the length and all positions
    // stay as they were.
    ASSERT_NE(at, std::string::npos);
    grf[at + 1] = '\x09';
    const GameCheckOutcome outcome = RunGameCheck({game, grf, {Climate::Arctic}});
    // A refused add-on is still a completed check. The status says whether the game could be run
    // and read; what it thought of the file is in the run's addOn and gameMessage.
    ASSERT_EQ(outcome.status, GameCheckOutcome::Status::Done) << outcome.message;
    const GameRun& run = outcome.runs.at(0).run;
    EXPECT_EQ(run.addOn, AddOnState::NotLoaded);
    EXPECT_NE(run.gameMessage.find("uses GRF version 9"), std::string::npos) << run.gameMessage;
    // Without a name set there is nothing typed to compare, yet the check must not pass, since the
    // add-on was not loaded. The GRFID 51563030 in the expected text is "QV00" written as the hex
    // values of its four characters.
    const ClimateCheck check = CompareWithGame(nullptr, run, Climate::Arctic);
    EXPECT_FALSE(check.passed());
    EXPECT_EQ(CheckSummary(check),
              "Arctic: the game did not load the add-on; the game offers 123 vehicles. The game "
              "says: NewGRF \"Rocket set\" (GRFID 51563030) uses GRF version 9, which is "
              "incompatible with this version of OpenTTD.");
}

TEST(GameRun, TheUsersOwnGameFilesAreNeitherReadNorChanged) {
    REQUIRE_GAME_AND_GRFCODEC();
    quorvane::test::TempDir home;
    const fs::path config = fs::path(home.path()) / ".config/openttd/openttd.cfg";
    const fs::path addOns = fs::path(home.path()) / ".local/share/openttd/newgrf";
    fs::create_directories(config.parent_path());
    fs::create_directories(addOns);
    // Would show in the result if the game read it: another climate and another add-on.
    const std::string userConfig = "[game_creation]\nlandscape = toyland\n[newgrf]\nuser.grf = \n";
    quorvane::test::WriteBytes(config, userConfig);
    // This decoy is made for Arctic, the climate checked below, and renames train 7, which the
    // tested set leaves alone. If the game loaded it, "User name" would appear in the result.
    nfo::NameSet other;
    other.setClimate(Climate::Arctic);
    other.setFileId("US");
    other.setDescription("User set");
    other.setName(VehicleClass::Trains, 7, "User name");
    const std::string userGrf = EncodeWithGrfcodec(other);
    quorvane::test::WriteBytes(addOns / "user.grf", userGrf);
    // The file name ours has in the game's folder, where the user's game would look too.
    const fs::path oldFolder = fs::path(home.path()) / ".openttd/newgrf";
    fs::create_directories(oldFolder);
    quorvane::test::WriteBytes(addOns / std::string(kCheckGrfFileName), userGrf);
    quorvane::test::WriteBytes(oldFolder / std::string(kCheckGrfFileName), userGrf);
    // Taken once all decoys are in place and before the game runs, so that any entry added to the
    // home folder by the run shows up as a difference.
    const std::vector<std::string> before = quorvane::test::ListDir(home.path());

    const nfo::NameSet names = RocketAndFerry();
    // The lambda limits the changed environment to the run. Both XDG variables are unset because
    // they take precedence over the folders under HOME; a value from the tester's session would
    // lead the game away from the decoys, and the test would then prove nothing.
    const GameCheckOutcome outcome = [&] {
        const quorvane::test::ScopedEnv homeOfTest("HOME", home.path());
        const quorvane::test::ScopedEnv noConfigHome("XDG_CONFIG_HOME", std::nullopt);
        const quorvane::test::ScopedEnv noDataHome("XDG_DATA_HOME", std::nullopt);
        return RunGameCheck({game, EncodeWithGrfcodec(names), {Climate::Arctic}});
    }();

    ASSERT_EQ(outcome.status, GameCheckOutcome::Status::Done) << outcome.message;
    const GameRun& run = outcome.runs.at(0).run;
    EXPECT_EQ(run.addOnName, "Rocket set");  // the only add-on the game listed
    EXPECT_EQ(run.addOn, AddOnState::Active);
    // The decoys call train 7 "User name", so seeing the game's own name here shows that none of
    // them was applied, not even the ones under the same file name as ours.
    EXPECT_EQ(CompareWithGame(nullptr, run, Climate::Arctic).lines[7].shown, "Wills 2-8-0 (Steam)");
    // Contents are compared besides the listings because a file rewritten in place keeps its name.
    EXPECT_EQ(quorvane::test::ReadBytes(config), userConfig);
    EXPECT_EQ(quorvane::test::ReadBytes(addOns / "user.grf"), userGrf);
    EXPECT_EQ(quorvane::test::ListDir(home.path()), before);
    EXPECT_EQ(quorvane::test::ListDir(config.parent_path()),
              std::vector<std::string>{"openttd.cfg"});
    EXPECT_EQ(quorvane::test::ListDir(addOns),
              (std::vector<std::string>{std::string(kCheckGrfFileName), "user.grf"}));
    EXPECT_EQ(quorvane::test::ListDir(oldFolder),
              std::vector<std::string>{std::string(kCheckGrfFileName)});
}

// A stand-in game that never ends; exec keeps its process id the one the runner started.
std::string HangingGame(const quorvane::test::TempDir& dir, const std::string& pidFile) {
    const std::string path = dir / "openttd";
    // $$ is the shell's own process id, and it is written before exec so that a reader of the file
    // knows which process to watch. The path stands between single quotes in the script and so
    // must not contain one.
    grftest::WriteScript(path, "#!/bin/sh\necho $$ > '" + pidFile + "'\nexec sleep 600\n");
    return path;
}

// The shell makes the file before it writes the id, so the id is whole once its line ends.
qint64 ReadPid(const std::string& pidFile) {
    std::string text;
    // Waits up to 500 times 10 ms, about five seconds. If no id turns up, the text is empty and
    // atoll gives 0, which is why callers assert that the id is above 0 before using it: kill
    // treats 0 and negative ids as process groups.
    for (int i = 0; i < 500; ++i) {
        text = quorvane::test::ReadBytesIfAny(pidFile);
        if (!text.empty() && text.back() == '\n') {
            break;
        }
        // The runner does its work through Qt's event loop, so events must keep flowing while this
        // thread waits.
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::atoll(text.c_str());
}

TEST(GameRun, TheTimeLimitStopsOnlyTheGameItStarted) {
    quorvane::test::TempDir dir;
    // An unrelated process of the same name, which must survive.
    QProcess bystander;
    // bash is named outright because exec -a, which sets the name the process is started under, is
    // not part of the standard sh.
    bystander.start("/bin/bash", {"-c", "exec -a openttd sleep 600"});
    ASSERT_TRUE(bystander.waitForStarted());

    const std::string pidFile = dir / "pid";
    GameCheckRunner runner(
        {HangingGame(dir, pidFile), "GRF", {Climate::Arctic}, std::chrono::milliseconds(1500)});
    bool finished = false;
    std::string folder;
    runner.start({}, [&] { finished = true; });
    // Kept in a variable now, while the folder exists, so that its removal can be checked once the
    // run is over.
    folder = runner.folder();
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(
        quorvane::test::ReadBytes(fs::path(folder) / "newgrf" / std::string(kCheckGrfFileName)),
        "GRF");
    const qint64 pid = ReadPid(pidFile);
    ASSERT_GT(pid, 0);
    QElapsedTimer clock;
    clock.start();
    // Keeps the event loop turning so that the time limit can take effect. The 20 seconds only
    // keep a broken runner from hanging the test; the limit under test is 1.5 seconds.
    while (!finished && clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    ASSERT_TRUE(finished);
    EXPECT_EQ(runner.outcome().status, GameCheckOutcome::Status::Failed);
    // The limit of 1500 ms is reported as 2 seconds: the message gives whole seconds and does not
    // cut the fraction off, which would have made it 1.
    EXPECT_EQ(runner.outcome().message, "The game did not finish within 2 seconds.");
    EXPECT_FALSE(Alive(pid));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(Alive(bystander.processId()));
    bystander.kill();
    bystander.waitForFinished();
}

TEST(GameRun, CancelStopsTheGameAndRemovesTheFolder) {
    quorvane::test::TempDir dir;
    const std::string pidFile = dir / "pid";
    // Two climates, so that the cancel comes during the first with another still to do. A runner
    // that merely moved on to the next climate would report progress a second time.
    GameCheckRunner runner({HangingGame(dir, pidFile), "GRF", {Climate::Arctic, Climate::Toyland}});
    int progressCalls = 0;
    bool finished = false;
    runner.start(
        [&](int done, int total, Climate next) {
            ++progressCalls;
            EXPECT_EQ(done, 0);
            EXPECT_EQ(total, 2);
            EXPECT_EQ(next, Climate::Arctic);
        },
        [&] { finished = true; });
    const std::string folder = runner.folder();
    const qint64 pid = ReadPid(pidFile);
    ASSERT_GT(pid, 0);
    // Without this, a game that had already ended by itself would satisfy the check after the
    // cancel.
    ASSERT_TRUE(Alive(pid));
    runner.cancel();
    // No events are processed between cancel and this line, so cancel itself must call the finish
    // callback and have stopped the game and removed the folder by the time it returns.
    EXPECT_TRUE(finished);
    EXPECT_EQ(progressCalls, 1);
    EXPECT_EQ(runner.outcome().status, GameCheckOutcome::Status::Cancelled);
    EXPECT_FALSE(Alive(pid));
    EXPECT_FALSE(fs::exists(folder));
}

// Each way a check ends stops what the game started as well: a stand-in game that leaves a
// process of its own behind, then hangs, floods its output or simply ends.
TEST(GameRun, NothingTheGameStartedOutlivesTheCheck) {
    struct Case {
        const char* name;
        const char* then;  // what the stand-in does after starting its own process
        GameCheckOutcome::Status status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"hangs", "exec sleep 600\n", GameCheckOutcome::Status::Failed,
         "The game did not finish within 2 seconds."},
        {"floods", "exec yes 'a line the game writes again and again'\n",
         GameCheckOutcome::Status::Failed,
         "The game wrote more than 16 MB while checking in Arctic, far more than a check needs; "
         "it was stopped."},
        {"ends", "exit 0\n", GameCheckOutcome::Status::Failed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quorvane::test::TempDir dir;
        const std::string path = dir / "openttd";
        const std::string childFile = dir / "child";
        // The child's output goes to /dev/null so that it does not hold the game's output open
        // after the game has ended. $! is the id of that child, written before the case's own
        // ending takes over the script.
        grftest::WriteScript(path, "#!/bin/sh\nsleep 600 >/dev/null 2>&1 &\necho $! > '" +
                                       childFile + "'\n" + c.then);
        const GameCheckOutcome outcome =
            RunGameCheck({path, "GRF", {Climate::Arctic}, std::chrono::milliseconds(1500)});
        EXPECT_EQ(outcome.status, c.status);
        if (!c.message.empty()) {
            // The "ends" case has no text to compare. Its point is that an exit code of 0 does not
            // make a check succeed when the game reported nothing.
            EXPECT_EQ(outcome.message, c.message);
        }
        const qint64 child = ReadPid(childFile);
        ASSERT_GT(child, 0);
        // A killed process ends as soon as it is next scheduled.
        for (int i = 0; i < 500 && Alive(child); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(Alive(child)) << "the game's own process still runs";
    }
}

TEST(GameRun, AGameThatCannotStartGivesAMessage) {
    quorvane::test::TempDir dir;
    const std::string broken = dir / "openttd";
    // The file exists and can be executed, so only the actual start fails, because its interpreter
    // is missing.
    grftest::WriteScript(broken, "#!/nonexistent/interpreter\n");
    const GameCheckOutcome outcome = RunGameCheck({broken, "GRF", {Climate::Arctic}});
    EXPECT_EQ(outcome.status, GameCheckOutcome::Status::Failed);
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message. The reason that follows comes from the system and is not pinned down.
    EXPECT_EQ(outcome.message.rfind("The game \"" + broken + "\" could not be started: ", 0), 0u)
        << outcome.message;
}

TEST(FindGame, MissingConfiguredAndSandboxedGames) {
    quorvane::test::TempDir dir;
    const std::string missing = dir / "nothing";
    EXPECT_EQ(quorvane::test::ErrorOf([&] { FindGame(missing); }),
              "The game program \"" + missing + "\" was not found or cannot be run.");

    fs::create_directories(fs::path(dir.path()) / "flatpak/exports/bin");
    const std::string flatpak = dir / "flatpak/exports/bin/openttd";
    grftest::WriteScript(flatpak, "#!/bin/sh\nexec flatpak run org.openttd.OpenTTD \"$@\"\n");
    EXPECT_EQ(quorvane::test::ErrorOf([&] { FindGame(flatpak); }),
              "The game \"" + flatpak +
                  "\" is a Flatpak package, which runs in a sandbox with folders of its own; it "
                  "cannot be started without the game's own settings, saves and add-ons. Install "
                  "OpenTTD from the system's packages (openttd) or choose another program file.");

    // Found on PATH the same way.
    {
        // The block puts PATH back before the next part, which needs a PATH without the Flatpak
        // script.
        const quorvane::test::ScopedEnv path("PATH", dir.path() + "/flatpak/exports/bin");
        EXPECT_NE(quorvane::test::ErrorOf([&] { FindGame("", {}); }).find("Flatpak"),
                  std::string::npos);
    }
    const quorvane::test::ScopedEnv path("PATH", dir.path());
    // At this point the folder on PATH holds only the flatpak subfolder, and no other folders are
    // given to search. The plain script is written afterwards on purpose: the same call then finds
    // it.
    EXPECT_EQ(quorvane::test::ErrorOf([&] { FindGame("", {}); }),
              "OpenTTD was not found. Install the game and a base graphics set, for example with "
              "\"sudo apt-get install openttd openttd-opengfx\", or choose the game's program "
              "file.");
    const std::string plain = dir / "openttd";
    grftest::WriteScript(plain, "#!/bin/sh\n");
    EXPECT_EQ(FindGame("", {}), plain);
}

// Only Linux has one way to install the game to name; Windows gets the plain advice and the
// folders looked in.
TEST(FindGame, TheNotFoundMessageIsThatOfTheSystem) {
    // The system is passed as an argument, so both wordings can be tested on either one.
    EXPECT_EQ(GameNotFoundMessage(System::Windows),
              "OpenTTD was not found. Install the game and a base graphics set, or choose the "
              "game's program file.");
    EXPECT_EQ(GameNotFoundMessage(System::Linux),
              "OpenTTD was not found. Install the game and a base graphics set, for example with "
              "\"sudo apt-get install openttd openttd-opengfx\", or choose the game's program "
              "file.");
    EXPECT_EQ(GameNotFoundMessage(System::Windows, {"C:\\Program Files\\OpenTTD", "E:\\Lib"}),
              "OpenTTD was not found. Install the game and a base graphics set, or choose the "
              "game's program file. openttd.exe was looked for in C:\\Program Files\\OpenTTD, "
              "E:\\Lib, and on PATH.");
    // Folders change only the Windows text; on Linux the list is ignored and the message stays the
    // same.
    EXPECT_EQ(GameNotFoundMessage(System::Linux, {"/usr/games"}),
              GameNotFoundMessage(System::Linux));
    EXPECT_EQ(GameNotFoundMessage(), GameNotFoundMessage(kNativeSystem));
    quorvane::test::TempDir dir;
    const quorvane::test::ScopedEnv path("PATH", dir.path());
    // PATH is an empty folder here, which ties the text checked above to the error FindGame really
    // gives.
    EXPECT_EQ(quorvane::test::ErrorOf([&] { FindGame("", {}); }), GameNotFoundMessage());
}

}  // namespace
}  // namespace grfbuild

int main(int argc, char** argv) {
    // QProcess and the event loop need an application object, so it is created before any test and
    // lives until all have run. This is why the tests bring their own main.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
