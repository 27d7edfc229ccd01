// ParseNfoLines and the line splitter. Only three line shapes are read:
//   1 * 6 07 83 01 03 <climate> 00
//   2 * n 08 02 <id:4 bytes> <description> 00 <copyright> 00
//   k * n 04 <class> <language> <count> <index> <name> 00
// everything else is passed over.
#include "nfo/nfo_reader.h"

#include <algorithm>
#include <cstring>

#include "nfo/byte_text.h"
#include "nfo/error.h"

namespace nfo {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of a leading "<digits> * <digits>" (the writer's sprite head), 0 when absent.
std::size_t WriterHeadLength(std::string_view line) {
    std::size_t i = 0;
    auto digits = [&] {
        std::size_t start = i;
        while (i < line.size() && IsDigit(line[i])) {
            ++i;
        }
        return i > start;
    };
    if (!digits() || line.substr(i, 3) != " * ") {
        return 0;
    }
    i += 3;
    return digits() ? i : 0;
}

// 1-based position of the " 04 " that opens the name sprite's bytes, 0 when not a name line.
std::size_t NameLinePosition(std::string_view line) {
    // A match counts only in the first eleven positions: the rest of a long line is not searched.
    std::size_t p = FindText(" 04 ", line.substr(0, 14));
    if (p >= 1 && p <= 11) {
        return p;
    }
    // Long names push the head past eleven characters; still read what we wrote.
    std::size_t head = WriterHeadLength(line);
    if (head > 0 && line.substr(head, 4) == " 04 ") {
        return head + 1;
    }
    return 0;
}

std::int32_t HexByte(std::string_view line, long long start) {
    std::string prefixed = "$";
    prefixed += SubText(line, start, 2);
    return ParseInteger(prefixed);
}

// DropText of the first k characters, without copying a line of several MiB.
std::string_view DropFront(std::string_view text, std::size_t k) {
    return text.substr(std::min(k, text.size()));
}

void ReadNameLine(std::string_view line, std::size_t p, NameSet& names) {
    const auto at = static_cast<long long>(p);
    const std::int32_t cls = HexByte(line, at + 4);
    line = DropFront(line, p + 6);
    const std::int32_t language = HexByte(line, 1);
    if ((language & 3) == 0) {
        return;
    }
    line = DropFront(line, 6);
    const std::int32_t index = HexByte(line, 1);
    line = DropFront(line, 3);
    if (std::size_t q = FindText(" 00", line); q > 0) {
        line = line.substr(0, q - 1);
    }
    if (cls < 0 || cls >= kClassCount) {
        return;  // no table of ours
    }
    std::string text = HexBytesToText(line);
    names.setName(static_cast<VehicleClass>(cls), index, std::move(text));
}

void ReadVersionLine(std::string line, std::size_t p, NameSet& names) {
    const auto at = static_cast<long long>(p);
    names.setFileId(HexBytesToText(SubText(line, at + 7, 12)));
    line = DropText(line, 1, at + 18);
    auto q = static_cast<long long>(FindText("00", line));
    names.setDescription(HexBytesToText(SubText(line, 1, q - 1)));
    line = DropText(line, 1, q + 1);
    q = static_cast<long long>(FindText("00", line));
    names.setCopyright(HexBytesToText(SubText(line, 1, q - 1)));
}

}  // namespace

void ParseNfoLines(const NfoLines& lines, NameSet& names) {
    bool climateFound = false;
    bool versionFound = false;
    std::string tabless;
    for (const std::string& raw : lines) {
        std::string_view view = raw;
        if (raw.find('\t') != std::string::npos) {
            tabless = ReplaceChar(raw, '\t', ' ');
            view = tabless;
        }
        const std::string_view line = TrimmedView(view);

        if (StartsWith("1 *", line) && FindText(" 07 83 ", line) > 5) {
            const auto p = static_cast<long long>(FindText(" 07 83 01 03 ", line));
            const std::int32_t climate = ParseInteger(SubText(line, p + 13, 2));
            if (climate >= 0 && climate <= 3) {
                names.setClimate(static_cast<Climate>(climate));
            }
            climateFound = true;
        } else if (const std::size_t p = StartsWith("2 *", line) ? FindText(" 08 02 ", line) : 0;
                   p > 5) {
            ReadVersionLine(std::string(line), p, names);
            versionFound = true;
        } else if (climateFound && versionFound) {
            if (std::size_t q = NameLinePosition(line); q > 0) {
                ReadNameLine(line, q, names);
            }
        }
    }
    if (!versionFound) {
        throw Error("Version/Copyright line not found");
    }
    if (!climateFound) {
        throw Error("Climate line not found");
    }
}

NfoLines SplitLines(std::string_view text) {
    if (std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        text = text.substr(0, nul);
    }
    NfoLines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') {
            ++end;
        }
        lines.emplace_back(text.substr(start, end - start));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace nfo
