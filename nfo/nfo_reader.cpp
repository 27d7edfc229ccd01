// ParseNfoLines and ParseNfoText. Only three line shapes are read:
//   1 * 6 07 83 01 03 <climate> 00              none: every climate
//   2 * n 08 <version> <id:4 bytes> <description> 00 <copyright> 00   version 02, 07 or 08;
//                                                            sprite 1 without the above
//   k * n 04 <class> <language> <count> <index> <name> 00
// The language byte as the game reads it: up to version 6 a mask (01 or 02 in it: all
// languages; else each of 04 German, 08 French, 10 Spanish it holds), from version 7 a language
// ID (7F all languages; bit 7 set: no vehicle name).
// everything else is passed over.
#include "nfo/nfo_reader.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "nfo/byte_text.h"
#include "nfo/error.h"
#include "nfo/line_splitter.h"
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
    if (!digits() || !line.substr(i).starts_with(" * ")) {
        return 0;
    }
    i += 3;
    return digits() ? i : 0;
}

// 1-based position of the " 04 " that opens the name sprite's bytes, 0 when not a name line.
std::size_t NameLinePosition(std::string_view line) {
    // A match counts only in the first eleven positions: the rest of a long line is not searched.
    // Every line of a file comes here, so the search is a plain loop over those positions.
    const std::size_t window = std::min<std::size_t>(line.size(), 14);
    for (std::size_t k = 0; k + 4 <= window; ++k) {
        if (line[k] == ' ' && line[k + 1] == '0' && line[k + 2] == '4' && line[k + 3] == ' ') {
            return k + 1;
        }
    }
    // Long names push the head past eleven characters; still read what we wrote.
    std::size_t head = WriterHeadLength(line);
    if (head > 0 && line.substr(head).starts_with(" 04 ")) {
        return head + 1;
    }
    return 0;
}

// The two characters from a 1-based position read as "$XY".
std::int32_t HexByte(std::string_view line, long long start) {
    // Two digits, as nearly always, without the strings; anything else gets ParseInteger's
    // value or message.
    const auto i = static_cast<std::size_t>(std::max(start, 1LL) - 1);
    if (i + 2 <= line.size()) {
        const int hi = HexDigitValue(line[i]);
        const int lo = HexDigitValue(line[i + 1]);
        if (hi >= 0 && lo >= 0) {
            return hi * 16 + lo;
        }
    }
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
    std::vector<LanguageId> languages;
};

// The languages the game files a name under, by action 08's version.
std::vector<LanguageId> LanguagesOfByte(std::int32_t language, int version) {
    if (language < 0 || language > 0xFF) {
        return {};
    }
    if (version >= 7) {
        if (language & 0x80) {
            return {};
        }
        return {static_cast<LanguageId>(language)};
    }
    if (language & 0x03) {
        return {kAllLanguages};
    }
    std::vector<LanguageId> languages;
    for (const auto& [bit, id] :
         {std::pair{0x04, 0x02}, std::pair{0x08, 0x03}, std::pair{0x10, 0x04}}) {
        if (language & bit) {
            languages.push_back(static_cast<LanguageId>(id));
        }
    }
    return languages;
}

NameRead ReadNameLine(std::string_view line, std::size_t p, int version, NameSet& names) {
    const auto at = static_cast<long long>(p);
    const std::int32_t cls = HexByte(line, at + 4);
    line = DropFront(line, p + 6);
    std::vector<LanguageId> languages = LanguagesOfByte(HexByte(line, 1), version);
    if (languages.empty()) {
        return {};
    }
    line = DropFront(line, 6);
    const std::int32_t index = HexByte(line, 1);
    if (cls < 0 || cls >= kClassCount) {
        return {};  // no table of ours
    }
    line = DropFront(line, 3);
    bool more = false;
    if (std::size_t q = FindText(" 00", line); q > 0) {
        more = !TrimBlanks(DropFront(line, q + 2)).empty();
        line = line.substr(0, q - 1);
    }
    std::string text = HexBytesToText(line);
    if (index < 0 || index >= NameSet::tableSize(static_cast<VehicleClass>(cls))) {
        return {};
    }
    for (std::size_t i = 0; i + 1 < languages.size(); ++i) {
        names.setName(languages[i], static_cast<VehicleClass>(cls), index, text);
    }
    names.setName(languages.back(), static_cast<VehicleClass>(cls), index, std::move(text));
    return {cls, index, more, std::move(languages)};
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
    return line.empty() || line.starts_with("0 *") ||
           (line.starts_with("//") && std::find(fixed.begin(), fixed.end(), line) != fixed.end());
}

