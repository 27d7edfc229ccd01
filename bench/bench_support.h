// Helpers shared by the benchmark programs: the small data of a smoke run, a scratch folder,
// random bytes, a started program, and a reporter that keeps each run's time for the ratios
// printed at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

// QUORVANE_BENCH_SMALL=1 shrinks the data so that a smoke run takes a moment.
inline bool Small() {
    const char* value = std::getenv("QUORVANE_BENCH_SMALL");
    return value != nullptr && *value != '\0' && std::string(value) != "0";
}

// A fresh folder, removed with everything in it when the program ends.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// The program's one scratch folder.
inline TempFolder& Folder() {
    static TempFolder folder;
    return folder;
}

// length bytes, each drawn from low to high.
inline std::string RandomBytes(std::mt19937& random, std::size_t length, int low, int high) {
    std::uniform_int_distribution<int> byte(low, high);
    std::string text(length, ' ');
    for (char& c : text) {
        c = static_cast<char>(byte(random));
    }
    return text;
}

// A whole file's bytes; empty when it cannot be read.
inline std::string FileBytesOf(const std::string& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[1 << 16];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            bytes.append(buffer, n);
        }
        std::fclose(file);
    }
    return bytes;
}

// Starts program with args in folder, its output into out (or /dev/null), and waits for it;
// its exit status, or -1.
inline int RunChild(const std::string& program, const std::vector<std::string>& args,
                    const std::string& folder, const std::string& out = "/dev/null") {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Prints as usual, keeps each run's time, and notes any run that failed its check.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    // Colour only on a terminal, so that logs (CTest's among them) stay plain.
    RecordingReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    // The machine once, also when the benchmarks are run one at a time.
    bool ReportContext(const Context& context) override {
        if (contextShown_) {
            return true;
        }
        contextShown_ = true;
        return ConsoleReporter::ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed = true;
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                seconds[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                              static_cast<double>(run.iterations));
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Real seconds per iteration of each run, by benchmark name.
    std::map<std::string, std::vector<double>> seconds;
    bool failed = false;

  private:
    bool contextShown_ = false;
};

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace bench
