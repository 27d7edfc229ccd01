// The grids' clipboard text as spreadsheets write and read it, and where pasted lines go.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace app {

// Cells apart by tabs, every row ended by "\n"; a cell holding a tab, a line break or a
// double quote is put in double quotes, its own quotes doubled.
QString ClipboardText(const QList<QStringList>& rows);

// Rows of cells, split at tabs and at CR LF, LF or CR; a line end at the very end adds no
// row. A cell that begins with a double quote and whose closing quote ends the cell is read
// as quoted (a doubled quote inside stands for one, tabs and line breaks inside belong to
// it); any other cell is taken as it stands, quotes and all.
QList<QStringList> ParseClipboardText(QStringView text);

// Where pasted rows go in a grid of rowCount rows.
struct PastePlan {
    struct Name {
        int row;
        QString text;
        int line;  // 1-based, of the pasted text, for messages
    };
    std::vector<Name> names;
    int linesPastEnd = 0;  // when non-zero, nothing may be pasted
};

// When every row begins with a vehicle index of the grid (decimal, in range) and has a cell
// after it, each name goes to its index; otherwise row i fills row first + i, the cells of a
// row joined by tabs again. One single row fills every row of `selected` (the selected name
// rows) when there are several.
PastePlan PlanPaste(const QList<QStringList>& rows, int first, const std::vector<int>& selected,
                    int rowCount);

}  // namespace app
