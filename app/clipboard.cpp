// ClipboardText, ParseClipboardText and PlanPaste.
#include "app/clipboard.h"

#include <algorithm>

namespace app {

namespace {

bool NeedsQuotes(QStringView cell) {
    for (QChar c : cell) {
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'"') {
            return true;
        }
    }
    return false;
}

// The length test comes first, since callers pass i equal to the text's size when a cell ends the
// text.
bool EndsCellAt(QStringView text, qsizetype i) {
    return i == text.size() || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r';
}

// The first tab, LF or CR at or after `from`, or the end of the text.
qsizetype NextDelimiter(QStringView text, qsizetype from) {
    const auto found = std::find_if(text.begin() + from, text.end(),
                                    [](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r'; });
    return found - text.begin();
}

// Past the end of the line end at i, if there is one.
qsizetype SkipLineEnd(QStringView text, qsizetype i) {
    // CR LF counts as one line end; taken as two, it would put an empty row after every such line.
    if (i < text.size() && text[i] == u'\r') {
        ++i;
        if (i < text.size() && text[i] == u'\n') {
            ++i;
        }
    } else if (i < text.size() && text[i] == u'\n') {
        ++i;
    }
    return i;
}

// The quoted cell starting at `start` (its opening quote): its text and where it ends, or
// false when no closing quote ends the cell.
bool ReadQuoted(QStringView text, qsizetype start, QString& cell, qsizetype& end) {
    cell.clear();
    qsizetype from = start + 1;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] != u'"') {
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == u'"') {
            // Copies the run up to and including the first quote of the pair, then goes on after
            // the second. For "a""b" in its outer quotes, this adds a" at i = 2 and sets from to
            // 4, and the closing quote at 5 adds b.
            cell += text.sliced(from, i + 1 - from);
            from = ++i + 1;
            continue;
        }
        // Text after the closing quote, as in "a"b, means the cell was not quoted. `end` is then
        // untouched, and the caller reads the cell again as plain text.
        if (!EndsCellAt(text, i + 1)) {
            return false;
        }
        cell += text.sliced(from, i - from);
        end = i + 1;
        return true;
    }
    return false;
}

// Four digits at most keep the sum at 9999 or less, so it can't overflow. Leading zeros pass,
// signs and blanks don't. `index` may be changed even when the result is false.
bool ParseIndex(QStringView cell, int rowCount, int& index) {
    if (cell.isEmpty() || cell.size() > 4) {
        return false;
    }
    index = 0;
    for (QChar c : cell) {
        if (c < u'0' || c > u'9') {
            return false;
        }
        index = index * 10 + (c.unicode() - u'0');
    }
    return index < rowCount;
}

QString Joined(std::span<const QStringView> cells) {
    QString text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            text += u'\t';
        }
        text += cells[i];
    }
    return text;
}

}  // namespace

QString ClipboardText(const QList<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0) {
                text += u'\t';
            }
            if (NeedsQuotes(row[i])) {
                // Quotes are doubled in a copy, so the caller's row stays as it was.
                text += u'"' + QString(row[i]).replace(u'"', QStringLiteral("\"\"")) + u'"';
            } else {
                text += row[i];
            }
        }
        text += u'\n';
    }
    return text;
}

ClipboardRows ParseClipboardText(QStringView text) {
    ClipboardRows rows;
    bool rowOpen = false;
    qsizetype i = 0;
    while (i < text.size()) {
        QString unquoted;
        qsizetype end = i;
        if (text[i] == u'"' && ReadQuoted(text, i, unquoted, end)) {
            // The text is stored first and the view taken from the stored string, because the
            // local one ends with this pass of the loop.
            rows.unquoted_.push_back(std::move(unquoted));
            rows.cells_.push_back(rows.unquoted_.back());
        } else {
            // On an empty line this adds one empty cell, so a row is never without cells;
            // PlanPaste relies on that when it takes a row's front.
            end = NextDelimiter(text, i);
            rows.cells_.push_back(text.sliced(i, end - i));
        }
        rowOpen = true;
        if (end < text.size() && text[end] == u'\t') {
            i = end + 1;
            if (i == text.size()) {
                rows.cells_.push_back(QStringView());  // a tab at the very end ends a cell
            }
            continue;
        }
        rows.rowEnds_.push_back(rows.cells_.size());
        rowOpen = false;
        i = SkipLineEnd(text, end);
    }
    // Still open only when the text ends in a tab: "a" and a tab give one row of two cells, the
    // second empty.
    if (rowOpen) {
        rows.rowEnds_.push_back(rows.cells_.size());
    }
    return rows;
}

namespace {

bool IsIndexRow(std::span<const QStringView> row, int rowCount, int& index) {
    return row.size() >= 2 && ParseIndex(row[0], rowCount, index);
}

// Whether the first of several lines is unlike all the others, as a heading is.
bool FirstLineIsHeading(const ClipboardRows& rows, int rowCount) {
    if (rows.size() < 2) {
        return false;
    }
    // With at least two rows the loop runs, so neither flag stays true for want of lines to test.
    int index = 0;
    bool othersIndexed = true;
    bool othersSingle = true;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        othersIndexed = othersIndexed && IsIndexRow(rows.row(i), rowCount, index);
        othersSingle = othersSingle && rows.row(i).size() == 1;
    }
    const std::span<const QStringView> head = rows.row(0);
    return (othersIndexed && !IsIndexRow(head, rowCount, index)) ||
           (othersSingle && head.size() > 1);
}

}  // namespace

PastePlan PlanPaste(const ClipboardRows& rows, int first, const std::vector<int>& selected,
                    int rowCount) {
    PastePlan plan;
    plan.firstLineLeftOut = FirstLineIsHeading(rows, rowCount);
    const qsizetype from = plan.firstLineLeftOut ? 1 : 0;
    std::vector<int> indices;
    for (qsizetype i = from; i < rows.size(); ++i) {
        const std::span<const QStringView> row = rows.row(i);
        int index = 0;
        if (!IsIndexRow(row, rowCount, index)) {
            // A single row without a usable index sends the whole paste by position, so the
            // indices gathered so far are dropped.
            indices.clear();
            break;
        }
        if (i == from) {
            indices.reserve(static_cast<std::size_t>(rows.size()));
        }
        indices.push_back(index);
    }
    const bool byIndex = !indices.empty();
    plan.names.reserve(static_cast<std::size_t>(rows.size()));
    for (qsizetype i = from; i < rows.size(); ++i) {
        std::span<const QStringView> row = rows.row(i);
        // Counted in the pasted text, a left-out heading included.
        const int line = static_cast<int>(i) + 1;
        if (byIndex) {
            // IsIndexRow asked for two cells, so at least one is left for the name.
            row = row.subspan(1);
        }
        QStringView name = row.front();
        if (row.size() > 1) {
            plan.joined.push_back(Joined(row));
            name = plan.joined.back();
        }
        if (byIndex) {
            plan.names.push_back({indices[static_cast<std::size_t>(i - from)], name, line});
            continue;
        }
        if (rows.size() - from == 1 && selected.size() > 1) {
            for (int target : selected) {
                plan.names.push_back({target, name, line});
            }
            return plan;
        }
        const int target = first + static_cast<int>(i - from);
        if (target >= rowCount) {
            ++plan.linesPastEnd;
            continue;
        }
        plan.names.push_back({target, name, line});
    }
    // All or nothing: four lines from row 8 of a 10-row grid fill rows 8 and 9, count two past the
    // end, and leave no names.
    if (plan.linesPastEnd > 0) {
        plan.names.clear();
    }
    return plan;
}

}  // namespace app
