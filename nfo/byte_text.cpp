// Byte-text helpers. Every function is linear in its input: the reader runs them over
// lines of several MiB.
#include "nfo/byte_text.h"

#include <algorithm>

#include "nfo/error.h"

namespace nfo {

namespace {
constexpr char kHex[] = "0123456789ABCDEF";

// The digit's value in base 10 or 16, -1 when it is none.
int DigitValue(char c, int base) {
    // A non-digit's -1 is also below the base and passes through unchanged; 'A' gives 10, so base
    // 10 turns it into -1.
    const int v = HexDigitValue(c);
    return v < base ? v : -1;
}

// The conversion fails with the caller's "$" in its message.
[[noreturn]] void ThrowBadPair(std::string_view pair) {
    std::string prefixed = "$";
    prefixed += pair;
    throw Error(InvalidIntegerMessage(prefixed));
}

// The cast matters where char is signed: without it bytes 128 to 255 would be negative and count
// as blanks, so TrimBlanks would eat them.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}
}  // namespace

Message InvalidIntegerMessage(std::string_view text) {
    return Message(QV_TEXT("nfo", "'%1' is not a valid integer value"), {std::string(text)});
}

bool StartsWith(std::string_view prefix, std::string_view text) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

std::string ReplaceChar(std::string_view text, char from, char to) {
    std::string out(text);
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

std::string TextToHexBytes(std::string_view text) {
    // HexBytesLength has to match what WriteHexBytes puts down exactly, as that writes without a
    // bounds check: 3 bytes take 8 characters.
    std::string out(HexBytesLength(text.size()), ' ');
    WriteHexBytes(out.data(), text);
    return out;
}

char* WriteHexBytes(char* out, std::string_view text) {
    const auto pair = [&out](char c) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = kHex[byte >> 4];
        *out++ = kHex[byte & 15];
    };
    // The first pair stands outside the loop so that spaces come only between pairs; an empty text
    // writes nothing.
    if (!text.empty()) {
        pair(text[0]);
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        *out++ = ' ';
        pair(text[i]);
    }
    return out;
}

std::string HexBytesToText(std::string_view pairs) {
    // Spaces are skipped and the other characters taken in pairs, a last odd one alone.
    std::string out((pairs.size() + 1) / 2, '\0');
    std::size_t o = 0;
    std::size_t i = 0;
    const std::size_t n = pairs.size();
    const auto skipSpaces = [&] {
        while (i < n && pairs[i] == ' ') {
            ++i;
        }
    };
    for (;;) {
        skipSpaces();
        if (i >= n) {
            break;
        }
        const char first = pairs[i++];
        // Spaces are skipped inside a pair too, so "6 1" reads like "61".
        skipSpaces();
        if (i >= n) {
            // A digit left without a partner is a byte of its own value: "61 6" gives the bytes
            // 0x61 and 0x06.
            const int d = HexDigitValue(first);
            if (d < 0) {
                ThrowBadPair(std::string_view(&first, 1));
            }
            out[o++] = static_cast<char>(d);
            break;
        }
        const char pair[2] = {first, pairs[i++]};
        const int hi = HexDigitValue(pair[0]);
        const int lo = HexDigitValue(pair[1]);
        // -1 has its sign bit set and valid digits are 0 to 15, so the OR is negative exactly when
        // at least one digit is bad.
        if ((hi | lo) < 0) {
            ThrowBadPair(std::string_view(pair, 2));
        }
        out[o++] = static_cast<char>(hi * 16 + lo);
    }
    // The size taken at the start is an upper bound that counts spaces as well: "61 62 63"
    // reserves 4 bytes and fills 3.
    out.resize(o);
    return out;
}

std::string DwordToHexBytes(std::uint32_t value) {
    // Eight digits come most significant first, so the pairs are taken from the end: 300 is
    // "0000012C" and gives "2C 01 00 00".
    std::string h = HexDigits(static_cast<std::int32_t>(value), 8);
    return h.substr(6, 2) + " " + h.substr(4, 2) + " " + h.substr(2, 2) + " " + h.substr(0, 2);
}

std::string HexDigits(std::int32_t value, int n) {
    // Unsigned, so that the shift brings in zeros and the loop below ends for negative values too.
    auto u = static_cast<std::uint32_t>(value);
    std::string digits;
    // The body runs at least once, so 0 still yields a digit.
    do {
        digits.push_back(kHex[u & 15]);
        u >>= 4;
    } while (u != 0);
    while (static_cast<int>(digits.size()) < n) {
        digits.push_back('0');
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::int32_t ParseInteger(std::string_view text) {
    std::size_t i = 0;
    // Only leading spaces are allowed; a trailing one fails below as a non-digit.
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Catches an empty text as well as a sign or prefix with no digit after it, such as "-" or
    // "$".
    if (i >= text.size()) {
        throw Error(InvalidIntegerMessage(text));
    }
    // Hexadecimal takes the full 32-bit pattern ($FFFFFFFF is -1); decimal must fit in int32.
    const std::uint64_t limit =
        base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        int d = DigitValue(text[i], base);
        if (d < 0) {
            throw Error(InvalidIntegerMessage(text));
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        // Checked after each digit, so value stays below 2^36 and the 64-bit product cannot wrap,
        // however long the text.
        if (value > limit) {
            throw Error(InvalidIntegerMessage(text));
        }
    }
    auto bits = static_cast<std::uint32_t>(value);
    if (negative) {
        // Negated modulo 2^32, which also covers the lowest value: 0x80000000 maps to itself and
        // becomes -2147483648.
        bits = 0u - bits;
    }
    return static_cast<std::int32_t>(bits);
}

std::string_view TrimBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    // Stops at begin, so a text of blanks alone gives an empty view.
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::size_t FindText(std::string_view pattern, std::string_view text) {
    const std::size_t pos = text.find(pattern);
    // Turns the 0-based offset into a 1-based position, which leaves 0 free for "absent"; an empty
    // pattern is found at 1.
    return pos == std::string_view::npos ? 0 : pos + 1;
}

std::string SubText(std::string_view text, long long start, long long count) {
    // A start before the text moves to 1 without shortening count: start -5 with count 2 on "abc"
    // gives "ab".
    if (start < 1) {
        start = 1;
    }
    auto size = static_cast<long long>(text.size());
    if (start > size || count <= 0) {
        return {};
    }
    return std::string(text.substr(static_cast<std::size_t>(start - 1),
                                   static_cast<std::size_t>(std::min(count, size - start + 1))));
}

std::string DropText(std::string_view text, long long start, long long count) {
    auto size = static_cast<long long>(text.size());
    // Unlike SubText, a start below 1 is not moved: the text comes back whole.
    if (start < 1 || start > size || count <= 0) {
        return std::string(text);
    }
    // Capped by subtraction, as start + count could overflow for a huge count. It also keeps the
    // tail's offset within the text: "abcde" with start 2 and count 3 keeps "a" and, from offset
    // 4, "e".
    count = std::min(count, size - start + 1);
    std::string out(text.substr(0, static_cast<std::size_t>(start - 1)));
    out.append(text.substr(static_cast<std::size_t>(start - 1 + count)));
    return out;
}

}  // namespace nfo
