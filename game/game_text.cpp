// Form detection, strict UTF-8 decoding and the storing rule for the game's texts.
#include "game/game_text.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "game/utf8.h"
#include "game/vehicle_info.h"

namespace game {

namespace {

using Byte = unsigned char;

struct Scan {
    bool valid = true;
    bool hasNul = false;
    bool wide = false;  // a character above U+00FF
};

Scan ScanUtf8(std::string_view text) {
    Scan scan;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = Utf8CharAt(text, at);
        if (c.length == 0) {
            scan.valid = false;
            return scan;
        }
        scan.hasNul |= c.character == 0;
        scan.wide |= c.character > 0xFF;
        at += c.length;
    }
    return scan;
}

// Latin-1 for UTF-8 whose characters all lie in U+0000 to U+00FF, nullopt for any other.
std::optional<std::string> Latin1Of(std::string_view utf8, bool& hasNul) {
    std::string out(utf8.size(), '\0');
    std::size_t written = 0;
    hasNul = false;
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Char c = Utf8CharAt(utf8, at);
        if (c.length == 0 || c.character > 0xFF) {
            return std::nullopt;  // above U+00FF, or not UTF-8
        }
        hasNul |= c.character == 0;
        out[written++] = static_cast<char>(c.character);
        at += c.length;
    }
    out.resize(written);
    return out;
}

std::string WithMarker(std::string_view utf8) {
    std::string out;
    out.reserve(kUnicodeMarker.size() + utf8.size());
    out.append(kUnicodeMarker);
    out.append(utf8);
    return out;
}

bool HasMarker(std::string_view bytes) {
    return bytes.starts_with(kUnicodeMarker);
}

void WidenLatin1(std::string_view latin1, char16_t* out) {
    for (std::size_t i = 0; i < latin1.size(); ++i) {
        out[i] = static_cast<Byte>(latin1[i]);
    }
}

// One character as UTF-16 at `out`; returns how many units were written (1 or 2).
std::size_t PutUtf16(char32_t c, char16_t* out) {
    if (c > 0xFFFF) {
        out[0] = static_cast<char16_t>(0xD7C0 + (c >> 10));
        out[1] = static_cast<char16_t>(0xDC00 | (c & 0x3FF));
        return 2;
    }
    out[0] = static_cast<char16_t>(c);
    return 1;
}

// Strict UTF-8 to UTF-16 in one pass, so that showing a text does not read it twice; false at
// the first ill-formed sequence. `out` has room for utf8.size() units: no sequence gives more
// units than it has bytes.
bool DecodeUtf8(std::string_view utf8, char16_t* out, std::size_t& written) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Char c = Utf8CharAt(utf8, at);
        if (c.length == 0) {
            return false;
        }
        units += PutUtf16(c.character, out + units);
        at += c.length;
    }
    written = units;
    return true;
}

bool IsSurrogate(char16_t unit) {
    return (unit & 0xF800) == 0xD800;
}

// The 8-bit bytes of `text` in `out` where every unit lies in `least` to U+00FF. Text beyond
// U+00FF (Cyrillic, CJK, ...) nearly always shows so at its first character, which is looked
// at before `out` takes room for the whole.
bool NarrowToLatin1(std::u16string_view text, char16_t least, std::string& out) {
    // Below `least`, a unit wraps round to above the span.
    const unsigned span = 0xFFu - least;
    if (!text.empty() && text[0] - unsigned{least} > span) {
        return false;
    }
    out.resize(text.size());
    char* const o = out.data();
    unsigned outside = 0;  // not a bool, which would keep the compiler from vector code
    for (std::size_t i = 0; i < text.size(); ++i) {
        outside |= static_cast<unsigned>(text[i] - unsigned{least} > span);
        o[i] = static_cast<char>(text[i]);
    }
    return outside == 0;
}

// The marker, then the UTF-8 of `text`, measured first so that the bytes are written once
// into `out` made their size; false for a NUL or a lone surrogate.
bool UnicodeFormInto(std::u16string_view text, std::string& out) {
    std::size_t size = kUnicodeMarker.size();
    for (const char16_t unit : text) {
        if (unit == 0) {
            return false;
        }
        // A surrogate counts two: a pair becomes four bytes.
        size += unit < 0x80 ? 1 : unit < 0x800 || IsSurrogate(unit) ? 2 : 3;
    }
    out.resize(size);
    auto* o = reinterpret_cast<Byte*>(out.data());
    std::memcpy(o, kUnicodeMarker.data(), kUnicodeMarker.size());
    o += kUnicodeMarker.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsSurrogate(text[i])) {
            if (c >= 0xDC00 || i + 1 == text.size() || (text[i + 1] & 0xFC00) != 0xDC00) {
                return false;
            }
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00u);
        }
        if (c < 0x80) {
            *o++ = static_cast<Byte>(c);
        } else if (c < 0x800) {
            *o++ = static_cast<Byte>(0xC0 | c >> 6);
            *o++ = static_cast<Byte>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *o++ = static_cast<Byte>(0xE0 | c >> 12);
            *o++ = static_cast<Byte>(0x80 | (c >> 6 & 0x3F));
            *o++ = static_cast<Byte>(0x80 | (c & 0x3F));
        } else {
            *o++ = static_cast<Byte>(0xF0 | c >> 18);
            *o++ = static_cast<Byte>(0x80 | (c >> 12 & 0x3F));
            *o++ = static_cast<Byte>(0x80 | (c >> 6 & 0x3F));
            *o++ = static_cast<Byte>(0x80 | (c & 0x3F));
        }
    }
    return true;
}

