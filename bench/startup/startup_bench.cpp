// Start-up of the real program to its first shown window, against a Qt Widgets program that
// shows one widget of the main window's size (729x516) with one line of text on it, the font
// set-up that any window with text pays; the same widget empty is measured beside them. They are
// started in turn (A B C A B C ...); each run is timed from just before it is started to its
// first window shown and painted, which the probe plug-in reports, and its peak memory is the
// largest resident set the system counted for it. Medians and their ratios are printed at the
// end; a run of five rounds or more ends with 1 when the program is over a limit.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_support.h"

extern char** environ;

namespace {

pid_t gServer = 0;  // the X server started here, if any

struct Run {
    double milliseconds;
    double peakMiB;
};

std::int64_t Now() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Where the programs show their windows: a private X server (Xvfb) where there is one, as a
// desktop shows them, else Qt's offscreen platform.
struct Display {
    std::string platform = "offscreen";
    std::string name;  // DISPLAY for xcb
    pid_t server = 0;
};

Display StartDisplay(bool offscreen) {
    Display display;
    if (offscreen) {
        return display;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        return display;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string fd = std::to_string(fds[1]);
    char* argv[] = {const_cast<char*>("Xvfb"),
                    const_cast<char*>("-displayfd"),
                    const_cast<char*>(fd.c_str()),
                    const_cast<char*>("-screen"),
                    const_cast<char*>("0"),
                    const_cast<char*>("1024x768x24"),
                    const_cast<char*>("-nolisten"),
                    const_cast<char*>("tcp"),
                    nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string number;
    char c = 0;
    while (error == 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    ::close(fds[0]);
    if (error != 0 || number.empty()) {
        std::fprintf(stderr, "no Xvfb: measuring on the offscreen platform\n");
        if (error == 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        return display;
    }
    display.platform = "xcb";
    display.name = ":" + number;
    display.server = pid;
    return display;
}

// The environment every run gets: the display, the probe, and a home of its own so that no
// settings of the user's are read.
std::vector<std::string> Environment(const Display& display, const std::string& home,
                                     int reportFd) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("QT_") && !entry.starts_with("HOME=") &&
            !entry.starts_with("XDG_") && !entry.starts_with("QUORVANE_") &&
            !entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=")) {
            env.push_back(entry);
        }
    }
    env.push_back("QT_QPA_PLATFORM=" + display.platform);
    if (!display.name.empty()) {
        env.push_back("DISPLAY=" + display.name);
    }
    env.push_back(std::string("QT_PLUGIN_PATH=") + QUORVANE_STARTUP_PLUGINS);
    env.push_back("QT_QPA_GENERIC_PLUGINS=startupprobe");
    env.push_back("QUORVANE_STARTUP_FD=" + std::to_string(reportFd));
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        env.push_back(std::string(name) + "=" + home);
    }
    return env;
}

// One start of the program; nullopt when it ended without showing a window.
std::optional<Run> Start(const Display& display, const std::string& program,
                         const std::string& home) {
    int report[2];
    if (::pipe(report) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    ::fcntl(report[0], F_SETFD, FD_CLOEXEC);
    const std::vector<std::string> env = Environment(display, home, report[1]);
    std::vector<char*> envp;
    for (const std::string& entry : env) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    const std::int64_t started = Now();
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data());
    ::close(report[1]);
    if (error != 0) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), std::strerror(error));
        std::exit(1);
    }
    std::int64_t shown = 0;
    std::size_t got = 0;
    while (got < sizeof shown) {
        const ssize_t n =
            ::read(report[0], reinterpret_cast<char*>(&shown) + got, sizeof shown - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(report[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (got != sizeof shown) {
        return std::nullopt;
    }
    return Run{static_cast<double>(shown - started) / 1e6,
               static_cast<double>(usage.ru_maxrss) / 1024.0};  // ru_maxrss is in KiB
}

// --rounds=N (21 by default); --offscreen to measure without an X server.
struct Options {
    int rounds = 21;
    bool offscreen = false;
};

Options TakeOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            options.rounds = std::max(1, std::atoi(argv[i] + 9));
        } else if (std::strcmp(argv[i], "--offscreen") == 0) {
            options.offscreen = true;
        } else {
            std::fprintf(stderr, "usage: %s [--rounds=N] [--offscreen]\n", argv[0]);
            std::exit(2);
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = TakeOptions(argc, argv);
    const int rounds = options.rounds;
    const std::string home = bench::Folder().path().string();
    ::chmod(home.c_str(), 0700);  // a runtime folder must be private
    const Display display = StartDisplay(options.offscreen);
    // The server is ours: ended however the program ends.
    gServer = display.server;
    std::atexit([] {
        if (gServer > 0) {
            ::kill(gServer, SIGTERM);
            ::waitpid(gServer, nullptr, 0);
        }
    });
    struct Side {
        const char* what;
        std::string program;
        std::vector<double> milliseconds;
        std::vector<double> peakMiB;
    };
    Side empty{"empty Qt window", QUORVANE_STARTUP_EMPTY, {}, {}};
    Side label{"one line of text", QUORVANE_STARTUP_LABEL, {}, {}};
    Side ours{"Quorvane", QUORVANE_STARTUP_PROGRAM, {}, {}};
    Side* const sides[] = {&empty, &label, &ours};

    // One start of each first, not counted, so that all find their files in the page cache.
    for (Side* side : sides) {
        if (!Start(display, side->program, home)) {
            std::fprintf(stderr, "%s showed no window\n", side->program.c_str());
            return 1;
        }
    }
    for (int round = 0; round < rounds; ++round) {
        for (Side* side : sides) {
            const std::optional<Run> run = Start(display, side->program, home);
            if (!run) {
                std::fprintf(stderr, "%s showed no window\n", side->program.c_str());
                return 1;
            }
            side->milliseconds.push_back(run->milliseconds);
            side->peakMiB.push_back(run->peakMiB);
            std::printf("%-16s %8.1f ms %8.1f MiB\n", side->what, run->milliseconds, run->peakMiB);
        }
    }

    // Each side against the line of text, run by run and as medians.
    const auto ratio = [&](const Side& side, std::vector<double> Side::*values) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < (side.*values).size(); ++i) {
            ratios.push_back((side.*values)[i] / (label.*values)[i]);
        }
        return std::pair(bench::Median(side.*values) / bench::Median(label.*values),
                         bench::Median(ratios));
    };
    constexpr double kTimeLimit = 1.3;
    constexpr double kPeakLimit = 1.3;
    std::printf("\nstart-up to the first shown window (%s), medians of %d alternated runs\n",
                display.platform.c_str(), rounds);
    std::printf("%-18s %12s %12s %12s %10s %10s %10s\n", "", "empty window", "one text line",
                "Quorvane", "empty/text", "ours/text", "limit");
    const auto [emptyTime, emptyTimePairs] = ratio(empty, &Side::milliseconds);
    const auto [ourTime, ourTimePairs] = ratio(ours, &Side::milliseconds);
    std::printf("%-18s %9.1f ms %9.1f ms %9.1f ms %9.2fx %9.2fx %9.2fx   (pairs %.2fx)\n", "time",
                bench::Median(empty.milliseconds), bench::Median(label.milliseconds),
                bench::Median(ours.milliseconds), emptyTime, ourTime, kTimeLimit, ourTimePairs);
    const auto [emptyPeak, emptyPeakPairs] = ratio(empty, &Side::peakMiB);
    const auto [ourPeak, ourPeakPairs] = ratio(ours, &Side::peakMiB);
    std::printf("%-18s %8.1f MiB %8.1f MiB %8.1f MiB %9.2fx %9.2fx %9.2fx   (pairs %.2fx)\n",
                "peak memory", bench::Median(empty.peakMiB), bench::Median(label.peakMiB),
                bench::Median(ours.peakMiB), emptyPeak, ourPeak, kPeakLimit, ourPeakPairs);
    (void)emptyTimePairs;
    (void)emptyPeakPairs;
    // One round says little on a shared machine: the smoke run only checks that all three start.
    if (rounds >= 5 && (ourTime > kTimeLimit || ourPeak > kPeakLimit)) {
        std::fprintf(stderr, "over the limit of %.2fx the line of text\n",
                     ourTime > kTimeLimit ? kTimeLimit : kPeakLimit);
        return 1;
    }
    return 0;
}
