// RunCheckInGameCommand: the file read and encoded, the game run, the table printed.
#include "cli/check_in_game_command.h"

#include <QCoreApplication>
#include <optional>

#include "cli/message_text.h"
#include "game/game_languages.h"
#include "grfbuild/game_check.h"
#include "grfbuild/game_run.h"
#include "grfbuild/grf_container.h"
#include "grfbuild/grf_encoder.h"
#include "nfo/error.h"
#include "nfo/name_set.h"
#include "nfo/nfo_reader.h"
#include "settings/settings_file.h"
#include "storage/read_file.h"

namespace cli {

namespace {

// Checks the words, then the file, then asks the game, so that a bad argument is told before
// anything is read or started. The climates come from the words or, failing that, from the file
// itself. One request is then run once per language, and each climate's run is compared with the
// names read from the file. Until all runs are done, each way out gives kCheckNotRun and leaves
// out without a table; messages go to err as they arise.
std::string Usage() {
    return AppText(
        QT_TRANSLATE_NOOP("app",
                          "Usage: quorvane --check-in-game NAME.nfo|NAME.grf "
                          "[temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]"));
}

constexpr char kLanguageOption[] = "--language";

std::vector<nfo::Climate> AllClimates() {
    return {std::begin(nfo::kAllClimates), std::end(nfo::kAllClimates)};
}

}  // namespace

int RunCheckInGameCommand(const std::vector<std::string>& given, const std::string& settingsPath,
                          std::FILE* out, std::FILE* err) {
    // "--language WORD" may stand anywhere after the file; the other words keep their places.
    std::vector<std::string> args;
    std::optional<std::string> languageWord;
    for (std::size_t i = 0; i < given.size(); ++i) {
        // The first word is kept whatever it says, since it stands for the file. With a.nfo
        // --language russian arctic, args becomes {a.nfo, arctic} and languageWord russian.
        if (given[i] != kLanguageOption || i == 0) {
            args.push_back(given[i]);
        } else if (i + 1 == given.size() || languageWord) {
            // Both a --language with no word after it and a second --language end here.
            PrintLine(err, Usage());
            return kCheckNotRun;
        } else {
            languageWord = given[++i];
        }
    }
    // Or every language the file has names in, and the names for all languages.
    nfo::LanguageId language = nfo::kAllLanguages;
    // For "all" language stays kAllLanguages, which is the first run; the file's own languages are
    // added once it has been read.
    const bool everyLanguage = languageWord && Lower(*languageWord) == "all";
    if (languageWord && !everyLanguage) {
        const game::GameLanguage* known = game::GameLanguageFromWord(*languageWord);
        if (!known) {
            PrintLine(err, AppText(QT_TRANSLATE_NOOP(
                                       "app",
                                       "Unknown language \"%1\"; use the name of one of the game's "
                                       "language files, such as russian or english_US, or all."),
                                   *languageWord));
            return kCheckNotRun;
        }
        language = known->id;
    }
    // What is left may be the file alone or the file and a climate.
    if (args.empty() || args.size() > 2) {
        PrintLine(err, Usage());
        return kCheckNotRun;
    }
    const std::string& path = args[0];
    const std::string lowerPath = Lower(path);
    const bool isNfo = lowerPath.ends_with(".nfo");
    if (!isNfo && !lowerPath.ends_with(".grf")) {
        PrintLine(err, AppText(QT_TRANSLATE_NOOP(
                                   "app", "The file \"%1\" is neither an .nfo nor a .grf file."),
                               path));
        PrintLine(err, Usage());
        return kCheckNotRun;
    }
    // Empty means no climate was given. Both branches that read the file fill it then, so it holds
    // a value by the time the request takes it.
    std::optional<std::vector<nfo::Climate>> climates;
    if (args.size() == 2) {
        if (Lower(args[1]) == "all") {
            climates = AllClimates();
        } else if (const auto climate = grfbuild::ClimateFromWord(args[1])) {
            climates = std::vector<nfo::Climate>{*climate};
        } else {
            PrintLine(
                err,
                AppText(
                    QT_TRANSLATE_NOOP(
                        "app",
                        "Unknown climate \"%1\"; use temperate, arctic, tropical, toyland or all."),
                    args[1]));
            return kCheckNotRun;
        }
    }

    // Stays empty for a .grf: the comparison then gets a null pointer, and "all" languages adds
    // none to the first run.
    std::optional<nfo::NameSet> names;
    grfbuild::GameCheckRequest request;
    try {
        const std::string bytes = storage::ReadRegularFile(path);
        if (isNfo) {
            names.emplace();
            // The same bytes are read twice: into the names that the comparison expects, and into
            // the GRF that the game loads. Warnings of the encoder are printed but do not stop the
            // check.
            nfo::LoadNfoText(bytes, *names);
            const grfbuild::EncodedGrf grf = grfbuild::EncodeNfo(bytes);
            for (const grfbuild::LineNote& warning : grf.warnings) {
                PrintLine(err, MessageText(grfbuild::DescribeLine(warning)).toStdString());
            }
            request.grfBytes = grf.bytes;
            if (!climates) {
                climates = nfo::GameClimates(names->climate());
            }
        } else {
            grfbuild::ReadGrf(bytes);  // a damaged file is said to be so, where, before the game
            request.grfBytes = bytes;
            if (!climates) {
                const auto own = grfbuild::GrfClimate(bytes);
                // A GRF that gives no climate of its own is tried in all of them.
                climates = own ? std::vector<nfo::Climate>{*own} : AllClimates();
            }
        }
        // Looked up within the try, so that an nfo::Error from here ends like one from the file: a
        // message and kCheckNotRun.
        request.gamePath = grfbuild::FindGame(
            settings::SettingsFile(settingsPath).ReadTextSetting(settings::kGamePath));
    } catch (const nfo::Error& e) {
        PrintLine(err, MessageText(e.message()).toStdString());
        return kCheckNotRun;
    }
    request.climates = *climates;

    // The names for all languages in the English (UK) interface, then each language with names
    // that the game has.
    std::vector<nfo::LanguageId> languages = {language};
    if (everyLanguage) {
        for (nfo::LanguageId held : names ? names->languages() : std::vector<nfo::LanguageId>()) {
            if (game::FindGameLanguage(held)) {
                languages.push_back(held);
            } else {
                PrintLine(
                    err,
                    AppText(QT_TRANSLATE_NOOP(
                                "app",
                                "The names in %1 are not checked: the game has no such language."),
                            grfbuild::CheckLanguageName(held)));
            }
        }
    }
    std::vector<grfbuild::ClimateCheck> checks;
    bool passed = true;
    for (nfo::LanguageId checked : languages) {
        // Only the language changes between runs; the GRF bytes, the game's path and the climates
        // stay as set above.
        request.language = checked;
        const grfbuild::GameCheckOutcome outcome = grfbuild::RunGameCheck(request);
        // One run that is not Done ends the whole check, and the rows gathered for earlier
        // languages are dropped, though their summaries are already on err.
        if (outcome.status != grfbuild::GameCheckOutcome::Status::Done) {
            PrintLine(err, outcome.message);
            return kCheckNotRun;
        }
        for (const grfbuild::ClimateRun& run : outcome.runs) {
            checks.push_back(grfbuild::CompareWithGame(names ? &*names : nullptr, run.run,
                                                       run.climate, checked));
            // One failed climate settles the result, but the loop goes on so that the table covers
            // every run.
            passed = passed && checks.back().passed();
            PrintLine(err, grfbuild::CheckSummary(checks.back()));
        }
    }
    // One table for all languages and climates, written in a single piece after the last run.
    const std::string table = grfbuild::CheckTable(checks);
    std::fwrite(table.data(), 1, table.size(), out);
    std::fflush(out);
    return passed ? kCheckPassed : kCheckFailed;
}

}  // namespace cli
