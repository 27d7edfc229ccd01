// Reading the command line, and the commands that need no window: --make-grf with the
// built-in encoder, --help, --version, and the start of --check-in-game and --play.
#include "cli/command_line.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdio>
#include <new>
#include <optional>
#include <string_view>

#include "cli/check_in_game_command.h"
#include "cli/interface_language.h"
#include "cli/message_text.h"
#include "cli/play_command.h"
#include "cli/programs.h"
#include "grfbuild/grf_encoder.h"
#include "grfbuild/interface_game_words.h"
#include "nfo/error.h"
#include "settings/settings_file.h"

namespace cli {

namespace {

// Sorts the program's words into one CommandLine and carries out the actions that need no window.
// ParseCommandLine first takes out the interface language, then recognises the game commands by
// their first word, and otherwise walks the words one by one. It makes no Qt application, so a
// problem is kept in English together with its untranslated parts. RunCommand later makes the
// application, installs the language and only then prints, which lets ProblemText translate those
// parts. A new option has to be known to both WantsNoWindow and the walk in ParseCommandLine if it
// runs without a window.
constexpr const char* kProgram = "quorvane";

// Gives the English text itself where no translation is found, so it can be called in any
// language.
std::string Tr(const char* text) {
    return QCoreApplication::translate("CommandLine", text).toStdString();
}

// A text of the context "CommandLine" in the interface's language, with its arguments as
// bytes: a path as it was given, which need not be UTF-8, stays as it is.
std::string Say(const char* text, const std::vector<std::string>& args) {
    // The lookup comes before the filling, because a translation is found by the text with its %1
    // still in place.
    return nfo::FillArguments(Tr(text), args);
}

std::string Said(const nfo::Message& message) {
    return MessageText(message).toStdString();
}

// Each call replaces the problem before it, so callers that want the first one kept must test
// problem.empty() themselves. The text pointer is stored, not copied: pass only string literals,
// which outlive the command.
void SetProblem(CommandLine& command, const char* text, const std::string& argument = {}) {
    command.problemText = text;
    command.problemArgument = argument;
    // The words are bytes as given, which need not be UTF-8: they go in unchanged.
    command.problem = nfo::FillArguments(text, {argument});
}

// Takes "--interface-language CODE" and "--interface-language=CODE" out of the words before
// "--"; a missing code is the problem.
std::vector<std::string> TakeInterfaceLanguage(const std::vector<std::string>& args,
                                               CommandLine& command) {
    const std::string joined = std::string(kInterfaceLanguageOption) + "=";
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            // The "--" itself is copied too, since ParseCommandLine still has to see where the
            // options end. In "-- --interface-language" the last word therefore stays a file name.
            rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        if (arg.starts_with(joined)) {
            // With --interface-language=de the part after "=" is "de". When the option is
            // repeated, the last code counts.
            command.interfaceLanguage = arg.substr(joined.size());
        } else if (arg == kInterfaceLanguageOption) {
            if (i + 1 < args.size()) {
                // Steps over the code as well, or it would be left in rest and be taken for a
                // file.
                command.interfaceLanguage = args[++i];
            } else {
                SetProblem(command, QT_TRANSLATE_NOOP("CommandLine",
                                                      "--interface-language needs a language "
                                                      "code, such as de or pt_BR"));
            }
        } else {
            rest.push_back(arg);
        }
    }
    return rest;
}

// The name is held without dashes; takesValue says that the next word belongs to the option and is
// no file.
struct QtOption {
    std::string_view name;
    bool takesValue;
};

// The options QApplication takes out of the words (Qt 6.4, X11's included), each also with "--";
// "-style=NAME", "-stylesheet=PATH" and "-qmljsdebugger=..." are taken whole.
constexpr std::array kQtOptions = {
    QtOption{"platform", true},
    QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},
    QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true},
    QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},
    QtOption{"session", true},
    QtOption{"style", true},
    QtOption{"stylesheet", true},
    QtOption{"qmljsdebugger", true},
    QtOption{"display", true},
    QtOption{"geometry", true},
    QtOption{"title", true},
    QtOption{"icon", true},
    QtOption{"name", true},
    QtOption{"visual", true},
    QtOption{"reverse", false},
    QtOption{"widgetcount", false},
    QtOption{"testability", false},
    QtOption{"qdevel", false},
    QtOption{"nograb", false},
    QtOption{"dograb", false},
};

