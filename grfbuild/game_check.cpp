// The game's files for a check run, the reading of its log, and the comparison with the names
// typed.
#include "grfbuild/game_check.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/game_languages.h"
#include "game/game_text.h"
#include "game/utf8.h"
#include "gamecheck_files.h"
#include "grfbuild/grf_container.h"
#include "grfbuild/interface_game_words.h"
#include "nfo/error.h"
#include "storage/paths.h"

namespace grfbuild {

namespace {

// Written by our game script through GSLog; the game puts its own prefix before it.
constexpr std::string_view kScriptMarker = " quorvane-check ";
// The game's loading stages count up to 5, the activation, which a disabled add-on never
// reaches: its sprites are read there only when it is active.
constexpr std::string_view kActivationStage = " in stage 5";

// gamecheck/openttd.cfg.in names each value it leaves open once.
void ReplaceOnce(std::string& text, std::string_view placeholder, std::string_view value) {
    // The placeholder must be in the text: otherwise find gives npos and replace throws
    // std::out_of_range. Only its first occurrence is filled in.
    text.replace(text.find(placeholder), placeholder.size(), value);
}

// The number at the start of text, moving text past it and one following space.
std::optional<int> TakeNumber(std::string_view& text) {
    int value = 0;
    std::size_t i = 0;
    // At most six digits are taken, which keeps the value well within an int; a seventh would stay
    // in the text. "12 0 Name" gives 12 and leaves "0 Name" for the next call.
    while (i < text.size() && i < 6 && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (i == 0) {
        return std::nullopt;
    }
    text.remove_prefix(i);
    if (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return value;
}

// Engine n of the original 256: trains first, then road vehicles, ships and planes.
bool EngineSlot(int engine, nfo::VehicleClass& cls, int& index) {
    // Walks the classes in the order of kAllClasses, with first as the number of the class's first
    // engine. If the first class had 116 entries, engine 116 would be index 0 of the second. When
    // nothing matches, cls and index stay as they were.
    int first = 0;
    for (nfo::VehicleClass c : nfo::kAllClasses) {
        const int size = nfo::NameSet::tableSize(c);
        if (engine >= first && engine < first + size) {
            cls = c;
            index = engine - first;
            return true;
        }
        first += size;
    }
    return false;
}

// Adds what one line of the script says to the run: its begin and end, the add-on's name, or one
// vehicle as "engine NUMBER TYPE NAME" or "absent NUMBER". Any other payload, or a vehicle line
// whose numbers do not fit, changes nothing.
void ReadScriptLine(std::string_view payload, GameRun& run) {
    if (payload == "begin") {
        run.scriptStarted = true;
    } else if (payload == "end") {
        run.scriptFinished = true;
    } else if (payload.starts_with("add-on ")) {
        payload.remove_prefix(7);
        run.addOnName = std::string(payload);
        // This line shows only that the add-on is known to the game, so the state goes no further
        // than Disabled here. ParseGameOutput raises it to Active once the whole log is read.
        if (run.addOn == AddOnState::NotLoaded) {
            run.addOn = AddOnState::Disabled;
        }
    } else if (payload.starts_with("engine ") || payload.starts_with("absent ")) {
        // Both words with their space are seven characters long, so one remove_prefix serves both
        // and the first letter tells them apart.
        const bool offered = payload[0] == 'e';
        payload.remove_prefix(7);
        const std::optional<int> engine = TakeNumber(payload);
        nfo::VehicleClass cls;
        int index = 0;
        if (!engine || !EngineSlot(*engine, cls, index)) {
            return;
        }
        GameVehicle vehicle{cls, index, offered, ""};
        if (offered) {
            // The type must equal the numeric value of the vehicle's class, so the script's
            // numbering and the enum have to agree. A dropped line leaves no entry in the run, and
            // CompareWithGame then counts the vehicle as not offered.
            const std::optional<int> type = TakeNumber(payload);
            // An engine of another kind in an original slot is not one we can compare.
            if (!type || *type != static_cast<int>(cls)) {
                return;
            }
            // Everything after the second number is the name, so spaces and digits within it are
            // kept.
            vehicle.name = std::string(payload);
        }
        run.vehicles.push_back(std::move(vehicle));
    }
}

void AppendMessage(std::string& to, std::string_view text) {
    if (!to.empty()) {
        to += ' ';
    }
    to += text;
}

std::string OneLine(std::string text) {
    // Tabs separate the columns of CheckTable and line breaks its rows, so one inside a name would
    // shift the table. Each becomes one space, so a CR LF pair leaves two.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

// The climate's name in the interface's language, for a sentence in it.
std::string ClimateWord(nfo::Climate climate) {
    return GameClimateWord(climate);
}

// A text of the context "grfbuild" in the interface's language, its %1... filled in.
std::string Say(const char* text, const std::vector<std::string>& args = {}) {
    // Qt looks the text up by context and source text, so callers mark the literal with
    // QT_TRANSLATE_NOOP under the same context "grfbuild". Without a translation Qt returns the
    // source text itself.
    return nfo::FillArguments(QCoreApplication::translate("grfbuild", text).toStdString(), args);
}

}  // namespace

std::optional<nfo::Climate> ClimateFromWord(std::string_view word) {
    // The characters go through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    const auto lower = [](std::string_view text) {
        std::string out(text);
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    for (const nfo::Climate climate : nfo::kAllClimates) {
        // The whole word has to match, in any case: "ARCTIC" finds the climate whose text is
        // "Arctic", while "arct" finds none.
        if (lower(word) == lower(nfo::ClimateText(climate))) {
            return climate;
        }
    }
    return std::nullopt;
}

std::string GameConfigText(nfo::Climate climate, nfo::LanguageId language) {
    const char* landscape = nfo::NamesOf(climate).landscape;
    std::string text(kGameCheckConfig);
    // A climate without a landscape name of its own is run as temperate, so that the setting is
    // never left empty.
    ReplaceOnce(text, "@LANDSCAPE@", *landscape != '\0' ? landscape : "temperate");
    const game::GameLanguage* known = game::FindGameLanguage(language);
    // A language that the game's table does not know falls back to english.lng.
    ReplaceOnce(text, "@LANGUAGE@", std::string(known ? known->file : "english") + ".lng");
    // ParseGameOutput looks for this same file name in the log; with another name here it would
    // recognise neither the activation nor the messages about the file.
    ReplaceOnce(text, "@GRF_FILE@", kCheckGrfFileName);
    return text;
}

std::string GameScriptInfoText() {
    return std::string(kGameCheckInfoNut);
}

std::string GameScriptMainText() {
    return std::string(kGameCheckMainNut);
}

// Reads the log in one pass, line by line. Script lines go to ReadScriptLine, lines about our file
// yield the activation or a message, and "Error: " lines yield messages; the add-on's final state
// is settled after the last line.
GameRun ParseGameOutput(std::string_view output) {
    GameRun run;
    bool activated = false;
    const std::string ourSprite = "[" + std::string(kCheckGrfFileName) + ":";
    const std::string aboutOurFile = "dbg: [grf] " + std::string(kCheckGrfFileName) + ": ";
    while (!output.empty()) {
        const std::size_t end = output.find('\n');
        std::string_view line = output.substr(0, end);
        // The last line may lack a line break. Then end is npos, and end + 1 would wrap to 0,
        // remove nothing and keep the loop going forever, so the whole rest is removed instead.
        output.remove_prefix(end == std::string_view::npos ? output.size() : end + 1);
        // With CR LF line ends the CR would stay on the line, spoil the ends_with test below and
        // become part of vehicle names.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.starts_with("dbg: [script")) {
            const std::size_t marker = line.find(kScriptMarker);
            if (marker != std::string_view::npos) {
                ReadScriptLine(line.substr(marker + kScriptMarker.size()), run);
            }
        } else if (line.starts_with("dbg: [grf]")) {
            // All three signs are needed: our file's name, the decoding of a sprite, and the
            // activation stage. Such a line is a trace of the loading and is not added to the
            // game's message.
            if (line.find(ourSprite) != std::string_view::npos &&
                line.find("DecodeSpecialSprite:") != std::string_view::npos &&
                line.ends_with(kActivationStage)) {
                activated = true;
            } else if (line.starts_with(aboutOurFile)) {
                // Said once while scanning and once while loading: keep one.
                const std::string_view said = line.substr(aboutOurFile.size());
                // The test looks for the text anywhere in the message so far, so a remark
                // contained in an earlier, longer one is dropped too.
                if (run.gameMessage.find(said) == std::string::npos) {
                    AppendMessage(run.gameMessage, said);
                }
            }
        } else if (line.starts_with("Error: ")) {
            AppendMessage(run.gameMessage, line.substr(7));
        }
    }
    // Active takes both signs: the script has named the add-on and its sprites were read in the
    // activation stage. Doing this after the loop makes it independent of which came first in the
    // log.
    if (run.addOn == AddOnState::Disabled && activated) {
        run.addOn = AddOnState::Active;
    }
    return run;
}

// The first cause found is the one told: a failing exit code comes before the script's missing
// begin or end, since it can explain both. An empty result means that the run can be used for a
// comparison.
std::string GameRunProblem(const GameRun& run, int exitCode) {
    if (exitCode != 0) {
        const std::string code = std::to_string(exitCode);
        std::string text =
            run.gameMessage.empty()
                ? Say(QT_TRANSLATE_NOOP("grfbuild", "The game stopped with exit code %1."), {code})
                : Say(QT_TRANSLATE_NOOP("grfbuild", "The game stopped with exit code %1: %2"),
                      {code, run.gameMessage});
        // The advice depends on the game's own English wording in the log, not on the exit code.
        if (run.gameMessage.find("graphics set") != std::string::npos) {
            text += " " + Say(QT_TRANSLATE_NOOP(
                              "grfbuild", "Install a base graphics set such as openttd-opengfx."));
        }
        return text;
    }
    if (!run.scriptStarted) {
        return Say(QT_TRANSLATE_NOOP(
            "grfbuild", "The game did not run the check script; it needs OpenTTD 13 or later."));
    }
    if (!run.scriptFinished) {
        return Say(QT_TRANSLATE_NOOP(
            "grfbuild", "The game ended before the check script had listed every vehicle."));
    }
    return "";
}

// Latin-1 letters such as U+00E9 do not count, while one Cyrillic letter such as U+041F is enough.
// An empty text needs no font.
bool NeedsGameFont(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        const game::Utf8Char c = game::Utf8CharAt(utf8, at);
        if (c.character > 0xFF) {
            return true;
        }
        // A length of 0 would leave the loop at the same place, so it moves on by at least one
        // byte.
        at += std::max<std::size_t>(c.length, 1);  // a broken sequence is no letter
    }
    return false;
}

bool ClimateCheck::passed() const {
    if (addOn != AddOnState::Active) {
        return false;
    }
    // With typed names, at least one must be offered and every offered one must match: 3 of 3
    // passes, 2 of 3 fails, and 0 of 0 fails because nothing was compared. Names for vehicles not
    // offered do not count against it; a check without typed names needs only the active add-on.
    return fromGrf || (typedOffered > 0 && asTyped == typedOffered);
}

// Makes one line for each typed name, or for every original vehicle when names is null, as there
// is then nothing to compare with. What the game showed comes from the run, found by class and
// index.
ClimateCheck CompareWithGame(const nfo::NameSet* names, const GameRun& run, nfo::Climate climate,
                             nfo::LanguageId language) {
    // The values are matched by position, so their order must follow the members of ClimateCheck.
    // The three counts start at 0 and are raised in the loop.
    ClimateCheck check{climate, run.addOn, run.addOnName,   names == nullptr, {}, 0,
                       0,       0,         run.gameMessage, language};
    // A check for all languages compares with what a player in UK English sees. Only this lookup
    // uses the substitute; check.language keeps kAllLanguages, so CheckHeading names no language.
    const nfo::LanguageId player = language == nfo::kAllLanguages ? game::kEnglishUk : language;
    for (nfo::VehicleClass cls : nfo::kAllClasses) {
        for (int index = 0; index < nfo::NameSet::tableSize(cls); ++index) {
            std::string typed;
            if (names) {
                const game::ShownName seen = game::NameShown(*names, player, cls, index, "");
                // A name whose source is the game itself was not typed, so typed stays empty and
                // the line is skipped below.
                if (seen.source != game::NameSource::Game) {
                    typed = game::ShownUtf8(seen.text);
                }
            }
            CheckLine line{cls, index, std::move(typed), false, ""};
            if (names && !line.hasTyped()) {
                continue;
            }
            // A vehicle that the log does not list, or lists as absent, keeps the line's initial
            // state: not offered, with an empty shown name.
            const auto found = std::find_if(
                run.vehicles.begin(), run.vehicles.end(),
                [&](const GameVehicle& v) { return v.cls == cls && v.index == index; });
            if (found != run.vehicles.end() && found->offered) {
                line.offered = true;
                line.shown = found->name;
            }
            // When names are given, every line kept has a typed name and is counted on exactly one
            // side, so typedOffered and typedNotOffered add up to the number of lines.
            if (line.hasTyped()) {
                if (!line.offered) {
                    ++check.typedNotOffered;
                } else {
                    ++check.typedOffered;
                    check.asTyped += line.showsAsTyped() ? 1 : 0;
                }
            }
            check.lines.push_back(std::move(line));
        }
    }
    // Brings the mismatches to the top; being stable, it keeps the order of class and index within
    // both groups.
    std::stable_partition(check.lines.begin(), check.lines.end(),
                          [](const CheckLine& line) { return line.mismatch(); });
    return check;
}

namespace {

// In the interface's language, or (for the table that scripts read) in English.
std::string Status(const CheckLine& line, nfo::Climate climate, bool translated) {
    const auto say = [&](const char* text, const std::vector<std::string>& args = {}) {
        return translated ? Say(text, args) : nfo::FillArguments(text, args);
    };
    if (!line.offered) {
        return say(QT_TRANSLATE_NOOP("grfbuild", "not offered in %1"),
                   {translated ? ClimateWord(climate) : nfo::ClimateText(climate)});
    }
    if (!line.hasTyped()) {
        return say(QT_TRANSLATE_NOOP("grfbuild", "offered"));
    }
    if (!line.showsAsTyped()) {
        return say(QT_TRANSLATE_NOOP("grfbuild", "shows something else"));
    }
    // Reached only when the name shows as typed, so looking at the typed text is enough to tell
    // whether the font matters.
    return NeedsGameFont(line.typed)
               ? say(QT_TRANSLATE_NOOP("grfbuild", "shows as typed; needs a font set in the game"))
               : say(QT_TRANSLATE_NOOP("grfbuild", "shows as typed"));
}

}  // namespace

std::string LineStatus(const CheckLine& line, nfo::Climate climate) {
    return Status(line, climate, true);
}

std::string CheckLanguageName(nfo::LanguageId language) {
    if (const game::GameLanguage* known = game::FindGameLanguage(language)) {
        return std::string(known->englishName);
    }
    constexpr char kDigits[] = "0123456789ABCDEF";
    // The inner braces build one string from the two digits, which fills %1: 0x5A gives "5" and
    // "A", so "Language 0x5A". The number must fit in one byte, or the first subscript would leave
    // kDigits.
    return Say(QT_TRANSLATE_NOOP("grfbuild", "Language 0x%1"),
               {{kDigits[language >> 4], kDigits[language & 0xF]}});
}

namespace {

// "Temperate", or "Temperate, in Russian" for a check in a language.
std::string CheckHeading(const ClimateCheck& check) {
    if (check.language != nfo::kAllLanguages) {
        return Say(QT_TRANSLATE_NOOP("grfbuild", "%1, in %2"),
                   {ClimateWord(check.climate), CheckLanguageName(check.language)});
    }
    return ClimateWord(check.climate);
}

}  // namespace

// In English a result reads: Temperate: the add-on "X" is active; 3 of 4 typed names show as
// typed; 1 name is for a vehicle not offered in Temperate. What the game said follows as a
// sentence of its own.
std::string CheckSummary(const ClimateCheck& check) {
    // Clauses joined as one sentence: "HEADING: STATE; COUNTS; NOT OFFERED."
    std::vector<std::string> clauses;
    const std::string name = OneLine(check.addOnName);
    switch (check.addOn) {
        case AddOnState::Active:
            clauses.push_back(
                Say(QT_TRANSLATE_NOOP("grfbuild", "the add-on \"%1\" is active"), {name}));
            break;
        case AddOnState::Disabled:
            clauses.push_back(
                Say(QT_TRANSLATE_NOOP("grfbuild", "the add-on \"%1\" is disabled in this climate"),
                    {name}));
            break;
        case AddOnState::NotLoaded:
            clauses.push_back(
                Say(QT_TRANSLATE_NOOP("grfbuild", "the game did not load the add-on")));
            break;
    }
    if (check.fromGrf) {
        int offered = 0;
        // Counted from the lines because typedOffered stays 0 in a check without typed names.
        for (const CheckLine& line : check.lines) {
            offered += line.offered ? 1 : 0;
        }
        clauses.push_back(offered == 1
                              ? Say(QT_TRANSLATE_NOOP("grfbuild", "the game offers 1 vehicle"))
                              : Say(QT_TRANSLATE_NOOP("grfbuild", "the game offers %1 vehicles"),
                                    {std::to_string(offered)}));
    } else {
        // The total is the offered names only: with 5 typed and 1 of them not offered, it says "of
        // 4", and the fifth is told in the next clause.
        clauses.push_back(Say(QT_TRANSLATE_NOOP("grfbuild", "%1 of %2 typed names show as typed"),
                              {std::to_string(check.asTyped), std::to_string(check.typedOffered)}));
        if (check.typedNotOffered > 0) {
            const std::string climate = ClimateWord(check.climate);
            clauses.push_back(
                check.typedNotOffered == 1
                    ? Say(QT_TRANSLATE_NOOP("grfbuild",
                                            "1 name is for a vehicle not offered in %1"),
                          {climate})
                    : Say(QT_TRANSLATE_NOOP("grfbuild",
                                            "%1 names are for vehicles not offered in %2"),
                          {std::to_string(check.typedNotOffered), climate}));
        }
    }
    // There is always a first clause, as the switch adds one for each state. The rest are joined
    // through a translatable pattern, so a language can choose its own separator.
    std::string joined = clauses.front();
    for (std::size_t i = 1; i < clauses.size(); ++i) {
        //: Two clauses of the game check's summary, one after the other.
        joined = Say(QT_TRANSLATE_NOOP("grfbuild", "%1; %2"), {joined, clauses[i]});
    }
    std::string text = Say(QT_TRANSLATE_NOOP("grfbuild", "%1: %2."), {CheckHeading(check), joined});
    if (!check.gameMessage.empty()) {
        text += " " + Say(QT_TRANSLATE_NOOP("grfbuild", "The game says: %1"),
                          {OneLine(check.gameMessage)});
    }
    return text;
}

bool DisabledAsMade(const ClimateCheck& check, std::optional<nfo::Climate> madeFor) {
    // In the climate the add-on was made for, being disabled is a real failure, so that case gives
    // false, as does an unknown madeFor.
    return madeFor && check.climate != *madeFor && check.addOn == AddOnState::Disabled;
}

// Words the case that DisabledAsMade recognises but does not test for it, so callers ask that
// function first. The counts are left out, since a disabled add-on changes no names.
std::string DisabledAsMadeSummary(const ClimateCheck& check, nfo::Climate madeFor) {
    return Say(QT_TRANSLATE_NOOP("grfbuild",
                                 "%1: the add-on \"%2\" is disabled in this climate, "
                                 "as made: it is for %3 only."),
               {CheckHeading(check), OneLine(check.addOnName), ClimateWord(madeFor)});
}

std::string CheckTable(const std::vector<ClimateCheck>& checks) {
    // One check in a language is enough to give the whole table a language column, so that header
    // and rows keep the same number of columns.
    const bool languages = std::any_of(checks.begin(), checks.end(), [](const ClimateCheck& c) {
        return c.language != nfo::kAllLanguages;
    });
    std::string text = languages ? "language\t" : "";
    text += "climate\tadd-on\tclass\tid\ttyped\tshown\toffered\tstatus\n";
    for (const ClimateCheck& check : checks) {
        const game::GameLanguage* known = game::FindGameLanguage(check.language);
        // Each non-empty value brings its own tab, so a row without the language column starts
        // directly with the climate.
        const std::string language = !languages ? ""
                                     : known    ? std::string(known->file) + "\t"
                                     : check.language == nfo::kAllLanguages
                                         ? std::string("all\t")
                                         : CheckLanguageName(check.language) + "\t";
        const char* state = check.addOn == AddOnState::Active     ? "active"
                            : check.addOn == AddOnState::Disabled ? "disabled"
                                                                  : "not loaded";
        // The add-on's state is repeated on each row; a check without lines therefore leaves no
        // trace in the table.
        for (const CheckLine& line : check.lines) {
            text += language + nfo::ClimateText(check.climate) + "\t" + state + "\t" +
                    nfo::TabCaption(line.cls) + "\t" + std::to_string(line.index) + "\t" +
                    OneLine(line.typed) + "\t" + OneLine(line.shown) + "\t" +
                    (line.offered ? "yes" : "no") + "\t" + Status(line, check.climate, false) +
                    "\n";
        }
    }
    return text;
}

// Recognises one exact form of the second sprite: six bytes, namely 07 83 01 03, the climate's
// number and 00. With 02 as the fifth byte the result is the climate of value 2; a file that
// cannot be read or has another second sprite gives nullopt.
std::optional<nfo::Climate> GrfClimate(std::string_view grf) {
    GrfContents contents;
    try {
        contents = ReadGrf(grf);
    } catch (const nfo::Error&) {
        return std::nullopt;
    }
    if (contents.sprites.size() < 2) {
        return std::nullopt;
    }
    const std::string_view bytes = contents.sprites[1].bytes;
    if (bytes.size() != 6 || bytes.substr(0, 4) != std::string_view("\x07\x83\x01\x03", 4) ||
        bytes[5] != '\0') {
        return std::nullopt;
    }
    const auto climate = static_cast<unsigned char>(bytes[4]);
    // The number comes from the file, so it is checked against the known climates before the cast
    // to the enum.
    if (climate >= std::size(nfo::kAllClimates)) {
        return std::nullopt;
    }
    return static_cast<nfo::Climate>(climate);
}

// Decides first by the resolved path and then, if that tells nothing, by the start of the file
// when it is a script. An empty result means that neither sign was found.
std::string SandboxKind(const std::string& programPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path given = storage::PathOf(programPath);
    // Links are followed because a Snap command is usually a link to the snap program itself,
    // which the name test below then sees. If resolving fails, the path is judged as given.
    const fs::path resolved = fs::weakly_canonical(given, ec);
    const std::u8string generic = (ec ? given : resolved).generic_u8string();
    const std::string path(generic.begin(), generic.end());
    const std::string name = storage::TextOf((ec ? given : resolved).filename());
    if (name == "snap" || path.starts_with("/snap/") || path.starts_with("/var/lib/snapd/")) {
        return "Snap";
    }
    if (name == "flatpak" || path.find("/flatpak/") != std::string::npos) {
        return "Flatpak";
    }
    // Flatpak's and Snap's launchers elsewhere on PATH are small shell scripts.
    std::ifstream in(resolved, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than 4096 bytes fills only part of the buffer. Cutting it to the count read
    // drops the NUL padding, and a file that could not be opened leaves an empty head and so gives
    // "".
    head.resize(static_cast<std::size_t>(in.gcount()));
    // Only scripts are searched, since a compiled program may contain these words for other
    // reasons.
    if (!head.starts_with("#!")) {
        return "";
    }
    // Flatpak is looked for first, so a script that mentions both is taken for a Flatpak launcher.
    if (head.find("flatpak") != std::string::npos) {
        return "Flatpak";
    }
    if (head.find("snap run") != std::string::npos || head.find("/snap/") != std::string::npos) {
        return "Snap";
    }
    return "";
}

}  // namespace grfbuild
