// The game's text forms: which form bytes are in, what they show, how typed text is stored.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_text.h"
#include "game/utf8.h"

namespace game {
namespace {

// A std::string copy of the marker, so that it can be joined with other strings and handed to
// starts_with. The rows below spell it out as the bytes C3 9E, which read as Latin-1 are the two
// characters U+00C3 and U+009E.
const std::string kMarker(kUnicodeMarker);

// Puts the marker in front and checks nothing, so broken texts can be built with it as well:
// Unicode("\xD0") is C3 9E D0, whose last character is cut short.
std::string Unicode(const std::string& utf8) {
    return kMarker + utf8;
}

// "\xC3\x9E" and friends, readable in failure output.
std::string Hex(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        // char may be signed, and then C3 would be negative and b >> 4 would index in front of
        // kDigits. As unsigned char it gives 12 and 3, hence "C3".
        const auto b = static_cast<unsigned char>(c);
        if (!out.empty()) {
            out += ' ';
        }
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// UTF-16 of well-formed UTF-8, one character at a time, so that each case written in UTF-8
// checks the UTF-16 functions too.
std::u16string Utf16(const std::string& utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone gives the length, and nothing here checks it or the bytes after it.
        // Broken UTF-8 would be decoded to nonsense or read past the end, so the cases pass the
        // text that is shown, never the broken bytes themselves.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3 and 0x07
        // for 4. For D0 96 that leaves 0x10, and the loop below makes it 0x10 << 6 | 0x16 = 0x416.
        char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        // Characters beyond U+FFFF take two units. U+1F682 less 0x10000 is 0xF682; its upper bits
        // 0x3D give D83D and its lower ten bits 0x282 give DE82.
        if (c > 0xFFFF) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}

// The buffer has one unit per stored byte, which is enough in both forms: an 8-bit byte becomes
// one unit, and a UTF-8 sequence never has fewer bytes than its UTF-16 has units (4 bytes become 2
// units). ShowUtf16 returns how many units it wrote, and the resize cuts off the rest; for the
// marker alone that is 2 down to 0.
std::u16string ShownUtf16(std::string_view bytes) {
    std::u16string out(bytes.size(), u'\0');
    out.resize(ShowUtf16(bytes, out.data()));
    return out;
}

// The form is decided by the whole text: the marker must stand at the very front and everything
// after it must be well-formed UTF-8. One bad byte anywhere turns the text into 8-bit, and then
// the marker too is shown as two ordinary characters.
TEST(TextForm, IsUnicodeOnlyForTheMarkerFollowedByValidUtf8) {
    struct Case {
        const char* what;
        std::string bytes;
        TextForm form;
        std::string shown;  // UTF-8
        TextIssue issue;
    };
    // In the broken rows the shown text starts with U+00C3 U+009E because the marker has lost its
    // meaning; C3 9E D0 shows as three characters. Some literals are split after a hex escape
    // because the escape takes all hex digits that follow: "\x9FB" would be one value, not the
    // byte 9F and a B.
    const Case cases[] = {
        {"empty", "", TextForm::EightBit, "", TextIssue::None},
        {"ASCII", "Rocket", TextForm::EightBit, "Rocket", TextIssue::None},
        {"Latin-1", "Caf\xE9 {A}", TextForm::EightBit, "Caf\u00E9 {A}", TextIssue::None},
        {"thorn alone", "\xDE", TextForm::EightBit, "\u00DE", TextIssue::None},
        {"marker not in front", "A" + Unicode("\u0416"), TextForm::EightBit,
         "A\u00C3\u009E\u00D0\u0096", TextIssue::None},
        {"first marker byte only", "\xC3", TextForm::EightBit, "\u00C3", TextIssue::None},
        {"Cyrillic", Unicode("\u0420\u0430\u043A\u0435\u0442\u0430"), TextForm::Unicode,
         "\u0420\u0430\u043A\u0435\u0442\u0430", TextIssue::None},
        {"Polish, euro, curly quotes", Unicode("\u20ACuro \u201CQuote\u201D \u0141\u00F3d\u017A"),
         TextForm::Unicode, "\u20ACuro \u201CQuote\u201D \u0141\u00F3d\u017A", TextIssue::None},
        {"CJK", Unicode("\u65E5\u672C"), TextForm::Unicode, "\u65E5\u672C", TextIssue::None},
        {"4-byte character", Unicode("\xF0\x9F\x9A\x82 go"), TextForm::Unicode,
         "\xF0\x9F\x9A\x82 go", TextIssue::None},
        {"highest character", Unicode("\xF4\x8F\xBF\xBF"), TextForm::Unicode, "\xF4\x8F\xBF\xBF",
         TextIssue::None},
        {"braces in Unicode form", Unicode("{A}"), TextForm::Unicode, "{A}", TextIssue::None},
        {"marker alone", kMarker, TextForm::Unicode, "", TextIssue::MarkerAlone},
        {"truncated 2-byte", Unicode("\xD0"), TextForm::EightBit, "\u00C3\u009E\u00D0",
         TextIssue::BrokenUnicode},
        {"truncated 3-byte", Unicode("ab\xE6\x97"), TextForm::EightBit,
         "\u00C3\u009Eab\u00E6\u0097", TextIssue::BrokenUnicode},
        {"truncated 4-byte inside",
         Unicode("\xF0\x9F\x9A"
                 "x"),
         TextForm::EightBit, "\u00C3\u009E\u00F0\u009F\u009Ax", TextIssue::BrokenUnicode},
        {"overlong NUL", Unicode("\xC0\x80"), TextForm::EightBit, "\u00C3\u009E\u00C0\u0080",
         TextIssue::BrokenUnicode},
        {"overlong 2-byte lead C1", Unicode("\xC1\xBF"), TextForm::EightBit,
         "\u00C3\u009E\u00C1\u00BF", TextIssue::BrokenUnicode},
        {"overlong 3-byte", Unicode("\xE0\x80\xAF"), TextForm::EightBit,
         "\u00C3\u009E\u00E0\u0080\u00AF", TextIssue::BrokenUnicode},
        {"overlong 4-byte", Unicode("\xF0\x8F\xBF\xBF"), TextForm::EightBit,
         "\u00C3\u009E\u00F0\u008F\u00BF\u00BF", TextIssue::BrokenUnicode},
        {"surrogate", Unicode("\xED\xA0\x80"), TextForm::EightBit, "\u00C3\u009E\u00ED\u00A0\u0080",
         TextIssue::BrokenUnicode},
        {"above U+10FFFF", Unicode("\xF4\x90\x80\x80"), TextForm::EightBit,
         "\u00C3\u009E\u00F4\u0090\u0080\u0080", TextIssue::BrokenUnicode},
        {"stray continuation",
         Unicode("A\x9F"
                 "B"),
         TextForm::EightBit, "\u00C3\u009EA\u009FB", TextIssue::BrokenUnicode},
        {"continuation missing",
         Unicode("\xD0"
                 "A"),
         TextForm::EightBit, "\u00C3\u009E\u00D0A", TextIssue::BrokenUnicode},
        {"byte FF after long ASCII", Unicode("abcdefghijklmnop\xFF"), TextForm::EightBit,
         "\u00C3\u009Eabcdefghijklmnop\u00FF", TextIssue::BrokenUnicode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormOf(c.bytes), c.form);
        // Without the marker in front the validity of the bytes says nothing about the form:
        // "Rocket" is valid UTF-8 and still 8-bit. For the marker alone the rest is empty, which
        // counts as valid, in line with its Unicode form.
        if (c.bytes.starts_with(kMarker)) {
            EXPECT_EQ(IsValidUtf8(c.bytes.substr(kMarker.size())), c.form == TextForm::Unicode);
        }
        EXPECT_EQ(ShownUtf8(c.bytes), c.shown);
        EXPECT_EQ(ShownUtf16(c.bytes), Utf16(c.shown));
        const ShownText shown = Shown(c.bytes);
        EXPECT_EQ(shown.form, c.form);
        // Shown hands out text in the encoding of its form, so the form must be looked at before
        // the text is used. In Unicode form it is UTF-8 already; in 8-bit form it is Latin-1 and
        // has to be converted before it can be compared.
        EXPECT_EQ(c.form == TextForm::Unicode ? std::string(shown.text) : Latin1ToUtf8(shown.text),
                  c.shown);
        EXPECT_EQ(IssueOf(c.bytes), c.issue);
        // A null reason stands for "no issue", so the two must go together in both directions: an
        // issue without words or words without an issue fails here.
        EXPECT_EQ(IssueReason(c.issue) == nullptr, c.issue == TextIssue::None);
    }
    EXPECT_STREQ(IssueReason(TextIssue::MarkerAlone), "the game shows an empty name here");
}

// Each lead byte's range of second bytes at both of its edges, read from a place inside a text.
TEST(Utf8CharAt, ReadsOnlyWellFormedSequencesAtTheirEdges) {
    // The x in front makes a wrong use of the position visible: code that read from 0 would return
    // U+0078 with length 1 for all rows.
    struct Case {
        std::string bytes;  // read from position 1, behind an "x"
        char32_t character;
        std::size_t length;  // 0: no character
    };
    // The second byte has a narrower range after four lead bytes: E0 needs A0 or more, ED 9F or
    // less, F0 90 or more and F4 8F or less. The rows step over each of these edges; E0 9F BF is
    // refused as overlong while E0 A0 80 is U+0800. A NUL has character 0 and length 1, a failed
    // read character 0 and length 0, so callers must test the length.
    const Case cases[] = {
        {"A", U'A', 1},
        {std::string(1, '\0'), 0, 1},
        {"\x7F", 0x7F, 1},
        {"\x80", 0, 0},
        {"\xC1\xBF", 0, 0},
        {"\xC2\x80", 0x80, 2},
        {"\xDF\xBF", 0x7FF, 2},
        {"\xE0\x9F\xBF", 0, 0},
        {"\xE0\xA0\x80", 0x800, 3},
        {"\xED\x9F\xBF", 0xD7FF, 3},
        {"\xED\xA0\x80", 0, 0},
        {"\xEF\xBF\xBF", 0xFFFF, 3},
        {"\xF0\x8F\xBF\xBF", 0, 0},
        {"\xF0\x90\x80\x80", 0x10000, 4},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"\xF4\x90\x80\x80", 0, 0},
        {"\xF5\x80\x80\x80", 0, 0},
        {"\xE6\x97", 0, 0},
        {"\xE6\x97x", 0, 0},
        {"\xD0\xA0rest", 0x420, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.bytes));
        const Utf8Char read = Utf8CharAt("x" + c.bytes, 1);
        EXPECT_EQ(read.length, c.length);
        EXPECT_EQ(read.character, c.character);
    }
    // Position 1 is the end of this text. Reading there is allowed and yields no character, so a
    // loop may stop on length 0.
    EXPECT_EQ(Utf8CharAt("x", 1).length, 0u);
}

TEST(TextForm, EveryByteFrom1To255ShowsAsItsLatin1CharacterAndIsStoredBackUnchanged) {
    std::string all;
    // b is an int because an unsigned char would wrap from 255 to 0 and the loop would not end. It
    // starts at 1 because StoreTyped refuses NUL.
    for (int b = 1; b <= 255; ++b) {
        const std::string one(1, static_cast<char>(b));
        all += one;
        const std::string shown = ShownUtf8(one);
        ASSERT_EQ(FormOf(one), TextForm::EightBit) << b;
        // U+00nn in UTF-8
        const std::string expected = b < 0x80 ? one
                                              : std::string{static_cast<char>(0xC0 | (b >> 6)),
                                                            static_cast<char>(0x80 | (b & 0x3F))};
        // For E9 the expected bytes are 0xC0 | 3 = C3 and 0x80 | 0x29 = A9. The two leading bits
        // of the byte go into the first one, the other six into the second.
        ASSERT_EQ(shown, expected) << b;
        // An empty old text and an old text equal to the typed one take different rules of
        // StoreTyped: the first picks a form anew, the second keeps the stored bytes. Both must
        // come back to the same single byte.
        ASSERT_EQ(StoreTyped("", shown), one) << b;
        ASSERT_EQ(StoreTyped(one, shown), one) << b;
        ASSERT_EQ(ShownUtf16(one), std::u16string(1, static_cast<char16_t>(b))) << b;
        ASSERT_EQ(StoreTyped(one, ShownUtf16(one)), one) << b;
    }
    // The 255 bytes in a row begin with 01, not with the marker, and C3 is followed by C4, so the
    // joined text stays 8-bit. This also covers runs that mix ASCII with high bytes, which the
    // single bytes above cannot.
    EXPECT_EQ(FormOf(all), TextForm::EightBit);
    EXPECT_EQ(StoreTyped("", ShownUtf8(all)), all);
    EXPECT_EQ(StoreTyped("", ShownUtf16(all)), all);
    EXPECT_EQ(Utf8ToLatin1(ShownUtf8(all)), all);
}

TEST(StoreTyped, KeepsEightBitWhereItFitsAndTheUnicodeFormOnceChosen) {
    const std::string rocketRu = "\u0420\u0430\u043A\u0435\u0442\u0430";
    struct Case {
        const char* what;
        std::string old;
        std::string typed;  // UTF-8
        std::string stored;
    };
    // The rows fix the order of the rules. If the typed text is what the old one shows, the old
    // bytes stay, even a lone marker or broken Unicode. Otherwise an emptied text is stored as no
    // bytes, without a marker. Otherwise a text in Unicode form stays in it, and other texts stay
    // 8-bit as long as all characters are at most U+00FF and the resulting bytes would not
    // themselves read as Unicode form.
    const Case cases[] = {
        {"empty to Latin-1", "", "Caf\u00E9", "Caf\xE9"},
        {"empty to ASCII", "", "Rocket", "Rocket"},
        {"empty to Cyrillic", "", rocketRu,
         "\xC3\x9E\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0"},
        {"empty to a 4-byte character", "", "\xF0\x9F\x9A\x82", Unicode("\xF0\x9F\x9A\x82")},
        {"8-bit to a text with the euro sign", "Rocket", "Rocket \u20AC", Unicode("Rocket \u20AC")},
        {"8-bit, every character converted", "Caf\xE9", "Caf\u00E9 \u20AC",
         Unicode("Caf\u00E9 \u20AC")},
        {"8-bit control codes stay 8-bit", "Rocket", "{A}", "{A}"},
        {"Unicode form edited to plain Latin-1 stays Unicode", Unicode(rocketRu), "Caf\u00E9",
         Unicode("Caf\u00E9")},
        {"Unicode form edited to ASCII stays Unicode", Unicode(rocketRu), "Rocket",
         Unicode("Rocket")},
        {"Unicode form emptied is stored empty", Unicode(rocketRu), "", ""},
        {"8-bit emptied", "Rocket", "", ""},
        {"marker alone is Unicode form", kMarker, "A", Unicode("A")},
        {"marker alone not edited keeps its bytes", kMarker, "", kMarker},
        {"Unicode form not edited", Unicode("\u0416"), "\u0416", Unicode("\u0416")},
        {"broken Unicode not edited", Unicode("\xD0"), "\u00C3\u009E\u00D0", Unicode("\xD0")},
        {"broken Unicode is 8-bit and stays so", Unicode("\x80"), "Caf\u00E9", "Caf\xE9"},
        {"long ASCII before a wide character", "", "abcdefghijklmnopqrstuvwxyz\u0416",
         Unicode("abcdefghijklmnopqrstuvwxyz\u0416")},
        // Typed "Ã" U+009E: its 8-bit bytes would be the marker and show nothing.
        {"8-bit bytes that would be the marker alone", "", "\u00C3\u009E", Unicode("\u00C3\u009E")},
        {"8-bit bytes that would read as Unicode", "Rocket", "\u00C3\u009E\u00D0\u0096",
         Unicode("\u00C3\u009E\u00D0\u0096")},
        {"8-bit bytes that begin like the marker but stay broken", "", "\u00C3\u009E\u00D0",
         "\xC3\x9E\xD0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string stored = StoreTyped(c.old, c.typed);
        // Compared as hex because the stored bytes may be no valid UTF-8, such as "Caf\xE9", and
        // would be hard to read in a failure message.
        EXPECT_EQ(Hex(stored), Hex(c.stored));
        // What is stored shows what was typed.
        EXPECT_EQ(ShownUtf8(stored), c.typed);
        // Typed as a window holds text, the same bytes.
        EXPECT_EQ(Hex(StoreTyped(c.old, Utf16(c.typed))), Hex(c.stored));
        EXPECT_EQ(ShownUtf16(stored), Utf16(c.typed));
    }
}

// A window can hand over half a surrogate pair, which no UTF-8 can express. Such text is refused
// whole instead of being repaired, in both forms of the old text and also at the end of a long
// run.
TEST(StoreTyped, TakesUtf16WithSurrogatePairsAndRefusesLoneSurrogates) {
    struct Case {
        const char* what;
        std::string old;
        std::u16string typed;
        std::optional<std::string> stored;  // nullopt: refused
    };
    const std::u16string longAscii = u"abcdefghijklmnopqrstuvwxyz";
    // Some refused texts are built from single units because a hex escape in a literal would
    // swallow the next letter if it is a hex digit: "\xD83Da" would not be D83D and an a. The long
    // ASCII and 70-unit rows place the deciding unit late, so the choice of form cannot rest on
    // the start of the text.
    const Case cases[] = {
        {"a character beyond U+FFFF", "", u"\U0001F682", Unicode("\xF0\x9F\x9A\x82")},
        {"the first and the last beyond U+FFFF", "x", u"\U00010000\U0010FFFF",
         Unicode("\xF0\x90\x80\x80\xF4\x8F\xBF\xBF")},
        {"pair after a long ASCII run", "", longAscii + u"\U0001F682",
         Unicode("abcdefghijklmnopqrstuvwxyz\xF0\x9F\x9A\x82")},
        {"edges of the 2- and 3-byte forms", "", u"\u0080\u07FF\u0800\uD7FF\uE000\uFFFF",
         Unicode("\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF")},
        {"runs of each length, one after another", "",
         u"\u0416\u0436a\u65E5\u672C\U0001F682\u0416\uFFFF\U0001F682\u07FF\u0800",
         Unicode("\xD0\x96\xD0\xB6"
                 "a\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x9A\x82\xD0\x96\xEF\xBF\xBF\xF0\x9F\x9A\x82"
                 "\xDF\xBF\xE0\xA0\x80")},
        {"U+0100 past the first block", "", std::u16string(70, u'a') + u"\u0100",
         Unicode(std::string(70, 'a') + "\xC4\x80")},
        {"Latin-1 past the first block", "", std::u16string(70, u'\u00FF'),
         std::string(70, '\xFF')},
        {"lone high surrogate at the end", "", u"ab\xD83D", std::nullopt},
        {"high surrogate before a letter", "", std::u16string{u'\xD83D', u'a'}, std::nullopt},
        {"lone low surrogate", "", std::u16string{u'a', u'\xDE82'}, std::nullopt},
        {"pair in the wrong order", "", std::u16string{u'\xDE82', u'\xD83D'}, std::nullopt},
        {"lone surrogate in Unicode form", Unicode("x"), std::u16string{u'\xDC00'}, std::nullopt},
        {"lone surrogate after a run of CJK", "", std::u16string{u'\u65E5', u'\u672C', u'\xD83D'},
         std::nullopt},
        {"NUL", "", std::u16string(1, u'\0'), std::nullopt},
        {"NUL inside an ASCII run", Unicode("x"), longAscii + u'\0' + longAscii, std::nullopt},
        {"NUL beside a wide character", "", std::u16string{u'\u0416', u'\0'}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two functions differ in how they refuse: StoreTypedIfStorable returns nullopt,
        // StoreTyped throws std::invalid_argument. The loop holds them to the same verdict.
        EXPECT_EQ(StoreTypedIfStorable(c.old, c.typed), c.stored);
        if (!c.stored) {
            EXPECT_THROW(StoreTyped(c.old, c.typed), std::invalid_argument);
            // Leaves the row here, since *c.stored below must not be read for a refused text.
            continue;
        }
        const std::string stored = StoreTyped(c.old, c.typed);
        EXPECT_EQ(Hex(stored), Hex(*c.stored));
        EXPECT_EQ(ShownUtf16(stored), c.typed);
    }
}

// A nullopt here means "take the general way", not "cannot be stored". The tab and the euro sign
// are refused although StoreTyped takes both, and so is an empty text. Control characters below
// U+0020 are what sets this function apart from the 8-bit case of StoreTyped.
TEST(StoreTyped, PlainEightBitOnlyForOneLineThatTheRuleKeepsInEightBits) {
    struct Case {
        const char* what;
        std::string old;
        std::u16string typed;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {"Latin-1", "", u"Caf\u00E9 {A} \u00FF", std::string("Caf\xE9 {A} \xFF")},
        {"space, the lowest character", "Rocket", u" ", std::string(" ")},
        {"past the first block", "", std::u16string(70, u'x'), std::string(70, 'x')},
        {"a tab", "", u"a\tb", std::nullopt},
        {"a line break past the first block", "", std::u16string(70, u'x') + u"\n", std::nullopt},
        {"NUL", "", std::u16string(1, u'\0'), std::nullopt},
        {"beyond U+00FF", "", u"\u20AC", std::nullopt},
        {"old text in Unicode form", Unicode("\u0416"), u"Rocket", std::nullopt},
        {"bytes that would read as Unicode", "", u"\u00C3\u009E\u00D0\u0096", std::nullopt},
        {"empty", "Rocket", u"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StoreTypedIfPlainEightBit(c.old, c.typed), c.stored);
        if (c.stored) {
            // Where the short way gives an answer it must be the one StoreTyped gives; otherwise
            // the stored bytes would depend on which function a caller happened to use.
            EXPECT_EQ(StoreTyped(c.old, c.typed), *c.stored);
        }
    }
}

// Texts are narrowed many units at a time, the last of them overlapping: one unit that does
// not fit is found wherever it stands, in texts of every length around those steps, and the
// bytes written into a string used before are exactly those of a fresh one.
TEST(StoreTyped, FindsAUnitThatDoesNotFitAtEveryPlaceOfEveryLength) {
    struct Unfit {
        char16_t unit;
        bool storable;  // as a name, in Unicode form
        bool eightBit;  // as a name, in 8-bit form
    };
    // U+001F is storable in 8 bits but lies just below the space, so the plain variant alone
    // refuses it. U+0100 is the first unit too wide, and its low byte is 00, so plain cutting
    // would turn it into a NUL. U+8000 and U+FFFF are negative as signed 16-bit numbers, so a
    // signed comparison would take them for small values.
    const Unfit unfits[] = {
        {u'\0', false, false},    {u'\x1F', true, true},    {u'\u0100', true, false},
        {u'\uFFFF', true, false}, {u'\u8000', true, false},
    };
    // Starts longer than the short texts and shorter than the long ones, so StoreTypedInto has to
    // shrink it as well as grow it. A # or a byte of an earlier round left behind would show in
    // the comparison.
    std::string reused(300, '#');
    // Every length up to a few steps, and long texts that are narrowed a block at a time,
    // with the unit that does not fit at each place that begins or ends a step or a block.
    std::vector<std::size_t> sizes;
    for (std::size_t size = 1; size <= 150; ++size) {
        sizes.push_back(size);
    }
    // One below, at and one above 8192, then three times 8192 and 5 more, which leaves a short
    // remainder after the full blocks.
    for (const std::size_t size : {8191, 8192, 8193, 3 * 8192 + 5}) {
        sizes.push_back(size);
    }
    for (const std::size_t size : sizes) {
        // Every unit from U+0020 to U+00FF in turn, none of them below the other 8-bit ones.
        std::u16string fitting(size, u' ');
        std::string latin1(size, ' ');
        // i * 7 % 0xE0 is at most 0xDF, so the units stay between U+0020 and U+00FF and fit all
        // three functions. i = 31 gives 0x20 + 217 = 0xF9, and i = 32 comes back to 0x20. The text
        // begins 20 27, so it is not mistaken for the marker.
        for (std::size_t i = 0; i < size; ++i) {
            fitting[i] = static_cast<char16_t>(0x20 + i * 7 % 0xE0);
            latin1[i] = static_cast<char>(fitting[i]);
        }
        SCOPED_TRACE(size);
        ASSERT_EQ(StoreTypedIfStorable("", fitting), latin1);
        ASSERT_EQ(StoreTypedIfPlainEightBit("", fitting), latin1);
        ASSERT_TRUE(StoreTypedInto("", fitting, reused));
        ASSERT_EQ(reused, latin1);
        std::vector<std::size_t> places;
        for (std::size_t at = 0; at < size; ++at) {
            // Short texts are tried at all places. In long ones that would take too many rounds,
            // so the places are the first 65 of each 8192, the last one of each and the end of the
            // text. For size 8193 these are 0 to 64, 8191 and 8192.
            if (size <= 150 || at % 8192 < 65 || at % 8192 > 8190 || at + 1 == size) {
                places.push_back(at);
            }
        }
        for (const std::size_t at : places) {
            for (const Unfit& unfit : unfits) {
                // A fresh copy for each unfit unit, so that the text has exactly one unit that
                // does not fit.
                std::u16string typed = fitting;
                typed[at] = unfit.unit;
                SCOPED_TRACE(testing::Message() << "at " << at << ", U+" << std::hex
                                                << static_cast<unsigned>(unfit.unit));
                const std::optional<std::string> stored = StoreTypedIfStorable("", typed);
                ASSERT_EQ(stored.has_value(), unfit.storable);
                // reused still holds the result of the round before. Its content is compared only
                // after a true result, so nothing is said about what a refusal leaves in it.
                ASSERT_EQ(StoreTypedInto("", typed, reused), unfit.storable);
                ASSERT_FALSE(StoreTypedIfPlainEightBit("", typed));
                if (stored) {
                    ASSERT_EQ(reused, *stored);
                    // A unit above U+00FF moves the whole text into Unicode form, while U+001F
                    // leaves it in 8 bits. The line after this checks that the other units came
                    // through unharmed.
                    ASSERT_EQ(FormOf(*stored) == TextForm::EightBit, unfit.eightBit);
                    ASSERT_EQ(ShownUtf16(*stored), typed);
                }
            }
        }
    }
}

TEST(ShowUtf16, WritesPairsBeyondUFFFFAndOnlyThePrefixAskedFor) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u16string shown;
    };
    // In the broken row the bad byte comes last, after a stretch that decodes well. Nothing of
    // that stretch may be shown decoded: all of it must appear as Latin-1, marker included.
    const Case cases[] = {
        {"8-bit", "Caf\xE9 {A}", u"Caf\u00E9 {A}"},
        {"a pair", Unicode("a\xF0\x9F\x9A\x82"), u"a\U0001F682"},
        {"runs of each length across 16-byte blocks",
         Unicode("abcdefghijklmno\xD0\x96\xE6\x97\xA5"
                 "abcdefghijklmnopq\xF0\x9F\x9A\x82"),
         u"abcdefghijklmno\u0416\u65E5abcdefghijklmnopq\U0001F682"},
        {"broken after a long valid part",
         Unicode("\xD0\x96\xE6\x97\xA5"
                 "abcdefghijklmnopq\xC0"),
         Utf16("\u00C3\u009E\u00D0\u0096\u00E6\u0097\u00A5abcdefghijklmnopq\u00C0")},
        {"marker alone", kMarker, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShownUtf16(c.bytes), c.shown);
        // Every prefix, each a start of the whole and never half of a pair.
        for (std::size_t limit = 0; limit <= c.shown.size() + 1; ++limit) {
            std::u16string prefix(limit, u'\0');
            // The form is worked out by the caller and passed in, so it must be the form of these
            // same bytes.
            const ShownPrefix shown =
                ShowUtf16Prefix(c.bytes, FormOf(c.bytes), limit, prefix.data());
            prefix.resize(shown.size);
            // True when the cut would fall between the halves of a pair; the prefix then ends one
            // unit earlier. For "a" and U+1F682, three units, limit 2 would end on D83D, so just
            // "a" is returned. limit > 0 is tested first so that limit - 1 cannot wrap round.
            const bool inPair =
                limit > 0 && limit < c.shown.size() && (c.shown[limit - 1] & 0xFC00) == 0xD800;
            EXPECT_EQ(prefix, c.shown.substr(0, inPair ? limit - 1 : limit)) << limit;
            // whole tells the caller that nothing was cut. A limit equal to the length is enough
            // for it, and the marker alone, which shows nothing, is whole even at limit 0.
            EXPECT_EQ(shown.whole, limit >= c.shown.size()) << limit;
        }
    }
}

TEST(StoreTyped, RefusesNulAndInvalidUtf8InsteadOfReplacingThem) {
    // Texts with a NUL need their length given, because a string built from a plain literal ends
    // at the first NUL. The 17 is 12 letters, the NUL and 4 letters. The byte C3 alone would be a
    // fine stored 8-bit text, but typed text must be UTF-8, so it is refused.
    const std::string cases[] = {
        std::string("\0", 1),
        std::string("abc\0", 4),
        std::string("abcdefghijkl\0mnop", 17),  // inside a run checked eight bytes at once
        "\xC3",
        "a\xFF",
        "\xED\xA0\x80",
    };
    for (const std::string& typed : cases) {
        SCOPED_TRACE(Hex(typed));
        EXPECT_THROW(StoreTyped("", typed), std::invalid_argument);
        // Tried with an old text in Unicode form too, since the check of the typed text must not
        // depend on the form it will be stored in.
        EXPECT_THROW(StoreTyped(Unicode("x"), typed), std::invalid_argument);
    }
}

TEST(CanStore, TakesEveryCharacterButNulAndLimitsTheFileIdToEightBits) {
    struct Case {
        char32_t character;
        bool text;
        bool fileId;
    };
    // The rows sit on the edges: NUL, U+00FF and U+0100, both ends of the surrogates with U+E000
    // right after them, and U+10FFFF with 0x110000 right after it. Control characters such as
    // U+0001 can be stored in both ranges.
    const Case cases[] = {
        {0x0000, false, false},   {0x0001, true, true},   {0x007B, true, true},
        {0x00FF, true, true},     {0x0100, true, false},  {0x20AC, true, false},
        {0xD800, false, false},   {0xDFFF, false, false}, {0xE000, true, false},
        {0xFFFD, true, false},    {0x1F682, true, false}, {0x10FFFF, true, false},
        {0x110000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.character));
        EXPECT_EQ(CanStore(c.character, CharacterRange::AnyButNul), c.text);
        EXPECT_EQ(CanStore(c.character, CharacterRange::EightBit), c.fileId);
    }
}

TEST(FormConversion, KeepsTheCharactersAndOffersOnlyWhatTheOtherFormCanHold) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::string> asUnicode;
        std::optional<std::string> asEightBit;
    };
    // nullopt means that no conversion is offered: the text is in that form already, is empty, or
    // could not be held there. The last row shows U+00C3 U+009E U+00D0 U+0096, and as 8-bit bytes
    // C3 9E D0 96 it would read as U+0416. The marker alone does convert, to an empty string,
    // which is a value and not nullopt.
    const Case cases[] = {
        {"control codes", "{A}", std::string("\xC3\x9E\x7B\x41\x7D"), std::nullopt},
        {"Latin-1", "Caf\xE9", Unicode("Caf\u00E9"), std::nullopt},
        {"empty", "", std::nullopt, std::nullopt},
        {"Cyrillic", Unicode("\u0416"), std::nullopt, std::nullopt},
        {"Unicode form within 8 bits", Unicode("Caf\u00E9 {A}"), std::nullopt,
         std::string("Caf\xE9 {A}")},
        {"marker alone", kMarker, std::nullopt, std::string()},
        {"broken Unicode", Unicode("\x80"), Unicode("\u00C3\u009E\u0080"), std::nullopt},
        {"8-bit bytes would read as Unicode", Unicode("\u00C3\u009E\u00D0\u0096"), std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ToUnicodeForm(c.bytes), c.asUnicode);
        EXPECT_EQ(ToEightBitForm(c.bytes), c.asEightBit);
        for (const auto& converted : {c.asUnicode, c.asEightBit}) {
            if (converted) {
                EXPECT_EQ(ShownUtf8(*converted), ShownUtf8(c.bytes));
            }
        }
        if (c.asUnicode) {
            // Going to Unicode form and back must give the old bytes. The other direction is not
            // tested because it does not hold for the marker alone: it becomes empty, and an empty
            // text has no Unicode form to offer.
            EXPECT_EQ(ToEightBitForm(*c.asUnicode), c.bytes);
        }
    }
}

