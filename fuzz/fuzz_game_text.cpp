// Arbitrary bytes as a stored text and as typed UTF-8: the fast paths of the form detection
// and of the conversions must agree with a plain decoder, and every round trip must hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/game_text.h"

namespace {

// One character at a time, by the bit patterns and the value ranges, not by byte ranges.
// The characters, or nullopt for anything but well-formed UTF-8.
std::optional<std::u32string> PlainDecode(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        while (length <= 5 && (lead & (0x80u >> (length - 1))) != 0) {
            ++length;
        }
        length = length == 1 ? 1 : length - 1;  // count of leading ones, 1 for ASCII
        if ((lead & 0xC0) == 0x80 || length > 4 || i + length > text.size()) {
            return std::nullopt;
        }
        char32_t value = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            value = value << 6 | (next & 0x3F);
        }
        static constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < kLowest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return std::nullopt;
        }
        out.push_back(value);
        i += length;
    }
    return out;
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::u32string> chars = PlainDecode(bytes);
    Check(game::IsValidUtf8(bytes) == chars.has_value());

    // As typed text: Latin-1 exactly when every character fits.
    const std::optional<std::string> latin1 = game::Utf8ToLatin1(bytes);
    bool fits = chars.has_value();
    for (std::size_t i = 0; fits && i < chars->size(); ++i) {
        fits = (*chars)[i] <= 0xFF;
    }
    Check(latin1.has_value() == fits);
    if (latin1) {
        Check(game::Latin1ToUtf8(*latin1) == bytes);
    }
    const bool hasNul = bytes.find('\0') != std::string::npos;
    for (const std::string_view old : {std::string_view(), game::kUnicodeMarker}) {
        try {
            const std::string stored = game::StoreTyped(old, bytes);
            Check(chars && !hasNul);
            Check(game::ShownUtf8(stored) == bytes);
        } catch (const std::invalid_argument&) {
            Check(!chars || hasNul);
        }
    }

    // As a stored text: what it shows is stored back to the same bytes, and the other form
    // shows the same.
    const std::string shown = game::ShownUtf8(bytes);
    Check(game::IsValidUtf8(shown));
    if (!hasNul) {
        Check(game::StoreTyped(bytes, shown) == bytes);
    }
    for (const auto& other : {game::ToUnicodeForm(bytes), game::ToEightBitForm(bytes)}) {
        if (other) {
            Check(game::ShownUtf8(*other) == shown);
            Check(game::FormOf(*other) != game::FormOf(bytes));
        }
    }
    for (const game::UnprintableCodePoint& found : game::FindUnprintableUnicode(bytes)) {
        Check(found.position < size && found.reason != nullptr);
    }
    return 0;
}
