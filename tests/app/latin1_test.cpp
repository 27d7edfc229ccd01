// The Latin-1 binding: every byte 1 to 255 survives the way to the screen and back, and
// characters that could not are refused with a hint that names them.
#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "typing.h"

#include <ostream>
#include <string_view>

#include "app/latin1.h"

namespace {

// Starts at 1 because NUL is refused, as a case further down shows. The check on single characters
// keeps the two conversions honest: errors that cancel out on the round trip would still show
// there.
TEST(Latin1, EveryByteFrom1To255IsOneCharacterAndComesBackUnchanged) {
    std::string bytes;
    for (int b = 1; b <= 255; ++b) {
        bytes.push_back(static_cast<char>(b));
    }
    const QString text = app::FromLatin1Bytes(bytes);
    ASSERT_EQ(text.size(), 255);
    for (int b = 1; b <= 255; ++b) {
        // Byte b sits at index b - 1, so byte 233 must be U+00E9 at index 232. Where char is
        // signed, bytes from 128 up are negative, and a conversion that extended the sign would
        // fail here.
        EXPECT_EQ(text[b - 1].unicode(), b);
    }
    EXPECT_FALSE(app::FirstRefusedCharacter(text));
    EXPECT_EQ(app::ToLatin1Bytes(text), bytes);
}

// The marker for acceptance lies above U+10FFFF, so it equals no real character and leaves 0 free
// to stand for a refused NUL.
struct RefusedCase {
    std::u16string_view text;
    char32_t refused;  // 0xFFFFFFFF: accepted
};

// GoogleTest finds this overload by its argument type and prints the text with it when a case
// fails.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << QString::fromUtf16(c.text.data(), static_cast<qsizetype>(c.text.size())).toStdString();
}

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, FindsTheFirstCharacterOutsideLatin1OrNul) {
    const std::optional<char32_t> found = app::FirstRefusedCharacter(
        QString::fromUtf16(GetParam().text.data(), static_cast<qsizetype>(GetParam().text.size())));
    if (GetParam().refused == 0xFFFFFFFF) {
        EXPECT_FALSE(found);
    } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, GetParam().refused);
    }
}

// The last case gives its length, 3 + 1 + 6 = 10 units, because a view of the bare literal would
// end at the NUL. U+1F682 is held as the units D83D DE82 and must come back as one code point.
INSTANTIATE_TEST_SUITE_P(
    Texts, Refused,
    ::testing::Values(RefusedCase{u"Caf\u00E9 \u00FF\u00A0", 0xFFFFFFFF},
                      RefusedCase{u"", 0xFFFFFFFF}, RefusedCase{u"price 5\u20AC", 0x20AC},
                      RefusedCase{u"\u201Cquoted\u201D", 0x201C},
                      RefusedCase{u"\u041F\u0430\u0440\u043E\u0432\u043E\u0437", 0x041F},
                      RefusedCase{u"a\u0100", 0x0100},           // the first one above U+00FF
                      RefusedCase{u"tank \U0001F682", 0x1F682},  // a surrogate pair, named whole
                      RefusedCase{std::u16string_view(u"nul\0inside", 10), 0}));

TEST(Latin1, HintNamesTheCharacterAndItsCode) {
    EXPECT_TRUE(app::RefusedCharacterHint(0x20AC).contains(QStringLiteral("\u20AC")));
    EXPECT_TRUE(app::RefusedCharacterHint(0x20AC).contains(QStringLiteral("U+20AC")));
    EXPECT_TRUE(app::RefusedCharacterHint(0x1F682).contains(QStringLiteral("U+1F682")));
    EXPECT_TRUE(app::RefusedCharacterHint(0).contains(QStringLiteral("NUL")));
}

struct EntryCase {
    const char* name;
    bool paste;
    QString entered;
    QString refusedName;  // what the hint must show
};

TEST(BindLatin1, RefusesTypedAndPastedCharactersAndLeavesTheRestOfTheInput) {
    const EntryCase cases[] = {
        {"typed euro", false, QStringLiteral("\u20AC"), QStringLiteral("U+20AC")},
        {"typed curly quote", false, QStringLiteral("\u201D"), QStringLiteral("U+201D")},
        {"pasted Cyrillic", true, QStringLiteral("x\u041Fy"), QStringLiteral("U+041F")},
        {"pasted NUL", true, QStringLiteral("a") + QChar(u'\0'), QStringLiteral("NUL")},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit edit;
        app::BindLatin1(&edit);
        edit.show();
        TypeText(&edit, QStringLiteral("Gr\u00FCn"));
        // Moves the cursor from 4 to 3, so the refused input arrives in the middle of the text and
        // a cursor thrown to either end would be noticed.
        QTest::keyClick(&edit, Qt::Key_Left);
        if (c.paste) {
            QGuiApplication::clipboard()->setText(c.entered);
            edit.paste();
        } else {
            TypeText(&edit, c.entered);
        }
        // A paste is refused as a whole: the storable x and y around the Cyrillic letter must not
        // get in either.
        EXPECT_EQ(edit.text(), QStringLiteral("Gr\u00FCn"));
        EXPECT_EQ(edit.cursorPosition(), 3);
        EXPECT_TRUE(edit.toolTip().contains(c.refusedName)) << edit.toolTip().toStdString();
        EXPECT_TRUE(QToolTip::isVisible());
        // Typing something that can be stored takes the hint away again.
        TypeText(&edit, QStringLiteral("e"));
        EXPECT_EQ(edit.text(), QStringLiteral("Gr\u00FCen"));
        EXPECT_TRUE(edit.toolTip().isEmpty());
    }
}

}  // namespace
