// What the game showed for each vehicle in one run, read from its log, and how that compares
// with the names typed. Standard C++ only; the game itself is started by game_run.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nfo/name_set.h"

namespace grfbuild {

// The climate a command-line word names, in any case: temperate, arctic, tropical, toyland.
std::optional<nfo::Climate> ClimateFromWord(std::string_view word);

// The add-on file's name in the game's folder, as its log names it.
inline constexpr std::string_view kCheckGrfFileName = "quorvane-check.grf";

// The settings file the game starts from (gamecheck/openttd.cfg.in): one climate, a tiny map,
// only our add-on and our script, nothing that goes on the network or saves.
// The interface's language is the language's file (english.lng for kAllLanguages and for an ID
// the game has no language for).
std::string GameConfigText(nfo::Climate climate, nfo::LanguageId language = nfo::kAllLanguages);
// The game script (gamecheck/*.nut, written to the game's folder game/quorvane-check/) that
// logs every engine.
std::string GameScriptInfoText();
std::string GameScriptMainText();

enum class AddOnState {
    Active,
    Disabled,   // loaded, then switched off by the game (an action 07 skip before its action 08)
    NotLoaded,  // the game refused the file
};

struct GameVehicle {
    nfo::VehicleClass cls;
    int index;
    bool offered;      // a valid engine in this climate
    std::string name;  // UTF-8, as the purchase list shows it; empty when not offered
};

struct GameRun {
    bool scriptStarted = false;
    bool scriptFinished = false;
    AddOnState addOn = AddOnState::NotLoaded;
    std::string addOnName;    // as the game calls it; empty when not loaded
    std::string gameMessage;  // the game's own words about our file or its failure, if any
    std::vector<GameVehicle> vehicles;  // engine order: trains, road vehicles, ships, planes
};

// Pure: reads the game's standard error of one run with "-d script=4,grf=8".
GameRun ParseGameOutput(std::string_view output);

// A problem with the run as a whole, "" when its result can be used: the game's own error
// line, or a note that the script never ran or did not finish.
std::string GameRunProblem(const GameRun& run, int exitCode);

// True when the text has letters beyond Latin-1, which the game draws only with a font set
// in its settings (its sprite font has none of them).
bool NeedsGameFont(std::string_view utf8);

struct CheckLine {
    nfo::VehicleClass cls;
    int index;
    std::string typed;  // UTF-8; empty when no name was typed (always for a GRF)
    bool offered;
    std::string shown;  // UTF-8, what the game shows; empty when not offered

    bool hasTyped() const { return !typed.empty(); }
    bool showsAsTyped() const { return hasTyped() && offered && shown == typed; }
    // Typed, offered, and the game shows something else: these come first.
    bool mismatch() const { return hasTyped() && offered && shown != typed; }
};

struct ClimateCheck {
    nfo::Climate climate;
    AddOnState addOn;
    std::string addOnName;
    bool fromGrf;  // no typed names to compare
    // A line per vehicle with a typed name (every vehicle for a GRF): mismatches first, then
    // in class and index order.
    std::vector<CheckLine> lines;
    int typedOffered = 0;  // typed names of vehicles offered in this climate
    int asTyped = 0;       // of these, shown as typed
    int typedNotOffered = 0;
    std::string gameMessage;  // the game's own words about the add-on, if any
    // The interface's language; kAllLanguages: English (UK), comparing what its players see.
    nfo::LanguageId language = nfo::kAllLanguages;

    // Active, and every typed name of an offered vehicle (at least one) shows as typed; for
    // a GRF, active.
    bool passed() const;
};

// names is null for a GRF, whose names are not known. The typed name of a vehicle is the one a
// player of the language sees by the game's rule (for kAllLanguages, a player of English (UK)),
// where the add-on has one for them.
ClimateCheck CompareWithGame(const nfo::NameSet* names, const GameRun& run, nfo::Climate climate,
                             nfo::LanguageId language = nfo::kAllLanguages);

// The language a check ran in, as its summary and table name it: "Russian", "Language 0x5B".
std::string CheckLanguageName(nfo::LanguageId language);

// "shows as typed", "shows something else", "not offered in Arctic", "offered"
std::string LineStatus(const CheckLine& line, nfo::Climate climate);
// One sentence: the add-on's state in the climate and how many names show as typed; then
// what the game said about the add-on, if it said anything. A check in a language names it
// after the climate: "Temperate, in Russian: ...".
std::string CheckSummary(const ClimateCheck& check);

// Whether the add-on is switched off in this climate only because it is made for another one,
// madeFor (the climate condition that heads the file): its names do not show there by design.
bool DisabledAsMade(const ClimateCheck& check, std::optional<nfo::Climate> madeFor);
// That climate's sentence, in place of CheckSummary's: "Temperate: the add-on "Test" is
// disabled in this climate, as made: it is for Arctic only."
std::string DisabledAsMadeSummary(const ClimateCheck& check, nfo::Climate madeFor);

// The command line's table: a header line, then one tab-separated line per vehicle and climate.
// Tabs and line breaks inside a name are written as spaces. Where a check ran in a language,
// a first column names each line's language ("all" for the names for all languages).
std::string CheckTable(const std::vector<ClimateCheck>& checks);

// The climate a GRF of ours applies in: the one its first sprite after sprite 0 skips to the end
// unless the game runs in, as "07 83 01 03 <climate> 00". nullopt for any other GRF.
std::optional<nfo::Climate> GrfClimate(std::string_view grf);

// Why this program file is a sandboxed game (Flatpak, Snap) that cannot be given a folder of
// its own, "" when it is not. looksInside reads the file's first bytes (a launcher script).
std::string SandboxKind(const std::string& programPath);

}  // namespace grfbuild
