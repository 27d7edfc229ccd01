// Reading the game's log and comparing it with the typed names, on logs recorded from Debian 12's
// OpenTTD 13.0 with its OpenGFX: every line about our add-on, our script and errors kept, most
// lines about the game's own files cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "grfbuild/game_check.h"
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

// Reads a recorded log byte for byte from the fixtures folder that the build passes in as
// QUORVANE_FIXTURES.
std::string Recorded(const std::string& name) {
    return quorvane::test::ReadBytes(fs::path(QUORVANE_FIXTURES) / "game_check" / name);
}

// Returns a pointer into run.vehicles, so it is good only as long as run lives and its list is not
// changed. It is null when the log had no line for that vehicle; a vehicle listed as absent is
// found, with offered false.
const GameVehicle* Find(const GameRun& run, VehicleClass cls, int index) {
    for (const GameVehicle& v : run.vehicles) {
        if (v.cls == cls && v.index == index) {
            return &v;
        }
    }
    return nullptr;
}

int Offered(const GameRun& run) {
    return static_cast<int>(std::count_if(run.vehicles.begin(), run.vehicles.end(),
                                          [](const GameVehicle& v) { return v.offered; }));
}

// The add-on of the recorded runs.
nfo::NameSet RocketAndFerry() {
    // Gives train 1 the name "Rocket" and ship 10 the name "Ferry" in an add-on called "Test". The
    // ship is not offered in the recorded climates, so the pair covers both outcomes of a
    // comparison.
    return quorvane::test::RocketAndFerry("Test");
}

