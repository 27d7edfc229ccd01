// Loading and saving NFO files, each beside a minimal yardstick doing the same system work:
// read(2) and a memchr line split into views; write, fsync, rename and a folder fsync.
// The two run alternately (A B A B ...), and the medians' ratio is what counts. Peak memory is
// the most heap memory held at once, counted by this program's operator new.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/nfo_file.h"
#include "bench/bench_support.h"
#include "bench/paired_runs.h"
#include "nfo/byte_text.h"
#include "nfo/nfo_writer.h"
#include "storage/read_file.h"

// Heap accounting: every allocation of the program goes through here.
namespace {
// Bytes in live blocks, by malloc's usable size and not the size asked for, so that Release can
// subtract the same amount without a size stored beside each block. Atomic, since any thread may
// allocate.
std::atomic<std::size_t> gHeldBytes{0};
// The highest gHeldBytes seen since PeakHeapBytes last reset it.
std::atomic<std::size_t> gPeakBytes{0};

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    // fetch_add returns the total before the addition, so the size is added once more: 1000 held
    // plus a block of 24 gives 1024.
    const std::size_t held = gHeldBytes.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    std::size_t peak = gPeakBytes.load();
    // A failed exchange loads the current peak into `peak`, so the loop ends once this total is
    // stored or another thread has stored one at least as high.
    while (held > peak && !gPeakBytes.compare_exchange_weak(peak, held)) {
    }
    return p;
}

void Release(void* p) {
    if (p != nullptr) {
        // The size must be read before free(), after which the block may not be looked at.
        gHeldBytes.fetch_sub(malloc_usable_size(p));
        std::free(p);
    }
}
}  // namespace

// Replacing the global operators brings the library's own containers and strings into the count as
// well. The new and delete forms must change together: a block counted by one and not by the other
// would skew the total for the rest of the run.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The function is noexcept, so an exception let through would end the program; a failure
    // becomes the null that callers of this form expect.
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    // The size passed in is ignored: Release subtracts the usable size, which is what Allocate
    // added.
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

namespace fs = std::filesystem;
using bench::Folder;
using bench::RandomBytes;
using bench::Small;

std::size_t SpriteFileBytes() {
    return Small() ? 1'000'000 : 100'000'000;
}
std::size_t LongNameBytes() {
    return Small() ? 64 * 1024 : 1024 * 1024;
}
constexpr int kLongNames = 4;
// 256 names of this length make a file of 10 MB.
std::size_t BigSetNameBytes() {
    // 256 × 13 020 is about 3.33 million name bytes, so 10 MB in the file means about three
    // characters for each.
    return Small() ? 400 : 13'020;
}

nfo::NameSet HeaderOnly() {
    nfo::NameSet names;
    names.setClimate(nfo::Climate::Tropical);
    names.setFileId("QV01");
    names.setDescription("Benchmark set");
    names.setCopyright("(c) nobody");
    return names;
}

// Every one of the 256 vehicles named, with names of the given lengths.
nfo::NameSet FullNameSet(std::size_t shortest, std::size_t longest, int low, int high) {
    // A fixed seed gives the same names at each run, so that timings of separate runs compare like
    // with like.
    std::mt19937 random(256);
    std::uniform_int_distribution<std::size_t> length(shortest, longest);
    nfo::NameSet names = HeaderOnly();
    for (nfo::VehicleClass cls : nfo::kAllClasses) {
        for (int i = 0; i < nfo::NameSet::tableSize(cls); ++i) {
            names.setName(cls, i, RandomBytes(random, length(random), low, high));
        }
    }
    return names;
}

std::string HexPairs(std::mt19937& random, std::size_t count) {
    return nfo::TextToHexBytes(RandomBytes(random, count, 0, 255));
}

