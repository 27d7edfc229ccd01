// The program `quorvane` (on Windows quorvane-cli.exe): the commands without a window run here,
// with Qt Core alone; for the window, it starts the window program with the same words.
#include "cli/programs.h"

int main(int argc, char** argv) {
    return cli::RunMain([&] {
        const cli::CommandLine command = cli::ParseCommandLine(cli::Arguments(argc, argv));
        if (command.action == cli::CommandLine::Action::Window) {
            return cli::StartWindowProgram(argv);
        }
        return cli::RunWithoutWindow(command, argc, argv);
    });
}