TEST(GameOutput, ReadsTheAddOnStateAndEveryEngineOfRecordedRuns) {
    struct Case {
        const char* log;
        AddOnState addOn;
        const char* addOnName;
        int offered;          // vehicles the climate has, per data/original-vehicles.tsv
        const char* train1;   // nullptr: not offered
        const char* message;  // part of the game's own words, "" for none
    };
    // The name of train 1 tells whether the add-on took effect: "Rocket" when active, the game's
    // own "MJS 250 (Diesel)" when the file was not loaded. In the temperate run that train is not
    // offered at all, so there the add-on state has to come from the rest of the log.
    const std::vector<Case> cases = {
        {"arctic_active.log", AddOnState::Active, "Test", 123, "Rocket", ""},
        // The climate skip comes before the action 08: the game disables the add-on.
        {"temperate_disabled.log", AddOnState::Disabled, "Test", 129, nullptr, ""},
        {"version_refused.log", AddOnState::NotLoaded, "", 123, "MJS 250 (Diesel)",
         "uses GRF version 9, which is incompatible with this version of OpenTTD."},
        {"not_a_grf.log", AddOnState::NotLoaded, "", 123, "MJS 250 (Diesel)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        const GameRun run = ParseGameOutput(Recorded(c.log));
        EXPECT_TRUE(run.scriptStarted);
        EXPECT_TRUE(run.scriptFinished);
        // An empty string means the run itself went well. A refused or disabled add-on is no
        // problem of the run; it is told through addOn.
        EXPECT_EQ(GameRunProblem(run, 0), "");
        EXPECT_EQ(run.addOn, c.addOn);
        EXPECT_EQ(run.addOnName, c.addOnName);
        // All 256 original engines are listed, whatever the climate offers; the offered flag and
        // not a missing entry tells them apart.
        ASSERT_EQ(run.vehicles.size(), 256u);
        EXPECT_EQ(Offered(run), c.offered);
        const GameVehicle* train1 = Find(run, VehicleClass::Trains, 1);
        ASSERT_NE(train1, nullptr);
        EXPECT_EQ(train1->offered, c.train1 != nullptr);
        EXPECT_EQ(train1->name, c.train1 ? c.train1 : "");
        if (*c.message == '\0') {
            EXPECT_EQ(run.gameMessage, "");
        } else {
            // Said while scanning and again while loading; reported once.
            EXPECT_EQ(run.gameMessage.find(c.message), run.gameMessage.rfind(c.message));
            // If the words were missing, both searches above would return npos and agree, so this
            // line is what proves that the message is there.
            EXPECT_NE(run.gameMessage.find(c.message), std::string::npos) << run.gameMessage;
        }
    }
}

// Engines are numbered through the classes one after another, and the index is the distance from
// the first of its class: 214 is ship 214 - 204 = 10, and 255 is plane 255 - 215 = 40. A wrong
// start of one class would shift all the names in it.
TEST(GameOutput, EngineNumbersMapToClassAndIndex) {
    const GameRun run = ParseGameOutput(Recorded("arctic_active.log"));
    // Engine 116 is road vehicle 0, 204 ship 0, 215 plane 0, 255 plane 40.
    EXPECT_EQ(Find(run, VehicleClass::RoadVehicles, 0)->name, "MPS Regal Bus");
    EXPECT_FALSE(Find(run, VehicleClass::Ships, 10)->offered);
    EXPECT_EQ(Find(run, VehicleClass::Ships, 0)->name, "MPS Oil Tanker");
    EXPECT_EQ(Find(run, VehicleClass::Planes, 0)->name, "Sampson U52");
    // Checks the last engine, 255. If the range of the planes were one too short, this entry would
    // be missing and Find would return null.
    ASSERT_NE(Find(run, VehicleClass::Planes, 40), nullptr);
}

TEST(GameOutput, NamesComeAsTheGameShowsThem) {
    // Train 1 typed as bytes 5A FC 72 69 63 68 20 7B 78 7D 20 80: the game drops its control
    // codes. Train 7 in the Unicode form with "{|}~", which then print as themselves.
    const GameRun run = ParseGameOutput(Recorded("unicode_names.log"));
    EXPECT_EQ(run.addOn, AddOnState::Active);
    // The space in front of the dropped last byte stays in the expected name, so the parser must
    // not trim what the script printed.
    EXPECT_EQ(Find(run, VehicleClass::Trains, 1)->name, "Z\xC3\xBCrich x ");
    EXPECT_EQ(Find(run, VehicleClass::Trains, 7)->name,
              "\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0 {|}~");
    EXPECT_FALSE(Find(run, VehicleClass::Trains, 8)->offered);
}

TEST(GameOutput, OnlyOurScriptLinesAndOurFileCount) {
    // Lines end in CR LF here, and the CR must not become part of a name. The script's lines have
    // the form "engine", number, class, name, or "absent" and a number; both count only when the
    // line comes from the script itself.
    const std::string log =
        // A GRF line that quotes a name looking like our script's words.
        "dbg: [grf] [quorvane-check.grf:3] FeatureNewName: 0x0000 <- x quorvane-check end\r\n"
        "dbg: [script] [18] [I] quorvane-check begin\r\n"
        "dbg: [script] [18] [I] quorvane-check add-on A quorvane-check add-on B\r\n"
        // Another file's activation does not make ours active.
        "dbg: [grf] [other.grf:1] DecodeSpecialSprite: Handling action 0x08 in stage 5\r\n"
        "dbg: [script] [18] [I] quorvane-check engine 0 0 Name quorvane-check engine 1 0 X\r\n"
        // A road vehicle in a train's slot, and an engine beyond the original 256.
        "dbg: [script] [18] [I] quorvane-check engine 1 1 Bus\r\n"
        "dbg: [script] [18] [I] quorvane-check engine 256 0 New\r\n"
        "dbg: [script] [18] [I] quorvane-check absent 2\r\n";
    const GameRun run = ParseGameOutput(log);
    EXPECT_TRUE(run.scriptStarted);
    // The word "end" appears only inside the quoted name on the GRF line, so the script has not
    // finished.
    EXPECT_FALSE(run.scriptFinished);
    // The script named the add-on, but the one line that shows action 08 being handled belongs to
    // other.grf. An add-on that is known but not activated counts as disabled.
    EXPECT_EQ(run.addOn, AddOnState::Disabled);
    // The text is cut at the first mark of the script, not at the last, so a name that contains
    // the same words stays whole.
    EXPECT_EQ(run.addOnName, "A quorvane-check add-on B");
    // Engine 0 and the absent engine 2 remain. Engine 1 is dropped because class 1 does not go
    // with a number in the train range, and 256 because the original engines end at 255.
    ASSERT_EQ(run.vehicles.size(), 2u);
    EXPECT_EQ(run.vehicles[0].name, "Name quorvane-check engine 1 0 X");
    EXPECT_EQ(run.vehicles[1].index, 2);
    EXPECT_FALSE(run.vehicles[1].offered);
    EXPECT_EQ(GameRunProblem(run, 0),
              "The game ended before the check script had listed every vehicle.");
}

TEST(GameOutput, ProblemsOfTheRunAsAWhole) {
    // A nonzero exit code comes first in the message, followed by the game's own error if the log
    // has one. Without one, as for the empty log, the code stands alone. With exit code 0 and no
    // sign of the script, the message points to the game version instead.
    const GameRun noGraphics = ParseGameOutput(Recorded("no_graphics.log"));
    EXPECT_EQ(GameRunProblem(noGraphics, 1),
              "The game stopped with exit code 1: Failed to find a graphics set. Please acquire a "
              "graphics set for OpenTTD. See section 1.4 of README.md. Install a base graphics "
              "set such as openttd-opengfx.");
    EXPECT_EQ(GameRunProblem(ParseGameOutput(""), 3), "The game stopped with exit code 3.");
    EXPECT_EQ(GameRunProblem(ParseGameOutput("dbg: [grf] Scanning for NewGRFs\n"), 0),
              "The game did not run the check script; it needs OpenTTD 13 or later.");
}

TEST(NeedsGameFont, LettersBeyondLatin1) {
    // Takes UTF-8 as shown text, not the stored form. U+00FC and U+00FF are still within Latin-1,
    // so they need no extra font; the limit lies between U+00FF and U+0100.
    EXPECT_FALSE(NeedsGameFont("Z\xC3\xBCrich \xC3\xBF"));
    EXPECT_TRUE(NeedsGameFont("\xD0\xA0"));
    EXPECT_TRUE(NeedsGameFont("ab\xE6\x97\xA5"));
    EXPECT_FALSE(NeedsGameFont("\xE6\x97"));  // cut short: not a letter at all
    // Ill-formed sequences are no letters, whatever value they would decode to.
    EXPECT_FALSE(NeedsGameFont("\xE0\x84\x80"));      // overlong U+0100
    // A decoder that skipped the check for well-formedness would get 0xD800 here and 0x140000 on
    // the next line, both above U+00FF, and would wrongly answer true.
    EXPECT_FALSE(NeedsGameFont("\xED\xA0\x80"));      // a surrogate
    EXPECT_FALSE(NeedsGameFont("\xF5\x80\x80\x80"));  // beyond U+10FFFF
    // A Latin-1 letter in front must not end the search.
    EXPECT_TRUE(NeedsGameFont("\xC3\xBF\xC4\x80"));   // U+00FF, then U+0100
}

TEST(CompareWithGame, ArcticShowsTheNamesAsTyped) {
    const nfo::NameSet names = RocketAndFerry();
    const ClimateCheck check =
        CompareWithGame(&names, ParseGameOutput(Recorded("arctic_active.log")), Climate::Arctic);
    // With a name set, the result has one line per typed name. The lines are indexed below, so a
    // wrong count stops the test.
    ASSERT_EQ(check.lines.size(), 2u);
    EXPECT_EQ(check.lines[0].typed, "Rocket");
    EXPECT_EQ(check.lines[0].shown, "Rocket");
    EXPECT_EQ(LineStatus(check.lines[0], check.climate), "shows as typed");
    EXPECT_EQ(check.lines[1].cls, VehicleClass::Ships);
    // A name for a vehicle the climate does not have is reported but does not make the check fail,
    // as passed() shows two lines on. It is also left out of "1 of 1", which counts offered
    // vehicles only.
    EXPECT_FALSE(check.lines[1].offered);
    EXPECT_EQ(LineStatus(check.lines[1], check.climate), "not offered in Arctic");
    EXPECT_TRUE(check.passed());
    EXPECT_EQ(CheckSummary(check),
              "Arctic: the add-on \"Test\" is active; 1 of 1 typed names show as typed; 1 name "
              "is for a vehicle not offered in Arctic.");
}

TEST(CompareWithGame, TemperateHasTheAddOnDisabled) {
    const nfo::NameSet names = RocketAndFerry();
    const ClimateCheck check = CompareWithGame(
        &names, ParseGameOutput(Recorded("temperate_disabled.log")), Climate::Temperate);
    EXPECT_EQ(check.addOn, AddOnState::Disabled);
    // With no typed name offered there is no mismatch either, yet the check must fail: passed()
    // also asks for an active add-on, so "0 of 0" is not taken for success.
    EXPECT_EQ(check.typedOffered, 0);
    EXPECT_FALSE(check.passed());
    EXPECT_EQ(CheckSummary(check),
              "Temperate: the add-on \"Test\" is disabled in this climate; 0 of 0 typed names show "
              "as typed; 2 names are for vehicles not offered in Temperate.");
}

// Disabled as made: only where the add-on is made for another climate and the game disabled it.
TEST(CompareWithGame, AClimateTheAddOnIsNotMadeForIsDisabledAsMade) {
    const nfo::NameSet names = RocketAndFerry();
    const ClimateCheck temperate = CompareWithGame(
        &names, ParseGameOutput(Recorded("temperate_disabled.log")), Climate::Temperate);
    const ClimateCheck arctic =
        CompareWithGame(&names, ParseGameOutput(Recorded("arctic_active.log")), Climate::Arctic);
    const ClimateCheck refused =
        CompareWithGame(nullptr, ParseGameOutput(Recorded("version_refused.log")), Climate::Arctic);
    struct Case {
        // Points to one of the three results above, which live until the end of the test.
        const ClimateCheck* check;
        std::optional<Climate> madeFor;
        bool asMade;
    };
    // Three things must hold together: the game disabled the add-on, a climate it is made for is
    // given, and that climate is not the one checked. Temperate made for Temperate fails the third
    // and nullopt the second. The active Arctic run and the refused file fail the first, since not
    // being loaded is not the same as being disabled.
    const Case cases[] = {
        {&temperate, Climate::Arctic, true},     {&temperate, Climate::Toyland, true},
        {&temperate, Climate::Temperate, false}, {&temperate, std::nullopt, false},
        {&arctic, Climate::Temperate, false},    {&refused, Climate::Temperate, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisabledAsMade(*c.check, c.madeFor), c.asMade)
            << nfo::ClimateText(c.check->climate) << " for "
            << (c.madeFor ? nfo::ClimateText(*c.madeFor) : "none");
    }
    // The wording takes the climate from the argument, so it should be asked for only where
    // DisabledAsMade said true.
    EXPECT_EQ(DisabledAsMadeSummary(temperate, Climate::Arctic),
              "Temperate: the add-on \"Test\" is disabled in this climate, as made: it is for "
              "Arctic only.");
}

TEST(CompareWithGame, MismatchesComeFirst) {
    nfo::NameSet names;
    // Names are given as stored bytes, so this one is 8-bit and the next two carry the marker C3
    // 9E. In 8 bits the game drops the braces and the byte 80 and shows "Zürich x ", which differs
    // from the typed text.
    names.setName(VehicleClass::Trains, 1, "Z\xFCrich {x} \x80");
    names.setName(VehicleClass::Trains, 7,
                  "\xC3\x9E\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0 {|}~");
    names.setName(VehicleClass::Trains, 8, "\xC3\x9E\xE6\x97\xA5\xE6\x9C\xAC");
    names.setName(VehicleClass::Ships, 10, "Ferry");
    const ClimateCheck check =
        CompareWithGame(&names, ParseGameOutput(Recorded("unicode_names.log")), Climate::Arctic);
    ASSERT_EQ(check.lines.size(), 4u);
    EXPECT_EQ(check.lines[0].index, 1);
    EXPECT_TRUE(check.lines[0].mismatch());
    EXPECT_EQ(LineStatus(check.lines[0], check.climate), "shows something else");
    EXPECT_EQ(check.lines[1].index, 7);
    // The Unicode form shows "{|}~" unchanged, so the name matches, but its Cyrillic letters are
    // beyond Latin-1. The hint about the font is added to the good status and does not turn it
    // into a mismatch.
    EXPECT_EQ(LineStatus(check.lines[1], check.climate),
              "shows as typed; needs a font set in the game");
    EXPECT_EQ(check.lines[2].index, 8);
    EXPECT_EQ(check.lines[3].cls, VehicleClass::Ships);
    // Trains 1 and 7 are offered, train 8 and ship 10 are not. Of the two, train 7 alone shows as
    // typed, and that one mismatch is enough to fail the check.
    EXPECT_EQ(check.typedOffered, 2);
    EXPECT_EQ(check.asTyped, 1);
    EXPECT_FALSE(check.passed());
}

TEST(CompareWithGame, AGrfListsEveryVehicleWithTheGamesName) {
    // Passing nullptr means there are no typed names to compare with, as for a GRF whose names are
    // not known. The result then has a line for all 256 vehicles, and it passes when the add-on is
    // active.
    const ClimateCheck active =
        CompareWithGame(nullptr, ParseGameOutput(Recorded("arctic_active.log")), Climate::Arctic);
    ASSERT_EQ(active.lines.size(), 256u);
    EXPECT_EQ(active.lines[1].shown, "Rocket");
    EXPECT_EQ(LineStatus(active.lines[1], active.climate), "offered");
    EXPECT_TRUE(active.passed());
    EXPECT_EQ(CheckSummary(active),
              "Arctic: the add-on \"Test\" is active; the game offers 123 vehicles.");

    const ClimateCheck refused =
        CompareWithGame(nullptr, ParseGameOutput(Recorded("version_refused.log")), Climate::Arctic);
    EXPECT_FALSE(refused.passed());
    // The game's own words are added after the counts because they tell why the file was refused.
    EXPECT_EQ(CheckSummary(refused),
              "Arctic: the game did not load the add-on; the game offers 123 vehicles. The game "
              "says: NewGRF \"Test\" (GRFID 51563030) uses GRF version 9, which is "
              "incompatible with this version of OpenTTD.");
}

TEST(CompareWithGame, AFileTheGameDoesNotReadIsSaidSoWithoutWords) {
    const ClimateCheck check =
        CompareWithGame(nullptr, ParseGameOutput(Recorded("not_a_grf.log")), Climate::Arctic);
    EXPECT_FALSE(check.passed());
    // The log has no message about this file, so the sentence that begins "The game says" is left
    // out instead of ending in nothing.
    EXPECT_EQ(CheckSummary(check),
              "Arctic: the game did not load the add-on; the game offers 123 vehicles.");
}

TEST(CheckTable, AHeaderThenOneLinePerVehicleAndClimate) {
    nfo::NameSet names = RocketAndFerry();
    // A tab inside a name would open a new column, so the table writes a space in its place. The
    // comparison still uses the real name, and the row says that the game shows something else.
    names.setName(VehicleClass::Trains, 1, "Rock\tet");
    const std::vector<ClimateCheck> checks = {
        CompareWithGame(&names, ParseGameOutput(Recorded("arctic_active.log")), Climate::Arctic),
        CompareWithGame(&names, ParseGameOutput(Recorded("temperate_disabled.log")),
                        Climate::Temperate)};
    // Rows follow the order of the checks, then the order of lines within each. A vehicle that is
    // not offered keeps its row with an empty shown column, so all rows have eight columns.
    EXPECT_EQ(CheckTable(checks),
              "climate\tadd-on\tclass\tid\ttyped\tshown\toffered\tstatus\n"
              "Arctic\tactive\tTrains\t1\tRock et\tRocket\tyes\tshows something else\n"
              "Arctic\tactive\tShips\t10\tFerry\t\tno\tnot offered in Arctic\n"
              "Temperate\tdisabled\tTrains\t1\tRock et\t\tno\tnot offered in Temperate\n"
              "Temperate\tdisabled\tShips\t10\tFerry\t\tno\tnot offered in Temperate\n");
}

TEST(Climates, WordsOfTheCommandLineAndNames) {
    EXPECT_EQ(ClimateFromWord("ARCTIC"), Climate::Arctic);
    EXPECT_EQ(ClimateFromWord("Tropical"), Climate::Tropical);
    EXPECT_EQ(ClimateFromWord("temperate"), Climate::Temperate);
    EXPECT_EQ(ClimateFromWord("toyland"), Climate::Toyland);
    // Upper and lower case do not matter, but the word must be complete. "tropic" is what the
    // game's config calls this climate and is not accepted on the command line; an empty word
    // gives nullopt too.
    EXPECT_EQ(ClimateFromWord("tropic"), std::nullopt);
    EXPECT_EQ(ClimateFromWord(""), std::nullopt);
    // The game's own word for the third climate.
    EXPECT_NE(GameConfigText(Climate::Tropical).find("landscape = tropic\n"), std::string::npos);
}

// The files the game gets are grfbuild/gamecheck/'s without their comment lines for readers.
TEST(GameCheckFiles, TheGameGetsTheConfigFilledInAndTheScriptWithoutTheHeader) {
    // Compared in full, since a comment line left in or a placeholder not filled in would
    // otherwise go unnoticed. The climate passed in appears in the landscape line alone.
    EXPECT_EQ(GameConfigText(Climate::Toyland),
              "[misc]\nlanguage = english.lng\n\n"
              "[game_creation]\nlandscape = toyland\nmap_x = 6\nmap_y = 6\n\n"
              "[difficulty]\nmax_no_competitors = 0\n\n"
              "[network]\nserver_game_type = local\nuse_relay_service = never\n"
              "no_http_content_downloads = true\n\n"
              "[gui]\nautosave = off\n\n"
              "[newgrf]\nquorvane-check.grf = \n\n"
              "[game_scripts]\nQuorvaneCheck = \n");
    const std::string info = GameScriptInfoText();
    // The text must begin with the class itself, which fails if any header line for readers is
    // left in front. The check of the end fails if the text is cut short.
    EXPECT_TRUE(info.starts_with("class QuorvaneCheck extends GSInfo {\n")) << info;
    EXPECT_TRUE(info.ends_with("}\nRegisterGS(QuorvaneCheck());\n")) << info;
    const std::string main = GameScriptMainText();
    EXPECT_TRUE(main.starts_with("class QuorvaneCheck extends GSController {\n")) << main;
    EXPECT_TRUE(main.ends_with("        while (true) this.Sleep(1000);\n    }\n}\n")) << main;
}

// Goes the way of a real build, from names through NFO lines to encoded bytes, so that GrfClimate
// is tested on what the encoder really writes. Each line gets its own line end, the last one
// included.
std::string EncodedGrf(const nfo::NameSet& names) {
    std::string text;
    for (const std::string& line : nfo::BuildNfoLines(names)) {
        text += line + "\n";
    }
    return EncodeNfo(text).bytes;
}

TEST(GrfClimate, TheClimateOfOurGrfsAndNoneOfOthers) {
    for (Climate climate : nfo::kAllClimates) {
        // Builds a fresh set in each round, so no climate is left over from the round before.
        nfo::NameSet names = RocketAndFerry();
        names.setClimate(climate);
        EXPECT_EQ(GrfClimate(EncodedGrf(names)), climate) << nfo::ClimateText(climate);
    }
    const std::string grf = EncodedGrf(RocketAndFerry());
    // Sprite 1 starts at byte 7: size 06 00, type FF, then 07 83 01 03 <climate> 00.
    ASSERT_EQ(grf.substr(10, 6), std::string("\x07\x83\x01\x03\x01\x00", 6));
    // Changes one byte in a copy, so each check below differs from the good file in a single place
    // and the next starts from the good file again. Offset 13 is the condition, 14 the climate and
    // 15 the number of sprites to skip.
    auto changed = [&grf](std::size_t at, char byte) {
        std::string copy = grf;
        copy[at] = byte;
        return copy;
    };
    EXPECT_EQ(GrfClimate(changed(14, '\x04')), std::nullopt);  // no such climate
    EXPECT_EQ(GrfClimate(changed(13, '\x02')), std::nullopt);  // another condition
    EXPECT_EQ(GrfClimate(changed(15, '\x01')), std::nullopt);  // skips one sprite only
    // Cuts the file just before byte 15, so the climate is there but the last byte of the sprite
    // is not. The sprite must be complete before its climate counts, and nothing may be read past
    // the end.
    EXPECT_EQ(GrfClimate(grf.substr(0, 15)), std::nullopt);
    EXPECT_EQ(GrfClimate(""), std::nullopt);
    EXPECT_EQ(GrfClimate("hello world, not a grf"), std::nullopt);
}

TEST(SandboxKind, FlatpakAndSnapLaunchersAreRecognised) {
    quorvane::test::TempDir dir;
    const fs::path root = dir.path();
    fs::create_directories(root / "flatpak/exports/bin");
    // The script itself does nothing and names no sandbox, so this launcher has to be recognised
    // by where it lies and what it is called. The wrapper after it is the opposite case: an
    // ordinary place, and the content gives it away.
    grftest::WriteScript(root / "flatpak/exports/bin/org.openttd.OpenTTD", "#!/bin/sh\nexit 0\n");
    grftest::WriteScript(root / "wrapper",
                         "#!/bin/sh\nexec flatpak run org.openttd.OpenTTD \"$@\"\n");
    grftest::WriteScript(root / "snap-wrapper", "#!/bin/sh\nexec /snap/bin/openttd \"$@\"\n");
    grftest::WriteScript(root / "snap",
                         "\x7F"
                         "ELF");
    // A link called openttd that leads to a program called snap. The program has no text to
    // search, so the answer must come from following the link.
    fs::create_symlink(root / "snap", root / "openttd");
    grftest::WriteScript(root / "plain", "#!/bin/sh\nexec /usr/games/openttd \"$@\"\n");

    EXPECT_EQ(SandboxKind((root / "flatpak/exports/bin/org.openttd.OpenTTD").string()), "Flatpak");
    EXPECT_EQ(SandboxKind((root / "wrapper").string()), "Flatpak");
    EXPECT_EQ(SandboxKind((root / "snap-wrapper").string()), "Snap");
    EXPECT_EQ(SandboxKind((root / "openttd").string()), "Snap");
    // A wrapper script alone is no sign of a sandbox; what it starts decides. An empty string
    // means that none was found.
    EXPECT_EQ(SandboxKind((root / "plain").string()), "");
    // This path lies outside the temporary folder, so the test does not control whether a file is
    // there.
    EXPECT_EQ(SandboxKind("/usr/games/openttd"), "");
}

}  // namespace
}  // namespace grfbuild