TEST(DescribeForm, TellsTheFormAndTheStoredByteCount) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The count is of stored bytes, marker included: six Cyrillic letters are 2 + 6 * 2 = 14
    // bytes. Broken Unicode is described by the form it is read in, 8-bit, and an empty text has
    // no description.
    const Case cases[] = {
        {"", ""},
        {"A", "8-bit text, 1 byte"},
        {"Caf\xE9", "8-bit text, 4 bytes"},
        {Unicode("\u0420\u0430\u043A\u0435\u0442\u0430"), "Unicode text, 14 bytes"},
        {kMarker, "Unicode text, 2 bytes"},
        {Unicode("\xD0"), "8-bit text, 3 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.bytes));
        EXPECT_EQ(DescribeForm(c.bytes).English(), c.text);
    }
}

TEST(FindUnprintableUnicode, MarksControlsAndTheGamesCodeRangeOnlyInUnicodeForm) {
    // "{" is itself here; U+F900 is past the range.
    const std::string bytes = Unicode(
        "{A}\x01"
        "abcdefghij\x1F"
        "\uE000\u0416\uF8FF\uF900~");
    const auto found = FindUnprintableUnicode(bytes);
    struct Expected {
        std::size_t position;
        char32_t character;
    };
    // Positions are byte offsets in the stored text, marker included. The marker takes 0 and 1 and
    // "{A}" 2 to 4, so 01 is at 5. Ten letters follow, then 1F at 16 and U+E000 at 17 to 19.
    // U+0416 takes 20 and 21, which puts U+F8FF at 22.
    const std::vector<Expected> expected = {{5, 0x01}, {16, 0x1F}, {17, 0xE000}, {22, 0xF8FF}};
    // Stops the test on a wrong count, because the loop below indexes found by the size of
    // expected.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[i].position, expected[i].position) << i;
        EXPECT_EQ(found[i].character, expected[i].character) << i;
        EXPECT_STREQ(found[i].reason, UnicodeUnprintableReason(expected[i].character));
        // Needed beside the line above, since EXPECT_STREQ also accepts two null pointers.
        EXPECT_NE(found[i].reason, nullptr);
    }
    EXPECT_TRUE(FindUnprintableUnicode("{A}\x01").empty());            // 8-bit form
    EXPECT_TRUE(FindUnprintableUnicode(Unicode("\x01\x80")).empty());  // broken: 8-bit
    EXPECT_EQ(UnicodeUnprintableReason(U'{'), nullptr);
    EXPECT_EQ(UnicodeUnprintableReason(U' '), nullptr);
    EXPECT_EQ(UnicodeUnprintableReason(0x1F682), nullptr);
}

TEST(HasWarning, FollowsTheRulesOfTheTextsForm) {
    struct Case {
        const char* what;
        std::string bytes;
        bool warned;
    };
    // The same characters can be judged differently in the two forms: "{A}" is warned about in 8
    // bits and not in Unicode form. A lone marker and broken Unicode are warned about as well,
    // although their bytes after the marker may hold nothing else to mark.
    const Case cases[] = {
        {"empty", "", false},
        {"plain 8-bit", "Caf\xE9", false},
        {"8-bit control code", "{A}", true},
        {"8-bit euro byte", "\x9E", true},
        {"braces in Unicode form", Unicode("{A} ~|"), false},
        {"Cyrillic", Unicode("\u0416"), false},
        {"Latin-1 symbols in Unicode form", Unicode("\u00A0\u00AA\u00BC"), false},
        {"control in Unicode form", Unicode("a\tb"), true},
        {"the game's code range", Unicode("\uF8FF"), true},
        {"marker alone", kMarker, true},
        {"broken Unicode", Unicode("\xD0"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HasWarning(c.bytes), c.warned);
    }
}

}  // namespace
}  // namespace game