// How many words Qt's option at word takes (1 or 2); 0 when it is none of Qt's.
int QtOptionWords(std::string_view word) {
    // Both spellings are brought to one dash, which is then removed: --platform and -platform both
    // become "platform". A word without a dash gives 0.
    if (word.starts_with("--")) {
        word.remove_prefix(1);
    }
    if (!word.starts_with("-")) {
        return 0;
    }
    word.remove_prefix(1);
    for (std::string_view joined : {"style=", "stylesheet=", "qmljsdebugger="}) {
        // The value is in the same word here, so the next word is not taken along.
        if (word.starts_with(joined)) {
            return 1;
        }
    }
    for (const QtOption& option : kQtOptions) {
        // Only the whole name matches: -platform gives 2 and -reverse gives 1, while -platform=xcb
        // gives 0 and is then an unknown option.
        if (word == option.name) {
            return option.takesValue ? 2 : 1;
        }
    }
    return 0;
}

// Whether the words ask for a command without a window; then every word is read as ours.
bool WantsNoWindow(const std::vector<std::string>& args) {
    // These two count only as the first word, as in ParseCommandLine, because all words after them
    // are their own.
    if (!args.empty() && (args[0] == kCheckInGameOption || args[0] == kPlayOption)) {
        return true;
    }
    // These may stand anywhere before "--", so a.nfo --make-grf counts as well. After "--" the
    // same words would be file names.
    for (const std::string& arg : args) {
        if (arg == "--") {
            return false;
        }
        if (arg == "--make-grf" || arg == "--help" || arg == "-h" || arg == "--version") {
            return true;
        }
    }
    return false;
}

