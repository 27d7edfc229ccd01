// The command line: its words read into a command, and the commands that run without a window.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace cli {

struct CommandLine {
    enum class Action {
        Window,   // files: the NFO file to open, if any
        MakeGrf,  // files: the NFO file, then the GRF file if given
        // files: the words after the option, which RunCheckInGameCommand reads
        CheckInGame,
        // files: the words after the option, which RunPlayCommand reads
        Play,
        Help,
        Version,
        Usage,  // problem: what is wrong with the words
    };
    Action action = Action::Window;
    std::vector<std::string> files;
    // In English; problemText (a text of the context "CommandLine") and problemArgument say
    // it in the interface's language.
    std::string problem;
    const char* problemText = nullptr;
    std::string problemArgument;
    // --interface-language CODE, for any action; "" when not given.
    std::string interfaceLanguage;
};

// "--check-in-game ..." or "--play ..." as the first word, "--make-grf NFO [GRF]", "--help" or
// "-h",
// "--version"; else the window, with at most one NFO file and Qt's own options (such as
// "-platform NAME"), which are left for the window's QApplication and not counted as files.
// "--" ends the options. "--interface-language CODE" (or "=CODE") before it is taken out
// wherever it stands. Decided without Qt, so that a wrong command line needs no display.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The problem of a Usage command in the interface's language.
std::string ProblemText(const CommandLine& command);

inline constexpr char kInterfaceLanguageOption[] = "--interface-language";

std::string HelpText();
std::string VersionText();

// Runs a command other than Window, printing to standard output and standard error; gives
// the exit status: 0 done, 1 failed (for --make-grf: the GRF was not written), 2 wrong usage
// (the game check's own are in check_in_game_command.h, --play's in play_command.h). argc and
// argv are main's, for the QCoreApplication it makes where none exists, which speaks the
// interface's language.
int RunCommand(const CommandLine& command, int& argc, char** argv);

// A program's main: gives what work gives, and where the memory runs out, says so on errors
// ("quorvane: There is not enough memory ...") and gives 1 instead of an abort.
int RunMain(const std::function<int()>& work, std::FILE* errors = stderr);

}  // namespace cli
