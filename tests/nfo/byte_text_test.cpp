// Byte-text helpers: hexadecimal runs, the integer conversion and the 1-based text primitives.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "nfo/byte_text.h"
#include "nfo/error.h"
#include "tests/support/test_support.h"

namespace nfo {
namespace {

using quorvane::test::ErrorOf;

// Leaves out the zero byte, which the tests cover with cases of their own. The counter is an int
// because an unsigned char could never get past 255 and the loop would not end.
std::string AllBytes() {
    std::string text;
    for (int c = 1; c <= 255; ++c) {
        text.push_back(static_cast<char>(c));
    }
    return text;
}

TEST(TextToHexBytes, GivesUppercasePairsJoinedBySingleSpaces) {
    struct Case {
        std::string text;
        std::string hex;
    };
    // The zero byte needs the constructor with a length; from a plain literal the string would end
    // before it and be empty.
    const Case cases[] = {
        {"", ""},
        {"A", "41"},
        {"abc", "61 62 63"},
        {"\xFF", "FF"},
        {"\n", "0A"},
        {" ", "20"},
        {std::string("\0", 1), "00"},
        {"\x01\x7F\x80\xA0\xFE", "01 7F 80 A0 FE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToHexBytes(c.text), c.hex) << "text of " << c.text.size() << " bytes";
    }
}

// The writer turns several bytes at a time: every byte value at every place of such a group,
// and every length of the rest after the last group.
TEST(TextToHexBytes, EveryByteValueWhereverItFalls) {
    for (std::size_t length = 1; length <= 13; ++length) {
        for (int first = 0; first < 256; first += 17) {
            std::string text;
            std::string expected;
            for (std::size_t i = 0; i < length; ++i) {
                // Steps of 59 put different values side by side, so swapped or repeated bytes
                // show. Starting from 17, the third byte is (17 + 2 * 59) % 256 = 135, written
                // "87".
                const int byte = (first + static_cast<int>(i) * 59) % 256;
                text += static_cast<char>(byte);
                char pair[3];
                std::snprintf(pair, sizeof pair, "%02X", byte);
                expected += (i == 0 ? "" : " ") + std::string(pair);
            }
            EXPECT_EQ(TextToHexBytes(text), expected) << length << " bytes from " << first;
        }
    }
}

TEST(HexBytesToText, ReadsPairsWhereverTheSpacesFall) {
    struct Case {
        std::string pairs;
        std::string text;
    };
    // Spaces are dropped first and the digits are then paired from the left, so "6 1 62 63" reads
    // as "616263". A digit left over at the end counts as a whole byte: "414" gives 41 and 4.
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"61 62 63", "abc"},
        {"616263", "abc"},
        {"6 1 62 63", "abc"},
        {"a1", "\xA1"},
        {"fF", "\xFF"},
        {"4", "\x04"},
        {"414", "A\x04"},
        {"00", std::string("\0", 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexBytesToText(c.pairs), c.text) << "pairs '" << c.pairs << "'";
    }
}

TEST(HexBytesToText, EveryByteSurvivesTheTripThroughHex) {
    const std::string text = AllBytes();
    const std::string hex = TextToHexBytes(text);
    // Two digits for each byte and a space between neighbours: 255 bytes give 255 * 3 - 1 = 764
    // characters.
    EXPECT_EQ(hex.size(), text.size() * 3 - 1);
    EXPECT_EQ(HexBytesToText(hex), text);
}

// Long runs, with the spaces where the writer puts them and anywhere else.
TEST(HexBytesToText, ReadsLongRunsWhateverTheSpacing) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        // The values run from 1 to 255. As 37 and 255 share no factor, any 255 bytes in a row hold
        // each value once.
        text.push_back(static_cast<char>(1 + (i * 37) % 255));
    }
    const std::string hex = TextToHexBytes(text);
    std::string packed;
    for (char c : hex) {
        if (c != ' ') {
            packed.push_back(c);
        }
    }
    std::string doubled;
    for (char c : hex) {
        doubled += c == ' ' ? "  " : std::string(1, c);
    }
    std::string shifted;  // a space after every third digit, so inside the pairs
    for (std::size_t i = 0; i < packed.size(); ++i) {
        shifted.push_back(packed[i]);
        // Turns "616263" into "616 263 ", so spaces fall inside pairs as well as between them.
        if (i % 3 == 2) {
            shifted.push_back(' ');
        }
    }
    for (const std::string& run : {hex, packed, doubled, shifted, "   " + hex + "   "}) {
        EXPECT_EQ(HexBytesToText(run), text) << run.substr(0, 20);
    }
    // The single digit after the last full pair must become a byte of its own, even at the end of
    // a long run.
    std::string odd = hex + " 7";
    EXPECT_EQ(HexBytesToText(odd), text + "\x07");

    std::string spoiled = hex;
    // In the writer's spacing, pair n starts at 3 * n, so this spoils the second digit of byte
    // 300. That byte is 1 + (300 * 37) % 255 = 136, or "88", and the message must name "$8G": the
    // failing pair, not the whole run.
    spoiled[3 * 300 + 1] = 'G';
    EXPECT_EQ(ErrorOf([&] { HexBytesToText(spoiled); }),
              std::string("'$") + hex[3 * 300] + "G' is not a valid integer value");
}