// One line of the kind a graphics add-on holds: pseudo sprites of several actions, real
// sprites, action 04 texts of features that are no vehicle class, comments and blank lines.
std::string OtherSpriteLine(std::mt19937& random, int sprite) {
    const std::string head = std::to_string(sprite) + " ";
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<std::size_t> size(4, 60);
    // Out of 100 draws about 50 give pseudo sprites, 35 real sprites, 10 action 04 texts, 3
    // comments and 2 blank lines.
    const int k = kind(random);
    if (k < 50) {
        static const char* const kActions[] = {"00", "01", "02", "03", "06", "0A", "0D", "14"};
        const std::size_t n = size(random);
        // The length counts the action byte and the n random bytes after it: n = 10 is written as
        // 11. The action follows from the sprite number, so sprite 11 takes entry 3, "03".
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
        // Six bytes surround the text: 04 48 1F 01, one for the sprite number's low byte, and the
        // closing 00. A text of 20 gives 26. Its characters are 32 to 126, so no 00 falls inside
        // it.
        return head + "* " + std::to_string(n + 6) + " 04 48 1F 01 " +
               nfo::HexDigits(sprite % 256, 2) + " " +
               nfo::TextToHexBytes(RandomBytes(random, n, 32, 126)) + " 00";
    }
    if (k < 98) {
        // Printable characters only, so that no line break can cut the comment in two.
        return "// " + RandomBytes(random, size(random), 32, 126);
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
    // fclose is checked too, because buffered bytes may reach the file only there, and a full disk
    // would show up then.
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
    // Built once, at the first call, so a run that selects other benchmarks does not pay for this
    // file.
    static const Fixture fixture = [] {
        Fixture f;
        f.expected = HeaderOnly();
        nfo::NfoLines lines = nfo::BuildNfoLines(f.expected);
        std::mt19937 random(100);
        std::size_t size = CrLf(lines).size();
        int sprite = 3;
        while (size < SpriteFileBytes()) {
            lines.push_back(OtherSpriteLine(random, sprite++));
            // The 2 is the CR LF that CrLf adds to each line. Keeping a running size avoids
            // joining the text to measure it; the filler passes the target by less than one line.
            size += lines.back().size() + 2;
        }
        // Set only after the filler is made, so that their lines end the file and a loader that
        // stops early fails the comparison in Load.
        f.expected.setName(nfo::VehicleClass::Trains, 5, "Last Train");
        f.expected.setName(nfo::VehicleClass::Ships, 10, "Last Ship");
        f.expected.setName(nfo::VehicleClass::Planes, 40, "Last Plane");
        nfo::NfoLines names = nfo::BuildNfoLines(f.expected);
        // Skips the seven header lines, which `lines` already starts with. The number must follow
        // the writer if its header grows or shrinks.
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
            // The index i differs for each name, so no name overwrites another even where two
            // share a class. Bytes start at 1, as a 0 would end the text.
            f.expected.setName(nfo::kAllClasses[static_cast<std::size_t>(i % nfo::kClassCount)], i,
                               RandomBytes(random, LongNameBytes(), 1, 255));
        }
        f.path = Folder().file("long_names.nfo");
        // The file comes from the program's own writer, so loading it and comparing with
        // `expected` is a round trip.
        app::SaveNfoFile(f.path, f.expected);
        f.bytes = fs::file_size(f.path);
        return f;
    }();
    return fixture;
}

// A set to save and the bytes it saves as.
struct SaveFixture {
    nfo::NameSet names;
    std::string bytes;
};

// Fills the caller's static in place and returns it, so that SmallSet and BigSet can run it once,
// as the initializer of a static reference.
const SaveFixture& MakeSaveFixture(SaveFixture& f, nfo::NameSet names) {
    f.names = std::move(names);
    // The view points into the temporary text, which is gone after this statement; hence the copy.
    f.bytes = std::string(nfo::BuildNfoText(f.names).view());
    return f;
}

// 256 names of the lengths players type.
const SaveFixture& SmallSet() {
    static SaveFixture f;
    static const SaveFixture& made = MakeSaveFixture(f, FullNameSet(6, 28, 32, 126));
    return made;
}

// 256 long names, all byte values, 10 MB as saved.
const SaveFixture& BigSet() {
    static SaveFixture f;
    static const SaveFixture& made =
        MakeSaveFixture(f, FullNameSet(BigSetNameBytes(), BigSetNameBytes(), 1, 255));
    return made;
}

