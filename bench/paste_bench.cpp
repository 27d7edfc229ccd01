// Pasting names into the window's grids, undoing and redoing the paste, against setting the
// same names directly in the document.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/clipboard.h"
#include "app/fMain.h"
#include "app/grid_clipboard.h"
#include "app/text_binding.h"
#include "bench/bench_support.h"

namespace {

using nfo::VehicleClass;

using bench::Small;  // shrinks the long name for a smoke run

std::size_t LongNameChars() {
    static const std::size_t chars = Small() ? 64 * 1024 : 10'000'000;
    return chars;
}

// Two sets of 256 names, so that each paste changes every name: as the document holds them,
// and as a spreadsheet puts them on the clipboard, one text per grid.
struct NameSets {
    std::array<nfo::NameSet, 2> documents;
    std::array<std::array<QString, nfo::kClassCount>, 2> clipboard;
};

const NameSets& ShortNames() {
    static const NameSets sets = [] {
        NameSets made;
        std::mt19937 random(256);
        std::uniform_int_distribution<int> letter('a', 'z');
        std::uniform_int_distribution<int> length(6, 28);
        for (std::size_t k = 0; k < 2; ++k) {
            for (VehicleClass cls : nfo::kAllClasses) {
                QList<QStringList> rows;
                for (int i = 0; i < nfo::NameSet::tableSize(cls); ++i) {
                    std::string name = k == 0 ? "New " : "Old ";
                    for (int n = length(random); n > 0; --n) {
                        name.push_back(static_cast<char>(letter(random)));
                    }
                    rows.append(
                        {QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))});
                    made.documents[k].setName(cls, i, std::move(name));
                }
                made.clipboard[k][static_cast<std::size_t>(cls)] = app::ClipboardText(rows);
            }
        }
        return made;
    }();
    return sets;
}

// Two names of about 10 MB on one line: characters 32 to 255, as 8-bit text stores them.
struct LongNames {
    std::array<std::string, 2> bytes;
    std::array<QString, 2> clipboard;
};

const LongNames& LongName() {
    static const LongNames names = [] {
        LongNames made;
        std::mt19937 random(10);
        std::uniform_int_distribution<int> byte(32, 255);
        for (std::size_t k = 0; k < 2; ++k) {
            std::string bytes = k == 0 ? "A" : "B";
            while (bytes.size() < LongNameChars()) {
                bytes.push_back(static_cast<char>(byte(random)));
            }
            made.clipboard[k] =
                QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
            made.bytes[k] = std::move(bytes);
        }
        return made;
    }();
    return names;
}

// The real window, shown, as the user pastes into it; made and destroyed by main while the
// application exists, with its settings in a folder of its own.
std::unique_ptr<app::TbtnSaveTemp> theWindow;

app::TbtnSaveTemp& Window() {
    return *theWindow;
}

// A fresh document and history for each benchmark; the history keeps its last 64 steps, so
// that a run of millions of pastes does not hold them all.
app::TbtnSaveTemp& FreshWindow() {
    app::TbtnSaveTemp& window = Window();
    window.history().startAfresh();
    window.history().stack().setUndoLimit(64);
    window.names() = nfo::NameSet();
    for (VehicleClass cls : nfo::kAllClasses) {
        window.gridModel(cls)->reload();
    }
    return window;
}

// The grids with the cursor on their first row; the tabs are not switched while measured,
// which is no part of pasting.
std::array<QTableView*, nfo::kClassCount> GridsAtTheTop(app::TbtnSaveTemp& window) {
    for (QTableView* grid : window.Grids) {
        grid->setCurrentIndex(grid->model()->index(0, app::NameTableModel::NameColumn));
    }
    return window.Grids;
}

// The paste that Ctrl+V runs.
void Paste(app::TbtnSaveTemp& window, QTableView* grid, const QString& text) {
    const QString refused = app::PasteIntoGrid(grid, window.history(), text);
    if (!refused.isEmpty()) {
        std::fprintf(stderr, "paste refused: %s\n", refused.toStdString().c_str());
        std::abort();
    }
}

void SetDirectly(nfo::NameSet& names, const nfo::NameSet& from) {
    for (VehicleClass cls : nfo::kAllClasses) {
        for (int i = 0; i < nfo::NameSet::tableSize(cls); ++i) {
            names.setName(cls, i, from.name(cls, i));
        }
    }
}

bool SameNames(const nfo::NameSet& a, const nfo::NameSet& b) {
    for (VehicleClass cls : nfo::kAllClasses) {
        if (a.table(cls) != b.table(cls)) {
            return false;
        }
    }
    return true;
}

void BM_Paste256_Yardstick(benchmark::State& state) {
    const NameSets& sets = ShortNames();
    nfo::NameSet names;
    std::size_t k = 0;
    for (auto _ : state) {
        SetDirectly(names, sets.documents[k]);
        benchmark::ClobberMemory();
        k ^= 1;
    }
    if (!SameNames(names, sets.documents[k ^ 1])) {
        state.SkipWithError("the names were not set");
    }
}