TEST(HexBytesToText, NamesTheFailingPairWithItsDollar) {
    struct Case {
        std::string pairs;
        std::string message;
    };
    // Each pair has to be two plain hexadecimal digits, so signs and prefixes that ParseInteger
    // takes elsewhere are refused here. With the tab the pairs are "41", "\t4" and "2", and the
    // second one fails.
    const Case cases[] = {
        {"41 4G", "'$4G' is not a valid integer value"},
        // Only spaces are removed; a tab stays and spoils its pair.
        {"41\t42", "'$\t4' is not a valid integer value"},
        {"-1", "'$-1' is not a valid integer value"},
        {"0x", "'$0x' is not a valid integer value"},
        {"G", "'$G' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf([&] { HexBytesToText(c.pairs); }), c.message)
            << "pairs '" << c.pairs << "'";
    }
}

TEST(DwordToHexBytes, PutsTheLeastSignificantByteFirst) {
    struct Case {
        std::uint32_t value;
        std::string hex;
    };
    // 300 is 0x12C, so its low byte 2C comes first, then 01, then two zero bytes. There are four
    // bytes whatever the value.
    const Case cases[] = {
        {0, "00 00 00 00"},           {5, "05 00 00 00"},          {300, "2C 01 00 00"},
        {259, "03 01 00 00"},         {0x12345678, "78 56 34 12"}, {0x80000000u, "00 00 00 80"},
        {0xFFFFFFFFu, "FF FF FF FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DwordToHexBytes(c.value), c.hex) << c.value;
    }
}

TEST(HexDigits, PadsToAtLeastNDigitsAndNeverCuts) {
    struct Case {
        std::int32_t value;
        int n;
        std::string digits;
    };
    // n is a minimum width only. Negative values are written as their 32-bit pattern, so -1 gives
    // eight digits even when two are asked for, and a width above eight adds zeros in front. Zero
    // with n = 0 still gives one digit.
    const Case cases[] = {
        {-1, 2, "FFFFFFFF"},
        {INT_MIN, 2, "80000000"},
        {0, 0, "0"},
        {0, 2, "00"},
        {10, 2, "0A"},
        {255, 1, "FF"},
        {256, 2, "100"},
        {5, 4, "0005"},
        {INT_MAX, 10, "007FFFFFFF"},
        {0xABCDEF, 2, "ABCDEF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexDigits(c.value, c.n), c.digits) << c.value << ", " << c.n;
    }
}

TEST(ParseInteger, ReadsDecimalAndEveryHexadecimalPrefix) {
    struct Case {
        std::string text;
        std::int32_t value;
    };
    // Leading spaces come first, then an optional sign, then an optional $, x or 0x in either
    // case. Hexadecimal may use all 32 bits, so $FFFFFFFF is -1, while decimal must fit the signed
    // range. Leading zeros do not count towards the size: $0000000FF is 255.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"+5", 5},
        {"-0", 0},
        {"  7", 7},
        {" -8", -8},
        {"-$1F", -31},
        {"+$10", 16},
        {"$1f", 31},
        {"x1F", 31},
        {"X1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-0x10", -16},
        {"$0000000FF", 255},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"$7FFFFFFF", INT_MAX},
        {"$FFFFFFFF", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.value) << "'" << c.text << "'";
    }
}

TEST(ParseInteger, RefusesAnythingElseQuotingTheWholeText) {
    // Spaces are allowed only in front, and a tab is not a space here. The sign must come before
    // the prefix, and digits such as 1F need a prefix. The longest numbers do not fit 64 bits
    // either, so the range check has to work before a wider sum could wrap round to a valid value.
    const std::string texts[] = {
        "$-1",
        "$",
        "",
        " ",
        " $",
        "-",
        "+",
        "--1",
        "+-1",
        "$100000000",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "$FFFFFFFFFFFFFFFF1",
        "12 ",
        "1 2",
        "\t5",
        "0x",
        "x",
        "$0x1",
        "1F",
        "$G",
        "0b1",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(ErrorOf([&] { ParseInteger(text); }),
                  "'" + text + "' is not a valid integer value")
            << "'" << text << "'";
    }
}

TEST(StartsWith, ComparesTheFirstBytesExactly) {
    struct Case {
        std::string prefix;
        std::string text;
        bool result;
    };
    // The prefix is the first argument. The space in "1 *" matters: it keeps a line beginning with
    // 10 from matching. A text shorter than the prefix never matches.
    const Case cases[] = {
        {"1 *", "1 * 6 07", true},
        {"1 *", "1", false},
        {"1 *", "10 * 12", false},
        {"1 *", "1 *", true},
        {"", "", true},
        {"", "x", true},
        {"abc", "ABC", false},
        {"\xFF", "\xFF\x01", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartsWith(c.prefix, c.text), c.result)
            << "'" << c.prefix << "' / '" << c.text << "'";
    }
}

TEST(ReplaceChar, ReplacesEveryOccurrence) {
    EXPECT_EQ(ReplaceChar("1\t*\t6", '\t', ' '), "1 * 6");
    EXPECT_EQ(ReplaceChar("aaa", 'a', 'b'), "bbb");
    EXPECT_EQ(ReplaceChar("", 'a', 'b'), "");
    EXPECT_EQ(ReplaceChar("a\xFF\xFF", '\xFF', 'x'), "axx");
}

TEST(TrimBlanks, StripsCodesUpTo32AtBothEndsOnly) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    // Bytes must be compared as unsigned: where char is signed, \x80 and \xA0 are negative and
    // would pass for codes below 32. Blanks between other characters stay.
    const Case cases[] = {
        {"", ""},
        {"\x01\t \x1F", ""},
        {"\x01\t x \x20\x1F", "x"},
        {" a b ", "a b"},
        {"!", "!"},
        // Bytes above 127 are letters, not blanks.
        {"\xA0x\xFF", "\xA0x\xFF"},
        {"\x80", "\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << "'" << c.text << "'";
    }
}

TEST(FindText, GivesTheOneBasedPositionOfTheFirstMatch) {
    struct Case {
        std::string pattern;
        std::string text;
        std::size_t position;
    };
    // Zero means no match, which is why positions count from one. Callers have to subtract one
    // before using the result as a string index.
    const Case cases[] = {
        {"b", "abc", 2},    {"abc", "abc", 1},    {"c", "abcc", 3}, {"x", "abc", 0},
        {"abcd", "abc", 0}, {" 00", " 00 00", 1}, {"b", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindText(c.pattern, c.text), c.position)
            << "'" << c.pattern << "' in '" << c.text << "'";
    }
}

// In a long line a match must be found at any offset, behind near misses that share the
// pattern's first, second and last characters.
TEST(FindText, FindsTheFirstMatchAnywhereInALongLine) {
    // 600 characters in which none of the patterns below occurs, as the first check in the loop
    // confirms.
    std::string filler;
    for (int i = 0; i < 200; ++i) {
        filler += "41 ";
    }
    for (const std::string pattern : {"00", " 00", " 04 ", " 07 83 01 03 "}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(FindText(pattern, filler), 0u);
        // Offsets at the start, on both sides of 64, 128 and 256, in the middle, and the last one
        // at which the pattern still fits.
        for (std::size_t pos :
             {std::size_t{0}, std::size_t{1}, std::size_t{62}, std::size_t{63}, std::size_t{64},
              std::size_t{65}, std::size_t{127}, std::size_t{128}, std::size_t{255},
              std::size_t{256}, std::size_t{400}, filler.size() - pattern.size()}) {
            std::string text = filler;
            text.replace(pos, pattern.size(), pattern);
            // Where it fits, a second copy 100 characters further on makes a search that returns a
            // later match fail.
            if (pos + 100 + pattern.size() <= text.size()) {
                text.replace(pos + 100, pattern.size(), pattern);
            }
            EXPECT_EQ(FindText(pattern, text), pos + 1) << "at " << pos;
        }
    }
    std::string misses;
    for (int i = 0; i < 100; ++i) {
        // Differs from the pattern looked for in one digit, 84 against 83, so each repeat is a
        // near miss.
        misses += " 07 84 01 03 ";
    }
    EXPECT_EQ(FindText(" 07 83 01 03 ", misses), 0u);
    // The appended text has no leading space; the match borrows the one that ends the misses. It
    // starts at index size - 1, so its one-based position is the size itself, 13 * 100 = 1300.
    EXPECT_EQ(FindText(" 07 83 01 03 ", misses + "07 83 01 03 "), misses.size());
}

TEST(SubTextAndDropText, KeepToTheTextsBounds) {
    struct Case {
        long long start;
        long long count;
        std::string sub;
        std::string dropped;
    };
    const std::string text = "abcdef";
    // The two functions differ for a start below 1: SubText reads from the first character with
    // the full count, while DropText removes nothing. A count past the end stops at the end, and
    // zero or less selects nothing. With LLONG_MAX, start + count would overflow, so the count has
    // to be limited by what is left of the text.
    const Case cases[] = {
        {1, 3, "abc", "def"},     {2, 2, "bc", "adef"},
        {0, 2, "ab", text},       {-5, 2, "ab", text},
        {6, 5, "f", "abcde"},     {5, 10, "ef", "abcd"},
        {7, 1, "", text},         {2, 0, "", text},
        {2, -1, "", text},        {3, LLONG_MAX, "cdef", "ab"},
        {1, LLONG_MAX, text, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SubText(text, c.start, c.count), c.sub) << c.start << ", " << c.count;
        EXPECT_EQ(DropText(text, c.start, c.count), c.dropped) << c.start << ", " << c.count;
    }
    EXPECT_EQ(SubText("", 1, 1), "");
    EXPECT_EQ(DropText("", 1, 1), "");
}

}  // namespace
}  // namespace nfo
