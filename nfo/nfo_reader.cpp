// ParseNfoLines and the line splitter. Only three line shapes are read:
//   1 * 6 07 83 01 03 <climate> 00
//   2 * n 08 02 <id:4 bytes> <description> 00 <copyright> 00
//   k * n 04 <class> <language> <count> <index> <name> 00
// everything else is passed over.
#include "nfo/nfo_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "nfo/byte_text.h"
#include "nfo/error.h"
#include "nfo/nfo_writer.h"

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

// Where a name line's text went: the vehicle, or none (class -1), and whether more of the
// line was passed over.
struct NameRead {
    std::int32_t cls = -1;
    std::int32_t index = -1;
    bool moreAfterText = false;
};

NameRead ReadNameLine(std::string_view line, std::size_t p, NameSet& names) {
    const auto at = static_cast<long long>(p);
    const std::int32_t cls = HexByte(line, at + 4);
    line = DropFront(line, p + 6);
    const std::int32_t language = HexByte(line, 1);
    if ((language & 3) == 0) {
        return {};
    }
    line = DropFront(line, 6);
    const std::int32_t index = HexByte(line, 1);
    line = DropFront(line, 3);
    bool more = false;
    if (std::size_t q = FindText(" 00", line); q > 0) {
        more = !TrimBlanks(DropFront(line, q + 2)).empty();
        line = line.substr(0, q - 1);
    }
    if (cls < 0 || cls >= kClassCount) {
        return {};  // no table of ours
    }
    std::string text = HexBytesToText(line);
    if (index < 0 || index >= NameSet::tableSize(static_cast<VehicleClass>(cls))) {
        return {};
    }
    names.setName(static_cast<VehicleClass>(cls), index, std::move(text));
    return {cls, index, more};
}

// Lines that the writer writes again whatever the names are: its comments, empty lines and
// sprite 0, whose count it works out anew.
bool WrittenAnyway(std::string_view line) {
    static const NfoLines fixed = [] {
        NfoLines lines;
        for (const std::string& written : BuildNfoLines(NameSet())) {
            if (StartsWith("//", written)) {
                lines.push_back(written);
            }
        }
        return lines;
    }();
    return line.empty() || StartsWith("0 *", line) ||
           std::find(fixed.begin(), fixed.end(), line) != fixed.end();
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

void ParseNfoLines(const NfoLines& lines, NameSet& names, ReadReport* report) {
    ReadReport unused;
    ReadReport& out = report ? *report : unused;
    out.linesReached = true;
    bool climateFound = false;
    bool versionFound = false;
    bool climateKept = false;
    std::array<std::vector<bool>, kClassCount> named;
    for (VehicleClass cls : kAllClasses) {
        named[static_cast<std::size_t>(cls)].resize(
            static_cast<std::size_t>(NameSet::tableSize(cls)));
    }
    std::string tabless;
    auto normalised = [&](const std::string& raw) {
        std::string_view view = raw;
        if (raw.find('\t') != std::string::npos) {
            tabless = ReplaceChar(raw, '\t', ' ');
            view = tabless;
        }
        return TrimBlanks(view);
    };
    std::size_t at = 0;
    try {
        for (; at < lines.size(); ++at) {
            const std::string_view line = normalised(lines[at]);

            if (StartsWith("1 *", line) && FindText(" 07 83 ", line) > 5) {
                const auto p = static_cast<long long>(FindText(" 07 83 01 03 ", line));
                const std::int32_t climate = ParseInteger(SubText(line, p + 13, 2));
                // An earlier climate line that counted is overridden.
                out.linesNotKept += climateKept ? 1 : 0;
                climateKept = climate >= 0 && climate <= 3;
                if (climateKept) {
                    names.setClimate(static_cast<Climate>(climate));
                } else {
                    ++out.linesNotKept;
                }
                climateFound = true;
            } else if (const std::size_t p =
                           StartsWith("2 *", line) ? FindText(" 08 02 ", line) : 0;
                       p > 5) {
                out.linesNotKept += versionFound ? 1 : 0;
                ReadVersionLine(std::string(line), p, names);
                versionFound = true;
            } else if (const std::size_t q =
                           climateFound && versionFound ? NameLinePosition(line) : 0;
                       q > 0) {
                const NameRead read = ReadNameLine(line, q, names);
                if (read.cls < 0) {
                    ++out.linesNotKept;
                    continue;
                }
                std::vector<bool>::reference seen =
                    named[static_cast<std::size_t>(read.cls)][static_cast<std::size_t>(read.index)];
                out.linesNotKept += (seen ? 1 : 0) + (read.moreAfterText ? 1 : 0);
                seen = true;
            } else if (!WrittenAnyway(line)) {
                ++out.linesNotKept;
            }
        }
    } catch (...) {
        for (; at < lines.size(); ++at) {
            out.linesNotKept += WrittenAnyway(normalised(lines[at])) ? 0 : 1;
        }
        throw;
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

std::size_t LinesAfterNul(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos) {
        return 0;
    }
    std::size_t count = 0;
    std::size_t start = nul + 1;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // The line that holds the NUL counts when anything is left after it.
        count += TrimBlanks(text.substr(start, end - start)).empty() ? 0 : 1;
        start = end + 1;
    }
    return count;
}

}  // namespace nfo