// Yardstick of loading: the whole file in one read(2) into a buffer of its size, then its lines
// as views, cut at each LF (and a CR before it) with memchr.
std::vector<std::string_view> ReadAndSplit(const std::string& path,
                                           std::unique_ptr<char[]>& buffer) {
    // The views point into `buffer`, which the caller owns and must keep for as long as it uses
    // them.
    std::vector<std::string_view> lines;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    // Left uninitialized, so the yardstick spends no time clearing memory that read() fills
    // anyway.
    buffer = std::make_unique_for_overwrite<char[]>(size);
    std::size_t done = 0;
    // read() may return fewer bytes than asked for. A 0 before the full size means that the file
    // has shrunk, and must stop the loop, which would otherwise never end.
    while (done < size) {
        const ssize_t n = ::read(fd, buffer.get() + done, size - done);
        if (n <= 0) {
            std::perror(path.c_str());
            std::exit(1);
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    const char* p = buffer.get();
    const char* end = p + size;
    while (p < end) {
        const auto* lf =
            static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        // A last line without LF runs to the end. "ab\r\ncd" gives "ab", cut before the CR, and
        // then "cd".
        const char* stop = lf != nullptr ? lf : end;
        // The stop > p test keeps an empty line from looking at the byte before its own start.
        const char* cut = stop > p && stop[-1] == '\r' ? stop - 1 : stop;
        lines.emplace_back(p, static_cast<std::size_t>(cut - p));
        p = stop + 1;
    }
    return lines;
}

// Yardstick of saving: the bytes into a new file, flushed, renamed over the old one, and the
// folder flushed.
void WriteFsyncRename(const std::string& path, std::string_view bytes) {
    // In the same folder as the target, since rename() works only within one file system.
    const std::string temp = path + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        std::perror(temp.c_str());
        std::exit(1);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            std::perror(temp.c_str());
            std::exit(1);
        }
        done += static_cast<std::size_t>(n);
    }
    // The data is flushed before the rename, so that after a crash the name does not lead to a
    // file whose bytes never reached the disk.
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
    // The rename is an entry in the folder, so the folder needs its own fsync to make it last. A
    // folder can be opened only for reading.
    const int dir = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0 || ::fsync(dir) != 0) {
        std::perror("folder");
        std::exit(1);
    }
    ::close(dir);
}

std::string Slurp(const std::string& path) {
    std::string bytes;
    if (!storage::ReadFileBytes(path, bytes)) {
        std::perror(path.c_str());
        std::exit(1);
    }
    return bytes;
}

void ReadSplit(benchmark::State& state, const Fixture& fixture) {
    std::size_t count = 0;
    for (auto _ : state) {
        std::unique_ptr<char[]> buffer;  // a new buffer each time, as every load has
        std::vector<std::string_view> lines = ReadAndSplit(fixture.path, buffer);
        count = lines.size();
        // Keeps the compiler from dropping the split as unused work.
        benchmark::DoNotOptimize(lines.data());
    }
    if (count == 0) {
        state.SkipWithError("no lines read");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes));
}

void Load(benchmark::State& state, const Fixture& fixture) {
    // One set serves all rounds, so each load must also replace what the round before left in it.
    // The comparison after the loop stays out of the timing.
    nfo::NameSet names;
    for (auto _ : state) {
        app::LoadNfoFile(fixture.path, names);
        benchmark::DoNotOptimize(&names);
    }
    if (!(names == fixture.expected)) {
        state.SkipWithError("loading gave other names than the file holds");
        return;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes));
}

void WriteBaseline(benchmark::State& state, const SaveFixture& fixture, const char* name) {
    const std::string path = Folder().file(name);
    for (auto _ : state) {
        // From the second round on the target exists, so the rename replaces a file, as saving
        // over an older one does.
        WriteFsyncRename(path, fixture.bytes);
    }
    if (Slurp(path) != fixture.bytes) {
        state.SkipWithError("the written file holds other bytes");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes.size()));
}

void Save(benchmark::State& state, const SaveFixture& fixture, const char* name) {
    const std::string path = Folder().file(name);
    for (auto _ : state) {
        // Only the names go in, so the time includes building the text, while the yardstick gets
        // its bytes ready made.
        app::SaveNfoFile(path, fixture.names);
    }
    if (Slurp(path) != fixture.bytes) {
        state.SkipWithError("the saved file holds other bytes than the set's text");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes.size()));
}

