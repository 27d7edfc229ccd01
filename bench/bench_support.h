// Helpers shared by the benchmark programs: the small data of a smoke run, a scratch folder,
// random bytes, and a reporter that keeps each run's time for the ratios printed at the end.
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

#include <unistd.h>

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