// --make-grf; messages name the NFO file as it was given, as compilers do, so that editors
// find it.
int MakeGrf(const CommandLine& command) {
    // Needs one or two files. ParseCommandLine sees to that by turning any other number into a
    // Usage command.
    const std::string& nfoPath = command.files[0];
    try {
        // An empty second path stands for an output file that was not given.
        const grfbuild::GrfBuildReport report =
            grfbuild::MakeGrfFile(nfoPath, command.files.size() > 1 ? command.files[1] : "");
        for (const grfbuild::LineNote& note : report.warnings) {
            //: As compilers say it, so that editors find the line: FILE:LINE: warning: TEXT
            PrintLine(stderr, Say(QT_TRANSLATE_NOOP("CommandLine", "%1:%2: warning: %3"),
                                  {nfoPath, std::to_string(note.line), Said(note.message)}));
        }
        // The report may count more warnings than it lists. With 120 counted and 100 listed, the
        // last line says 20 more; the test also keeps the unsigned subtraction from wrapping or
        // giving 0.
        if (report.warningCount > report.warnings.size()) {
            PrintLine(
                stderr,
                Say(QT_TRANSLATE_NOOP("CommandLine", "%1: warning: %2 more warnings not shown"),
                    {nfoPath, std::to_string(report.warningCount - report.warnings.size())}));
        }
        return 0;
    } catch (const grfbuild::NfoFileEncodeError& e) {
        //: As compilers say it, so that editors find the line: FILE:LINE: error: TEXT
        PrintLine(stderr, Say(QT_TRANSLATE_NOOP("CommandLine", "%1:%2: error: %3"),
                              {nfoPath, std::to_string(e.note().line), Said(e.note().message)}));
    } catch (const nfo::Error& e) {
        // This form has no line of the file to point to, so it opens with the program's name
        // instead of FILE:LINE.
        PrintLine(stderr, std::string(kProgram) + ": " +
                              ErrorBoxText(MessageText(e.message())).toStdString());
    }
    // Both kinds of error come here once they are printed; success has returned 0 above.
    return 1;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& allArgs) {
    CommandLine command;
    // Taken out first, so that in "--interface-language de --play a.nfo" the word --play is still
    // args[0].
    const std::vector<std::string> args = TakeInterfaceLanguage(allArgs, command);
    // The game check reads its own words.
    if (!args.empty() && args[0] == kCheckInGameOption) {
        command.action = CommandLine::Action::CheckInGame;
        command.files.assign(args.begin() + 1, args.end());
        // TakeInterfaceLanguage may have noted a missing code. It is dropped here, so that the
        // action stays CheckInGame and the words reach the command that reads them.
        command.problem.clear();
        command.problemText = nullptr;
        return command;
    }
    if (!args.empty() && args[0] == kPlayOption) {
        command.action = CommandLine::Action::Play;
        command.files.assign(args.begin() + 1, args.end());
        command.problem.clear();
        command.problemText = nullptr;
        return command;
    }
    // Qt's options are skipped only when a window is to open. Beside --make-grf a word such as
    // -style is an unknown option.
    const bool window = !WantsNoWindow(args);
    bool options = true;
    bool help = false;
    bool version = false;
    bool makeGrf = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (options && arg == "--") {
            // Only the first "--" is swallowed; from then on every word is a file, a second "--"
            // included.
            options = false;
        } else if (options && window && QtOptionWords(arg) > 0) {
            // The loop's own step covers the option, so only its value is added: 2 words for
            // -platform xcb move i by one more. If the value is missing, i passes the end and the
            // loop stops.
            i += static_cast<std::size_t>(QtOptionWords(arg) - 1);
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            // A single "-" does not get here, as the test asks for more than one character; it
            // counts as a file.
            if (arg == "--help" || arg == "-h") {
                help = true;
            } else if (arg == "--version") {
                version = true;
            } else if (arg == "--make-grf") {
                makeGrf = true;
            } else if (command.problem.empty()) {
                // Only the first problem is kept, and a missing interface language code, found
                // earlier, comes before any unknown option.
                SetProblem(command, QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'"), arg);
            }
        } else {
            command.files.push_back(arg);
        }
    }
    // Help and version win over everything else on the line: --help with an unknown option still
    // shows the help, and --help with --version shows the help too. The problem is cleared so that
    // the action is not turned into Usage below.
    if (help || version) {
        command.action = help ? CommandLine::Action::Help : CommandLine::Action::Version;
        command.files.clear();
        command.problem.clear();
        command.problemText = nullptr;
        return command;
    }
    // With a problem already noted the number of files is not looked at, so the first message
    // stands.
    if (command.problem.empty() && makeGrf) {
        command.action = CommandLine::Action::MakeGrf;
        if (command.files.empty()) {
            SetProblem(command,
                       QT_TRANSLATE_NOOP("CommandLine", "--make-grf needs the NFO file to encode"));
        } else if (command.files.size() > 2) {
            SetProblem(command, QT_TRANSLATE_NOOP("CommandLine",
                                                  "--make-grf takes an NFO file and a GRF file, no "
                                                  "more"));
        }
    } else if (command.problem.empty() && command.files.size() > 1) {
        // Here the action is still Window, which opens one file or none.
        SetProblem(command, QT_TRANSLATE_NOOP("CommandLine", "only one NFO file can be opened"));
    }
    // Any problem from above overrides the action, MakeGrf included, so a command with a problem
    // is never started. The files are cleared since Usage uses none.
    if (!command.problem.empty()) {
        command.action = CommandLine::Action::Usage;
        command.files.clear();
    }
    return command;
}

// Translated at the time of the call, not when the words were read, so the interface language has
// to be installed first. Without a problemText the English problem is given as it is.
std::string ProblemText(const CommandLine& command) {
    return command.problemText
               ? nfo::FillArguments(Tr(command.problemText), {command.problemArgument})
               : command.problem;
}