void BM_ReadSplit_Sprites(benchmark::State& state) {
    // The fixture is an argument, so it is built before the timed loop starts.
    ReadSplit(state, SpriteFile());
}
void BM_LoadNfoFile_Sprites(benchmark::State& state) {
    Load(state, SpriteFile());
}
void BM_ReadSplit_LongNames(benchmark::State& state) {
    ReadSplit(state, LongNameFile());
}
void BM_LoadNfoFile_LongNames(benchmark::State& state) {
    Load(state, LongNameFile());
}
void BM_WriteFsyncRename_BigSet(benchmark::State& state) {
    // The yardstick and the program's own save use different files, so neither replaces what the
    // other wrote.
    WriteBaseline(state, BigSet(), "big_plain.nfo");
}
void BM_SaveNfoFile_BigSet(benchmark::State& state) {
    Save(state, BigSet(), "big.nfo");
}
void BM_WriteFsyncRename_SmallSet(benchmark::State& state) {
    WriteBaseline(state, SmallSet(), "small_plain.nfo");
}
void BM_SaveNfoFile_SmallSet(benchmark::State& state) {
    Save(state, SmallSet(), "small.nfo");
}
// The names registered here are repeated as strings in kPairs and PrintPeakMemory; a renamed
// function needs all of them changed.
BENCHMARK(BM_ReadSplit_Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadNfoFile_Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSplit_LongNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadNfoFile_LongNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFsyncRename_BigSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNfoFile_BigSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFsyncRename_SmallSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNfoFile_SmallSet)->Unit(benchmark::kMillisecond);

// The most heap memory held at once while the work ran, above what was held before.
template <class Work>
std::size_t PeakHeapBytes(Work&& work) {
    const std::size_t before = gHeldBytes.load();
    // Starting the peak at the current total leaves out earlier peaks and whatever the fixtures
    // hold. The peak can only rise from there, so the difference is never negative: 5 MB held
    // before and a peak of 135 MB give 130 MB.
    gPeakBytes.store(before);
    work();
    return gPeakBytes.load() - before;
}

constexpr bench::Pair kPairs[] = {
    {"load 100 MB of other sprites", "BM_ReadSplit_Sprites", "BM_LoadNfoFile_Sprites", 1.5},
    {"load 4 names of 1 MiB", "BM_ReadSplit_LongNames", "BM_LoadNfoFile_LongNames", 0},
    {"save a 10 MB set", "BM_WriteFsyncRename_BigSet", "BM_SaveNfoFile_BigSet", 1.3},
    {"save 256 short names", "BM_WriteFsyncRename_SmallSet", "BM_SaveNfoFile_SmallSet", 0},
};

void PrintPeakMemory() {
    std::printf("\npeak heap memory, in units of the file's size\n");
    std::printf("%-30s %12s %10s %10s %10s\n", "what", "file MB", "yardstick", "ours",
                "must reach");
    if (bench::Selected("BM_LoadNfoFile_Sprites")) {
        // Fetched before measuring, so that building the fixture is not counted as part of the
        // load.
        const Fixture& f = SpriteFile();
        const double mb = static_cast<double>(f.bytes);
        // Buffer and views die inside the lambda, so the yardstick's memory is released before the
        // next measurement starts.
        const std::size_t base = PeakHeapBytes([&] {
            std::unique_ptr<char[]> buffer;
            benchmark::DoNotOptimize(ReadAndSplit(f.path, buffer).data());
        });
        nfo::NameSet names;
        const std::size_t ours = PeakHeapBytes([&] { app::LoadNfoFile(f.path, names); });
        // The label is fixed text, while the MB column shows the real size, which is about 1 in a
        // small run. The 1.30x is printed beside the result; nothing here compares the two.
        std::printf("%-30s %12.1f %9.2fx %9.2fx %10s\n", "load 100 MB of other sprites", mb / 1e6,
                    static_cast<double>(base) / mb, static_cast<double>(ours) / mb, "1.30x");
    }
    if (bench::Selected("BM_SaveNfoFile_BigSet")) {
        const SaveFixture& f = BigSet();
        const double mb = static_cast<double>(f.bytes.size());
        const std::string path = Folder().file("peak.nfo");
        // The bytes were made with the fixture and count as held before, so this figure holds
        // little more than path strings; the save below also has to build its text.
        const std::size_t base = PeakHeapBytes([&] { WriteFsyncRename(path, f.bytes); });
        const std::size_t ours = PeakHeapBytes([&] { app::SaveNfoFile(path, f.names); });
        std::printf("%-30s %12.1f %9.2fx %9.2fx %10s   (the yardstick's bytes are ready)\n",
                    "save a 10 MB set", mb / 1e6, static_cast<double>(base) / mb,
                    static_cast<double>(ours) / mb, "-");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Memory is measured after the timed runs, and the exit status is theirs alone.
    const int status = bench::RunPairsMain(argc, argv, kPairs);
    PrintPeakMemory();
    return status;
}
