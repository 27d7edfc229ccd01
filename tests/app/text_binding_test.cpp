// The text binding: stored bytes shown in either of the game's forms and typed text stored back
// by its rule, characters that cannot be stored refused with a hint that names them, and the
// menu entries that change a text's form.
#include <gtest/gtest.h>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include "tests/support/typing.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/text_binding.h"

namespace {

using game::CharacterRange;

// The bytes C3 9E, which open a text in Unicode form; UTF-8 follows them. Read as 8-bit text, the
// same two bytes are the characters U+00C3 and U+009E. Held as a std::string so that the cases can
// append to it.
const std::string kMarker(game::kUnicodeMarker);

// Byte b stands for the character U+00b, so E9 is "é". The run starts with 01 and not with the
// marker, which makes ShownText read it as 8-bit text and agree with FileIdText.
TEST(TextBinding, EveryByteFrom1To255IsOneCharacterAndComesBackUnchanged) {
    std::string bytes;
    // Zero is left out, since NUL is refused in both character ranges.
    for (int b = 1; b <= 255; ++b) {
        bytes.push_back(static_cast<char>(b));
    }
    for (const QString& text : {app::ShownText(bytes), app::FileIdText(bytes)}) {
        ASSERT_EQ(text.size(), 255);
        for (int b = 1; b <= 255; ++b) {
            EXPECT_EQ(text[b - 1].unicode(), b);
        }
        EXPECT_FALSE(app::FirstRefusedCharacter(text, CharacterRange::EightBit));
    }
    // With an empty old text and no character above U+00FF, the bytes come back in the 8-bit form,
    // without a marker.
    EXPECT_EQ(app::StoredText("", app::ShownText(bytes)), bytes);
    EXPECT_EQ(app::FileIdBytes(app::FileIdText(bytes)), bytes);
}

// The start of a long name for its cell: never a character cut in two, in either form.
TEST(TextBinding, TheStartOfATextIsWholeCharactersAndSaysWhetherMoreFollow) {
    struct Case {
        const char* what;
        std::string bytes;
        // The room is counted in UTF-16 units, not in whole characters. U+1F682 takes two of them,
        // so room for 3 shows one and leaves a unit unused, and room for 1 shows nothing.
        qsizetype characters;
        QString start;
        bool more;
    };
    const std::string cyrillic = kMarker + "\xD0\xA0\xD0\xB0\xD0\xBA";       // "Рак"
    const std::string tanks = kMarker + "\xF0\x9F\x9A\x82\xF0\x9F\x9A\x82";  // two U+1F682
    const Case cases[] = {
        {"8-bit, cut", "Rocket", 3, QStringLiteral("Roc"), true},
        {"8-bit, all of it", "Rocket", 6, QStringLiteral("Rocket"), false},
        {"8-bit, room to spare", "\xC9lan", 100, QStringLiteral("\u00C9lan"), false},
        {"Unicode, cut after two letters", cyrillic, 2, QStringLiteral("\u0420\u0430"), true},
        {"Unicode, all of it", cyrillic, 3, QStringLiteral("\u0420\u0430\u043A"), false},
        {"Unicode, a surrogate pair not split", tanks, 3, QStringLiteral("\U0001F682"), true},
        {"Unicode, both pairs", tanks, 4, QStringLiteral("\U0001F682\U0001F682"), false},
        {"Unicode, none", tanks, 1, QString(), true},
        {"the marker alone", kMarker, 5, QString(), false},
    };
    for (const Case& c : cases) {
        // Preset to the opposite of the expected answer, so that a call which leaves the flag
        // unset fails the check below.
        bool more = !c.more;
        const QString start =
            app::ShownTextStart(c.bytes, game::FormOf(c.bytes), c.characters, &more);
        EXPECT_EQ(start, c.start) << c.what;
        EXPECT_EQ(more, c.more) << c.what;
        // The cut text must agree with the full one. An empty start passes here, so the exact
        // comparison above is needed as well.
        EXPECT_TRUE(app::ShownText(c.bytes).startsWith(start)) << c.what;
    }
}

// The old bytes decide the form. An 8-bit or empty text moves to Unicode once a character above
// U+00FF is typed: "5" edited to "5 €" becomes C3 9E 35 20 E2 82 AC. A text already in Unicode
// form stays there even if Latin-1 would do, so "é" is stored as C3 A9 after the marker. Emptying
// the text drops the marker too.
TEST(TextBinding, ShowsEachFormAndStoresTypedTextByTheGamesRule) {
    struct Case {
        const char* what;
        std::string old;
        QString typed;
        std::string stored;
    };
    const QString rocket = QStringLiteral("\u0420\u0430\u043A\u0435\u0442\u0430");
    const Case cases[] = {
        {"Latin-1 into an empty text", "", QStringLiteral("Caf\u00E9"), "Caf\xE9"},
        {"Cyrillic into an empty text", "", rocket,
         "\xC3\x9E\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0"},
        {"a character beyond U+FFFF", "x", QStringLiteral("tank \U0001F682"),
         kMarker + "tank \xF0\x9F\x9A\x82"},
        {"the euro sign into an 8-bit text", "5", QStringLiteral("5 \u20AC"),
         kMarker + "5 \xE2\x82\xAC"},
        {"Unicode form edited to Latin-1", kMarker + "\xD0\x96", QStringLiteral("\u00E9"),
         kMarker + "\xC3\xA9"},
        {"Unicode form emptied", kMarker + "\xD0\x96", QString(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string stored = app::StoredText(c.old, c.typed);
        EXPECT_EQ(stored, c.stored);
        // Whichever form was chosen, the user must see what was typed.
        EXPECT_EQ(app::ShownText(stored), c.typed);
    }
    // A marker with nothing after it counts as an empty Unicode text, not as two 8-bit characters.
    EXPECT_EQ(app::ShownText(kMarker), QString());
    // A lone 80 is not valid UTF-8, so the whole text falls back to 8-bit reading and the marker's
    // own bytes show as characters.
    EXPECT_EQ(app::ShownText(kMarker + "\x80"), QStringLiteral("\u00C3\u009E\u0080"));
    // The file ID is four bytes the game does not show: never read as Unicode.
    EXPECT_EQ(app::FileIdText(kMarker + "AB"), QStringLiteral("\u00C3\u009EAB"));
}

struct RefusedCase {
    std::u16string_view text;
    std::optional<char32_t> inText;    // refused in a name, description or copyright
    std::optional<char32_t> inFileId;  // refused in the file ID
};

// GoogleTest finds this function by the argument's type and uses it to print the parameter;
// without it the struct would appear as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << QString::fromUtf16(c.text.data(), static_cast<qsizetype>(c.text.size())).toStdString();
}

class Refused : public ::testing::TestWithParam<RefusedCase> {};

// Both ranges refuse NUL and half a surrogate pair; EightBit also refuses what lies above U+00FF.
// The first refusal can therefore differ: for U+0416 followed by NUL, the name check reports 0 and
// the file ID check 0x0416.
TEST_P(Refused, FindsTheFirstCharacterTheRangeCannotHold) {
    const QString text =
        QString::fromUtf16(GetParam().text.data(), static_cast<qsizetype>(GetParam().text.size()));
    EXPECT_EQ(app::FirstRefusedCharacter(text, CharacterRange::AnyButNul), GetParam().inText);
    EXPECT_EQ(app::FirstRefusedCharacter(text, CharacterRange::EightBit), GetParam().inFileId);
    // The binding stores what the check passes, and nothing else in its place.
    for (const std::string& old : {std::string(), kMarker + "x"}) {
        // Checked from an empty old text and from one in Unicode form, because the two take
        // different ways to the stored bytes: "é" becomes E9 from the first and C3 A9 after the
        // marker from the second.
        if (GetParam().inText) {
            EXPECT_THROW(app::StoredText(old, text), std::invalid_argument);
        } else {
            EXPECT_EQ(app::ShownText(app::StoredText(old, text)), text);
        }
    }
}

// Texts that hold a NUL are given with their length, as a view made from the bare literal would
// end before it: "nul\0inside" counts 10 units, NUL included.
INSTANTIATE_TEST_SUITE_P(
    Texts, Refused,
    ::testing::Values(RefusedCase{u"Caf\u00E9 \u00FF\u00A0", std::nullopt, std::nullopt},
                      RefusedCase{u"", std::nullopt, std::nullopt},
                      RefusedCase{u"price 5\u20AC", std::nullopt, 0x20AC},
                      RefusedCase{u"\u201Cquoted\u201D", std::nullopt, 0x201C},
                      RefusedCase{u"a\u0100", std::nullopt, 0x0100},  // the first one above U+00FF
                      RefusedCase{u"tank \U0001F682", std::nullopt,
                                  0x1F682},  // a surrogate pair, named whole
                      RefusedCase{std::u16string_view(u"nul\0inside", 10), 0, 0},
                      RefusedCase{std::u16string_view(u"\u0416\0", 2), 0,
                                  0x0416},  // the first refused one of each range
                      RefusedCase{std::u16string_view(u"half \xD83D", 6), 0xD83D, 0xD83D},
                      RefusedCase{std::u16string_view(u"\xDE00 low", 5), 0xDE00, 0xDE00}));

TEST(TextBinding, HintNamesTheCharacterAndItsCode) {
    const auto hint = app::RefusedCharacterHint;
    EXPECT_TRUE(hint(0x20AC, CharacterRange::EightBit).contains(QStringLiteral("\u20AC")));
    EXPECT_TRUE(hint(0x20AC, CharacterRange::EightBit).contains(QStringLiteral("U+20AC")));
    EXPECT_TRUE(hint(0x20AC, CharacterRange::EightBit).contains(QStringLiteral("file ID")));
    EXPECT_TRUE(hint(0x1F682, CharacterRange::EightBit).contains(QStringLiteral("U+1F682")));
    EXPECT_EQ(hint(0, CharacterRange::AnyButNul),
              QStringLiteral("NUL (U+0000) cannot be stored in an NFO file."));
    // Half a surrogate pair is no character that could be shown, so the code is what the hint must
    // give.
    EXPECT_TRUE(hint(0xD83D, CharacterRange::AnyButNul).contains(QStringLiteral("U+D83D")));
}

struct EntryCase {
    const char* name;
    CharacterRange range;
    bool paste;
    QString entered;
    QString refusedName;  // what the hint must show; empty: the entry is taken
};

// An entry is taken or refused as a whole: pasting "xПy" into a file ID leaves out x and y too.
TEST(RefuseUnstorable, RefusesTypedAndPastedCharactersAndLeavesTheRestOfTheInput) {
    const EntryCase cases[] = {
        {"typed euro in the file ID", CharacterRange::EightBit, false, QStringLiteral("\u20AC"),
         QStringLiteral("U+20AC")},
        {"pasted Cyrillic in the file ID", CharacterRange::EightBit, true,
         QStringLiteral("x\u041Fy"), QStringLiteral("U+041F")},
        {"pasted NUL", CharacterRange::AnyButNul, true, QStringLiteral("a") + QChar(u'\0'),
         QStringLiteral("NUL")},
        {"pasted NUL in the file ID", CharacterRange::EightBit, true,
         QChar(u'\0') + QStringLiteral("b"), QStringLiteral("NUL")},
        {"typed euro in a name", CharacterRange::AnyButNul, false, QStringLiteral("\u20AC"), {}},
        {"pasted Cyrillic in a name",
         CharacterRange::AnyButNul,
         true,
         QStringLiteral("x\u041Fy"),
         {}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit edit;
        // A text of its own lets the test tell a tooltip that was put back from one that was
        // merely cleared.
        edit.setToolTip(QStringLiteral("own tooltip"));
        app::RefuseUnstorable(&edit, c.range);
        edit.show();
        TypeText(&edit, QStringLiteral("Gr\u00FCn"));
        // Moves the cursor to position 3, between "ü" and "n", so that the checks show where an
        // entry lands.
        QTest::keyClick(&edit, Qt::Key_Left);
        if (c.paste) {
            QGuiApplication::clipboard()->setText(c.entered);
            edit.paste();
        } else {
            TypeText(&edit, c.entered);
        }
        if (c.refusedName.isEmpty()) {
            EXPECT_EQ(edit.text(), QStringLiteral("Gr\u00FC") + c.entered + QStringLiteral("n"));
            EXPECT_EQ(edit.toolTip(), QStringLiteral("own tooltip"));
            continue;
        }
        EXPECT_EQ(edit.text(), QStringLiteral("Gr\u00FCn"));
        // The refusal must not move the cursor: the "e" typed below goes in at the same place and
        // gives "Grüen".
        EXPECT_EQ(edit.cursorPosition(), 3);
        EXPECT_TRUE(edit.toolTip().contains(c.refusedName)) << edit.toolTip().toStdString();
        EXPECT_TRUE(QToolTip::isVisible());
        // Typing something that can be stored takes the hint away again.
        TypeText(&edit, QStringLiteral("e"));
        EXPECT_EQ(edit.text(), QStringLiteral("Gr\u00FCen"));
        EXPECT_EQ(edit.toolTip(), QStringLiteral("own tooltip"));
    }
}

// A form is offered where it can hold the same characters. "Café" fits both, with "é" as C3 A9 or
// E9; Cyrillic has no 8-bit form, and an empty text gets no entry.
TEST(AddFormActions, OffersTheOtherFormWhereItHoldsTheSameCharacters) {
    struct Case {
        const char* what;
        std::string bytes;
        QString entry;  // empty: none offered
        std::string stored;
    };
    const Case cases[] = {
        {"8-bit control codes", "{A}", QStringLiteral("Store as Unicode text"),
         "\xC3\x9E\x7B\x41\x7D"},
        {"Unicode form within Latin-1", kMarker + "Caf\xC3\xA9",
         QStringLiteral("Store as 8-bit text"), "Caf\xE9"},
        {"Cyrillic", kMarker + "\xD0\x96", {}, {}},
        {"empty", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMenu menu;
        // Stays without a value until the callback runs, which differs from a callback that was
        // given an empty string.
        std::optional<std::string> stored;
        app::AddFormActions(&menu, c.bytes, [&](std::string bytes) { stored = bytes; });
        if (c.entry.isEmpty()) {
            EXPECT_TRUE(menu.actions().isEmpty());
            continue;
        }
        ASSERT_EQ(menu.actions().size(), 1);
        EXPECT_EQ(menu.actions()[0]->text(), c.entry);
        // Building the menu must not store anything; the bytes arrive when the entry is triggered.
        EXPECT_FALSE(stored);
        menu.actions()[0]->trigger();
        EXPECT_EQ(stored, c.stored);
    }
}

}  // namespace