// Where action 08 of version 02, 07 or 08 starts, 0 for none.
std::size_t VersionPosition(std::string_view line) {
    for (const char* head : {" 08 02 ", " 08 08 ", " 08 07 "}) {
        if (const std::size_t p = FindText(head, line); p > 0) {
            return p;
        }
    }
    return 0;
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

// Reads the lines one at a time, so that a whole file needs no list of them.
class LineParser {
  public:
    LineParser(NameSet& names, ReadReport& out) : names_(names), out_(out) {
        out_.linesReached = true;
    }

    // hasTab: whether the line holds a tab, which reads as a space.
    void read(std::string_view raw, bool hasTab) {
        const std::string_view line = normalised(raw, hasTab);
        out_.contentMet = out_.contentMet || !line.empty();

        if (line.starts_with("1 *") && FindText(" 07 83 ", line) > 5) {
            const auto p = static_cast<long long>(FindText(" 07 83 01 03 ", line));
            const std::int32_t climate = ParseInteger(SubText(line, p + 13, 2));
            // An earlier climate line that counted is overridden.
            out_.linesNotKept += climateKept_ ? 1 : 0;
            climateKept_ = climate >= 0 && climate <= 3;
            if (climateKept_) {
                names_.setClimate(static_cast<Climate>(climate));
            } else {
                ++out_.linesNotKept;
            }
            climateFound_ = true;
        } else if (const std::size_t p = line.starts_with("2 *") || line.starts_with("1 *")
                                             ? VersionPosition(line)
                                             : 0;
                   p > 5) {
            out_.linesNotKept += versionFound_ ? 1 : 0;
            version_ = HexByte(line, static_cast<long long>(p) + 4);
            ReadVersionLine(std::string(line), p, names_);
            versionFound_ = true;
            out_.headerRead = true;
        } else if (const std::size_t q = versionFound_ ? NameLinePosition(line) : 0; q > 0) {
            const NameRead read = ReadNameLine(line, q, version_, names_);
            if (read.cls < 0) {
                ++out_.linesNotKept;
                return;
            }
            bool again = false;
            for (LanguageId language : read.languages) {
                std::vector<bool>& named = named_[language][static_cast<std::size_t>(read.cls)];
                named.resize(static_cast<std::size_t>(
                    NameSet::tableSize(static_cast<VehicleClass>(read.cls))));
                std::vector<bool>::reference seen = named[static_cast<std::size_t>(read.index)];
                again = again || seen;
                seen = true;
            }
            out_.linesNotKept += (again ? 1 : 0) + (read.moreAfterText ? 1 : 0);
        } else if (!WrittenAnyway(line)) {
            ++out_.linesNotKept;
        }
    }

    // A line after a failure: it counts unless the writer writes it anyway.
    void passOver(std::string_view raw, bool hasTab) {
        const std::string_view line = normalised(raw, hasTab);
        out_.contentMet = out_.contentMet || !line.empty();
        out_.linesNotKept += WrittenAnyway(line) ? 0 : 1;
    }

    void finish() const {
        if (!versionFound_) {
            throw Error(Message(QV_TEXT("nfo", "Version/Copyright line not found")));
        }
        if (!climateFound_) {
            names_.setClimate(Climate::All);  // no climate condition: the set renames in each
        }
    }

  private:
    std::string_view normalised(std::string_view raw, bool hasTab) {
        if (!hasTab) {
            return TrimBlanks(raw);
        }
        tabless_ = ReplaceChar(raw, '\t', ' ');
        return TrimBlanks(tabless_);
    }

    NameSet& names_;
    ReadReport& out_;
    bool climateFound_ = false;
    bool versionFound_ = false;
    bool climateKept_ = false;
    int version_ = 2;
    // The names read so far, by language: a second one for the same vehicle replaces the first.
    std::map<LanguageId, std::array<std::vector<bool>, kClassCount>> named_;
    std::string tabless_;
};

template <class Lines>
void ParseEach(const Lines& lines, NameSet& names, ReadReport* report) {
    ReadReport unused;
    LineParser parser(names, report ? *report : unused);
    auto line = lines.begin();
    try {
        for (; line != lines.end(); ++line) {
            parser.read(*line, std::string_view(*line).find('\t') != std::string_view::npos);
        }
    } catch (...) {
        for (; line != lines.end(); ++line) {
            parser.passOver(*line, std::string_view(*line).find('\t') != std::string_view::npos);
        }
        throw;
    }
    parser.finish();
}

}  // namespace

void ParseNfoLines(const NfoLines& lines, NameSet& names, ReadReport* report) {
    ParseEach(lines, names, report);
}

void ParseNfoLines(std::span<const std::string_view> lines, NameSet& names, ReadReport* report) {
    ParseEach(lines, names, report);
}

void ParseNfoText(std::string_view text, NameSet& names, ReadReport* report) {
    ReadReport unused;
    ReadReport& out = report ? *report : unused;
    LineParser parser(names, out);
    LineSplitter splitter(text);
    // Once the splitter has met the NUL that ends the text: the lines after it are not kept.
    auto countAfterNul = [&] {
        if (splitter.nulAt() != std::string_view::npos) {
            out.linesNotKept += LinesAfterNul(text.substr(splitter.nulAt()));
        }
    };
    std::string_view line;
    bool hasTab = false;
    try {
        while (splitter.next(line, &hasTab)) {
            parser.read(line, hasTab);
        }
    } catch (...) {
        do {
            parser.passOver(line, hasTab);
        } while (splitter.next(line, &hasTab));
        countAfterNul();
        throw;
    }
    countAfterNul();
    parser.finish();
}

void LoadNfoText(std::string_view text, NameSet& names, ReadReport* report) {
    ReadReport unused;
    ReadReport& out = report ? *report : unused;
    out = {};
    names.clearNames();
    ParseNfoText(text, names, &out);
}

}  // namespace nfo
