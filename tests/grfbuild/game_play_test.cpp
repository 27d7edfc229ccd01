// Trying an add-on in the game: its settings file, the font chosen, and the real game started
// from the folder written for it (in a window on a private X server, or without one to read
// what it loaded), ended by its process ID, and the folders of ended games removed.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

#include "grfbuild/game_font.h"
#include "grfbuild/game_play.h"
#include "nfo/name_set.h"
#include "nfo/nfo_writer.h"
#include "tests/support/game_support.h"
#include "tests/support/test_support.h"

namespace grfbuild {
namespace {

using nfo::Climate;
namespace fs = std::filesystem;
using quorvane::test::ReadBytes;
using quorvane::test::RocketAndFerry;
using quorvane::test::TempDir;
using quorvane::test::WriteBytes;

using Ini = std::map<std::string, std::map<std::string, std::string>>;

// The game's settings file as sections of keys; comments and blank lines skipped.
Ini ReadIni(const std::string& text) {
    Ini ini;
    std::string section;
    std::size_t at = 0;
    while (at < text.size()) {
        // A last line without a line break runs to the end of the text; "at" then lands one past
        // the size, which ends the loop.
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.empty() || line[0] == ';') {
            continue;
        }
        if (line[0] == '[') {
            // For "[misc]" the bracket is found at 5, so 4 characters are taken from position 1:
            // "misc".
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        // Only the first " = " splits the line, so a value may hold another one. A line without it
        // becomes a key with an empty value, since a substr up to npos takes the whole line.
        const std::size_t equals = line.find(" = ");
        ini[section][line.substr(0, equals)] =
            equals == std::string::npos ? "" : line.substr(equals + 3);
    }
    return ini;
}

// Copies the text into a string of its own, so that callers need not keep alive whatever the view
// points into.
std::string NfoOf(const nfo::NameSet& names) {
    return std::string(nfo::BuildNfoText(names).view());
}

// The game run on the folder's settings without a window, sound or music, with what it says
// about the add-on (grf=8) and the fonts it loads (fontcache=2); home, when given, is the user's
// home it sees.
std::string RunWithoutWindow(const std::string& game, const std::string& folder,
                             const std::string& home = "",
                             const QStringList& extra = {QStringLiteral("-g")}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY the game has no X server to reach, even when the tests themselves run under
    // one.
    env.remove(QStringLiteral("DISPLAY"));
    if (!home.empty()) {
        env.insert(QStringLiteral("HOME"), QString::fromStdString(home));
        // These variables take precedence over the folders under HOME, so one left set would lead
        // the game back to the real user's files.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            env.remove(QString::fromLatin1(name));
        }
    }
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(folder));
    // Both output channels end up in one text, so the callers can search the log without knowing
    // which channel a line went to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The null video driver ends the game by itself after 20 ticks, which is why waiting for the
    // end below is enough. With -x the game does not write its settings back, so openttd.cfg stays
    // as it was prepared.
    QStringList args = {QStringLiteral("-c"),
                        QString::fromStdString(folder + "/openttd.cfg"),
                        QStringLiteral("-x"),
                        QStringLiteral("-v"),
                        QStringLiteral("null:ticks=20"),
                        QStringLiteral("-s"),
                        QStringLiteral("null"),
                        QStringLiteral("-m"),
                        QStringLiteral("null"),
                        QStringLiteral("-d"),
                        QStringLiteral("grf=8,fontcache=2")};
    // By default this is -g, which goes straight into a new game and so activates the add-on; a
    // caller that passes its own list replaces it.
    args += extra;
    process.start(QString::fromStdString(game), args);
    // Waits up to five minutes. ASSERT cannot be used in a function that returns a value, so after
    // a timeout the test is marked failed and the output so far is still returned for its message.
    EXPECT_TRUE(process.waitForFinished(300000)) << "the game did not end";
    return process.readAll().toStdString();
}

