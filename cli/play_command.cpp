// RunPlayCommand: the words read, the NFO file encoded, the game started in a folder of its own and
// watched for a moment, so that a game that ends as it starts is reported.
#include "cli/play_command.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <optional>

#include "cli/message_text.h"
#include "game/game_languages.h"
#include "grfbuild/game_check.h"
#include "grfbuild/game_run.h"
#include "nfo/error.h"
#include "settings/settings_file.h"
#include "storage/read_file.h"

namespace cli {

namespace {

// Built on each call, not kept as a constant, so that it comes out in the language installed at
// that time.
std::string Usage() {
    return AppText(
        QT_TRANSLATE_NOOP("app",
                          "Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] "
                          "[--language NAME|all]"));
}

}  // namespace

// The words are checked in full first, so a wrong command line returns kPlayUsage before a folder
// is removed, the file is read or a game is started. From then on a failure that is reported
// returns kPlayNotStarted.
int RunPlayCommand(const std::vector<std::string>& allArgs, const std::string& settingsPath,
                   std::FILE* out, std::FILE* err, const std::string& parentFolder,
                   std::chrono::milliseconds watch) {
    // "--language NAME" anywhere after the file; the other words in their order.
    std::vector<std::string> args;
    // Stands when the option is absent; when it is given more than once, the last one counts.
    nfo::LanguageId language = nfo::kAllLanguages;
    for (std::size_t i = 0; i < allArgs.size(); ++i) {
        if (allArgs[i] != "--language") {
            args.push_back(allArgs[i]);
            continue;
        }
        // The option as the last word has no name after it; without this test the ++i below would
        // read past the end of allArgs.
        if (i + 1 == allArgs.size()) {
            PrintLine(err, Usage());
            return kPlayUsage;
        }
        const std::string& word = allArgs[++i];
        const game::GameLanguage* known = game::GameLanguageFromWord(word);
        // A null result is an error unless the word is "all", in any mix of cases.
        if (!known && Lower(word) != "all") {
            PrintLine(
                err,
                AppText(QT_TRANSLATE_NOOP(
                            "app",
                            "Unknown language \"%1\"; use the name of one of the game's language "
                            "files, such as russian, or all."),
                        word));
            return kPlayUsage;
        }
        // Past the check above, a null pointer can mean only "all".
        language = known ? known->id : nfo::kAllLanguages;
    }
    // What remains is the file and at most one climate word. Any other word beginning with "--"
    // counts among these too, as only --language is taken out.
    if (args.empty() || args.size() > 2) {
        PrintLine(err, Usage());
        return kPlayUsage;
    }
    const std::string& path = args[0];
    // Lower works on a copy for the comparison: "Train.NFO" passes, and the file is opened under
    // the path as it was typed.
    if (!Lower(path).ends_with(".nfo")) {
        PrintLine(err,
                  AppText(QT_TRANSLATE_NOOP("app", "The file \"%1\" is not an .nfo file."), path));
        PrintLine(err, Usage());
        return kPlayUsage;
    }
    // Stays empty when no climate was named, so that PlayRequestForNfo can tell this from a chosen
    // one.
    std::optional<nfo::Climate> climate;
    if (args.size() == 2) {
        climate = grfbuild::ClimateFromWord(args[1]);
        if (!climate) {
            PrintLine(
                err,
                AppText(QT_TRANSLATE_NOOP(
                            "app",
                            "Unknown climate \"%1\"; use temperate, arctic, tropical or toyland."),
                        args[1]));
            return kPlayUsage;
        }
    }

    grfbuild::RemoveEndedPlayFolders(parentFolder);
    // Declared outside the try block because the watch below needs it after a successful start.
    grfbuild::StartedGame game;
    try {
        const std::string bytes = storage::ReadRegularFile(path);
        std::vector<grfbuild::LineNote> warnings;
        grfbuild::PlayRequest request =
            grfbuild::PlayRequestForNfo(bytes, "", climate, language, &warnings);
        // Printed before the game is looked for, so the warnings about the file appear even when a
        // later step fails.
        for (const grfbuild::LineNote& warning : warnings) {
            //: As compilers say it, so that editors find the line: FILE:LINE: warning: TEXT
            PrintLine(
                err,
                nfo::FillArguments(
                    QCoreApplication::translate("CommandLine", "%1:%2: warning: %3").toStdString(),
                    {path, std::to_string(warning.line),
                     MessageText(warning.message).toStdString()}));
        }
        // The path from the settings is handed to FindGame, and its result completes the request
        // before the start.
        request.gamePath = grfbuild::FindGame(
            settings::SettingsFile(settingsPath).ReadTextSetting(settings::kGamePath));
        game = grfbuild::StartGameToPlay(request, parentFolder);
    } catch (const nfo::Error& e) {
        // MessageText translates the message and fills in its arguments, then ErrorBoxText adds
        // the closing mark if it has none.
        PrintLine(err, "quorvane: " + ErrorBoxText(MessageText(e.message())).toStdString());
        return kPlayNotStarted;
    }

    // With the default watch of 3000 ms and pauses of 50 ms, the game is looked at up to about 60
    // times. A watch of 0 has expired at once, so the game then counts as started without a look.
    const QDeadlineTimer deadline(watch.count());
    while (!deadline.hasExpired()) {
        if (!grfbuild::GameRunning(game)) {
            // Asked while the play folder still exists; the folder goes right after, as the game
            // that used it has ended.
            const std::string words = grfbuild::GameEndWords(game);
            grfbuild::RemovePlayFolder(game.folder);
            // Words from the game are bytes in an unknown encoding, so they pass through
            // MessageFromBytes, which falls back to Latin-1; without any words the shorter
            // sentence is used.
            PrintLine(
                err,
                "quorvane: " +
                    (words.empty() ? AppText(QT_TRANSLATE_NOOP(
                                         "app", "The game ended as soon as it started."))
                                   : AppText(QT_TRANSLATE_NOOP(
                                                 "app", "The game ended as soon as it started: %1"),
                                             ErrorBoxText(MessageFromBytes(words)).toStdString())));
            return kPlayNotStarted;
        }
        // Keeps the loop from occupying a processor while it waits.
        QThread::msleep(50);
    }
    // The one line that goes to out, so a script can read the process ID apart from the messages
    // on err.
    PrintLine(out, AppText(QT_TRANSLATE_NOOP("app", "The game runs as process %1."),
                           std::to_string(game.processId)));
    // The folder has to outlast this function because the game is still running; a later call to
    // RemoveEndedPlayFolders clears it away.
    PrintLine(
        err,
        AppText(QT_TRANSLATE_NOOP(
                    "app",
                    "Its folder \"%1\" is removed when Quorvane next starts after the game has "
                    "ended."),
                game.folder));
    return kPlayStarted;
}

}  // namespace cli
