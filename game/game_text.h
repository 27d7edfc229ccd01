// The game's two forms of a text (8-bit, and Unicode behind the marker C3 9E), how typed text
// becomes bytes, and what the game makes of the characters of a text in Unicode form.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nfo/message.h"

namespace game {

// UTF-8 of "Þ" (U+00DE): the game reads the rest of a text as UTF-8 when its bytes begin so.
inline constexpr std::string_view kUnicodeMarker{"\xC3\x9E", 2};

enum class TextForm {
    EightBit,  // byte n is U+00nn
    Unicode,   // the marker, then valid UTF-8
};

// Unicode only when the marker is followed by valid UTF-8 (strict: no overlong forms, no
// surrogates, nothing above U+10FFFF); anything else, the marker included, is 8-bit.
TextForm FormOf(std::string_view bytes);
bool IsValidUtf8(std::string_view text);

// What the window shows: `text` is Latin-1 for EightBit and UTF-8 (marker dropped) for
// Unicode; it views into `bytes`.
struct ShownText {
    TextForm form;
    std::string_view text;
};
ShownText Shown(std::string_view bytes);
// The shown characters as UTF-8.
std::string ShownUtf8(std::string_view bytes);
// The shown characters as UTF-16, as a window holds text: written to `out`, which has room for
// bytes.size() code units (never more are needed); returns how many were written.
std::size_t ShowUtf16(std::string_view bytes, char16_t* out);
// The first `limit` code units at most of what ShowUtf16 writes, never half of a surrogate pair,
// for drawing the start of a long text whose form is known (`form` is FormOf(bytes)): only as
// many bytes are read. `out` has room for `limit` units.
struct ShownPrefix {
    std::size_t size;  // units written
    bool whole;        // nothing left out
};
ShownPrefix ShowUtf16Prefix(std::string_view bytes, TextForm form, std::size_t limit,
                            char16_t* out);

// Byte n as U+00nn, and back for text whose characters all lie in U+0000 to U+00FF.
std::string Latin1ToUtf8(std::string_view latin1);
std::optional<std::string> Utf8ToLatin1(std::string_view utf8);

// Which characters a text can hold: names, description and copyright take every character
// but NUL, which would end the text in the file; the file ID is four bytes that the game does
// not show, so it stays within U+0001 to U+00FF.
enum class CharacterRange { AnyButNul, EightBit };
// False for surrogates and values beyond U+10FFFF too: they are no characters.
bool CanStore(char32_t character, CharacterRange range);

// The bytes that store `typed` (UTF-8) where `old` was stored before: empty stays empty; a
// text in Unicode form stays in that form; otherwise 8-bit when every character fits in
// U+0001 to U+00FF and the bytes would not read as Unicode, else Unicode form. Text that
// shows as `old` does keeps the bytes of `old` (the marker alone among them). Throws
// std::invalid_argument for a NUL or invalid UTF-8, which the editors refuse beforehand.
std::string StoreTyped(std::string_view old, std::string_view typed);
// The same for text typed as UTF-16, as a window holds it: the same rule, the same bytes.
// Throws std::invalid_argument for a NUL or a lone surrogate.
std::string StoreTyped(std::string_view old, std::u16string_view typed);
// The same, nullopt instead of throwing.
std::optional<std::string> StoreTypedIfStorable(std::string_view old, std::u16string_view typed);
// The same into `out`, whose storage is used again where it has room (`old` must not lie in
// it); false where StoreTypedIfStorable gives nullopt, and `out` then holds anything.
bool StoreTypedInto(std::string_view old, std::u16string_view typed, std::string& out);
// The bytes StoreTyped gives where they are in 8-bit form and every character lies in U+0020
// to U+00FF (no control character, no line break); nullopt for any other text, the empty one
// included. Found out in the pass that converts the text.
std::optional<std::string> StoreTypedIfPlainEightBit(std::string_view old,
                                                     std::u16string_view typed);

// The same characters in the other form, or nullopt where that form cannot hold them: for
// ToUnicodeForm, an empty text or one already in Unicode form; for ToEightBitForm, a text in
// 8-bit form, a character above U+00FF, or bytes that would read as Unicode again.
std::optional<std::string> ToUnicodeForm(std::string_view bytes);
std::optional<std::string> ToEightBitForm(std::string_view bytes);

// "Unicode text, 14 bytes", "8-bit text, 1 byte"; empty for an empty text.
nfo::Message DescribeForm(std::string_view bytes);

// What the game does with the whole text, beyond single characters.
enum class TextIssue {
    None,
    MarkerAlone,    // Unicode form holding no character: the game shows an empty text
    BrokenUnicode,  // the marker, then invalid UTF-8: the game shows a broken text
};
TextIssue IssueOf(std::string_view bytes);
// What the game does, as the end of a sentence; nullptr for TextIssue::None. The reasons here
// and below are source texts of the context "game" (QV_NOOP), to be translated where shown.
const char* IssueReason(TextIssue issue);

// Why the game, reading Unicode form, does not print this character as itself; nullptr when
// it does.
const char* UnicodeUnprintableReason(char32_t character);

struct UnprintableCodePoint {
    std::size_t position;  // 0-based byte offset into the stored bytes
    char32_t character;
    const char* reason;
};
// Empty unless the text is in Unicode form.
std::vector<UnprintableCodePoint> FindUnprintableUnicode(std::string_view bytes);

// Whether the game shows the text otherwise than typed: an issue of the whole text, or a
// character it does not print as itself by the rules of the text's form (FindUnprintable of
// vehicle_info.h for 8-bit form, FindUnprintableUnicode for Unicode form).
bool HasWarning(std::string_view bytes);

}  // namespace game
