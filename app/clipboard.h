// The grids' clipboard text as spreadsheets write and read it, and where pasted lines go.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>
#include <vector>

namespace app {

// Cells apart by tabs, every row ended by "\n"; a cell holding a tab, a line break or a
// double quote is put in double quotes, its own quotes doubled.
QString ClipboardText(const QList<QStringList>& rows);

// The rows of a clipboard text. A cell is a view into the text, or into a text of its own
// where quotes were undone, so the rows must not outlive the text they were read from.
class ClipboardRows {
  public:
    qsizetype size() const { return static_cast<qsizetype>(rowEnds_.size()); }
    bool isEmpty() const { return rowEnds_.empty(); }
    std::span<const QStringView> row(qsizetype i) const {
        const std::size_t end = rowEnds_[static_cast<std::size_t>(i)];
        const std::size_t begin = i == 0 ? 0 : rowEnds_[static_cast<std::size_t>(i - 1)];
        return std::span<const QStringView>(cells_).subspan(begin, end - begin);
    }

  private:
    friend ClipboardRows ParseClipboardText(QStringView text);
    std::vector<QStringView> cells_;
    std::vector<std::size_t> rowEnds_;  // past the last cell of each row
    std::vector<QString> unquoted_;     // their data never moves, so views into them stay
};

// Rows of cells, split at tabs and at CR LF, LF or CR; a line end at the very end adds no
// row. A cell that begins with a double quote and whose closing quote ends the cell is read
// as quoted (a doubled quote inside stands for one, tabs and line breaks inside belong to
// it); any other cell is taken as it stands, quotes and all.
ClipboardRows ParseClipboardText(QStringView text);

// Where pasted rows go in a grid of rowCount rows. Names are views into the rows, or into
// texts of the plan's own; the plan must not outlive either.
struct PastePlan {
    struct Name {
        int row;
        QStringView text;
        int line;  // 1-based, of the pasted text, for messages
    };
    std::vector<Name> names;
    int linesPastEnd = 0;  // when non-zero, nothing may be pasted
    bool firstLineLeftOut = false;
    std::vector<QString> joined;
};

// When every row begins with a vehicle index of the grid (decimal, in range) and has a cell
// after it, each name goes to its index; otherwise row i fills row first + i, the cells of a
// row joined by tabs again. One single row fills every row of `selected` (the selected name
// rows) when there are several. A first line that does not fit the lines below it, as a
// spreadsheet's heading ("ID<tab>Name") does not, is left out: one that is no vehicle index where
// every other line begins with one, or that holds several cells where every other line holds a
// single name.
PastePlan PlanPaste(const ClipboardRows& rows, int first, const std::vector<int>& selected,
                    int rowCount);

}  // namespace app
