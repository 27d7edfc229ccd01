// ClipboardText, ParseClipboardText and PlanPaste.
#include "app/clipboard.h"

#include <utility>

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

bool EndsCell(QStringView text, qsizetype i) {
    return i == text.size() || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r';
}

// Past the end of the line end at i, if there is one.
qsizetype SkipLineEnd(QStringView text, qsizetype i) {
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
            cell += text.sliced(from, i + 1 - from);
            from = ++i + 1;
            continue;
        }
        if (!EndsCell(text, i + 1)) {
            return false;
        }
        cell += text.sliced(from, i - from);
        end = i + 1;
        return true;
    }
    return false;
}

bool ParseIndex(const QString& cell, int rowCount, int& index) {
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

}  // namespace

QString ClipboardText(const QList<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0) {
                text += u'\t';
            }
            if (NeedsQuotes(row[i])) {
                text += u'"' + QString(row[i]).replace(u'"', QStringLiteral("\"\"")) + u'"';
            } else {
                text += row[i];
            }
        }
        text += u'\n';
    }
    return text;
}

QList<QStringList> ParseClipboardText(QStringView text) {
    QList<QStringList> rows;
    QStringList row;
    qsizetype i = 0;
    while (i < text.size()) {
        QString cell;
        qsizetype end = i;
        if (text[i] != u'"' || !ReadQuoted(text, i, cell, end)) {
            while (!EndsCell(text, end)) {
                ++end;
            }
            cell = text.sliced(i, end - i).toString();
        }
        row.append(std::move(cell));
        if (end < text.size() && text[end] == u'\t') {
            i = end + 1;
            if (i == text.size()) {
                row.append(QString());  // a tab at the very end still ends a cell
            }
            continue;
        }
        rows.append(std::exchange(row, {}));
        i = SkipLineEnd(text, end);
    }
    if (!row.isEmpty()) {
        rows.append(std::move(row));
    }
    return rows;
}

PastePlan PlanPaste(const QList<QStringList>& rows, int first, const std::vector<int>& selected,
                    int rowCount) {
    PastePlan plan;
    std::vector<int> indices;
    for (const QStringList& row : rows) {
        int index = 0;
        if (row.size() < 2 || !ParseIndex(row[0], rowCount, index)) {
            indices.clear();
            break;
        }
        indices.push_back(index);
    }
    const bool byIndex = !indices.empty();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList& row = rows[i];
        const int line = static_cast<int>(i) + 1;
        if (byIndex) {
            plan.names.push_back(
                {indices[static_cast<std::size_t>(i)], row.mid(1).join(u'\t'), line});
            continue;
        }
        QString name = row.size() == 1 ? row[0] : row.join(u'\t');
        if (rows.size() == 1 && selected.size() > 1) {
            for (int target : selected) {
                plan.names.push_back({target, name, line});
            }
            return plan;
        }
        const int target = first + static_cast<int>(i);
        if (target >= rowCount) {
            ++plan.linesPastEnd;
            continue;
        }
        plan.names.push_back({target, std::move(name), line});
    }
    if (plan.linesPastEnd > 0) {
        plan.names.clear();
    }
    return plan;
}

}  // namespace app
