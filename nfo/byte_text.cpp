// Byte-text helpers. Every function is linear in its input: the reader runs them over
// lines of several MiB.
#include "nfo/byte_text.h"

#include <algorithm>

#include "nfo/error.h"

namespace nfo {

namespace {
constexpr char kHex[] = "0123456789ABCDEF";

int DigitValue(char c, int base) {
    int v;
    if (c >= '0' && c <= '9') {
        v = c - '0';
    } else if (c >= 'A' && c <= 'F') {
        v = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
        v = c - 'a' + 10;
    } else {
        return -1;
    }
    return v < base ? v : -1;
}

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}
}  // namespace

std::string InvalidIntegerMessage(std::string_view text) {
    // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict on "'" + std::string.
    std::string message = "'";
    message += text;
    message += "' is not a valid integer value";
    return message;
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
    std::string out;
    if (text.empty()) {
        return out;
    }
    out.resize(text.size() * 3 - 1, ' ');
    std::size_t o = 0;
    for (unsigned char c : text) {
        out[o] = kHex[c >> 4];
        out[o + 1] = kHex[c & 15];
        o += 3;
    }
    return out;
}

std::string HexBytesToText(std::string_view pairs) {
    std::string digits;
    digits.reserve(pairs.size());
    for (char c : pairs) {
        if (c != ' ') {
            digits.push_back(c);
        }
    }
    std::string out;
    out.reserve(digits.size() / 2 + 1);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        std::string_view pair(digits.data() + i, std::min<std::size_t>(2, digits.size() - i));
        int code = 0;
        for (char c : pair) {
            int d = DigitValue(c, 16);
            if (d < 0) {
                // Not a hex pair: the conversion fails with the caller's "$" in its message.
                std::string prefixed = "$";
                prefixed += pair;
                code = ParseInteger(prefixed);
                break;
            }
            code = code * 16 + d;
        }
        out.push_back(static_cast<char>(code));
    }
    return out;
}

std::string DwordToHexBytes(std::uint32_t value) {
    std::string h = HexDigits(static_cast<std::int32_t>(value), 8);
    return h.substr(6, 2) + " " + h.substr(4, 2) + " " + h.substr(2, 2) + " " + h.substr(0, 2);
}

std::string HexDigits(std::int32_t value, int n) {
    auto u = static_cast<std::uint32_t>(value);
    std::string digits;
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
        if (value > limit) {
            throw Error(InvalidIntegerMessage(text));
        }
    }
    auto bits = static_cast<std::uint32_t>(value);
    if (negative) {
        bits = 0u - bits;
    }
    return static_cast<std::int32_t>(bits);
}

std::string TrimBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

std::size_t FindText(std::string_view pattern, std::string_view text) {
    std::size_t pos = text.find(pattern);
    return pos == std::string_view::npos ? 0 : pos + 1;
}

std::string SubText(std::string_view text, long long start, long long count) {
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
    if (start < 1 || start > size || count <= 0) {
        return std::string(text);
    }
    count = std::min(count, size - start + 1);
    std::string out(text.substr(0, static_cast<std::size_t>(start - 1)));
    out.append(text.substr(static_cast<std::size_t>(start - 1 + count)));
    return out;
}

}  // namespace nfo
