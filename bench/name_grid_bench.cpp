// The name grid with very long names: a repaint with a name of 1 MiB or 10 MiB in view against
// the same repaint with a name of 100 characters, and the cell editor opened on the longest name
// a GRF can hold and typed into, against a plain QLineEdit holding the same text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <random>
#include <string>

#include "app/name_grid_view.h"
#include "app/name_table_model.h"
#include "bench/bench_support.h"
#include "bench/paired_runs.h"
#include "nfo/name_set.h"

namespace {

using bench::Small;

constexpr nfo::VehicleClass kClass = nfo::VehicleClass::Trains;
constexpr int kRow = 2;  // in view when the grid opens
// The longest name a GRF can hold: a pseudo-sprite holds at most 65 535 bytes, six of which
// are the action 04 head and the closing 00.
constexpr std::size_t kLongestGrfName = 65'529;

// Letters and spaces, every one printable, so that only the length is at stake.
std::string Name(std::size_t length) {
    std::mt19937 random(static_cast<unsigned>(length));
    std::uniform_int_distribution<int> letter(0, 26);
    std::string name(length, ' ');
    for (char& c : name) {
        const int k = letter(random);
        c = k == 26 ? ' ' : static_cast<char>('a' + k);
    }
    return name;
}

// A grid as the window shows one: its model over a name set, on a shown top-level widget.
struct Grid {
    nfo::NameSet names;
    app::NameTableModel model{names, kClass};
    app::NameGridView view;

    explicit Grid(std::string name) {
        names.setName(kClass, kRow, std::move(name));
        for (int row = 0; row < nfo::NameSet::tableSize(kClass); ++row) {
            if (row != kRow) {
                names.setName(kClass, row, Name(12 + static_cast<std::size_t>(row % 17)));
            }
        }
        model.reload();
        app::SetUpNameGrid(&view, &model);
        view.resize(713, 305);
        view.show();
        QApplication::processEvents();
    }
    QModelIndex cell() const { return model.index(kRow, app::NameTableModel::NameColumn); }
};

void Repaint(benchmark::State& state, std::size_t nameLength) {
    Grid grid(Name(nameLength));
    for (auto _ : state) {
        grid.view.viewport()->repaint();
    }
    if (grid.names.name(kClass, kRow).size() != nameLength) {
        state.SkipWithError("the name changed");
    }
}

void BM_Repaint_Name100(benchmark::State& state) {
    Repaint(state, 100);
}
void BM_Repaint_Name1MiB(benchmark::State& state) {
    Repaint(state, Small() ? 64 * 1024 : 1024 * 1024);
}
void BM_Repaint_Name10MiB(benchmark::State& state) {
    Repaint(state, Small() ? 256 * 1024 : 10 * 1024 * 1024);
}

// The last character taken back and typed again, an "x" (the text is at its longest, so a key
// typed first would be refused), so that each round starts alike; then whatever the keys left
// to paint is painted.
void RetypeLastKey(QWidget* edit) {
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_X);
    QApplication::processEvents();
}

std::string LongestName() {
    std::string name = Name(kLongestGrfName);
    name.back() = 'x';
    return name;
}

// Yardstick: a line edit of the cell's size holding the name, shown, focused and typed into.
void BM_PlainLineEdit_Longest(benchmark::State& state) {
    const QString text = QString::fromLatin1(LongestName());
    QWidget window;
    window.resize(713, 305);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        auto edit = std::make_unique<QLineEdit>(&window);
        edit->setMaxLength(static_cast<int>(kLongestGrfName));
        edit->setGeometry(64, 72, 616, 24);
        edit->setText(text);
        edit->show();
        edit->setFocus();
        RetypeLastKey(edit.get());
        if (edit->text() != text) {
            state.SkipWithError("the plain edit does not hold the text");
            return;
        }
    }
}

// Ours: F2 on the name cell opens its editor, the same keys go in, Return closes it.
void BM_CellEditor_Longest(benchmark::State& state) {
    Grid grid(LongestName());
    const std::string name = grid.names.name(kClass, kRow);
    grid.view.setFocus();
    grid.view.setCurrentIndex(grid.cell());
    for (auto _ : state) {
        QTest::keyClick(grid.view.viewport(), Qt::Key_F2);
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!edit) {
            state.SkipWithError("no cell editor opened");
            return;
        }
        RetypeLastKey(edit);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    if (grid.names.name(kClass, kRow) != name) {
        state.SkipWithError("the cell editor did not keep the name whole");
    }
}

BENCHMARK(BM_Repaint_Name100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint_Name1MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint_Name10MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLineEdit_Longest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellEditor_Longest)->Unit(benchmark::kMillisecond);

constexpr bench::Pair kPairs[] = {
    {"grid repaint, a 1 MiB name in view", "BM_Repaint_Name100", "BM_Repaint_Name1MiB", 2.0},
    {"grid repaint, a 10 MiB name in view", "BM_Repaint_Name100", "BM_Repaint_Name10MiB", 2.0},
    {"cell editor, 65 529 bytes, open + key", "BM_PlainLineEdit_Longest", "BM_CellEditor_Longest",
     1.5},
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return bench::RunPairsMain(argc, argv, kPairs);
}
