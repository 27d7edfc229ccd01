// LineSplitter, SplitLines and LinesAfterNul.
#include "nfo/line_splitter.h"

#include <bit>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "nfo/byte_text.h"

namespace nfo {

namespace {

// Position of the first byte below 14 at or after from, or the text's end. LF, CR, NUL and tab
// are all below 14, so this one scan finds where a line ends or needs a closer look. It runs
// over every byte of a file: sixteen at a time where SSE2 is at hand. Plain code (memchr for
// LF, then for CR, NUL and tab within the line) loaded 100 MB in 1.55x the time of a plain read
// and split, over the limit of 1.5x; this scan in 1.17x.
std::size_t FindLowByte(std::string_view text, std::size_t from) {
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t i = from;
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i limit = _mm_set1_epi8(13);
    for (; i + 16 <= size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        // min(b, 13) == b exactly where b <= 13, bytes taken as unsigned
        const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(bytes, limit), bytes);
        if (const int mask = _mm_movemask_epi8(low); mask != 0) {
            return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask)));
        }
    }
#endif
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) < 14) {
            return i;
        }
    }
    return size;
}

}  // namespace

bool LineSplitter::next(std::string_view& line, bool* hasTab) {
    const std::size_t size = text_.size();
    if (pos_ >= size) {
        return false;
    }
    bool tab = false;
    for (std::size_t q = pos_;; ++q) {
        q = FindLowByte(text_, q);
        const char c = q < size ? text_[q] : '\n';
        if (c == '\n' || c == '\r') {
            line = text_.substr(pos_, q - pos_);
            pos_ = q + (c == '\r' && q + 1 < size && text_[q + 1] == '\n' ? 2 : 1);
            break;
        }
        if (c == '\0' && nul_ == NulByte::EndsText) {
            nulAt_ = q;
            text_ = text_.substr(0, q);
            line = text_.substr(pos_);
            pos_ = q;
            if (line.empty()) {
                return false;
            }
            break;
        }
        tab = tab || c == '\t';  // or another control code, read as it is
    }
    if (hasTab != nullptr) {
        *hasTab = tab;
    }
    ++lineNumber_;
    return true;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    LineSplitter splitter(text);
    for (std::string_view line; splitter.next(line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t LinesAfterNul(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos) {
        return 0;
    }
    // The line that holds the NUL counts when anything is left after it; later NULs are blanks.
    std::size_t count = 0;
    LineSplitter splitter(text.substr(nul + 1), NulByte::InLine);
    for (std::string_view line; splitter.next(line);) {
        count += TrimBlanks(line).empty() ? 0 : 1;
    }
    return count;
}

}  // namespace nfo
