// The command line: the commands that run without a window, and the file the window opens.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    enum class Action {
        Window,   // files: the NFO file to open, if any
        MakeGrf,  // files: the NFO file, then the GRF file if given
        // files: the words after the option, which RunCheckInGameCommand reads
        CheckInGame,
        Help,
        Version,
        Usage,  // problem: what is wrong with the words
    };
    Action action = Action::Window;
    std::vector<std::string> files;
    std::string problem;
};

// The words after the program's name, as the system gives them.
std::vector<std::string> Arguments(int argc, char** argv);

// Whether the words ask for a command without a window: then neither a display nor Qt's own
// options are needed, and ParseCommandLine reads every word.
bool WantsNoWindow(const std::vector<std::string>& args);

// "--check-in-game ..." as the first word, "--make-grf NFO [GRF]", "--help" or "-h",
// "--version", else at most one NFO file; "--" ends the options.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string HelpText();
std::string VersionText();

// Runs a command other than Window and CheckInGame, writing to out and err; gives the exit
// status: 0 done, 1 failed (the GRF was not written), 2 wrong usage.
int RunWithoutWindow(const CommandLine& command, std::ostream& out, std::ostream& err);

}  // namespace app
