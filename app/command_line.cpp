// Reading the command line, and the commands that need no window: --make-grf with the
// built-in encoder, --help, --version.
#include "app/command_line.h"

#include <QCoreApplication>
#include <QString>
#include <ostream>

#include "about_build.h"
#include "app/check_in_game_command.h"
#include "app/error_box.h"
#include "grfbuild/grf_encoder.h"
#include "nfo/error.h"

namespace app {

namespace {

constexpr const char* kProgram = "quorvane";

// A text without a translation comes back as it stands in the source, so these messages also work
// with no translator installed.
std::string Tr(const char* text) {
    return QCoreApplication::translate("CommandLine", text).toStdString();
}

}  // namespace

std::vector<std::string> Arguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return args;
}

// Has to follow ParseCommandLine's reading of the words: the game check counts only as the first
// word, and after -- everything is a file name. So a.nfo --version gives true, while -- --version
// gives false.
bool WantsNoWindow(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == kCheckInGameOption) {
        return true;
    }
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

// Collects the words first and settles what they mean afterwards, so the order of options and
// files does not matter before --. Help comes before version, both before a problem, and a problem
// before the GRF or window action.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine command;
    // The game check reads its own words.
    if (!args.empty() && args[0] == kCheckInGameOption) {
        command.action = CommandLine::Action::CheckInGame;
        command.files.assign(args.begin() + 1, args.end());
        return command;
    }
    bool options = true;
    bool help = false;
    bool version = false;
    bool makeGrf = false;
    for (const std::string& arg : args) {
        // Only the first -- ends the options; a second one is taken as a file name, and so is a
        // lone -, which is too short for an option.
        if (options && arg == "--") {
            options = false;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--help" || arg == "-h") {
                help = true;
            } else if (arg == "--version") {
                version = true;
            } else if (arg == "--make-grf") {
                makeGrf = true;
            } else if (command.problem.empty()) {
                // The first unknown option is the one reported; later ones leave the text alone.
                command.problem = Tr("unknown option ") + "'" + arg + "'";
            }
        } else {
            command.files.push_back(arg);
        }
    }
    // Clearing the problem lets --bogus --help show the help instead of a usage error.
    if (help || version) {
        command.action = help ? CommandLine::Action::Help : CommandLine::Action::Version;
        command.files.clear();
        command.problem.clear();
        return command;
    }
    if (command.problem.empty() && makeGrf) {
        command.action = CommandLine::Action::MakeGrf;
        if (command.files.empty()) {
            command.problem = Tr("--make-grf needs the NFO file to encode");
        } else if (command.files.size() > 2) {
            command.problem = Tr("--make-grf takes an NFO file and a GRF file, no more");
        }
    } else if (command.problem.empty() && command.files.size() > 1) {
        command.problem = Tr("only one NFO file can be opened");
    }
    // A problem turns the action into Usage, even the MakeGrf set just above. With a b c after
    // --make-grf, three files set the problem and the list is emptied. What leaves here as MakeGrf
    // therefore has one or two files, and RunWithoutWindow reads files[0] without a test.
    if (!command.problem.empty()) {
        command.action = CommandLine::Action::Usage;
        command.files.clear();
    }
    return command;
}

// The whole text is a single translation key, so after an edit a translation of the old wording no
// longer matches. The options are listed by hand and have to be kept in step with
// ParseCommandLine.
std::string HelpText() {
    return Tr(
        "Usage: quorvane [FILE.nfo]\n"
        "       quorvane --make-grf NAME.nfo [OUT.grf]\n"
        "       quorvane --check-in-game NAME.nfo|NAME.grf [CLIMATE]\n"
        "\n"
        "Edits replacement names of TTD's original vehicles and saves them as an NFO\n"
        "file, the text form of a GRF add-on.\n"
        "\n"
        "  FILE.nfo             open this NFO file in the window\n"
        "  --make-grf NAME.nfo [OUT.grf]\n"
        "                       encode NAME.nfo into OUT.grf (NAME.grf beside it when\n"
        "                       not given) with the built-in encoder, without a window;\n"
        "                       warnings go to standard error\n"
        "  --check-in-game NAME.nfo|NAME.grf [CLIMATE]\n"
        "                       run the installed game on the add-on and list what it\n"
        "                       shows for each vehicle; CLIMATE is temperate, arctic,\n"
        "                       tropical, toyland or all\n"
        "  -h, --help           show this help and exit\n"
        "  --version            show the version and exit\n"
        "\n"
        "Exit status of --make-grf: 0 when the GRF file is written, 1 when it is not,\n"
        "2 for a wrong command line.\n");
}

std::string VersionText() {
    return std::string("Quorvane ") + kQuorvaneVersion + "\n";
}

int RunWithoutWindow(const CommandLine& command, std::ostream& out, std::ostream& err) {
    switch (command.action) {
        case CommandLine::Action::Help:
            // The flush comes before the stream is tested, because a buffered write may fail only
            // then, as on a full disk.
            out << HelpText() << std::flush;
            return out ? 0 : 1;
        case CommandLine::Action::Version:
            out << VersionText() << std::flush;
            return out ? 0 : 1;
        case CommandLine::Action::Usage:
        case CommandLine::Action::Window:
        case CommandLine::Action::CheckInGame:
            err << kProgram << ": " << command.problem << "\n"
                << Tr("Try 'quorvane --help' for more information.") << "\n";
            return 2;
        case CommandLine::Action::MakeGrf:
            break;
    }
    // Messages name the NFO file as it was given, as compilers do, so that editors find it.
    const std::string& nfoPath = command.files[0];
    try {
        const grfbuild::GrfBuildReport report =
            grfbuild::MakeGrfFile(nfoPath, command.files.size() > 1 ? command.files[1] : "");
        for (const grfbuild::LineNote& note : report.warnings) {
            err << nfoPath << ":" << note.line << ": " << Tr("warning") << ": " << note.text
                << "\n";
        }
        // The report may count more warnings than it keeps: 120 counted with 100 kept gives a line
        // saying 20 more.
        if (report.warningCount > report.warnings.size()) {
            err << nfoPath << ": " << Tr("warning") << ": "
                << report.warningCount - report.warnings.size() << " "
                << Tr("more warnings not shown") << "\n";
        }
        return 0;
    } catch (const grfbuild::NfoFileEncodeError& e) {
        // This error carries a line, so it takes the same file:line form as the warnings; the
        // other handler has only a text and puts the program's name before it.
        err << nfoPath << ":" << e.note().line << ": " << Tr("error") << ": " << e.note().text
            << "\n";
    } catch (const nfo::Error& e) {
        err << kProgram << ": " << ErrorBoxText(MessageFromBytes(e.what())).toStdString() << "\n";
    }
    return 1;
}

}  // namespace app
