// SpriteReader and ParseSpriteText: GRFCodec's reading of an NFO text, sprite by sprite.
// A pseudo-sprite's data is hex pairs "XX", quoted text "..." and, from Info version 7 on,
// escapes: \bN \wN \dN (decimal, "x" and hexadecimal, or a date), \b*N (a byte, or FF and a
// word), named bytes such as \2+ \7= \D& (and those of the header's "// Escapes: " lines),
// and in quoted text \n \" \\ \XX \UXXXX.
#include "nfo/sprite_text.h"

#include <climits>
#include <cstdint>
#include <utility>

#include "nfo/byte_text.h"
#include "nfo/utf8.h"

namespace nfo {

namespace {

// The byte of two hex digits, -1 where either is no hex digit.
int PairValue(const char* pair) {
    const int high = HexDigitValue(pair[0]);
    const int low = HexDigitValue(pair[1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool CommentStartsAt(std::string_view line, std::size_t at) {
    if (at >= line.size()) {
        return false;
    }
    const char c = line[at];
    return c == '#' || c == ';' || (c == '/' && at + 1 < line.size() && line[at + 1] == '/');
}

std::size_t SkipBlanks(std::string_view line, std::size_t at) {
    while (at < line.size() && IsBlank(line[at])) {
        ++at;
    }
    return at;
}

bool IsCommentOrBlank(std::string_view line) {
    const std::size_t at = SkipBlanks(line, 0);
    return at == line.size() || CommentStartsAt(line, at);
}

// Where a value, a pair or an escape may end: a blank, the line's end or a comment.
bool EndsItem(std::string_view line, std::size_t at) {
    return at >= line.size() || IsBlank(line[at]) || CommentStartsAt(line, at);
}

// The word starting at text[at], up to the next blank.
std::string_view WordAt(std::string_view line, std::size_t at) {
    std::size_t end = at;
    while (end < line.size() && !IsBlank(line[end])) {
        ++end;
    }
    return line.substr(at, end - at);
}

bool LooksLikeRealSprite(std::string_view line) {
    for (std::size_t at = line.find('.'); at != std::string_view::npos;
         at = line.find('.', at + 1)) {
        if (at + 4 > line.size()) {
            break;
        }
        std::string extension(line.substr(at + 1, 3));
        for (char& c : extension) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        if ((extension == "pcx" || extension == "png") &&
            (at + 4 == line.size() || IsBlank(line[at + 4]))) {
            return true;
        }
    }
    return false;
}

// Whether appendData can read the item at line[at] (no blank, no comment there): a hex pair,
// quoted text or an escape; where it cannot, it refuses the line at once.
bool DataStartsAt(std::string_view line, std::size_t at) {
    const char c = line[at];
    if (c == '"' || c == '\\') {
        return true;
    }
    if (at + 1 >= line.size() || HexDigitValue(c) < 0 || HexDigitValue(line[at + 1]) < 0) {
        return false;
    }
    return EndsItem(line, at + 2) || line[at + 2] == '"' || line[at + 2] == '\\';
}

// The decimal number at line[at...]; false when it does not fit in an int, as GRFCodec's
// reading of it then fails.
bool ReadDecimal(std::string_view line, std::size_t& at, long long& value) {
    value = 0;
    bool fits = true;
    while (at < line.size() && IsDigit(line[at])) {
        value = value * 10 + (line[at] - '0');
        if (value > INT_MAX) {
            fits = false;
            value = INT_MAX;
        }
        ++at;
    }
    return fits;
}

// atoi as GRFCodec applies it to the text after "// (Info version ".
long long InfoVersion(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (IsBlank(text[at]) || text[at] == '\v' || text[at] == '\f')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    ReadDecimal(text, at, value);
    return negative ? -value : value;
}

// The bytes GRFCodec gives the named escapes, whatever action they stand in.
struct NamedEscape {
    std::string_view name;
    unsigned char byte;
};
constexpr NamedEscape kNamedEscapes[] = {
    // action 02's operators
    {"2+", 0x00},
    {"2-", 0x01},
    {"2<", 0x02},
    {"2>", 0x03},
    {"2u<", 0x04},
    {"2u>", 0x05},
    {"2/", 0x06},
    {"2%", 0x07},
    {"2u/", 0x08},
    {"2u%", 0x09},
    {"2*", 0x0A},
    {"2&", 0x0B},
    {"2|", 0x0C},
    {"2^", 0x0D},
    {"2sto", 0x0E},
    {"2s", 0x0E},
    {"2rst", 0x0F},
    {"2r", 0x0F},
    {"2psto", 0x10},
    {"2ror", 0x11},
    {"2rot", 0x11},
    {"2cmp", 0x12},
    {"2ucmp", 0x13},
    {"2<<", 0x14},
    {"2u>>", 0x15},
    {"2>>", 0x16},
    // the conditions of actions 07 and 09
    {"71", 0x00},
    {"70", 0x01},
    {"7=", 0x02},
    {"7!", 0x03},
    {"7<", 0x04},
    {"7>", 0x05},
    {"7G", 0x06},
    {"7g", 0x07},
    {"7gG", 0x08},
    {"7GG", 0x09},
    {"7gg", 0x0A},
    {"7c", 0x0B},
    {"7C", 0x0C},
    // action 0D's operations and its resource-management operations
    {"D=", 0x00},
    {"D+", 0x01},
    {"D-", 0x02},
    {"Du*", 0x03},
    {"D*", 0x04},
    {"Du<<", 0x05},
    {"D<<", 0x06},
    {"D&", 0x07},
    {"D|", 0x08},
    {"Du/", 0x09},
    {"D/", 0x0A},
    {"Du%", 0x0B},
    {"D%", 0x0C},
    {"DR", 0x00},
    {"DF", 0x01},
    {"DC", 0x02},
    {"DM", 0x03},
    {"DnF", 0x04},
    {"DnC", 0x05},
    {"DO", 0x06},
};

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long year, long long month, long long day) {
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The dates GRFCodec's calendar takes: years 1400 to 9999.
bool IsDate(long long year, long long month, long long day) {
    if (year < 1400 || year > 9999 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

enum class Width { Byte, ExtendedByte, Word, Dword };

// An escape's value as GRFCodec reads it: decimal (a byte from 1920 on as years since 1920),
// "x" and hexadecimal, or for words and double words a date, as days since 1920 for a word
// and since year 0 for a double word. Empty where it reads no value.
std::optional<std::uint32_t> EscapeValue(std::string_view text, Width width) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto number = [](std::string_view digits, int base) -> std::optional<std::uint64_t> {
        if (digits.empty() || digits.size() > 10) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (char c : digits) {
            const int digit = HexDigitValue(c);
            if (digit < 0 || digit >= base) {
                return std::nullopt;
            }
            value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        }
        return value;
    };
    if (text[0] == 'x') {
        const std::optional<std::uint64_t> value = number(text.substr(1), 16);
        if (!value || *value > UINT32_MAX) {
            return std::nullopt;
        }
        return static_cast<std::uint32_t>(*value);
    }
    if (const std::optional<std::uint64_t> value = number(text, 10)) {
        if (*value > UINT32_MAX) {
            return std::nullopt;
        }
        std::uint64_t result = *value;
        if (width == Width::Byte && result >= 1920 && result <= INT_MAX) {
            result -= 1920;
        }
        return static_cast<std::uint32_t>(result);
    }
    // A date: year, month and day with "-" or "/" between them, or day, month and year.
    const char separator = text.find('/') != std::string_view::npos ? '/' : '-';
    const std::size_t first = text.find(separator);
    const std::size_t second =
        first == std::string_view::npos ? first : text.find(separator, first + 1);
    if (second == std::string_view::npos ||
        text.find_first_of("-/", second + 1) != std::string_view::npos ||
        (width != Width::Word && width != Width::Dword)) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> a = number(text.substr(0, first), 10);
    const std::optional<std::uint64_t> m = number(text.substr(first + 1, second - first - 1), 10);
    const std::optional<std::uint64_t> b = number(text.substr(second + 1), 10);
    if (!a || !m || !b || *a > 65535 || *m > 65535 || *b > 65535) {
        return std::nullopt;
    }
    auto year = static_cast<long long>(*a);
    const auto month = static_cast<long long>(*m);
    auto day = static_cast<long long>(*b);
    constexpr long long kDaysIn400Years = 365 * 400 + 97;
    const long long since1920 = DaysFromCivil(1920, 1, 1);
    if (width == Width::Word) {
        if (day == 0 || (day > 31 && day < 100) || day > 1919) {
            std::swap(year, day);
        }
        if (year == 0) {
            year = 2000;
        } else if (year > 31 && year < 100) {
            year += 1900;
        }
        if (!IsDate(year, month, day)) {
            return std::nullopt;
        }
        const long long days = DaysFromCivil(year, month, day) - since1920;
        if (days < 0 || days > 0xFFFF) {
            return std::nullopt;
        }
        return static_cast<std::uint32_t>(days);
    }
    long long extra = 701265;  // days from year 0 to 1920
    if (day >= 32) {
        std::swap(year, day);
    }
    while (year > 9999) {
        year -= 400;
        extra += kDaysIn400Years;
    }
    while (year < 1400) {
        year += 400;
        extra -= kDaysIn400Years;
    }
    if (!IsDate(year, month, day)) {
        return std::nullopt;
    }
    const long long days = DaysFromCivil(year, month, day) - since1920 + extra;
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(days) & 0xFFFFFFFFu);
}

// The UTF-8 form of a character up to U+FFFF, as GRFCodec writes it for "\U".
void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Up to n hex digits at line[at...]; the value and how many there were.
std::pair<std::uint32_t, std::size_t> HexDigitsAt(std::string_view line, std::size_t at,
                                                  std::size_t n) {
    std::uint32_t value = 0;
    std::size_t count = 0;
    while (count < n && at + count < line.size() && HexDigitValue(line[at + count]) >= 0) {
        value = value * 16 + static_cast<std::uint32_t>(HexDigitValue(line[at + count]));
        ++count;
    }
    return {value, count};
}

// Member by member: the bytes' rooms change hands without the moves of a whole swap.
void SwapSprites(SpriteSource& a, SpriteSource& b) {
    std::swap(a.kind, b.kind);
    std::swap(a.firstLine, b.firstLine);
    std::swap(a.lineCount, b.lineCount);
    std::swap(a.number, b.number);
    a.bytes.swap(b.bytes);
    std::swap(a.claimedSize, b.claimedSize);
    std::swap(a.line, b.line);
}

}  // namespace

std::string ShownText(std::string_view text) {
    constexpr std::size_t kMostShown = 40;
    std::string shown = "\"";
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < text.size() && characters < kMostShown) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
            ++at;
        } else if (const std::size_t length = c >= 0x80 ? Utf8CharAt(text, at).length : 0;
                   length > 0) {
            shown.append(text.substr(at, length));
            at += length;
        } else {
            shown += "\\x";
            shown += HexDigits(c, 2);
            ++at;
        }
        ++characters;
    }
    if (at < text.size()) {
        shown += "...";
    }
    shown += '"';
    return shown;
}

SpriteTextError::SpriteTextError(std::size_t line, Message note)
    : Error(Message(QV_TEXT("nfo", "Line %1: %2."), {std::to_string(line), note})),
      line_(line),
      note_(std::move(note)) {}

SpriteReader::SpriteReader(std::string_view text, SpriteLimits limits)
    : lines_(text, NulByte::InLine), limits_(limits) {
    header();
}

bool SpriteReader::takeLine(std::string_view& line) {
    if (pending_) {
        line = *pending_;
        pending_.reset();
        return true;
    }
    if (!lines_.next(line)) {
        return false;
    }
    lineNumber_ = lines_.lineNumber();
    if (limits_ == SpriteLimits::Grf && line.size() > kMaxLineLength) {
        fail(lineNumber_,
             {QV_TEXT("nfo",
                      "the line has more than %1 characters, more than any sprite needs: "
                      "a sprite holds at most %2 bytes"),
              {std::to_string(kMaxLineLength), std::to_string(kMaxSpriteBytes)}});
    }
    return true;
}

void SpriteReader::putBack(std::string_view line) {
    pending_ = line;
}

void SpriteReader::fail(std::size_t line, Message text) const {
    throw SpriteTextError(line, std::move(text));
}

// GRFCodec wants "// " first; a "// (Info version N)" second line sets how many of the
// following lines it skips without reading them.
void SpriteReader::header() {
    std::string_view first;
    if (!takeLine(first)) {
        fail(1,
             Message(QV_TEXT(
                 "nfo", "the file is empty; GRFCodec needs a first line beginning with \"// \"")));
    }
    if (!first.starts_with("// ")) {
        fail(1, {QV_TEXT("nfo", "GRFCodec needs a first line beginning with \"// \"; found %1"),
                 {ShownText(first)}});
    }
    std::string_view second;
    if (!takeLine(second)) {
        return;
    }
    constexpr std::string_view kVersion = "// (Info version ";
    if (!second.starts_with(kVersion)) {
        putBack(second);  // no version line: GRFCodec reads it as the first sprite's
        return;
    }
    infoVersion_ = InfoVersion(second.substr(kVersion.size()));
    effectiveVersion_ = infoVersion_;
    const std::string versionText = "(Info version " + std::to_string(infoVersion_) + ")";
    if (infoVersion_ > 6) {
        skipToFormatLine(versionText);
        return;
    }
    std::string_view line;
    if (infoVersion_ > 2 && takeLine(line) && !IsCommentOrBlank(line)) {
        fail(lineNumber_,
             {QV_TEXT("nfo", "after %1 GRFCodec skips this line as the format line; found %2"),
              {versionText, ShownText(line)}});
    }
}

void SpriteReader::skipToFormatLine(const std::string& versionText) {
    for (;;) {
        std::string_view line;
        if (!takeLine(line)) {
            fail(2, {QV_TEXT("nfo",
                             "after %1 GRFCodec reads no sprite until a line beginning with "
                             "\"// Format: \", and there is none"),
                     {versionText}});
        }
        if (line.starts_with("// Format: ")) {
            return;
        }
        if (line.starts_with("// Escapes: ")) {
            readEscapes(line.substr(12));
        } else if (!IsCommentOrBlank(line)) {
            fail(lineNumber_,
                 {QV_TEXT("nfo",
                          "after %1 GRFCodec skips every line up to the one beginning with "
                          "\"// Format: \", this one too; found %2"),
                  {versionText, ShownText(line)}});
        }
    }
}

// Names for bytes, numbered from 0 on each line: "=" gives the next name the byte of the one
// before, "@XX" goes on from byte XX.
void SpriteReader::readEscapes(std::string_view line) {
    int byte = 0;
    for (std::size_t at = 0;;) {
        while (at < line.size() && (IsBlank(line[at]) || line[at] == '\v' || line[at] == '\f')) {
            ++at;
        }
        if (at == line.size()) {
            return;
        }
        std::size_t end = at;
        while (end < line.size() && !IsBlank(line[end]) && line[end] != '\v' && line[end] != '\f') {
            ++end;
        }
        const std::string_view word = line.substr(at, end - at);
        at = end;
        if (word == "=") {
            --byte;
        } else if (word[0] == '@') {
            byte = static_cast<int>(HexDigitsAt(word, 1, 8).first);
        } else {
            customEscapes_.emplace(std::string(word), byte++);
        }
    }
}

std::string SpriteReader::spriteNumber(long long number) const {
    return std::to_string(number >= 0 ? number : static_cast<long long>(place_));
}

bool SpriteReader::next(SpriteSource& sprite) {
    for (;;) {
        if (done_) {
            done_ = false;
            SwapSprites(sprite, finished_);
            return true;
        }
        std::string_view line;
        if (!takeLine(line)) {
            if (!open_) {
                return false;
            }
            finishOpen();
            continue;
        }
        bodyLine(line);
    }
}

bool SpriteReader::takeFinished(SpriteSource& sprite) {
    if (!done_) {
        return false;
    }
    done_ = false;
    SwapSprites(sprite, finished_);
    return true;
}

void SpriteReader::bodyLine(std::string_view line) {
    const std::size_t first = SkipBlanks(line, 0);
    if (first == line.size() || CommentStartsAt(line, first)) {
        return;
    }
    std::size_t at = first;
    long long number = 0;
    const bool numberFits = ReadDecimal(line, at, number);
    const bool hasNumber = at > first;
    const std::size_t mark = SkipBlanks(line, at);
    const char c = mark < line.size() ? line[mark] : '\0';
    if (c == '*') {
        if (!numberFits) {
            fail(lineNumber_, {QV_TEXT("nfo", "sprite number %1 is larger than GRFCodec reads"),
                               {ShownText(WordAt(line, first))}});
        }
        if (mark + 1 < line.size() && line[mark + 1] == '*') {
            if (open_) {
                putBack(line);
                finishOpen();
                return;
            }
            current_.kind = SpriteKind::Other;
            current_.firstLine = lineNumber_ - 1;
            current_.number = hasNumber ? number : -1;
            current_.bytes.clear();
            current_.claimedSize = -1;
            current_.line = line.substr(first);
            open_ = true;
            lastLine_ = lineNumber_;
            finishOpen();
            return;
        }
        spriteLine(line, number, hasNumber, mark + 1);
        return;
    }
    if (c == '|') {
        // Another form of the real sprite before it (another depth or zoom).
        if (open_ && current_.kind == SpriteKind::Real) {
            lastLine_ = lineNumber_;
            return;
        }
        fail(lineNumber_,
             {QV_TEXT("nfo", "%1 adds a form to a real sprite, and no real sprite comes before it"),
              {ShownText(line.substr(first))}});
    }
    if (open_ && current_.kind != SpriteKind::Pseudo) {
        putBack(line);
        finishOpen();
        return;
    }
    dataLine(line, first);
    return;
}

// "N * SIZE DATA"; N may be left out, as GRFCodec allows.
void SpriteReader::spriteLine(std::string_view line, long long number, bool hasNumber,
                              std::size_t at) {
    at = SkipBlanks(line, at);
    const std::size_t countStart = at;
    long long claimed = 0;
    const bool claimedFits = ReadDecimal(line, at, claimed);
    if (at == countStart || !EndsItem(line, at)) {
        fail(lineNumber_, {QV_TEXT("nfo", "a byte count was expected after \"*\"; found %1"),
                           {ShownText(WordAt(line, countStart))}});
    }
    if (!claimedFits) {
        fail(lineNumber_, {QV_TEXT("nfo", "byte count %1 is larger than GRFCodec reads"),
                           {ShownText(WordAt(line, countStart))}});
    }
    if (open_) {
        finishOpen();  // the sprite before waits in finished_ while this one is read
    }
    current_.kind = SpriteKind::Pseudo;
    current_.firstLine = lineNumber_ - 1;
    current_.number = hasNumber ? number : -1;
    current_.bytes.clear();
    current_.claimedSize = claimed;
    current_.line = line.substr(SkipBlanks(line, 0));
    open_ = true;
    hasContent_ = false;
    lastLine_ = lineNumber_;
    appendData(line, at, true);
}

// A line that is no sprite line: more of the open pseudo-sprite's data, or a real sprite.
void SpriteReader::dataLine(std::string_view line, std::size_t first) {
    const bool inSprite = open_ && hasContent_;
    if (!inSprite && LooksLikeRealSprite(line)) {
        startReal(line, first);
        return;
    }
    if (inSprite && effectiveVersion_ <= 4) {
        // GRFCodec reads a line of data that holds anything but pairs before its quoted text as
        // a real sprite, and up to Info version 4 one that begins with quoted text too.
        std::size_t at = first;
        while (at < line.size() && (HexDigitValue(line[at]) >= 0 || IsBlank(line[at]))) {
            ++at;
        }
        if (at < line.size() && line[at] == '"') {
            fail(lineNumber_,
                 {QV_TEXT("nfo",
                          "GRFCodec reads quoted text on a line that continues a sprite only in "
                          "files of Info version 5 or later; found %1"),
                  {ShownText(line.substr(first))}});
        }
    }
    if (!open_) {
        current_.bytes.clear();
    }
    // A line whose first item cannot be data is a real sprite's where it reads as one; the
    // test before parsing spares an ordinary line the exception.
    if (!DataStartsAt(line, first) && LooksLikeRealSprite(line)) {
        startReal(line, first);
        return;
    }
    const std::size_t before = current_.bytes.size();
    try {
        appendData(line, first, false);
    } catch (const SpriteTextError&) {
        if (!LooksLikeRealSprite(line)) {
            throw;
        }
        current_.bytes.resize(before);
        startReal(line, first);
        return;
    }
    if (!inSprite) {
        fail(lineNumber_,
             {QV_TEXT("nfo",
                      "found %1 where a sprite line \"N * SIZE XX XX ...\" or a comment was "
                      "expected; hex pairs continue a sprite only after its first byte"),
              {ShownText(line.substr(first))}});
    }
    lastLine_ = lineNumber_;
}

void SpriteReader::startReal(std::string_view line, std::size_t first) {
    if (open_) {
        putBack(line);
        finishOpen();
        return;
    }
    std::size_t at = first;
    long long number = 0;
    ReadDecimal(line, at, number);
    current_.kind = SpriteKind::Real;
    current_.firstLine = lineNumber_ - 1;
    current_.number = at > first ? number : -1;
    current_.bytes.clear();
    current_.claimedSize = -1;
    current_.line = line.substr(first);
    open_ = true;
    lastLine_ = lineNumber_;
}

// Appends the bytes of the data in line[at...] to the open sprite, up to the end or a comment.
void SpriteReader::appendData(std::string_view line, std::size_t at, bool onSpriteLine) {
    std::string& out = current_.bytes;
    // Room for every byte of hex pairs the line can hold, written through a pointer and cut
    // back; quoted text and escapes are appended after a cut.
    const char* const text = line.data();
    for (;;) {
        const std::size_t start = out.size();
        out.resize(start + (line.size() - at) / 2 + 1);
        char* written = out.data() + start;
        for (;;) {
            at = SkipBlanks(line, at);
            // The common case, "XY " after "XY ", without the checks below.
            while (at + 3 <= line.size()) {
                const int value = PairValue(text + at);
                if (value < 0 || text[at + 2] != ' ') {
                    break;
                }
                *written++ = static_cast<char>(value);
                at += 3;
            }
            at = SkipBlanks(line, at);
            if (at == line.size() || CommentStartsAt(line, at) || text[at] == '"' ||
                text[at] == '\\') {
                break;
            }
            const int high = HexDigitValue(text[at]);
            const int low = at + 1 < line.size() ? HexDigitValue(text[at + 1]) : -1;
            // GRFCodec takes one digit as a byte and splits longer runs; neither is a pair.
            if (high < 0 || low < 0 ||
                (!EndsItem(line, at + 2) && text[at + 2] != '"' && text[at + 2] != '\\')) {
                out.resize(static_cast<std::size_t>(written - out.data()));
                const std::string_view word = WordAt(line, at);
                if (!onSpriteLine && at == SkipBlanks(line, 0)) {
                    fail(
                        lineNumber_,
                        {QV_TEXT("nfo",
                                 "found %1 where a sprite line \"N * SIZE XX XX ...\" or a comment "
                                 "was expected"),
                         {ShownText(line.substr(at))}});
                }
                fail(lineNumber_,
                     {QV_TEXT("nfo",
                              "%1 is not a hex pair; each byte is two of the digits 0-9 and A-F, "
                              "with a space or tab between bytes"),
                      {ShownText(word)}});
            }
            *written++ = static_cast<char>(high * 16 + low);
            at += 2;
        }
        out.resize(static_cast<std::size_t>(written - out.data()));
        hasContent_ = hasContent_ || !out.empty();
        if (at < line.size() && text[at] == '"') {
            at = appendQuoted(line, at);
            hasContent_ = true;
        } else if (at < line.size() && text[at] == '\\') {
            at = appendEscape(line, at);
        } else {
            break;
        }
    }
    if (limits_ == SpriteLimits::Grf && open_ && current_.kind == SpriteKind::Pseudo &&
        out.size() > kMaxSpriteBytes) {
        fail(current_.firstLine + 1,
             {QV_TEXT("nfo",
                      "sprite %1 has more than %2 bytes, the most a sprite holds in a GRF "
                      "of container version 1"),
              {spriteNumber(current_.number), std::to_string(kMaxSpriteBytes)}});
    }
    hasContent_ = hasContent_ || !out.empty();
}

// "TEXT", its bytes as they stand; from Info version 7 on with \n (0D), \" \\, \XX (a byte in
// hex) and \UXXXX (a character as UTF-8). Returns where it ends.
std::size_t SpriteReader::appendQuoted(std::string_view line, std::size_t at) {
    std::string& out = current_.bytes;
    const std::size_t open = at++;
    for (;;) {
        if (at >= line.size()) {
            fail(lineNumber_,
                 {QV_TEXT("nfo", "the quoted text %1 has no closing quote on its line"),
                  {ShownText(line.substr(open + 1))}});
        }
        const char c = line[at];
        if (c == '"') {
            return at + 1;
        }
        if (c != '\\' || effectiveVersion_ <= 6) {
            out += c;
            ++at;
            continue;
        }
        const char kind = at + 1 < line.size() ? line[at + 1] : '\0';
        if (kind == 'n') {
            out += '\r';  // the game's line break
            at += 2;
        } else if (kind == '"' || kind == '\\') {
            out += kind;
            at += 2;
        } else if (kind == 'U') {
            const auto [value, digits] = HexDigitsAt(line, at + 2, 4);
            if (digits == 0) {
                fail(
                    lineNumber_,
                    {QV_TEXT("nfo",
                             "the escape %1 in quoted text is not one GRFCodec reads; \\U takes up "
                             "to four hex digits"),
                     {ShownText(line.substr(at, 6))}});
            }
            AppendUtf8(out, value);
            at += 2 + digits;
        } else {
            const auto [value, digits] = HexDigitsAt(line, at + 1, 2);
            if (digits == 0) {
                fail(lineNumber_,
                     {QV_TEXT("nfo",
                              "the escape %1 in quoted text is not one GRFCodec reads; it reads "
                              "\\n, \\\", \\\\, \\XX and \\UXXXX"),
                      {ShownText(line.substr(at, 2))}});
            }
            out += static_cast<char>(value);
            at += 1 + digits;
        }
    }
}

// An escape outside quotes at line[at] == '\\'; returns where it ends.
std::size_t SpriteReader::appendEscape(std::string_view line, std::size_t at) {
    std::string& out = current_.bytes;
    const std::string_view word = WordAt(line, at);
    if (effectiveVersion_ <= 6) {
        fail(lineNumber_,
             {QV_TEXT("nfo",
                      "the escape %1 is read by GRFCodec only in files of Info version 7 or "
                      "later"),
              {ShownText(word)}});
    }
    const char kind = at + 1 < line.size() ? line[at + 1] : '\0';
    if (kind == 'b' || kind == 'w' || kind == 'd') {
        const bool extended = kind == 'b' && at + 2 < line.size() && line[at + 2] == '*';
        const Width width = extended      ? Width::ExtendedByte
                            : kind == 'b' ? Width::Byte
                            : kind == 'w' ? Width::Word
                                          : Width::Dword;
        // GRFCodec takes "x" only right after the escape's letters; a decimal number or a date
        // may follow blanks.
        const std::size_t start = at + (extended ? 3 : 2);
        const std::size_t from = SkipBlanks(line, start);
        std::size_t end = from;
        while (!EndsItem(line, end)) {
            ++end;
        }
        const std::string_view valueText = line.substr(from, end - from);
        const std::string shown = ShownText(line.substr(at, end - at));
        const std::optional<std::uint32_t> value = from > start && valueText.starts_with('x')
                                                       ? std::nullopt
                                                       : EscapeValue(valueText, width);
        if (!value) {
            fail(lineNumber_,
                 {QV_TEXT("nfo",
                          "the escape %1 is not one GRFCodec reads; \\b, \\w and \\d take a "
                          "decimal number, \"x\" and a hexadecimal one, or (\\w and \\d) a date"),
                  {shown}});
        }
        const std::uint32_t v = *value;
        const std::uint32_t most = width == Width::Byte    ? 0xFF
                                   : width == Width::Dword ? UINT32_MAX
                                                           : 0xFFFF;
        if (v > most) {
            fail(lineNumber_, {QV_TEXT("nfo", "the escape %1 holds a value larger than %2"),
                               {shown, std::to_string(most)}});
        }
        const int bytes = width == Width::Dword ? 4 : width == Width::Word ? 2 : 1;
        if (width == Width::ExtendedByte && v > 0xFE) {
            out += '\xFF';
            out += static_cast<char>(v & 0xFF);
            out += static_cast<char>(v >> 8);
        } else {
            for (int i = 0; i < bytes; ++i) {
                out += static_cast<char>((v >> (8 * i)) & 0xFF);
            }
        }
        return end;
    }
    const std::string_view name = word.substr(1);
    for (const NamedEscape& escape : kNamedEscapes) {
        if (escape.name == name) {
            out += static_cast<char>(escape.byte);
            return at + word.size();
        }
    }
    if (const auto found = customEscapes_.find(name); found != customEscapes_.end()) {
        out += static_cast<char>(found->second & 0xFF);
        return at + word.size();
    }
    fail(lineNumber_,
         {QV_TEXT("nfo", "the escape %1 is not one GRFCodec knows"), {ShownText(word)}});
}

void SpriteReader::finishOpen() {
    open_ = false;
    current_.lineCount = lastLine_ - current_.firstLine;
    if (current_.kind == SpriteKind::Pseudo && current_.bytes.empty()) {
        fail(current_.firstLine + 1,
             {QV_TEXT("nfo", "sprite %1 has no bytes"), {spriteNumber(current_.number)}});
    }
    ++place_;
    SwapSprites(current_, finished_);
    done_ = true;
}

SpriteText ParseSpriteText(std::string_view text) {
    SpriteText result;
    SpriteReader reader(text);
    result.infoVersion = reader.infoVersion();
    for (SpriteSource sprite; reader.next(sprite);) {
        result.sprites.push_back(std::move(sprite));
        sprite = SpriteSource();
    }
    result.lineCount = reader.lineCount();
    return result;
}

std::size_t TrailingCommentAt(std::string_view line, bool quoteEscapes) {
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (quoted) {
            if (line[at] == '\\' && quoteEscapes) {
                ++at;
            } else if (line[at] == '"') {
                quoted = false;
            }
        } else if (line[at] == '"') {
            quoted = true;
        } else if (CommentStartsAt(line, at)) {
            return at;
        }
    }
    return std::string_view::npos;
}

}  // namespace nfo