// The whole help is one text for translation. Any change to it, even to a space, makes a new key,
// and the English text shows until the translations are brought in line. The line breaks and
// columns are part of the text.
std::string HelpText() {
    return Tr(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Usage: quorvane [FILE.nfo|FILE.grf]\n"
        "       quorvane --make-grf NAME.nfo [OUT.grf]\n"
        "       quorvane --check-in-game NAME.nfo|NAME.grf [CLIMATE] [--language NAME]\n"
        "       quorvane --play NAME.nfo [CLIMATE] [--language NAME]\n"
        "\n"
        "Edits replacement names of TTD's original vehicles and saves them as an NFO\n"
        "file, the text form of a GRF add-on.\n"
        "\n"
        "  FILE.nfo             open this NFO file in the window\n"
        "  FILE.grf             open this add-on's GRF in the window, to save it as NFO\n"
        "  --make-grf NAME.nfo [OUT.grf]\n"
        "                       encode NAME.nfo into OUT.grf (NAME.grf beside it when\n"
        "                       not given) with the built-in encoder, without a window;\n"
        "                       warnings go to standard error\n"
        "  --check-in-game NAME.nfo|NAME.grf [CLIMATE]\n"
        "                       run the installed game on the add-on and list what it\n"
        "                       shows for each vehicle; CLIMATE is temperate, arctic,\n"
        "                       tropical, toyland or all; --language russian runs the\n"
        "                       game in that language and compares what its players\n"
        "                       see, --language all each language the file has names in\n"
        "  --play NAME.nfo [CLIMATE] [--language NAME]\n"
        "                       start the installed game in a window with a new game in\n"
        "                       CLIMATE (the file's own when not given) and the add-on\n"
        "                       active, in a game folder of its own, speaking the language\n"
        "                       of NAME (its language file, such as russian); returns\n"
        "                       once the game runs (0), 1 when it could not be started\n"
        "  --interface-language CODE\n"
        "                       the program's own texts in that language (such as de or\n"
        "                       pt_BR) instead of the system's\n"
        "  -h, --help           show this help and exit\n"
        "  --version            show the version and exit\n"
        "\n"
        "Exit status of --make-grf: 0 when the GRF file is written, 1 when it is not,\n"
        "2 for a wrong command line.\n"));
}

// Put together without a lookup, so it reads the same in every language. It ends its own line
// because RunCommand prints it with fputs, which adds none.
std::string VersionText() {
    return std::string("Quorvane ") + QUORVANE_VERSION + "\n";
}

int RunCommand(const CommandLine& command, int& argc, char** argv) {
    // Translations need an application; a command needs no more than Qt Core's.
    std::optional<QCoreApplication> application;
    // Qt allows one application object at a time, so one that exists is used. The one made here
    // lives until this function returns, which covers the whole command; it keeps references to
    // argc and argv, so both must outlive it.
    if (!QCoreApplication::instance()) {
        application.emplace(argc, argv);
    }
    const std::string settingsPath = settings::SettingsFilePath(MainProgramPath());
    // Has to come after the application exists and before the switch, since every text printed
    // below is looked up when it is used.
    const QString language = InstallInterfaceLanguage(command.interfaceLanguage, settingsPath);
    // The game's own words (its climates) in that language, for the messages.
    grfbuild::UseGameWordsFor(
        language, settings::SettingsFile(settingsPath).ReadTextSetting(settings::kGamePath));
    switch (command.action) {
        case CommandLine::Action::Help:
        case CommandLine::Action::Version: {
            const std::string text =
                command.action == CommandLine::Action::Help ? HelpText() : VersionText();
            // Output is buffered, so a full disk or a closed pipe may show only at the flush. Both
            // results are tested, and either failure gives 1.
            return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
        }
        case CommandLine::Action::CheckInGame: {
            // The game runs in an event loop.
            QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
            // command.files holds words here, not just files: --check-in-game a.nfo arctic arrives
            // as {a.nfo, arctic}. The status is the command's own and is passed on unchanged.
            return RunCheckInGameCommand(
                command.files, settings::SettingsFilePath(MainProgramPath()), stdout, stderr);
        }
        case CommandLine::Action::Play: {
            QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
            return RunPlayCommand(command.files, settings::SettingsFilePath(MainProgramPath()),
                                  stdout, stderr);
        }
        case CommandLine::Action::MakeGrf:
            return MakeGrf(command);
        case CommandLine::Action::Usage:
        case CommandLine::Action::Window:
            break;
    }
    // Reached by the actions that break out of the switch. For Usage the problem and a hint at
    // --help make two lines; Window has no problem to show, so the caller must handle it before
    // coming here.
    PrintLine(stderr, std::string(kProgram) + ": " + ProblemText(command) + "\n" +
                          Tr(QT_TRANSLATE_NOOP("CommandLine",
                                               "Try 'quorvane --help' for more information.")));
    return 2;
}

// Only std::bad_alloc is turned into a status; other exceptions from work go on to the caller.
int RunMain(const std::function<int()>& work, std::FILE* errors) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        // What failed to be made is gone by now, so there is room for the message.
        PrintLine(errors,
                  std::string(kProgram) + ": " + ErrorBoxText(OutOfMemoryText()).toStdString());
        return 1;
    }
}

}  // namespace cli
