// The programs' places and hand-overs for POSIX systems with /proc/self/exe (Linux); a
// Windows build has a file of its own beside it.
#include "cli/programs.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "cli/message_text.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

// Set by the build from the install folders.
constexpr const char* kWindowFromMain = QUORVANE_WINDOW_FROM_MAIN;
constexpr const char* kMainFromWindow = QUORVANE_MAIN_FROM_WINDOW;

// "" when the system does not say.
fs::path OwnPath() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
}

}  // namespace

std::vector<std::string> Arguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return args;
}

std::string MainProgramPath() {
    const fs::path own = OwnPath();
    if (own.filename() == fs::path(kWindowFromMain).filename()) {
        return (own.parent_path() / kMainFromWindow).lexically_normal().string();
    }
    return own.string();
}

int StartWindowProgram(char** argv) {
    const std::string window = (OwnPath().parent_path() / kWindowFromMain).lexically_normal();
    ::execv(window.c_str(), argv);
    const std::string reason = std::strerror(errno);
    PrintLine(stderr,
              "quorvane: " + QCoreApplication::translate(
                                 "CommandLine", "cannot start the window program \"%1\": %2")
                                 .arg(MessageFromBytes(window), MessageFromBytes(reason))
                                 .toStdString());
    return 127;
}

int RunWithoutWindow(const CommandLine& command, int& argc, char** argv) {
    return RunCommand(command, argc, argv);
}

}  // namespace cli
