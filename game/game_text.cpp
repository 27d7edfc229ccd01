// Form detection, strict UTF-8 decoding and the storing rule for the game's texts.
#include "game/game_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "game/vehicle_info.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace game {

namespace {

using Byte = unsigned char;

bool IsContinuation(Byte byte) {
    return (byte & 0xC0) == 0x80;
}

// Names are mostly ASCII and long ones are looked at on every keystroke, so ASCII goes eight
// bytes at a time.
constexpr std::uint64_t kHighBits = 0x8080808080808080u;
constexpr std::uint64_t kOnes = 0x0101010101010101u;

std::uint64_t Word(const Byte* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// For a word of ASCII bytes: whether one of them is below `bound` (at most 0x80).
bool HasByteBelow(std::uint64_t word, Byte bound) {
    return ((word - kOnes * bound) & ~word & kHighBits) != 0;
}

// The length of the well-formed sequence (Unicode's table of them: no overlong forms, no
// surrogates, nothing above U+10FFFF) that starts at a non-ASCII byte; 0 if there is none.
std::size_t SequenceLength(const Byte* p, const Byte* end) {
    const Byte lead = p[0];
    const auto left = static_cast<std::size_t>(end - p);
    if (lead < 0xC2) {
        return 0;  // a continuation byte, or an overlong form of ASCII
    }
    if (lead < 0xE0) {
        return left >= 2 && IsContinuation(p[1]) ? 2 : 0;
    }
    if (lead < 0xF0) {
        const Byte low = lead == 0xE0 ? 0xA0 : 0x80;   // below: overlong
        const Byte high = lead == 0xED ? 0x9F : 0xBF;  // above: surrogates
        return left >= 3 && p[1] >= low && p[1] <= high && IsContinuation(p[2]) ? 3 : 0;
    }
    if (lead < 0xF5) {
        const Byte low = lead == 0xF0 ? 0x90 : 0x80;   // below: overlong
        const Byte high = lead == 0xF4 ? 0x8F : 0xBF;  // above: beyond U+10FFFF
        return left >= 4 && p[1] >= low && p[1] <= high && IsContinuation(p[2]) &&
                       IsContinuation(p[3])
                   ? 4
                   : 0;
    }
    return 0;
}

// The character of a well-formed sequence of that length.
char32_t Decode(const Byte* p, std::size_t length) {
    if (length == 1) {
        return p[0];
    }
    char32_t value = p[0] & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        value = (value << 6) | (p[k] & 0x3F);
    }
    return value;
}

struct Scan {
    bool valid = true;
    bool hasNul = false;
    bool wide = false;  // a character above U+00FF
};

Scan ScanUtf8(std::string_view text) {
    Scan scan;
    const auto* p = reinterpret_cast<const Byte*>(text.data());
    const Byte* const end = p + text.size();
    while (p < end) {
        const Byte lead = *p;
        if (lead < 0x80) {
            if (end - p >= 8 && (Word(p) & kHighBits) == 0) {
                scan.hasNul |= HasByteBelow(Word(p), 1);
                p += 8;
            } else {
                scan.hasNul |= lead == 0;
                ++p;
            }
            continue;
        }
        // Two-byte sequences (Latin, Greek, Cyrillic, ...) checked here, the rest apart.
        std::size_t length = 2;
        if (lead < 0xC2 || lead >= 0xE0 || end - p < 2 || !IsContinuation(p[1])) {
            length = SequenceLength(p, end);
            if (length == 0) {
                scan.valid = false;
                return scan;
            }
        }
        scan.wide |= lead >= 0xC4;  // C4 80 is U+0100
        p += length;
    }
    return scan;
}

// Latin-1 for UTF-8 whose characters all lie in U+0000 to U+00FF, nullopt for any other.
// Such text mixes one- and two-byte sequences at random, so each byte is handled without a
// branch and without waiting for the one before: a lead byte C2 or C3 takes an output slot
// that the continuation byte after it overwrites with the character.
std::optional<std::string> Latin1Of(std::string_view utf8, bool& hasNul) {
    std::string out(utf8.size(), '\0');
    auto* const o = reinterpret_cast<Byte*>(out.data());
    const auto* const in = reinterpret_cast<const Byte*>(utf8.data());
    const std::size_t size = utf8.size();
    std::size_t written = 0;
    // 0 or 1 each, combined with & and | so that the compiler makes no branches of them.
    unsigned afterLead = 0;
    unsigned bad = 0;
    unsigned nul = 0;
    unsigned previous = 0;
    // Blocks of 64 bytes, so that text beyond U+00FF gives up soon.
    for (std::size_t i = 0; i < size && bad == 0;) {
        const std::size_t block = std::min(size, i + 64);
        while (i < block) {
            if (size - i >= 8 && (Word(in + i) & kHighBits) == 0) {
                bad |= afterLead;  // ASCII where a continuation byte belongs
                afterLead = 0;
                nul |= static_cast<unsigned>(HasByteBelow(Word(in + i), 1));
                std::memcpy(o + written, in + i, 8);
                i += 8;
                written += 8;
                continue;
            }
            const unsigned byte = in[i];
            const unsigned continuation = static_cast<unsigned>((byte & 0xC0) == 0x80);
            const unsigned lead = static_cast<unsigned>((byte & 0xFE) == 0xC2);
            const unsigned ascii = static_cast<unsigned>(byte < 0x80);
            bad |= (continuation ^ afterLead) | (1u ^ (ascii | lead | continuation));
            nul |= static_cast<unsigned>(byte == 0);
            const unsigned joined = (previous & 0x03) << 6 | (byte & 0x3F);
            const unsigned value = byte ^ ((joined ^ byte) & (0u - continuation));
            o[written - (continuation & afterLead)] = static_cast<Byte>(value);
            written += 1u ^ continuation;
            previous = byte;
            afterLead = lead;
            ++i;
        }
    }
    if ((bad | afterLead) != 0) {
        return std::nullopt;  // above U+00FF, or not UTF-8
    }
    out.resize(written);
    hasNul = nul != 0;
    return out;
}

// 0 for ASCII text.
Byte FirstNonAscii(std::string_view text) {
    const auto* p = reinterpret_cast<const Byte*>(text.data());
    const Byte* const end = p + text.size();
    for (; end - p >= 8 && (Word(p) & kHighBits) == 0; p += 8) {
    }
    for (; p < end; ++p) {
        if (*p >= 0x80) {
            return *p;
        }
    }
    return 0;
}

std::string WithMarker(std::string_view utf8) {
    std::string out;
    out.reserve(kUnicodeMarker.size() + utf8.size());
    out.append(kUnicodeMarker);
    out.append(utf8);
    return out;
}

// Asked first of every text shown, so two byte compares rather than a string compare.
bool HasMarker(std::string_view bytes) {
    return bytes.size() >= 2 && bytes[0] == kUnicodeMarker[0] && bytes[1] == kUnicodeMarker[1];
}

void WidenLatin1(std::string_view latin1, char16_t* out) {
    const auto* const p = reinterpret_cast<const Byte*>(latin1.data());
    for (std::size_t i = 0; i < latin1.size(); ++i) {
        out[i] = p[i];
    }
}

// Strict UTF-8 to UTF-16 in one pass, so that showing a text does not read it twice; false at
// the first ill-formed sequence. `out` has room for utf8.size() units.
bool DecodeUtf8(std::string_view utf8, char16_t* out, std::size_t& written) {
    const auto* p = reinterpret_cast<const Byte*>(utf8.data());
    const Byte* const end = p + utf8.size();
    char16_t* o = out;
    while (p < end) {
        const Byte lead = *p;
        if (lead < 0x80) {
            // Sixteen at a time where ASCII goes on, looked for only after an ASCII byte.
            if (end - p >= 16 && ((Word(p) | Word(p + 8)) & kHighBits) == 0) {
                for (int k = 0; k < 16; ++k) {
                    o[k] = p[k];
                }
                p += 16;
                o += 16;
            } else {
                *o++ = lead;
                ++p;
            }
            continue;
        }
        // The common two- and three-byte sequences (Latin, Greek, Cyrillic; CJK) without the
        // general check; E0 and ED have narrower second bytes.
        if (lead >= 0xC2 && lead < 0xE0 && end - p >= 2 && IsContinuation(p[1])) {
            *o++ = static_cast<char16_t>((lead & 0x1F) << 6 | (p[1] & 0x3F));
            p += 2;
            continue;
        }
        if ((lead & 0xF0) == 0xE0 && lead != 0xE0 && lead != 0xED && end - p >= 3 &&
            IsContinuation(p[1]) && IsContinuation(p[2])) {
            *o++ = static_cast<char16_t>((lead & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
            p += 3;
            continue;
        }
        const std::size_t length = SequenceLength(p, end);
        if (length == 0) {
            return false;
        }
        const char32_t c = Decode(p, length);
        if (c > 0xFFFF) {
            // Four bytes become two units, so `out` is never overrun.
            *o++ = static_cast<char16_t>(0xD7C0 + (c >> 10));
            *o++ = static_cast<char16_t>(0xDC00 | (c & 0x3FF));
        } else {
            *o++ = static_cast<char16_t>(c);
        }
        p += length;
    }
    written = static_cast<std::size_t>(o - out);
    return true;
}

bool IsSurrogate(char16_t unit) {
    return (unit & 0xF800) == 0xD800;
}

// Units of `text` from `least` to U+00FF become bytes in `out`, from `at` on; false where
// one lies outside, and then any number of the bytes may be written. `out` has room for
// text.size() bytes from `at`. Sixteen units at a time where the processor has SSE2, the
// last of them overlapping those before where the length is no multiple of sixteen, so
// that short names take no loop of single units; a block of 64 is checked before the next.
bool NarrowInto(std::u16string_view text, char16_t least, Byte* out) {
    const char16_t* const in = text.data();
    const std::size_t size = text.size();
    const unsigned span = 0xFFu - least;  // below `least`, a unit wraps round above it
#if defined(__SSE2__) || defined(_M_X64)
    if (size >= 8) {
        const __m128i low = _mm_set1_epi16(static_cast<short>(least));
        const __m128i high = _mm_set1_epi16(static_cast<short>(span));
        // Non-zero lanes where a unit lies outside.
        const auto outside = [&](__m128i units) {
            return _mm_subs_epu16(_mm_sub_epi16(units, low), high);
        };
        const auto load = [in](std::size_t i) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        };
        __m128i bad = _mm_setzero_si128();
        if (size < 16) {
            const __m128i first = load(0);
            const __m128i last = load(size - 8);
            bad = _mm_or_si128(outside(first), outside(last));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(first, first));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + size - 8),
                             _mm_packus_epi16(last, last));
            return _mm_movemask_epi8(_mm_cmpeq_epi8(bad, _mm_setzero_si128())) == 0xFFFF;
        }
        const auto sixteen = [&](std::size_t i) {
            const __m128i a = load(i);
            const __m128i b = load(i + 8);
            bad = _mm_or_si128(bad, _mm_or_si128(outside(a), outside(b)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
        };
        const auto within = [&] {
            return _mm_movemask_epi8(_mm_cmpeq_epi8(bad, _mm_setzero_si128())) == 0xFFFF;
        };
        std::size_t i = 0;
        for (; i + 64 <= size; i += 64) {
            sixteen(i);
            sixteen(i + 16);
            sixteen(i + 32);
            sixteen(i + 48);
            if (!within()) {
                return false;
            }
        }
        for (; i + 16 <= size; i += 16) {
            sixteen(i);
        }
        if (i < size) {
            sixteen(size - 16);
        }
        return within();
    }
#endif
    unsigned bad = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned unit = in[i];
        bad |= static_cast<unsigned>(unit - least > span);
        out[i] = static_cast<Byte>(unit);
        if ((i & 63) == 63 && bad != 0) {
            return false;
        }
    }
    return bad == 0;
}

