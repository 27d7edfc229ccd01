// Arbitrary bytes as a stored text, as typed UTF-8 and as typed UTF-16: the fast paths of the
// form detection and of the conversions must agree with plain decoders, and every round trip
// must hold.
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

// Surrogate pairs joined, or nullopt for a lone surrogate.
std::optional<std::u32string> PlainDecode(std::u16string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            out.push_back(0x10000 + (unit - 0xD800) * 0x400 + (text[++i] - 0xDC00));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            return std::nullopt;
        } else {
            out.push_back(unit);
        }
    }
    return out;
}

std::string PlainUtf8(const std::u32string& chars) {
    std::string out;
    for (const char32_t c : chars) {
        const int length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        static constexpr unsigned kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
        out.push_back(static_cast<char>(length == 1 ? c : kLead[length] | c >> (6 * (length - 1))));
        for (int k = length - 2; k >= 0; --k) {
            out.push_back(static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F)));
        }
    }
    return out;
}

std::u16string PlainUtf16(const std::u32string& chars) {
    std::u16string out;
    for (const char32_t c : chars) {
        if (c > 0xFFFF) {
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::u16string ShownUtf16(std::string_view bytes) {
    std::u16string out(bytes.size(), u'\0');
    out.resize(game::ShowUtf16(bytes, out.data()));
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
    // Shown as UTF-16: the characters of the Unicode form, else byte n as U+00nn; any prefix
    // a start of it, cut before a pair rather than inside; stored back to the same bytes.
    const std::optional<std::u32string> rest =
        bytes.starts_with(game::kUnicodeMarker) ? PlainDecode(bytes.substr(2)) : std::nullopt;
    std::u16string shown16;
    if (rest) {
        shown16 = PlainUtf16(*rest);
    } else {
        for (const std::uint8_t byte : bytes) {
            shown16.push_back(byte);
        }
    }
    Check(ShownUtf16(bytes) == shown16);
    for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, shown16.size() / 2,
                                    shown16.size() - (shown16.empty() ? 0 : 1), shown16.size()}) {
        std::u16string prefix(limit, u'\0');
        const game::ShownPrefix got =
            game::ShowUtf16Prefix(bytes, game::FormOf(bytes), limit, prefix.data());
        const bool inPair =
            limit > 0 && limit < shown16.size() && (shown16[limit - 1] & 0xFC00) == 0xD800;
        Check(got.size == (inPair ? limit - 1 : limit) || got.size == shown16.size());
        Check(got.size <= limit && std::u16string_view(prefix).substr(0, got.size) ==
                                       std::u16string_view(shown16).substr(0, got.size));
        Check(got.whole == (got.size == shown16.size()));
    }
    if (!hasNul) {
        Check(game::StoreTyped(bytes, ShownUtf16(bytes)) == bytes);
    }

    // As text typed in UTF-16 (byte pairs, low byte first): stored as its UTF-8 is, or refused
    // alike.
    std::u16string typed16;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        typed16.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    }
    const std::optional<std::u32string> chars16 = PlainDecode(typed16);
    const bool nul16 = typed16.find(u'\0') != std::u16string::npos;
    for (const std::string_view old :
         {std::string_view(), game::kUnicodeMarker, std::string_view(bytes)}) {
        const std::optional<std::string> ifStorable = game::StoreTypedIfStorable(old, typed16);
        try {
            const std::string stored = game::StoreTyped(old, typed16);
            Check(chars16 && !nul16);
            Check(stored == game::StoreTyped(old, PlainUtf8(*chars16)));
            Check(ShownUtf16(stored) == typed16);
            Check(ifStorable == stored);
        } catch (const std::invalid_argument&) {
            Check(!chars16 || nul16);
            Check(!ifStorable);
        }
        // One plain line: exactly where the rule keeps 8-bit bytes and none is below U+0020.
        const std::optional<std::string> plain = game::StoreTypedIfPlainEightBit(old, typed16);
        bool printable = !typed16.empty();
        for (const char16_t unit : typed16) {
            printable = printable && unit >= u' ';
        }
        Check(plain.has_value() ==
              (printable && ifStorable && game::FormOf(*ifStorable) == game::TextForm::EightBit));
        Check(!plain || plain == ifStorable);
    }

    for (const game::UnprintableCodePoint& found : game::FindUnprintableUnicode(bytes)) {
        Check(found.position < size && found.reason != nullptr);
    }
    return 0;
}