// The storing rule's 8-bit case, whatever the encoding of the typed text: its 8-bit bytes
// are kept where neither they nor the old text read as Unicode. 8-bit bytes that read as
// Unicode ("Ã" and U+009E in front of valid UTF-8) would show other characters than those
// typed. The old text's form is checked last: for a text in Unicode form that means reading
// the whole of it.
bool KeptInEightBit(std::string_view old, std::string_view latin1) {
    return FormOf(latin1) == TextForm::EightBit && FormOf(old) == TextForm::EightBit;
}

// The marker alone is the one other text that shows empty: an editor opened and closed on it
// must not change it.
std::string_view StoredEmpty(std::string_view old) {
    return old == kUnicodeMarker ? old : std::string_view();
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    return ScanUtf8(text).valid;
}

TextForm FormOf(std::string_view bytes) {
    return HasMarker(bytes) && IsValidUtf8(bytes.substr(kUnicodeMarker.size()))
               ? TextForm::Unicode
               : TextForm::EightBit;
}

ShownText Shown(std::string_view bytes) {
    if (FormOf(bytes) == TextForm::Unicode) {
        return {TextForm::Unicode, bytes.substr(kUnicodeMarker.size())};
    }
    return {TextForm::EightBit, bytes};
}

std::string ShownUtf8(std::string_view bytes) {
    const ShownText shown = Shown(bytes);
    return shown.form == TextForm::Unicode ? std::string(shown.text) : Latin1ToUtf8(shown.text);
}

std::size_t ShowUtf16(std::string_view bytes, char16_t* out) {
    std::size_t written = 0;
    if (HasMarker(bytes) && DecodeUtf8(bytes.substr(kUnicodeMarker.size()), out, written)) {
        return written;
    }
    WidenLatin1(bytes, out);
    return bytes.size();
}