// NarrowToLatin1 for a long text: narrowed a block at a time into a buffer that stays in the
// cache and appended from there. Made its size at once, `out` would first be filled with
// zeros, which for megabytes costs as much as a third of the narrowing. Most text beyond
// U+00FF shows so at its start, so the first block is looked at before `out` takes room for
// the whole. Out of line, so that the short names of a paste take no part of it.
constexpr std::size_t kNarrowBlock = 8192;

[[gnu::noinline]] bool NarrowLongToLatin1(std::u16string_view text, char16_t least,
                                          std::string& out) {
    std::array<Byte, kNarrowBlock> block;
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += kNarrowBlock) {
        const std::u16string_view part = text.substr(i, kNarrowBlock);
        if (!NarrowInto(part, least, block.data())) {
            return false;
        }
        if (i == 0) {
            out.reserve(text.size());
        }
        out.append(reinterpret_cast<const char*>(block.data()), part.size());
    }
    return true;
}

// The 8-bit bytes of `text` in `out` where every unit lies in `least` to U+00FF. Where `out`
// would have to grow, the start is looked at first, as for a long text.
bool NarrowToLatin1(std::u16string_view text, char16_t least, std::string& out) {
    if (text.size() > kNarrowBlock) {
        return NarrowLongToLatin1(text, least, out);
    }
    if (out.capacity() < text.size()) {
        std::array<Byte, 64> start;
        if (!NarrowInto(text.substr(0, start.size()), least, start.data())) {
            return false;
        }
    }
    out.resize(text.size());
    return NarrowInto(text, least, reinterpret_cast<Byte*>(out.data()));
}

