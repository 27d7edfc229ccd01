// Throughput of the NFO layer: building and saving, loading, and a read-and-split baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "nfo/byte_text.h"
#include "nfo/nfo_file.h"
#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"

namespace {

namespace fs = std::filesystem;

// QUORVANE_BENCH_SMALL=1 shrinks the data so that a smoke run takes a moment.
bool Small() {
    const char* value = std::getenv("QUORVANE_BENCH_SMALL");
    return value != nullptr && *value != '\0' && std::string(value) != "0";
}

std::size_t SpriteFileBytes() {
    return Small() ? 1'000'000 : 100'000'000;
}
std::size_t LongNameBytes() {
    return Small() ? 64 * 1024 : 1024 * 1024;
}
constexpr int kLongNames = 4;

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "quorvane-bench-XXXXXX").string();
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
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
};

TempFolder& Folder() {
    static TempFolder folder;
    return folder;
}

std::string RandomText(std::mt19937& random, std::size_t length, int low, int high) {
    std::uniform_int_distribution<int> byte(low, high);
    std::string text(length, ' ');
    for (char& c : text) {
        c = static_cast<char>(byte(random));
    }
    return text;
}

nfo::NameSet HeaderOnly() {
    nfo::NameSet names;
    names.setClimate(nfo::Climate::Tropical);
    names.setFileId("QV01");
    names.setDescription("Benchmark set");
    names.setCopyright("(c) nobody");
    return names;
}

// Every one of the 256 vehicles named, with names of the lengths players type.
nfo::NameSet FullNameSet() {
    std::mt19937 random(256);
    std::uniform_int_distribution<std::size_t> length(6, 28);
    nfo::NameSet names = HeaderOnly();
    for (nfo::VehicleClass cls : nfo::kAllClasses) {
        for (int i = 0; i < nfo::NameSet::tableSize(cls); ++i) {
            names.setName(cls, i, RandomText(random, length(random), 32, 126));
        }
    }
    return names;
}

std::string HexPairs(std::mt19937& random, std::size_t count) {
    return nfo::TextToHexBytes(RandomText(random, count, 0, 255));
}

// One line of the kind a graphics add-on holds: pseudo sprites of several actions, real
// sprites, action 04 texts of features that are no vehicle class, comments and blank lines.
std::string OtherSpriteLine(std::mt19937& random, int sprite) {
    const std::string head = std::to_string(sprite) + " ";
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<std::size_t> size(4, 60);
    const int k = kind(random);
    if (k < 50) {
        static const char* const kActions[] = {"00", "01", "02", "03", "06", "0A", "0D", "14"};
        const std::size_t n = size(random);
        return head + "* " + std::to_string(n + 1) + " " + kActions[sprite % 8] + " " +
               HexPairs(random, n);
    }
    if (k < 85) {
        std::uniform_int_distribution<int> coord(0, 800);
        return head + "sprites/vehicles_" + std::to_string(sprite % 17) + ".png " +
               std::to_string(coord(random)) + " " + std::to_string(coord(random)) +
               " 09 24 34 -17 -12";
    }
    if (k < 95) {
        const std::size_t n = size(random);
        return head + "* " + std::to_string(n + 6) + " 04 48 1F 01 " +
               nfo::HexDigits(sprite % 256, 2) + " " +
               nfo::TextToHexBytes(RandomText(random, n, 32, 126)) + " 00";
    }
    if (k < 98) {
        return "// " + RandomText(random, size(random), 32, 126);
    }
    return "";
}

