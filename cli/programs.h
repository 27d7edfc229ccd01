// Where Quorvane's programs are and how one hands over to the other: on Linux `quorvane`, which
// users start and which runs the commands without a window, and the window program it starts
// for a window (bin/ and libexec/quorvane/, built as installed); on Windows the window program
// quorvane.exe and the console program quorvane-cli.exe side by side.
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"

namespace cli {

// The words after the program's name, as the system gives them (on Windows the wide-character
// command line, in UTF-8), whatever main was given.
std::vector<std::string> Arguments(int argc, char** argv);

// The path the settings file is found by, the same whichever of the two programs reads it:
// `quorvane`'s (Linux) or quorvane.exe's (Windows).
std::string MainProgramPath();

// Starts the window program, given the same words (argv[0] included, so the window keeps the
// name it was started by): on Linux it replaces this process; on Windows it runs beside it and
// this one ends. Returns the exit status to give, after saying why when it failed.
int StartWindowProgram(char** argv);

// Runs a command other than Window (RunCommand), in whichever program can print it: on Windows
// the window program, which has no console of its own, hands it on to the console program
// beside it in the console it was started from, and gives that one's exit status.
int RunWithoutWindow(const CommandLine& command, int& argc, char** argv);

}  // namespace cli