// The marker, then the UTF-8 of `text`, measured first so that the bytes are written once
// into `out` made their size; false for a NUL or a lone surrogate.
bool UnicodeFormInto(std::u16string_view text, std::string& out) {
    const char16_t* const in = text.data();
    const std::size_t units = text.size();
    std::size_t size = kUnicodeMarker.size();
    unsigned nul = 0;
    // Counted in blocks, so that the sum can be kept in narrow lanes.
    for (std::size_t i = 0; i < units;) {
        const std::size_t block = std::min(units, i + 4096);
        std::uint32_t blockSize = 0;
        for (; i < block; ++i) {
            const std::uint32_t unit = in[i];
            // A surrogate counts two: a pair becomes four bytes.
            blockSize += 1u + (unit >= 0x80) + (unit >= 0x800) - ((unit & 0xF800) == 0xD800);
            nul |= static_cast<unsigned>(unit == 0);
        }
        size += blockSize;
    }
    if (nul != 0) {
        return false;
    }
    out.resize(size);
    auto* o = reinterpret_cast<Byte*>(out.data());
    std::memcpy(o, kUnicodeMarker.data(), kUnicodeMarker.size());
    o += kUnicodeMarker.size();
    for (std::size_t i = 0; i < units;) {
        const char16_t unit = in[i];
        if (unit < 0x80) {
            // Eight at a time where ASCII goes on, looked for only after an ASCII unit.
            if (units - i >= 8) {
                std::uint64_t first;
                std::uint64_t second;
                std::memcpy(&first, in + i, sizeof first);
                std::memcpy(&second, in + i + 4, sizeof second);
                if (((first | second) & 0xFF80FF80FF80FF80u) == 0) {
                    for (int k = 0; k < 8; ++k) {
                        o[k] = static_cast<Byte>(in[i + k]);
                    }
                    i += 8;
                    o += 8;
                    continue;
                }
            }
            *o++ = static_cast<Byte>(unit);
            ++i;
            continue;
        }
        if (unit < 0x800) {
            // Runs of two-byte characters (Greek, Cyrillic, ...) in a loop of their own.
            do {
                const char16_t two = in[i++];
                o[0] = static_cast<Byte>(0xC0 | two >> 6);
                o[1] = static_cast<Byte>(0x80 | (two & 0x3F));
                o += 2;
            } while (i < units && in[i] - 0x80u < 0x780u);
            continue;
        }
        if (!IsSurrogate(unit)) {
            // Runs of three-byte ones (CJK and the like) likewise.
            do {
                const char16_t three = in[i++];
                o[0] = static_cast<Byte>(0xE0 | three >> 12);
                o[1] = static_cast<Byte>(0x80 | (three >> 6 & 0x3F));
                o[2] = static_cast<Byte>(0x80 | (three & 0x3F));
                o += 3;
            } while (i < units && in[i] >= 0x800 && !IsSurrogate(in[i]));
            continue;
        }
        ++i;
        if (unit < 0xDC00 && i < units && (in[i] & 0xFC00) == 0xDC00) {
            const char32_t c = 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (in[i++] - 0xDC00u);
            o[0] = static_cast<Byte>(0xF0 | c >> 18);
            o[1] = static_cast<Byte>(0x80 | (c >> 12 & 0x3F));
            o[2] = static_cast<Byte>(0x80 | (c >> 6 & 0x3F));
            o[3] = static_cast<Byte>(0x80 | (c & 0x3F));
            o += 4;
        } else {
            return false;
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

namespace {

// Out of line, so that the common 8-bit path of ShowUtf16 saves no registers for the decoder:
// a quarter of the time of showing a short name.
[[gnu::noinline]] std::size_t ShowMarkedUtf16(std::string_view bytes, char16_t* out) {
    std::size_t written = 0;
    if (DecodeUtf8(bytes.substr(kUnicodeMarker.size()), out, written)) {
        return written;
    }
    WidenLatin1(bytes, out);
    return bytes.size();
}

}  // namespace

std::size_t ShowUtf16(std::string_view bytes, char16_t* out) {
    if (HasMarker(bytes)) {
        return ShowMarkedUtf16(bytes, out);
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
    const auto* p = reinterpret_cast<const Byte*>(text.data());
    const Byte* const end = p + text.size();
    std::size_t written = 0;
    while (p < end) {
        const std::size_t length = *p < 0x80 ? 1 : SequenceLength(p, end);
        if (length == 0) {
            break;  // not the form the caller said: no further
        }
        const char32_t c = Decode(p, length);
        const std::size_t units = c > 0xFFFF ? 2 : 1;
        if (written + units > limit) {
            break;
        }
        if (units == 2) {
            out[written++] = static_cast<char16_t>(0xD7C0 + (c >> 10));
            out[written++] = static_cast<char16_t>(0xDC00 | (c & 0x3FF));
        } else {
            out[written++] = static_cast<char16_t>(c);
        }
        p += length;
    }
    return {written, p == end};
}

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out(latin1.size() * 2, '\0');
    auto* o = reinterpret_cast<Byte*>(out.data());
    const auto* p = reinterpret_cast<const Byte*>(latin1.data());
    const Byte* const end = p + latin1.size();
    while (p < end) {
        for (; end - p >= 8 && (Word(p) & kHighBits) == 0; p += 8, o += 8) {
            std::memcpy(o, p, 8);
        }
        if (p == end) {
            break;
        }
        // Without a branch, as in Latin1Of; the second byte is written either way (the
        // buffer has room) and kept only for bytes from 0x80 on.
        const unsigned byte = *p++;
        const unsigned high = byte >> 7;
        const unsigned lead = 0xC0 | (byte >> 6);
        o[0] = static_cast<Byte>(byte ^ ((lead ^ byte) & (0u - high)));
        o[1] = static_cast<Byte>(0x80 | (byte & 0x3F));
        o += 1 + high;
    }
    out.resize(static_cast<std::size_t>(o - reinterpret_cast<Byte*>(out.data())));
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
        // Cyrillic, CJK and the like show at their first letter that they need Unicode form.
        if (FirstNonAscii(typed) >= 0xC4) {
            return std::nullopt;
        }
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

std::string DescribeForm(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    std::string out = FormOf(bytes) == TextForm::Unicode ? "Unicode text, " : "8-bit text, ";
    out += std::to_string(bytes.size());
    out += bytes.size() == 1 ? " byte" : " bytes";
    return out;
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
            return "the game shows an empty name here";
        case TextIssue::BrokenUnicode:
            return "the game will show a broken text here";
        case TextIssue::None:
            break;
    }
    return nullptr;
}

const char* UnicodeUnprintableReason(char32_t character) {
    if (character < 0x20) {
        return "a control character, which the game does not draw";
    }
    if (character >= 0xE000 && character <= 0xF8FF) {
        return "in the range where the game keeps its own control codes (colours and text "
               "substitutions)";
    }
    return nullptr;
}

namespace {

// Hands each character of a text in Unicode form (FormOf checked) that the game does not print
// as itself to `visit`, until `visit` returns false.
template <class Visit>
void VisitUnprintableUnicode(std::string_view bytes, Visit visit) {
    const auto* begin = reinterpret_cast<const Byte*>(bytes.data());
    const Byte* const end = begin + bytes.size();
    const Byte* p = begin + kUnicodeMarker.size();
    while (p < end) {
        for (; end - p >= 8 && (Word(p) & kHighBits) == 0 && !HasByteBelow(Word(p), 0x20); p += 8) {
        }
        if (p == end) {
            break;
        }
        // Well-formed: FormOf checked it.
        const std::size_t length = *p < 0x80 ? 1 : SequenceLength(p, end);
        // Only controls (one byte) and EE .., EF 80 .. to EF A3 .. (U+E000 to U+F8FF) can
        // be marked; the rest need no decoding.
        if (length == 1 ? *p < 0x20 : *p == 0xEE || (*p == 0xEF && p[1] <= 0xA3)) {
            const char32_t c = Decode(p, length);
            if (const char* reason = UnicodeUnprintableReason(c);
                reason != nullptr &&
                !visit(UnprintableCodePoint{static_cast<std::size_t>(p - begin), c, reason})) {
                return;
            }
        }
        p += length;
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