std::string CrLf(const nfo::NfoLines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

struct Fixture {
    std::string path;
    std::size_t bytes = 0;
    nfo::NameSet expected;  // what loading it must give
};

// The header lines, then other sprites up to the size, then three names that must be read.
const Fixture& SpriteFile() {
    static const Fixture fixture = [] {
        Fixture f;
        f.expected = HeaderOnly();
        nfo::NfoLines lines = nfo::BuildNfoLines(f.expected);
        std::mt19937 random(100);
        std::size_t size = CrLf(lines).size();
        int sprite = 3;
        while (size < SpriteFileBytes()) {
            lines.push_back(OtherSpriteLine(random, sprite++));
            size += lines.back().size() + 2;
        }
        f.expected.setName(nfo::VehicleClass::Trains, 5, "Last Train");
        f.expected.setName(nfo::VehicleClass::Ships, 10, "Last Ship");
        f.expected.setName(nfo::VehicleClass::Planes, 40, "Last Plane");
        nfo::NfoLines names = nfo::BuildNfoLines(f.expected);
        lines.insert(lines.end(), names.begin() + 7, names.end());
        const std::string text = CrLf(lines);
        f.path = Folder().file("sprites.nfo");
        f.bytes = text.size();
        WriteFile(f.path, text);
        return f;
    }();
    return fixture;
}

// A few names of 1 MiB each, every byte value 1 to 255, as the writer saves them.
const Fixture& LongNameFile() {
    static const Fixture fixture = [] {
        Fixture f;
        f.expected = HeaderOnly();
        std::mt19937 random(1024);
        for (int i = 0; i < kLongNames; ++i) {
            f.expected.setName(nfo::kAllClasses[static_cast<std::size_t>(i % nfo::kClassCount)], i,
                               RandomText(random, LongNameBytes(), 1, 255));
        }
        f.path = Folder().file("long_names.nfo");
        nfo::SaveNfoFile(f.path, f.expected);
        f.bytes = fs::file_size(f.path);
        return f;
    }();
    return fixture;
}

void BM_BuildNfoLines(benchmark::State& state) {
    const nfo::NameSet names = FullNameSet();
    std::size_t bytes = 0;
    for (auto _ : state) {
        nfo::NfoLines lines = nfo::BuildNfoLines(names);
        bytes = 0;
        for (const std::string& line : lines) {
            bytes += line.size() + 2;
        }
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BuildNfoLines);

// Build and save, with the flush to disk and the rename that every save does.
void BM_SaveNfoFile(benchmark::State& state) {
    const nfo::NameSet names = FullNameSet();
    const std::string path = Folder().file("full.nfo");
    for (auto _ : state) {
        nfo::SaveNfoFile(path, names);
    }
    nfo::NameSet back;
    nfo::LoadNfoFile(path, back);
    nfo::NameSet padded = names;
    padded.setFileId(back.fileId());
    if (!(back == padded)) {
        state.SkipWithError("the saved file does not read back");
        return;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
}
BENCHMARK(BM_SaveNfoFile)->Unit(benchmark::kMicrosecond);

// Reads the file and splits its lines, the floor under any loading.
void Baseline(benchmark::State& state, const Fixture& fixture) {
    for (auto _ : state) {
        std::string bytes;  // a new buffer each time, as every load has
        if (!nfo::ReadFileBytes(fixture.path, bytes)) {
            state.SkipWithError("cannot read the file");
            return;
        }
        nfo::NfoLines lines = nfo::SplitLines(bytes);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes));
}

void Load(benchmark::State& state, const Fixture& fixture) {
    nfo::NameSet names;
    for (auto _ : state) {
        nfo::LoadNfoFile(fixture.path, names);
        benchmark::DoNotOptimize(&names);
    }
    if (!(names == fixture.expected)) {
        state.SkipWithError("loading gave other names than the file holds");
        return;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes));
}

void BM_ReadSplit_Sprites(benchmark::State& state) {
    Baseline(state, SpriteFile());
}
void BM_LoadNfoFile_Sprites(benchmark::State& state) {
    Load(state, SpriteFile());
}
void BM_ReadSplit_LongNames(benchmark::State& state) {
    Baseline(state, LongNameFile());
}
void BM_LoadNfoFile_LongNames(benchmark::State& state) {
    Load(state, LongNameFile());
}
BENCHMARK(BM_ReadSplit_Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadNfoFile_Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSplit_LongNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadNfoFile_LongNames)->Unit(benchmark::kMillisecond);

// Prints as usual, keeps each repetition's time, and notes any run that failed its check.
// Aggregate-only reports hand over no repetitions, so no ratio is printed for them.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    // Colour only on a terminal, so that logs (CTest's among them) stay plain.
    RecordingReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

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
    std::map<std::string, std::vector<double>> seconds;
    bool failed = false;
};

double Fastest(std::vector<double> times) {
    return *std::min_element(times.begin(), times.end());
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    return n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

void PrintRatio(const RecordingReporter& reporter, const std::string& which,
                const Fixture& (*fixture)()) {
    const auto load = reporter.seconds.find("BM_LoadNfoFile_" + which);
    const auto base = reporter.seconds.find("BM_ReadSplit_" + which);
    if (load == reporter.seconds.end() || base == reporter.seconds.end()) {
        return;  // filtered out
    }
    const double mb = static_cast<double>(fixture().bytes) / 1e6;
    for (auto [label, pick] : {std::pair{"fastest", &Fastest}, std::pair{"median", &Median}}) {
        const double b = pick(base->second);
        const double l = pick(load->second);
        std::printf(
            "%-9s %-7s %6.1f MB  read+split %7.1f MB/s  load %7.1f MB/s  load/baseline %.2fx\n",
            which.c_str(), label, mb, mb / b, mb / l, l / b);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nMB = 10^6 bytes; real time per iteration over the repetitions\n");
    PrintRatio(reporter, "Sprites", &SpriteFile);
    PrintRatio(reporter, "LongNames", &LongNameFile);
    return reporter.failed ? 1 : 0;
}