void BM_Paste256(benchmark::State& state) {
    const NameSets& sets = ShortNames();
    app::TbtnSaveTemp& window = FreshWindow();
    const auto grids = GridsAtTheTop(window);
    std::size_t k = 0;
    for (auto _ : state) {
        for (std::size_t cls = 0; cls < grids.size(); ++cls) {
            Paste(window, grids[cls], sets.clipboard[k][cls]);
        }
        k ^= 1;
    }
    if (!SameNames(window.names(), sets.documents[k ^ 1])) {
        state.SkipWithError("the paste did not give the names");
    }
}

// Undo gives the names before, redo those after: the same two sets of 256 names directly.
void BM_UndoRedo256_Yardstick(benchmark::State& state) {
    const NameSets& sets = ShortNames();
    nfo::NameSet names;
    for (auto _ : state) {
        SetDirectly(names, sets.documents[0]);
        SetDirectly(names, sets.documents[1]);
        benchmark::ClobberMemory();
    }
    if (!SameNames(names, sets.documents[1])) {
        state.SkipWithError("the names were not set");
    }
}

void BM_UndoRedo256(benchmark::State& state) {
    const NameSets& sets = ShortNames();
    app::TbtnSaveTemp& window = FreshWindow();
    const auto grids = GridsAtTheTop(window);
    for (std::size_t k : {0, 1}) {
        for (std::size_t cls = 0; cls < grids.size(); ++cls) {
            Paste(window, grids[cls], sets.clipboard[k][cls]);
        }
    }
    for (auto _ : state) {
        for (int i = 0; i < nfo::kClassCount; ++i) {
            window.history().undo();
        }
        for (int i = 0; i < nfo::kClassCount; ++i) {
            window.history().redo();
        }
    }
    if (!SameNames(window.names(), sets.documents[1])) {
        state.SkipWithError("undo and redo did not give the names back");
    }
    for (int i = 0; i < nfo::kClassCount; ++i) {
        window.history().undo();
    }
    if (!SameNames(window.names(), sets.documents[0])) {
        state.SkipWithError("undo did not give the names before");
    }
}

void BM_Paste10MB_Yardstick(benchmark::State& state) {
    const LongNames& names = LongName();
    nfo::NameSet document;
    std::size_t k = 0;
    for (auto _ : state) {
        document.setName(VehicleClass::Trains, 0, names.bytes[k]);
        benchmark::ClobberMemory();
        k ^= 1;
    }
    if (document.name(VehicleClass::Trains, 0) != names.bytes[k ^ 1]) {
        state.SkipWithError("the name was not set");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * names.bytes[0].size()));
}

void BM_Paste10MB(benchmark::State& state) {
    const LongNames& names = LongName();
    app::TbtnSaveTemp& window = FreshWindow();
    QTableView* trains = GridsAtTheTop(window)[0];
    std::size_t k = 0;
    for (auto _ : state) {
        Paste(window, trains, names.clipboard[k]);
        k ^= 1;
        // One paste into a history that holds none before: what came before is no part of
        // it, and keeping megabytes of earlier steps would measure the allocator instead.
        state.PauseTiming();
        window.history().startAfresh();
        state.ResumeTiming();
    }
    if (window.names().name(VehicleClass::Trains, 0) != names.bytes[k ^ 1]) {
        state.SkipWithError("the paste did not give the name");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * names.bytes[0].size()));
}

BENCHMARK(BM_Paste256_Yardstick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paste256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoRedo256_Yardstick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoRedo256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paste10MB_Yardstick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paste10MB)->Unit(benchmark::kMillisecond);

using bench::Median;
using bench::RecordingReporter;

// Each pair's ratio; over its limit is a failure: a paste 5x setting the names directly,
// undo and redo 3x.
bool PrintRatios(const RecordingReporter& reporter) {
    struct Work {
        const char* name;
        double limit;
    };
    bool within = true;
    for (const auto [work, limit] :
         {Work{"Paste256", 5}, Work{"UndoRedo256", 3}, Work{"Paste10MB", 5}}) {
        const auto median = [&](const std::string& name) {
            const auto found = reporter.seconds.find(name);
            return found == reporter.seconds.end() ? 0.0 : Median(found->second);
        };
        const double base = median(std::string("BM_") + work + "_Yardstick");
        const double ours = median(std::string("BM_") + work);
        if (base == 0 || ours == 0) {
            continue;  // filtered out
        }
        const double ratio = ours / base;
        std::printf("%-12s %10.1f us against %10.1f us directly: %5.2fx%s\n", work, ours * 1e6,
                    base * 1e6, ratio, ratio > limit ? "  (over its limit)" : "");
        within = within && ratio <= limit;
    }
    return within;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const QTemporaryDir folder;
    theWindow = std::make_unique<app::TbtnSaveTemp>(
        app::LocalPath(folder.filePath(QStringLiteral("quorvane.ini"))));
    theWindow->show();
    QCoreApplication::processEvents();
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    theWindow.reset();
    std::printf("\nreal time per iteration, median over the repetitions\n");
    const bool within = PrintRatios(reporter);
    return reporter.failed || (!within && !Small()) ? 1 : 0;
}
