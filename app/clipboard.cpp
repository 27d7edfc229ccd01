// ClipboardText, ParseClipboardText and PlanPaste.
#include "app/clipboard.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

bool EndsCellAt(QStringView text, qsizetype i) {
    return i == text.size() || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r';
}

// Where the tabs and line ends of a text are, found 64 characters at a time as a bit for
// each, so that the many short cells of a spreadsheet cost no loop of their own and the
// cells of megabytes no more than one pass.
class Delimiters {
  public:
    explicit Delimiters(QStringView text) : text_(text) {}

    // The first tab, LF or CR at or after `from`, or the end of the text.
    qsizetype next(qsizetype from) {
        const qsizetype block = from & ~qsizetype{63};
        if (block != block_) {
            block_ = block;
            bits_ = bitsOf(block);
        }
        std::uint64_t bits = bits_ & (~std::uint64_t{0} << (from - block));
        while (bits == 0) {
            block_ += 64;
            if (block_ >= text_.size()) {
                return text_.size();
            }
            bits_ = bitsOf(block_);
            bits = bits_;
        }
        return block_ + std::countr_zero(bits);
    }

  private:
    std::uint64_t bitsOf(qsizetype start) const {
        const char16_t* data = text_.utf16() + start;
        const qsizetype count = std::min<qsizetype>(64, text_.size() - start);
        std::uint64_t bits = 0;
#if defined(__SSE2__)
        if (count == 64) {
            const __m128i tab = _mm_set1_epi16(u'\t');
            const __m128i lf = _mm_set1_epi16(u'\n');
            const __m128i cr = _mm_set1_epi16(u'\r');
            const auto hits = [&](int k) {
                const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + k));
                return _mm_or_si128(
                    _mm_or_si128(_mm_cmpeq_epi16(chunk, tab), _mm_cmpeq_epi16(chunk, lf)),
                    _mm_cmpeq_epi16(chunk, cr));
            };
            for (int k = 0; k < 64; k += 16) {
                const auto sixteen =
                    static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(hits(k), hits(k + 8))));
                bits |= std::uint64_t{sixteen} << k;
            }
            return bits;
        }
#endif
        for (qsizetype k = 0; k < count; ++k) {
            const char16_t c = data[k];
            if (c == u'\t' || c == u'\n' || c == u'\r') {
                bits |= std::uint64_t{1} << k;
            }
        }
        return bits;
    }

    QStringView text_;
    qsizetype block_ = -1;
    std::uint64_t bits_ = 0;
};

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
        if (!EndsCellAt(text, i + 1)) {
            return false;
        }
        cell += text.sliced(from, i - from);
        end = i + 1;
        return true;
    }
    return false;
}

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
    // Room for rows of about 16 characters, so that a spreadsheet's hundreds of names do
    // not grow the lists again and again; a bounded guess, never a cost for a long name.
    const auto guess = static_cast<std::size_t>(std::min<qsizetype>(text.size() / 16 + 1, 1024));
    rows.cells_.reserve(guess);
    rows.rowEnds_.reserve(guess);
    Delimiters delimiters(text);
    bool rowOpen = false;
    qsizetype i = 0;
    while (i < text.size()) {
        QString unquoted;
        qsizetype end = i;
        if (text[i] == u'"' && ReadQuoted(text, i, unquoted, end)) {
            rows.unquoted_.push_back(std::move(unquoted));
            rows.cells_.push_back(rows.unquoted_.back());
        } else {
            end = delimiters.next(i);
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
    if (rowOpen) {
        rows.rowEnds_.push_back(rows.cells_.size());
    }
    return rows;
}

PastePlan PlanPaste(const ClipboardRows& rows, int first, const std::vector<int>& selected,
                    int rowCount) {
    PastePlan plan;
    std::vector<int> indices;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const std::span<const QStringView> row = rows.row(i);
        int index = 0;
        if (row.size() < 2 || !ParseIndex(row[0], rowCount, index)) {
            indices.clear();
            break;
        }
        if (i == 0) {
            indices.reserve(static_cast<std::size_t>(rows.size()));
        }
        indices.push_back(index);
    }
    const bool byIndex = !indices.empty();
    plan.names.reserve(static_cast<std::size_t>(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        std::span<const QStringView> row = rows.row(i);
        const int line = static_cast<int>(i) + 1;
        if (byIndex) {
            row = row.subspan(1);
        }
        QStringView name = row.front();
        if (row.size() > 1) {
            plan.joined.push_back(Joined(row));
            name = plan.joined.back();
        }
        if (byIndex) {
            plan.names.push_back({indices[static_cast<std::size_t>(i)], name, line});
            continue;
        }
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
        plan.names.push_back({target, name, line});
    }
    if (plan.linesPastEnd > 0) {
        plan.names.clear();
    }
    return plan;
}

}  // namespace app
