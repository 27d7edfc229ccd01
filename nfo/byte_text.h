// Byte-text helpers shared by the NFO writer, the NFO reader, the settings file and the
// built-in encoder.
// Texts are 8-bit (one char = one byte); positions are 1-based.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "nfo/message.h"

namespace nfo {

// Each character's value as a hexadecimal digit (0-9, A-F, a-f), -1 for any other.
inline constexpr std::array<signed char, 256> kHexDigitValue = [] {
    std::array<signed char, 256> table{};
    table.fill(-1);
    for (int i = 0; i < 10; ++i) {
        table[static_cast<std::size_t>('0' + i)] = static_cast<signed char>(i);
    }
    for (int i = 0; i < 6; ++i) {
        table[static_cast<std::size_t>('A' + i)] = static_cast<signed char>(10 + i);
        table[static_cast<std::size_t>('a' + i)] = static_cast<signed char>(10 + i);
    }
    return table;
}();

constexpr int HexDigitValue(char c) {
    return kHexDigitValue[static_cast<unsigned char>(c)];
}

bool StartsWith(std::string_view prefix, std::string_view text);
std::string ReplaceChar(std::string_view text, char from, char to);
// "abc" -> "61 62 63"
std::string TextToHexBytes(std::string_view text);
// The length of TextToHexBytes of a text of n bytes.
constexpr std::size_t HexBytesLength(std::size_t n) {
    return n == 0 ? 0 : 3 * n - 1;
}
// TextToHexBytes into out, which has room for it; returns the end of what was written.
char* WriteHexBytes(char* out, std::string_view text);
// "61 62 63", "616263" -> "abc"; throws Error on a pair that is not hexadecimal.
std::string HexBytesToText(std::string_view pairs);
// 300 -> "2C 01 00 00"
std::string DwordToHexBytes(std::uint32_t value);

// Uppercase, left-padded to at least n digits, negative values as 32-bit two's complement.
std::string HexDigits(std::int32_t value, int n);
// Decimal, or hexadecimal after "$", "x", "X", "0x", "0X"; throws Error
// "'TEXT' is not a valid integer value".
std::int32_t ParseInteger(std::string_view text);
// Strips codes 0..32 at both ends; a view into the text.
std::string_view TrimBlanks(std::string_view text);
// 0 when absent.
std::size_t FindText(std::string_view pattern, std::string_view text);
std::string SubText(std::string_view text, long long start, long long count);
std::string DropText(std::string_view text, long long start, long long count);

// "'TEXT' is not a valid integer value".
Message InvalidIntegerMessage(std::string_view text);

}  // namespace nfo