// The add-on's names sprite read at the game's activation: in a climate its skip leaves out,
// the game never gets there.
bool AddOnActive(const std::string& log) {
    // Goes through the log one add-on line at a time. The action and the stage must stand on the
    // same line as the add-on's name, or the same action in another GRF or at another stage would
    // count.
    std::size_t at = 0;
    while ((at = log.find("[quorvane-play.grf:", at)) != std::string::npos) {
        const std::size_t end = log.find('\n', at);
        // On a last line without a line break "end" is npos: substr then takes the rest, and the
        // next find from npos finds nothing, so the loop ends.
        const std::string line = log.substr(at, end - at);
        if (line.find("Handling action 0x04 in stage 5") != std::string::npos) {
            return true;
        }
        at = end;
    }
    return false;
}

// The interface's texts hold Cyrillic letters, which the sprite font lacks.
bool CyrillicInterface(const std::string& log) {
    // Cyrillic lies at U+0400 to U+04FF, so the codes begin with 0x4: П, for one, is 0x41F. This
    // works only while no font is set that has these letters.
    return log.find("Font is missing glyphs to display char 0x4") != std::string::npos;
}

// Looks every 50 ms, at most 1200 times, so for about a minute. It returns without a word when the
// time is up, so the caller must check GameRunning itself.
void WaitUntilEnded(const StartedGame& game) {
    for (int i = 0; i < 1200 && GameRunning(game); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The game's command line from /proc/ID/cmdline once it is there: the start is reported when
// the kernel has taken the game's program on, a moment before it has set up the arguments, and
// until then the file is empty. "" when the game ends first.
std::string GameArguments(const StartedGame& game) {
    const std::string file = "/proc/" + std::to_string(game.processId) + "/cmdline";
    std::string args;
    // The file is read before GameRunning is asked, so arguments that are already there are
    // returned whatever the game does next. The wait is about a minute at most. The arguments come
    // back as the kernel holds them, each ended by a zero byte.
    for (int i = 0;
         i < 1200 && (args = quorvane::test::ReadBytesIfAny(file)).empty() && GameRunning(game);
         ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return args;
}

// A process ID that no process has any more: a program run to its end.
long long EndedProcessId() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    EXPECT_TRUE(process.waitForStarted());
    // The ID has to be taken while QProcess still holds the process, since processId() gives 0
    // after the end. Waiting for the finish also collects the process, so that no zombie keeps the
    // ID in use.
    const long long id = process.processId();
    EXPECT_TRUE(process.waitForFinished());
    return id;
}

// Climate::All has no landscape of its own and falls back to temperate; kAllLanguages and an
// unknown ID both fall back to english.lng.
TEST(PlayConfig, SaysTheClimateLanguageFontAndAddOn) {
    struct Case {
        Climate climate;
        nfo::LanguageId language;
        std::string font;
        std::string landscape;
        std::string languageFile;
    };
    const Case cases[] = {
        {Climate::Arctic, 0x07, "DejaVu Sans", "arctic", "russian.lng"},
        {Climate::Tropical, nfo::kAllLanguages, "", "tropic", "english.lng"},
        {Climate::Toyland, 0x02, "Noto Sans CJK SC", "toyland", "german.lng"},
        {Climate::All, 0x00, "", "temperate", "english_US.lng"},
        // An ID the game has no language for.
        {Climate::Temperate, 0x7E, "", "temperate", "english.lng"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.landscape + " " + c.languageFile + " " + c.font);
        Ini ini = ReadIni(PlayConfigText(c.climate, c.language, c.font));
        EXPECT_EQ(ini["game_creation"]["landscape"], c.landscape);
        EXPECT_EQ(ini["misc"]["language"], c.languageFile);
        EXPECT_EQ(ini["misc"]["fullscreen"], "false");
        for (const char* key : {"small_font", "medium_font", "large_font"}) {
            // An empty font must leave the keys out altogether. That is checked with count,
            // because reading with [] would give "" for a missing key and an empty value alike.
            if (c.font.empty()) {
                EXPECT_EQ(ini["misc"].count(key), 0u) << key;
            } else {
                EXPECT_EQ(ini["misc"][key], "\"" + c.font + "\"") << key;
            }
        }
        // ASSERT stops the test here when the section is empty, since begin() below could not be
        // read then. One entry means that the add-on being tried is the only one loaded.
        ASSERT_EQ(ini["newgrf"].size(), 1u);
        EXPECT_EQ(ini["newgrf"].begin()->first, std::string(kPlayGrfFileName));
        EXPECT_EQ(ini["vehicle"]["never_expire_vehicles"], "true");
    }
}

// Quotes and line breaks are dropped from the name, so it stays one quoted value on one line.
// Otherwise the text after the break would be read as a language setting of its own.
TEST(PlayConfig, AFontNameCannotEndItsValue) {
    const Ini ini = ReadIni(
        PlayConfigText(Climate::Temperate, nfo::kAllLanguages, "Odd \"Font\"\nlanguage = x"));
    EXPECT_EQ(ini.at("misc").at("small_font"), "\"Odd Fontlanguage = x\"");
    EXPECT_EQ(ini.at("misc").at("language"), "english.lng");
}

// Letters up to ÿ (U+00FF) need no font, while Ł (U+0141) and € (U+20AC) do. In a mixed text the
// greater need wins, so "Ракета 한국" is EastAsian, and bytes that are not UTF-8 ask for nothing.
TEST(GameFont, WhatTheNamesNeed) {
    struct Case {
        std::string text;
        FontNeed need;
    };
    const Case cases[] = {
        {"Rocket", FontNeed::None},           {"Bäckerei Ørsted £ ÿ", FontNeed::None},
        {"Ракета", FontNeed::Letters},        {"Łódź", FontNeed::Letters},
        {"€uro", FontNeed::Letters},          {"Rocket 日本", FontNeed::EastAsian},
        {"Ракета 한국", FontNeed::EastAsian}, {"\xff\xfe broken", FontNeed::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontNeedOf(c.text), c.need) << c.text;
    }
}

// The order of the candidates decides, not that of the folders, and the last field says whether a
// font has East Asian letters. File names match without regard to case: "latin2.ttf" on disk is
// found for "Latin2.TTF".
TEST(GameFont, TheFirstInstalledCandidateWithTheLettersNeeded) {
    TempDir dir;
    const std::vector<FontCandidate> candidates = {
        {"Latin One", "latin1.ttf", false},
        {"Latin Two", "Latin2.TTF", false},
        {"East One", "east1.ttc", true},
        {"East Two", "east2.ttc", true},
    };
    struct Case {
        std::vector<std::string> files;  // under the two folders, in subfolders
        FontNeed need;
        std::string face;
    };
    const Case cases[] = {
        {{"a/latin1.ttf", "b/east1.ttc"}, FontNeed::Letters, "Latin One"},
        {{"a/latin1.ttf", "b/east2.ttc"}, FontNeed::EastAsian, "East Two"},
        {{"b/x/y/latin2.ttf"}, FontNeed::Letters, "Latin Two"},
        // No font with the letters: the first found at all, which draws what it can.
        {{"a/latin2.ttf"}, FontNeed::EastAsian, "Latin Two"},
        // An East Asian font draws Cyrillic too.
        {{"b/east2.ttc"}, FontNeed::Letters, "East Two"},
        {{"a/other.ttf"}, FontNeed::Letters, ""},
        {{"a/latin1.ttf"}, FontNeed::None, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a root of its own, 0, 1, 2 and so on, so that fonts written for an
        // earlier case are not found by a later one.
        const std::string root = dir / std::to_string(n++);
        for (const std::string& file : c.files) {
            fs::create_directories(fs::path(root + "/" + file).parent_path());
            WriteBytes(root + "/" + file, "font");
        }
        // The folder "none" is never made, and some cases make only one of a and b, so a missing
        // font folder must be passed over without an error.
        EXPECT_EQ(ChooseGameFont(c.need, candidates, {root + "/a", root + "/b", root + "/none"}),
                  c.face)
            << c.files.front();
    }
}

TEST(GameFont, ThisSystemsFolderHoldDejaVuSans) {
    if (!fs::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
        GTEST_SKIP() << "needs fonts-dejavu-core";
    }
    EXPECT_EQ(ChooseGameFont(FontNeed::Letters, FontCandidates(), SystemFontFolders()),
              "DejaVu Sans");
}

TEST(PlayRequest, TakesTheFilesClimateUnlessOneIsGivenAndAFontWhereTheNamesNeedOne) {
    // The font expected further down depends on the machine: with this file installed it is DejaVu
    // Sans, without it the tests expect no font.
    const bool dejaVu = fs::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    nfo::NameSet names = RocketAndFerry();
    const PlayRequest plain = PlayRequestForNfo(NfoOf(names), "/game");
    EXPECT_EQ(plain.gamePath, "/game");
    EXPECT_EQ(plain.climate, Climate::Arctic);
    EXPECT_EQ(plain.font, "");
    EXPECT_EQ(plain.language, nfo::kAllLanguages);
    // The length is given because the bytes hold a zero, at which a plain literal would end after
    // one character.
    EXPECT_TRUE(plain.grfBytes.starts_with(std::string("\x04\x00\xff", 3))) << plain.grfBytes;
    EXPECT_NE(plain.grfBytes.find("Rocket"), std::string::npos);

    // The names are the same Arctic set as above, so Toyland can only come from the argument,
    // which wins over the file's climate.
    const PlayRequest toyland = PlayRequestForNfo(NfoOf(names), "/game", Climate::Toyland, 0x07);
    EXPECT_EQ(toyland.climate, Climate::Toyland);
    EXPECT_EQ(toyland.language, 0x07);
    // Russian names matter to a Russian player only.
    const std::string ra = "\xC3\x9E\xD0\xA0\xD0\xB0";  // "Ра"
    // The leading Þ (C3 9E) is within the letters that need no font, so it is the two Cyrillic
    // letters after it that ask for one. The copy leaves "names" without them for the checks
    // further down.
    nfo::NameSet russian = names;
    russian.setName(0x07, nfo::VehicleClass::Planes, 3, ra);
    EXPECT_EQ(FontForNames(russian, 0x07), dejaVu ? "DejaVu Sans" : "");
    EXPECT_EQ(FontForNames(russian, 0x02), "");
    EXPECT_EQ(FontForNames(russian, nfo::kAllLanguages), "");
    // Set without a language, the name counts for a request that gives none either, unlike the
    // Russian one above, which left kAllLanguages without a font.
    names.setName(nfo::VehicleClass::Planes, 3, ra);
    EXPECT_EQ(PlayRequestForNfo(NfoOf(names), "/game").font, dejaVu ? "DejaVu Sans" : "");
    // The description is shown in the game's list of add-ons too.
    nfo::NameSet described = RocketAndFerry("\xC3\x9E\xD0\xA0\xD0\xB0");
    EXPECT_EQ(PlayRequestForNfo(NfoOf(described), "/game").font, dejaVu ? "DejaVu Sans" : "");
}

// The text is read when the request is built, so a wrong file is reported before a folder is made
// or a game started.
TEST(PlayRequest, ANonNfoFileIsRefused) {
    EXPECT_NE(quorvane::test::ErrorOf([] { PlayRequestForNfo("not an NFO file", "/game"); }), "");
}

// No climate is given to the request, so the settings must carry the file's own, Arctic, together
// with the language 0x07 that was asked for.
TEST(PlayFolder, HoldsTheSettingsTheAddOnAndItsOwner) {
    TempDir parent;
    const PlayRequest request =
        PlayRequestForNfo(NfoOf(RocketAndFerry()), "/game", std::nullopt, 0x07);
    const std::string folder = PreparePlayFolder(request, parent.path());
    EXPECT_EQ(fs::path(folder).parent_path(), fs::path(parent.path()));
    // RemoveEndedPlayFolders knows its folders by this beginning of the name, so the two must be
    // changed together.
    EXPECT_TRUE(fs::path(folder).filename().string().starts_with("quorvane-play-")) << folder;
    EXPECT_EQ(ReadBytes(folder + "/newgrf/" + std::string(kPlayGrfFileName)), request.grfBytes);
    EXPECT_EQ(ReadBytes(folder + "/openttd.cfg"),
              PlayConfigText(Climate::Arctic, 0x07, request.font));
    // Until a game runs, the file names only the program that made the folder. StartGameToPlay
    // adds the "game" line, and the clean-up judges by that line once it is there.
    EXPECT_EQ(ReadBytes(folder + "/" + std::string(kPlayOwnersFileName)),
              "quorvane " + std::to_string(::getpid()) + "\n");
}

// The parent folder is not created on the way: a missing one is an error. Only the start of the
// message is compared, so what follows it may vary.
TEST(PlayFolder, ANewFolderCannotBeMadeInAMissingOne) {
    TempDir parent;
    const PlayRequest request = PlayRequestForNfo(NfoOf(RocketAndFerry()), "/game");
    const std::string message =
        quorvane::test::ErrorOf([&] { PreparePlayFolder(request, parent / "missing"); });
    EXPECT_TRUE(message.starts_with("Cannot create a folder for the game")) << message;
}

// The real game without a window, on the folder's settings: the add-on active only in its own
// climate, the interface language and the font as set.
TEST(PlayFolder, TheGameLoadsTheAddOnTheClimateLanguageAndFontAsSet) {
    REQUIRE_GAME();
    const std::string game = quorvane::test::InstalledGame();
    struct Case {
        Climate setClimate;
        std::optional<Climate> climate;
        nfo::LanguageId language;
        std::string font;
        bool active;
        bool cyrillic;
    };
    const Case cases[] = {
        {Climate::Arctic, std::nullopt, 0x07, "", true, true},
        {Climate::Arctic, Climate::Temperate, nfo::kAllLanguages, "DejaVu Sans", false, false},
        {Climate::Arctic, Climate::Arctic, 0x02, "DejaVu Sans", true, false},
        // A set for all climates, tried in temperate.
        {Climate::All, std::nullopt, 0x01, "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nfo::ClimateText(c.setClimate)) + " " +
                     std::to_string(c.language) + " " + c.font);
        TempDir parent;
        nfo::NameSet names = RocketAndFerry();
        names.setClimate(c.setClimate);
        PlayRequest request = PlayRequestForNfo(NfoOf(names), game, c.climate, c.language);
        // Overrides the font chosen from the names, so that each case tests the setting itself and
        // does not depend on the fonts that suit the names.
        request.font = c.font;
        const std::string log = RunWithoutWindow(game, PreparePlayFolder(request, parent.path()));
        // The second case tries an Arctic set in temperate: the add-on is in the settings and is
        // loaded, but must not become active.
        EXPECT_EQ(AddOnActive(log), c.active) << log;
        EXPECT_EQ(CyrillicInterface(log), c.cyrillic) << log;
        // The same name must stand as requested and as used, which shows that the game did not put
        // another font in its place. With an empty font both sides are false.
        EXPECT_EQ(log.find("Requested '" + c.font + "', using '" + c.font) != std::string::npos,
                  !c.font.empty())
            << log;
    }
}

// A user's home with a base graphics set of its own (OpenGFX's files under another name), a
// settings file and an add-on.
struct UserHome {
    UserHome() {
        const fs::path openGfx = "/usr/share/games/openttd/baseset/opengfx";
        const fs::path set = fs::path(dir.path()) / ".local/share/openttd/baseset/usergfx";
        fs::create_directories(set);
        for (const auto& entry : fs::directory_iterator(openGfx)) {
            if (entry.path().extension() == ".grf") {
                // Only the graphics are linked to the installed set. The .obg file is written anew
                // below, because its text has to change.
                fs::create_symlink(entry.path(), set / entry.path().filename());
            }
        }
        std::string obg = ReadBytes(openGfx / "opengfx.obg");
        // Both the name and the short name change, so that the game takes this for a set other
        // than the installed OpenGFX. If either text is not found, replace throws at npos and the
        // test fails instead of running with an unchanged set.
        obg.replace(obg.find("= OpenGFX"), 9, "= UserHomeGFX");
        obg.replace(obg.find("= OGFX"), 6, "= UHGX");
        WriteBytes(set / "usergfx.obg", obg);
        fs::create_directories(fs::path(dir.path()) / ".config/openttd");
        // A language that no run here asks for, so the file differs from the settings in the play
        // folder and a rewrite of it would show in state().
        WriteBytes(dir / ".config/openttd/openttd.cfg", "[misc]\nlanguage = dutch.lng\n");
        fs::create_directories(fs::path(dir.path()) / ".local/share/openttd/newgrf");
        WriteBytes(dir / ".local/share/openttd/newgrf/mine.grf", "mine");
    }

    // Every path under the home with its size and time of change.
    std::map<std::string, std::string> state() const {
        std::map<std::string, std::string> seen;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
            // Links are not followed, so a linked graphics file counts by its type only and the
            // installed file behind it does not enter the comparison.
            const auto status = fs::symlink_status(entry.path());
            std::string what = std::to_string(static_cast<int>(status.type()));
            if (fs::is_regular_file(status)) {
                // Size and time together show a file rewritten with the same length as well.
                // Folders are kept by type alone; a file added to one shows as a new path.
                what +=
                    " " + std::to_string(fs::file_size(entry.path())) + " " +
                    std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count());
            }
            seen[entry.path().string()] = what;
        }
        return seen;
    }

    TempDir dir;
};

TEST(PlayFolder, TheUsersBaseSetsAreFoundAndTheUsersFilesLeftAlone) {
    REQUIRE_GAME();
    if (!fs::exists("/usr/share/games/openttd/baseset/opengfx/opengfx.obg")) {
        GTEST_SKIP() << "needs openttd-opengfx";
    }
    const std::string game = quorvane::test::InstalledGame();
    const UserHome home;
    // Taken before the first run, so that it covers both the listing of the sets and the game
    // itself.
    const auto before = home.state();
    // The play folder lies outside the home; inside it, its own files would show up as changes to
    // the user's.
    TempDir parent;
    const std::string folder =
        PreparePlayFolder(PlayRequestForNfo(NfoOf(RocketAndFerry()), game), parent.path());
    // With -h the game lists the base sets it finds and ends. The set is found through HOME,
    // although the settings file given is in the play folder.
    const std::string sets =
        RunWithoutWindow(game, folder, home.dir.path(), {QStringLiteral("-h")});
    EXPECT_NE(sets.find("UserHomeGFX:"), std::string::npos) << sets;
    const std::string log = RunWithoutWindow(game, folder, home.dir.path());
    EXPECT_TRUE(AddOnActive(log)) << log;
    EXPECT_EQ(home.state(), before);
    // What the game writes of its own is in its folder.
    EXPECT_TRUE(fs::exists(folder + "/save")) << folder;
}

TEST(PlayGame, StartsInAWindowEndsByItsProcessIdAndItsFolderIsRemoved) {
    REQUIRE_GAME();
    REQUIRE_DISPLAY();
    const std::string game = quorvane::test::InstalledGame();
    TempDir parent;
    const PlayRequest request = PlayRequestForNfo(NfoOf(RocketAndFerry()), game);
    const StartedGame started = StartGameToPlay(request, parent.path());
    // ASSERT matters for the kill below: with an ID of 0 or less, kill would signal a whole group
    // of processes, the tests among them.
    ASSERT_GT(started.processId, 0);
    EXPECT_TRUE(GameRunning(started));
    EXPECT_EQ(ReadBytes(started.folder + "/" + std::string(kPlayOwnersFileName)),
              "quorvane " + std::to_string(::getpid()) + "\ngame " +
                  std::to_string(started.processId) + "\n");
    // Straight into a new game (-g) on the folder's settings.
    EXPECT_EQ(GameArguments(started), game + std::string("\0-c\0", 4) + started.folder +
                                          std::string("/openttd.cfg\0-g\0", 16));
    // Its own process: the game is no child of ours, and runs on after we end.
    // /proc/ID/stat: "ID (NAME) STATE PARENT ...".
    const std::string stat = ReadBytes("/proc/" + std::to_string(started.processId) + "/stat");
    // The last ") " is sought because the program's name may itself hold brackets or spaces.
    const std::size_t state = stat.rfind(") ");
    ASSERT_NE(state, std::string::npos) << stat;
    // Skips ") ", the state letter and a space: in "812 (openttd) S 1 812" the rest is "1 812",
    // and stoll stops at the space, giving 1.
    const long long parentId = std::stoll(stat.substr(state + 4));
    EXPECT_NE(parentId, static_cast<long long>(::getpid())) << stat;

    // While the game runs its folder must stay, since the game has its settings and the add-on
    // there.
    EXPECT_EQ(RemoveEndedPlayFolders(parent.path()), 0);
    EXPECT_TRUE(fs::exists(started.folder));
    ASSERT_EQ(::kill(static_cast<pid_t>(started.processId), SIGKILL), 0);
    // kill returns once the signal is sent, perhaps before the process is gone. Cleaning up
    // without this wait could still find the game running and keep the folder.
    WaitUntilEnded(started);
    EXPECT_FALSE(GameRunning(started));
    EXPECT_EQ(RemoveEndedPlayFolders(parent.path()), 1);
    EXPECT_FALSE(fs::exists(started.folder));
}

TEST(PlayGame, AProgramThatCannotBeStartedLeavesNoFolder) {
    TempDir parent;
    WriteBytes(parent / "not-a-program", "text");
    // The game's path is not checked when the request is built; the failure comes only when
    // StartGameToPlay tries to start it.
    PlayRequest request = PlayRequestForNfo(NfoOf(RocketAndFerry()), parent / "not-a-program");
    const std::string message =
        quorvane::test::ErrorOf([&] { StartGameToPlay(request, parent.path()); });
    EXPECT_TRUE(
        message.starts_with("The game \"" + parent / "not-a-program" + "\" could not be started"))
        << message;
    // Only the text file written above is left, so no play folder stays behind after a failed
    // start.
    EXPECT_EQ(quorvane::test::ListDir(parent.path()), std::vector<std::string>{"not-a-program"});
}

TEST(PlayGame, ItsLastWordsAreItsErrorLinesElseItsLastLine) {
    TempDir dir;
    const StartedGame game{1, dir.path()};
    const std::string log = dir / std::string(kPlayLogFileName);
    // Without a log file the answer is empty, not an error.
    EXPECT_EQ(GameEndWords(game), "");
    // The lines that begin with "Error: " are joined by a space with that beginning cut off; the
    // ALSA line between them and the empty line at the end do not count.
    WriteBytes(log, "starting\nError: No display.\nALSA lib: no card\nError: Giving up\n\n");
    EXPECT_EQ(GameEndWords(game), "No display. Giving up");
    WriteBytes(log, "starting\nthe last line\n");
    EXPECT_EQ(GameEndWords(game), "the last line");
}

// A "game" line decides alone when there is one: "playing" stays although its quorvane has ended,
// and "ended" goes although its quorvane lives. Without it the quorvane line decides. A folder
// without an owners file is judged by its age, as it may just be in the making, while one with an
// unreadable owners file goes at once.
TEST(PlayCleanUp, RemovesTheFoldersOfGamesThatEndedAndOfQuorvanesThatEndedBeforeAGame) {
    TempDir parent;
    const std::string alive = std::to_string(::getpid());
    const std::string ended = std::to_string(EndedProcessId());
    struct Case {
        std::string name;
        std::optional<std::string> owners;
        bool old;
        bool kept;
    };
    const Case cases[] = {
        {"quorvane-play-making", "quorvane " + alive + "\n", false, true},
        {"quorvane-play-unmade", "quorvane " + ended + "\n", false, false},
        {"quorvane-play-ended", "quorvane " + alive + "\ngame " + ended + "\n", false, false},
        {"quorvane-play-playing", "quorvane " + ended + "\ngame " + alive + "\n", false, true},
        {"quorvane-play-new", std::nullopt, false, true},
        {"quorvane-play-left", std::nullopt, true, false},
        {"quorvane-play-garbled", "nothing to read\n", false, false},
        {"another-folder", "quorvane " + ended + "\n", true, true},
    };
    for (const Case& c : cases) {
        fs::create_directories(parent / c.name + "/newgrf");
        // A file in a subfolder means that the removal has to take the whole tree, not just an
        // empty folder.
        WriteBytes(parent / c.name + "/newgrf/x.grf", "x");
        if (c.owners) {
            WriteBytes(parent / c.name + "/" + std::string(kPlayOwnersFileName), *c.owners);
        }
        // The time is set last, because making a file in a folder renews the folder's time of
        // change. Set earlier, "left" would look new and be kept.
        if (c.old) {
            fs::last_write_time(parent / c.name,
                                fs::file_time_type::clock::now() - std::chrono::hours(1));
        }
    }
    WriteBytes(parent / "quorvane-play-file", "a file, not a folder");
    // The four are "unmade", "ended", "left" and "garbled". "another-folder" is old and its owner
    // has ended, but its name lacks the beginning, and a plain file is passed over even with the
    // right name.
    EXPECT_EQ(RemoveEndedPlayFolders(parent.path()), 4);
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(parent / c.name), c.kept) << c.name;
    }
    EXPECT_TRUE(fs::exists(parent / "quorvane-play-file"));
}

}  // namespace
}  // namespace grfbuild
