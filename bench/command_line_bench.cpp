// Whole-process `quorvane --make-grf` against whole-process `grfcodec -e` on the same NFO file of
// 256 names, in the same run: what a user waits for at the command line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/bench_support.h"
#include "bench/paired_runs.h"
#include "nfo/name_set.h"
#include "nfo/nfo_writer.h"

namespace {

// As the build found them; GRFCodec "" when it found none.
constexpr const char* kQuorvane = QUORVANE_PROGRAM;
constexpr const char* kGrfcodec = QUORVANE_GRFCODEC;

using bench::FileBytesOf;
using bench::Folder;
using bench::RunChild;

// names.nfo in the scratch folder, as the window saves it: every one of the 256 vehicles named,
// 6 to 28 characters.
void WriteNameSet() {
    static const bool written = [] {
        nfo::NameSet names;
        names.setFileId("QV");
        names.setDescription("Benchmark names");
        int n = 0;
        for (nfo::VehicleClass cls : nfo::kAllClasses) {
            for (int index = 0; index < nfo::NameSet::tableSize(cls); ++index, ++n) {
                names.setName(cls, index,
                              "Vehicle " + std::to_string(n) + std::string(n % 21, 'x'));
            }
        }
        const nfo::NfoText text = nfo::BuildNfoText(names);
        std::FILE* file = std::fopen(Folder().file("names.nfo").c_str(), "wb");
        if (file == nullptr ||
            std::fwrite(text.view().data(), 1, text.view().size(), file) != text.view().size() ||
            std::fclose(file) != 0) {
            std::perror("names.nfo");
            std::exit(1);
        }
        return true;
    }();
    (void)written;
}

// Starts the program in the scratch folder at each iteration.
void RunEach(benchmark::State& state, const char* program, const std::vector<std::string>& args) {
    WriteNameSet();
    if (::access(program, X_OK) != 0) {
        state.SkipWithError("the program was not found when the build was configured");
        return;
    }
    const std::string folder = Folder().path().string();
    for (auto _ : state) {
        if (RunChild(program, args, folder) != 0) {
            state.SkipWithError((std::string(program) + " failed").c_str());
            return;
        }
    }
}

// The yardstick: `grfcodec -e names.grf .` reads ./names.nfo and writes ./names.grf.
void BM_GrfcodecEncode256(benchmark::State& state) {
    RunEach(state, kGrfcodec, {"-e", "names.grf", "."});
}
BENCHMARK(BM_GrfcodecEncode256)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QuorvaneMakeGrf256(benchmark::State& state) {
    RunEach(state, kQuorvane, {"--make-grf", "names.nfo", "ours.grf"});
    // The yardstick ran first in every round, so its file is there to compare with.
    const std::string ours = FileBytesOf(Folder().file("ours.grf"));
    if (ours.empty() || ours != FileBytesOf(Folder().file("names.grf"))) {
        state.SkipWithError("quorvane --make-grf wrote another GRF than grfcodec -e");
    }
}
BENCHMARK(BM_QuorvaneMakeGrf256)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr bench::Pair kPairs[] = {
    {"make a GRF of 256 names, whole process", "BM_GrfcodecEncode256", "BM_QuorvaneMakeGrf256",
     2.0},
};

}  // namespace

int main(int argc, char** argv) {
    return bench::RunPairsMain(argc, argv, kPairs);
}