ShownPrefix ShowUtf16Prefix(std::string_view bytes, TextForm form, std::size_t limit,
                            char16_t* out) {
    if (form == TextForm::EightBit) {
        const std::size_t size = std::min(limit, bytes.size());
        WidenLatin1(bytes.substr(0, size), out);
        return {size, size == bytes.size()};
    }
    const std::string_view text = bytes.substr(std::min(bytes.size(), kUnicodeMarker.size()));
    std::size_t written = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const Utf8Char c = Utf8CharAt(text, at);
        if (c.length == 0) {
            break;  // not the form the caller said: no further
        }
        if (written + (c.character > 0xFFFF ? 2 : 1) > limit) {
            break;
        }
        written += PutUtf16(c.character, out + written);
        at += c.length;
    }
    return {written, at == text.size()};
}

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out(latin1.size() * 2, '\0');
    std::size_t written = 0;
    for (const char c : latin1) {
        const auto byte = static_cast<Byte>(c);
        if (byte < 0x80) {
            out[written++] = c;
        } else {
            out[written++] = static_cast<char>(0xC0 | byte >> 6);
            out[written++] = static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    out.resize(written);
    return out;
}

std::optional<std::string> Utf8ToLatin1(std::string_view utf8) {
    bool hasNul = false;
    return Latin1Of(utf8, hasNul);
}

bool CanStore(char32_t character, CharacterRange range) {
    if (character == 0 || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
        return false;
    }
    return range == CharacterRange::AnyButNul || character <= 0xFF;
}

std::string StoreTyped(std::string_view old, std::string_view typed) {
    const auto eightBit = [typed]() -> std::optional<std::string> {
        bool hasNul = false;
        std::optional<std::string> latin1 = Latin1Of(typed, hasNul);
        return hasNul ? std::nullopt : latin1;
    };
    const auto unicodeForm = [typed] {
        const Scan scan = ScanUtf8(typed);
        if (!scan.valid) {
            throw std::invalid_argument("typed text is not valid UTF-8");
        }
        if (scan.hasNul) {
            throw std::invalid_argument("typed text holds NUL");
        }
        return WithMarker(typed);
    };
    if (typed.empty()) {
        return std::string(StoredEmpty(old));
    }
    if (std::optional<std::string> latin1 = eightBit(); latin1 && KeptInEightBit(old, *latin1)) {
        return std::move(*latin1);
    }
    return unicodeForm();
}

bool StoreTypedInto(std::string_view old, std::u16string_view typed, std::string& out) {
    if (typed.empty()) {
        out.assign(StoredEmpty(old));
        return true;
    }
    if (NarrowToLatin1(typed, 1, out) && KeptInEightBit(old, out)) {
        return true;
    }
    return UnicodeFormInto(typed, out);
}

std::optional<std::string> StoreTypedIfStorable(std::string_view old, std::u16string_view typed) {
    std::optional<std::string> stored(std::in_place);
    if (!StoreTypedInto(old, typed, *stored)) {
        stored.reset();
    }
    return stored;
}

std::string StoreTyped(std::string_view old, std::u16string_view typed) {
    std::string stored;
    if (!StoreTypedInto(old, typed, stored)) {
        throw std::invalid_argument("typed text holds NUL or a lone surrogate");
    }
    return stored;
}

std::optional<std::string> StoreTypedIfPlainEightBit(std::string_view old,
                                                     std::u16string_view typed) {
    std::optional<std::string> stored(std::in_place);
    if (typed.empty() || !NarrowToLatin1(typed, u' ', *stored) || !KeptInEightBit(old, *stored)) {
        stored.reset();
    }
    return stored;
}

std::optional<std::string> ToUnicodeForm(std::string_view bytes) {
    if (bytes.empty() || FormOf(bytes) == TextForm::Unicode) {
        return std::nullopt;
    }
    return WithMarker(Latin1ToUtf8(bytes));
}

std::optional<std::string> ToEightBitForm(std::string_view bytes) {
    if (FormOf(bytes) != TextForm::Unicode) {
        return std::nullopt;
    }
    std::optional<std::string> latin1 = Utf8ToLatin1(bytes.substr(kUnicodeMarker.size()));
    if (!latin1 || FormOf(*latin1) == TextForm::Unicode) {
        return std::nullopt;
    }
    return latin1;
}

nfo::Message DescribeForm(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    const bool one = bytes.size() == 1;
    const nfo::TextId text = FormOf(bytes) == TextForm::Unicode
                                 ? (one ? QV_TEXT("game", "Unicode text, %1 byte")
                                        : QV_TEXT("game", "Unicode text, %1 bytes"))
                                 : (one ? QV_TEXT("game", "8-bit text, %1 byte")
                                        : QV_TEXT("game", "8-bit text, %1 bytes"));
    return nfo::Message(text, {std::to_string(bytes.size())});
}

TextIssue IssueOf(std::string_view bytes) {
    if (!HasMarker(bytes)) {
        return TextIssue::None;
    }
    if (bytes.size() == kUnicodeMarker.size()) {
        return TextIssue::MarkerAlone;
    }
    return IsValidUtf8(bytes.substr(kUnicodeMarker.size())) ? TextIssue::None
                                                            : TextIssue::BrokenUnicode;
}

const char* IssueReason(TextIssue issue) {
    switch (issue) {
        case TextIssue::MarkerAlone:
            return QV_NOOP("game", "the game shows an empty name here");
        case TextIssue::BrokenUnicode:
            return QV_NOOP("game", "the game will show a broken text here");
        case TextIssue::None:
            break;
    }
    return nullptr;
}

const char* UnicodeUnprintableReason(char32_t character) {
    if (character < 0x20) {
        return QV_NOOP("game", "a control character, which the game does not draw");
    }
    if (character >= 0xE000 && character <= 0xF8FF) {
        return QV_NOOP("game",
                       "in the range where the game keeps its own control codes (colours and text "
                       "substitutions)");
    }
    return nullptr;
}

namespace {

// Hands each character of a text in Unicode form (FormOf checked) that the game does not print
// as itself to `visit`, until `visit` returns false.
template <class Visit>
void VisitUnprintableUnicode(std::string_view bytes, Visit visit) {
    // Well-formed: FormOf checked it.
    for (std::size_t at = kUnicodeMarker.size(); at < bytes.size();) {
        const Utf8Char c = Utf8CharAt(bytes, at);
        if (const char* reason = UnicodeUnprintableReason(c.character);
            reason != nullptr && !visit(UnprintableCodePoint{at, c.character, reason})) {
            return;
        }
        at += std::max<std::size_t>(c.length, 1);
    }
}

}  // namespace

std::vector<UnprintableCodePoint> FindUnprintableUnicode(std::string_view bytes) {
    std::vector<UnprintableCodePoint> found;
    if (FormOf(bytes) == TextForm::Unicode) {
        VisitUnprintableUnicode(bytes, [&found](const UnprintableCodePoint& one) {
            found.push_back(one);
            return true;
        });
    }
    return found;
}

bool HasWarning(std::string_view bytes) {
    if (IssueOf(bytes) != TextIssue::None) {
        return true;
    }
    // Without an issue, the marker means valid UTF-8 after it: Unicode form.
    bool found = false;
    if (HasMarker(bytes)) {
        VisitUnprintableUnicode(bytes, [&found](const UnprintableCodePoint&) {
            found = true;
            return false;  // one is enough
        });
        return found;
    }
    for (const char c : bytes) {
        if (UnprintableReason(static_cast<unsigned char>(c)) != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace game
