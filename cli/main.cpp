// The program `quorvane`: the commands without a window run here, with Qt Core alone; for the
// window, the window program takes this process over with the same words.
#include "cli/command_line.h"
#include "cli/programs.h"

int main(int argc, char** argv) {
    return cli::RunMain([&] {
        const cli::CommandLine command = cli::ParseCommandLine(cli::Arguments(argc, argv));
        if (command.action == cli::CommandLine::Action::Window) {
            return cli::StartWindowProgram(argv);
        }
        return cli::RunCommand(command, argc, argv);
    });
}
