// Showing and storing names in both of the game's text forms, against the plain Latin-1
// conversion that the window used before there were two forms.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/text_binding.h"
#include "bench/bench_support.h"
#include "game/game_text.h"

namespace {

using bench::Small;  // shrinks the long name for a smoke run

// Times the way from stored bytes to a QString and back, through the window's binding, through
// Latin-1 and through Qt's UTF-8 conversion. The names, 256 short ones or a single long one, are
// built on first use and then shared by the benchmarks. ShowNames and StoreNames run a converter
// over a whole set and, unless told not to, compare its results with the set afterwards. The macro
// defines the benchmarks for a set, and main() runs them with a reporter whose times PrintRatios()
// looks up by benchmark name.
std::size_t LongNameBytes() {
    // Read once, so that the size stays the same for the whole run: 65,536 bytes in a smoke run,
    // ten million otherwise.
    static const std::size_t bytes = Small() ? 64 * 1024 : 10'000'000;
    return bytes;
}

// The window's own binding: the game fills the QString's UTF-16 and reads it.
QString ShowBinding(const std::string& bytes) {
    return app::ShownText(bytes);
}

std::string StoreBinding(const std::string& old, const QString& typed) {
    return app::StoredText(old, typed);
}

QString ShowYardstick(const std::string& bytes) {
    // Latin-1 turns each byte into the character of the same value, with nothing to decode: one
    // byte, one UTF-16 unit.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The old bytes are not needed; the parameter is there to fit the function type that StoreNames
// takes.
std::string StoreYardstick(const std::string&, const QString& typed) {
    return typed.toLatin1().toStdString();
}

// Qt's own UTF-8 conversion: the least that text in Unicode form can cost to show or store.
QString ShowQtUtf8(const std::string& bytes) {
    // Cuts the marker off by its length without looking for it, so the bytes must be in Unicode
    // form. The macro passes only names(true) here.
    const std::string_view text = std::string_view(bytes).substr(game::kUnicodeMarker.size());
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string StoreQtUtf8(const std::string&, const QString& typed) {
    const QByteArray utf8 = typed.toUtf8();
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

// Letters a player types: mostly lower case, some capitals, spaces, digits.
const std::u32string kLatin = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789";
// All of these lie below U+0100, so each fits in one Latin-1 byte and the yardstick can hold them.
const std::u32string kLatin1 = U"\u00E9\u00E8\u00FC\u00F6\u00E4\u00DF\u00E7\u00F1\u00C9";
const std::u32string kCyrillic =
    U"\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u043A\u043B\u043C\u043D\u043E"
    U"\u043F\u0440\u0441\u0442\u0443\u0444\u0420\u0422\u041C ";
// Each of these ideographs takes three bytes in UTF-8, a Cyrillic letter two and a basic Latin one
// a single byte, so the sets together exercise all three lengths.
const std::u32string kCjk = U"\u65E5\u672C\u9244\u9053\u5217\u8ECA\u6025\u884C ";

// length counts characters, not bytes. letters must not be empty, because size() - 1 would wrap
// around to a huge upper bound.
QString Pick(std::mt19937& random, const std::u32string& letters, std::size_t length) {
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::u32string text;
    for (std::size_t i = 0; i < length; ++i) {
        text.push_back(letters[pick(random)]);
    }
    return QString::fromStdU32String(text);
}

// bytes[i] and shown[i] are the same name in its two forms. The checks pair them by index, so both
// vectors must grow together.
struct Names {
    std::vector<std::string> bytes;  // as the document holds them
    std::vector<QString> shown;      // as the window shows them
    std::size_t totalBytes = 0;
};

// Typed text goes through game::StoreTyped(), so the set holds what the game code itself stores.
// Only its first argument differs between the two kinds of set.
Names Make(std::vector<QString> texts, bool unicode) {
    Names names;
    for (QString& text : texts) {
        const QByteArray utf8 = text.toUtf8();
        const std::string typed(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        std::string bytes =
            game::StoreTyped(unicode ? std::string(game::kUnicodeMarker) : "", typed);
        // Counted before the string is moved away on the next line.
        names.totalBytes += bytes.size();
        names.bytes.push_back(std::move(bytes));
        names.shown.push_back(std::move(text));
    }
    return names;
}

// 256 names of 6 to 28 characters; 8-bit ones with some accented letters, Unicode ones half
// Cyrillic, a quarter CJK, a quarter Latin kept in Unicode form.
const Names& ShortNames(bool unicode) {
    // Built at the first call, which comes while a benchmark's arguments are evaluated and so
    // before its timed loop. The fixed seed gives the same names on each run with the same
    // library.
    static const Names eightBit = [] {
        std::mt19937 random(256);
        std::uniform_int_distribution<std::size_t> length(6, 28);
        std::vector<QString> texts;
        for (int i = 0; i < 256; ++i) {
            // Every fourth name, 64 of the 256, draws from the alphabet with accented letters
            // added.
            texts.push_back(Pick(random, i % 4 == 0 ? kLatin + kLatin1 : kLatin, length(random)));
        }
        return Make(std::move(texts), false);
    }();
    static const Names inUnicode = [] {
        std::mt19937 random(256);
        std::uniform_int_distribution<std::size_t> length(6, 28);
        std::vector<QString> texts;
        for (int i = 0; i < 256; ++i) {
            // Indexes 0, 1, 2, 3 give Cyrillic, CJK, Cyrillic, Latin, and so on: 128, 64 and 64
            // names in all.
            const std::u32string& letters = i % 2 == 0 ? kCyrillic : i % 4 == 1 ? kCjk : kLatin;
            texts.push_back(Pick(random, letters, length(random)));
        }
        return Make(std::move(texts), true);
    }();
    return unicode ? inUnicode : eightBit;
}

// One name of about 10 MB in the document: in 8-bit form every byte 1 to 255 (behind an "A",
// so that it does not begin as the marker); in Unicode form Cyrillic, CJK and Latin.
const Names& LongName(bool unicode) {
    static const Names eightBit = [] {
        std::mt19937 random(10);
        std::uniform_int_distribution<int> byte(1, 255);
        std::string bytes = "A";
        while (bytes.size() < LongNameBytes()) {
            bytes.push_back(static_cast<char>(byte(random)));
        }
        Names names;
        names.totalBytes = bytes.size();
        // Made straight from the bytes rather than by Make(): Latin-1 gives each value from 1 to
        // 255 its own character, which is what the binding must show too.
        names.shown.push_back(
            QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
        // Moved last, since the size and the shown text are both taken from it.
        names.bytes.push_back(std::move(bytes));
        return names;
    }();
    static const Names inUnicode = [] {
        std::mt19937 random(10);
        QString text;
        std::size_t bytes = 0;
        while (bytes < LongNameBytes()) {
            // A part is at most 4096 * 2 + 1024 * 3 + 4096 = 15,360 bytes in UTF-8. The loop ends
            // after the first part that reaches the target, so the name exceeds it by less than
            // one part.
            const QString part = Pick(random, kCyrillic, 4096) + Pick(random, kCjk, 1024) +
                                 Pick(random, kLatin, 4096);
            bytes += static_cast<std::size_t>(part.toUtf8().size());
            text += part;
        }
        return Make({text}, true);
    }();
    return unicode ? inUnicode : eightBit;
}

// One iteration converts every name of the set, so the time reported for the short names is that
// of all 256 together.
template <QString (*Show)(const std::string&), bool kCheck = true>
void ShowNames(benchmark::State& state, const Names& names) {
    for (auto _ : state) {
        for (const std::string& bytes : names.bytes) {
            QString shown = Show(bytes);
            // Nothing else reads the result; without this the compiler could drop the conversion
            // being timed.
            benchmark::DoNotOptimize(shown.constData());
        }
    }
    // Runs after the timed loop, so its cost does not count. With kCheck false the condition fails
    // at once and nothing is compared.
    for (std::size_t i = 0; kCheck && i < names.bytes.size(); ++i) {
        if (Show(names.bytes[i]) != names.shown[i]) {
            // Marks the run as failed: RecordingReporter then sets failed instead of keeping a
            // time, and main() returns 1.
            state.SkipWithError("shows other characters than those stored");
            return;
        }
    }
    // Counts stored bytes, not the UTF-16 shown, so the throughput of showing and of storing a set
    // rests on the same size.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * names.totalBytes));
}

// Each name is stored over its own old bytes with its text unchanged, so a checked converter has
// to give back exactly the bytes it was given.
template <std::string (*Store)(const std::string&, const QString&), bool kCheck = true>
void StoreNames(benchmark::State& state, const Names& names) {
    for (auto _ : state) {
        for (std::size_t i = 0; i < names.bytes.size(); ++i) {
            std::string bytes = Store(names.bytes[i], names.shown[i]);
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    for (std::size_t i = 0; kCheck && i < names.bytes.size(); ++i) {
        if (Store(names.bytes[i], names.shown[i]) != names.bytes[i]) {
            state.SkipWithError("stores other bytes than those shown");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * names.totalBytes));
}

// Yardstick: the 8-bit names through Latin-1 alone, which cannot hold the Unicode ones.
#define QUORVANE_TEXT_BENCH(data, names)                                       \
    void BM_Show_Yardstick_##data(benchmark::State& s) {                       \
        ShowNames<ShowYardstick>(s, names(false));                             \
    }                                                                          \
    void BM_Show_EightBit_##data(benchmark::State& s) {                        \
        ShowNames<ShowBinding>(s, names(false));                               \
    }                                                                          \
    void BM_Show_Unicode_##data(benchmark::State& s) {                         \
        ShowNames<ShowBinding>(s, names(true));                                \
    }                                                                          \
    void BM_Show_QtUtf8_Unicode_##data(benchmark::State& s) {                  \
        ShowNames<ShowQtUtf8, false>(s, names(true));                          \
    }                                                                          \
    void BM_Store_Yardstick_##data(benchmark::State& s) {                      \
        StoreNames<StoreYardstick>(s, names(false));                           \
    }                                                                          \
    void BM_Store_EightBit_##data(benchmark::State& s) {                       \
        StoreNames<StoreBinding>(s, names(false));                             \
    }                                                                          \
    void BM_Store_Unicode_##data(benchmark::State& s) {                        \
        StoreNames<StoreBinding>(s, names(true));                              \
    }                                                                          \
    void BM_Store_QtUtf8_EightBit_##data(benchmark::State& s) {                \
        StoreNames<StoreQtUtf8, false>(s, names(false));                       \
    }                                                                          \
    void BM_Store_QtUtf8_Unicode_##data(benchmark::State& s) {                 \
        StoreNames<StoreQtUtf8, false>(s, names(true));                        \
    }                                                                          \
    BENCHMARK(BM_Show_Yardstick_##data)->Unit(benchmark::kMicrosecond);        \
    BENCHMARK(BM_Show_EightBit_##data)->Unit(benchmark::kMicrosecond);         \
    BENCHMARK(BM_Show_Unicode_##data)->Unit(benchmark::kMicrosecond);          \
    BENCHMARK(BM_Show_QtUtf8_Unicode_##data)->Unit(benchmark::kMicrosecond);   \
    BENCHMARK(BM_Store_Yardstick_##data)->Unit(benchmark::kMicrosecond);       \
    BENCHMARK(BM_Store_EightBit_##data)->Unit(benchmark::kMicrosecond);        \
    BENCHMARK(BM_Store_Unicode_##data)->Unit(benchmark::kMicrosecond);         \
    BENCHMARK(BM_Store_QtUtf8_EightBit_##data)->Unit(benchmark::kMicrosecond); \
    BENCHMARK(BM_Store_QtUtf8_Unicode_##data)->Unit(benchmark::kMicrosecond);

// The first argument ends the benchmark names, as in BM_Show_Yardstick_256. PrintRatios() puts the
// same names together from strings, so a further set needs its suffix in the list there as well.
QUORVANE_TEXT_BENCH(256, ShortNames)
QUORVANE_TEXT_BENCH(10MB, LongName)

using bench::Median;
using bench::RecordingReporter;

// Time of each form over the yardstick's time for the same names, and over the time of Qt's
// UTF-8 conversion alone.
void PrintRatios(const RecordingReporter& reporter) {
    // Gives 0.0 for a benchmark with no recorded time, one filtered out or failed; the callers
    // read that as missing.
    const auto median = [&](const std::string& name) {
        const auto found = reporter.seconds.find(name);
        return found == reporter.seconds.end() ? 0.0 : Median(found->second);
    };
    for (const char* work : {"Show", "Store"}) {
        for (const char* data : {"256", "10MB"}) {
            const std::string prefix = std::string("BM_") + work + "_";
            // The yardstick ran on the 8-bit names, so the Unicode row sets two different groups
            // of names against each other, not one group in two forms.
            const double base = median(prefix + "Yardstick_" + data);
            for (const char* form : {"EightBit", "Unicode"}) {
                const double ours = median(prefix + form + "_" + data);
                // For Show and EightBit there is no such benchmark, so qt is 0 and the line ends
                // after the first ratio.
                const double qt = median(prefix + "QtUtf8_" + form + "_" + data);
                if (base == 0 || ours == 0) {
                    continue;  // filtered out
                }
                std::printf("%-5s %-4s %-8s %6.2fx the Latin-1 yardstick", work, data, form,
                            ours / base);
                if (qt != 0) {
                    std::printf(", %5.2fx Qt's UTF-8 conversion alone", ours / qt);
                }
                std::printf("\n");
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize() has taken out the arguments it knows. Whatever is left is a mistake on the
    // command line, and the program stops before a long run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nreal time per iteration, median over the repetitions\n");
    PrintRatios(reporter);
    // A failed check shows in the exit code too, so that a script running this notices it without
    // reading the output.
    return reporter.failed ? 1 : 0;
}
