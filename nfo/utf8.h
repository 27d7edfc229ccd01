// The one UTF-8 decoder: strict, by Unicode's table of well-formed sequences. It lives in the
// document layer, below game/, so that messages about a file's lines can show its text.
#pragma once

#include <cstddef>
#include <string_view>

namespace nfo {

struct Utf8Char {
    char32_t character = 0;
    std::size_t length = 0;  // bytes of its sequence; 0 where there is no character
};

// The character whose sequence starts at text[at]: no overlong forms, no surrogates, nothing
// above U+10FFFF, and no sequence cut short by the end of the text; length 0 for anything
// else and at the end. Inline, since every loop over a text's characters calls it.
constexpr Utf8Char Utf8CharAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return {};
    }
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the second byte's range, narrower after E0, ED, F0 and F4
    unsigned char high = 0xBF;
    if (lead < 0xC2) {
        return {};  // a continuation byte, or an overlong form of ASCII
    } else if (lead < 0xE0) {
        length = 2;
    } else if (lead < 0xF0) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;    // below: overlong
        high = lead == 0xED ? 0x9F : high;  // above: surrogates
    } else if (lead < 0xF5) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;    // below: overlong
        high = lead == 0xF4 ? 0x8F : high;  // above: beyond U+10FFFF
    } else {
        return {};
    }
    if (text.size() - at < length || byte(1) < low || byte(1) > high) {
        return {};
    }
    char32_t character = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) {
            return {};
        }
        character = character << 6 | (byte(k) & 0x3Fu);
    }
    return {character, length};
}

}  // namespace nfo
