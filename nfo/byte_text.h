// Byte-text helpers shared by the NFO writer, the NFO reader and the settings file.
// Texts are 8-bit (one char = one byte); positions are 1-based.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nfo {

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

std::string InvalidIntegerMessage(std::string_view text);

}  // namespace nfo
