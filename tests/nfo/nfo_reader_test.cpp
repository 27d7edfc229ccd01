// ParseNfoLines: the sprites read as GRFCodec reads them, the names as the game reads them, and
// where the reading stops.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"
#include "tests/support/test_support.h"

namespace nfo {
namespace {

using quorvane::test::Difference;
using quorvane::test::ErrorOf;

// Sprite 1, six bytes: an action 07 that tests variable 83 with condition 03 against the value 01,
// which selects Arctic. The climate cases below alter one of these bytes at a time.
const std::string kClimateArctic = "1 * 6 07 83 01 03 01 00";
const std::string kVersion = "2 * 14 08 02 41 42 30 30 54 65 73 74 00 4D 65 00";
// An action 04 reads as feature, language byte, number of texts, first ID, then the texts. Here
// that is feature 00 (trains), 1F, one text, ID 0 and "Rocket" with its 00, 12 bytes in all.
const std::string kRocket = "3 * 12 04 00 1F 01 00 52 6F 63 6B 65 74 00";
// Feature 02 is ships, and ID 0A is 10, the highest ship ID these tests expect to be taken.
const std::string kFerry = "4 * 11 04 02 1F 01 0A 46 65 72 72 79 00";

// What the reader finds in the set before it starts: none of it is in the lines below.
NameSet Before() {
    NameSet names;
    names.setClimate(Climate::Tropical);
    names.setFileId("OLD");
    names.setDescription("old description");
    names.setCopyright("old copyright");
    // Parsing adds to the set it is given, so this name belongs to each expected set too. It sits
    // at train 5 so that a name wrongly filed there, such as the generic text with ID 0005 or
    // feature 10 read as 00, would replace it and show.
    names.setName(VehicleClass::Trains, 5, "Old");
    return names;
}

// The header of kClimateArctic and kVersion.
void Header(NameSet& names) {
    // These four values must match the bytes of the two constants. Cases that expect another
    // climate call this first and then set the climate again.
    names.setClimate(Climate::Arctic);
    names.setFileId("AB00");
    names.setDescription("Test");
    names.setCopyright("Me");
}

// One input with its expected result. The change is written as a difference from Before(), so an
// empty function says that the set must come back untouched.
struct ParseCase {
    const char* what;
    NfoLines lines;
    std::function<void(NameSet&)> change;  // applied to Before() to give the expected set
    // The beginning of the expected message, or empty when the lines must be read without an
    // error.
    std::string error;
};

// Runs a case through both entry points, ParseNfoLines and ParseNfoText, and requires the same set
// and the same error from each.
void Check(const ParseCase& c) {
    SCOPED_TRACE(c.what);
    NameSet expected = Before();
    c.change(expected);
    NameSet names = Before();
    // A failure names its line: the error's beginning is given.
    const std::string error = ErrorOf([&] { ParseNfoLines(c.lines, names); });
    // With an empty c.error this compares two empty strings and passes whatever was thrown, so the
    // next check is needed to catch an unexpected error.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error);
    EXPECT_EQ(error.empty(), c.error.empty()) << error;
    // Compared after a failure as well, since what a stopped reading leaves in the set is part of
    // what the cases state.
    EXPECT_EQ(Difference(expected, names), "");

    // The same lines as a file's text, read without a list of lines.
    std::string text;
    // Every line gets CR LF here, so the text form also shows that line ends do not get into the
    // bytes or the texts. A case without lines becomes an empty text.
    for (const std::string& line : c.lines) {
        text += line;
        text += "\r\n";
    }
    // A fresh set is needed: names left by the first reading would hide ones that the second
    // failed to store.
    NameSet fromText = Before();
    // The whole message is compared here, not just its beginning, so both forms must also count
    // lines alike.
    EXPECT_EQ(ErrorOf([&] { ParseNfoText(text, fromText); }), error);
    EXPECT_EQ(Difference(expected, fromText), "");
}

TEST(ParseNfoLines, ReadsTheHeaderAndNameLines) {
    const ParseCase cases[] = {
        {"the writer's lines",
         {"// (Info version 4)", "", "0 * 4 05 00 00 00", kClimateArctic, kVersion, kRocket,
          kFerry},
         [](NameSet& n) {
             Header(n);
             n.setName(VehicleClass::Trains, 0, "Rocket");
             n.setName(VehicleClass::Ships, 10, "Ferry");
         },
         ""},
        {"tabs and spaces around and between the bytes",
         {"\t 1\t*\t6\t07 83 01 03 01 00 \t",
          "  2 * 14 08 02 41 42 30 30 54 65 73 74 00 4D 65 00\t",
          "\t3\t*\t12\t04\t00\t1F\t01\t00\t52 6F 63 6B 65 74\t00  ", "  " + kFerry + " "},
         [](NameSet& n) {
             Header(n);
             n.setName(VehicleClass::Trains, 0, "Rocket");
             n.setName(VehicleClass::Ships, 10, "Ferry");
         },
         ""},
        {"empty texts between the terminators",
         {kClimateArctic, "2 * 8 08 02 58 30 30 30  00  00"},
         [](NameSet& n) {
             n.setClimate(Climate::Arctic);
             n.setFileId("X000");
             // An empty text is a value like another: it replaces the old description instead of
             // leaving it in place.
             n.setDescription("");
             n.setCopyright("");
         },
         ""},
        {"bytes of every kind in the texts",
         {kClimateArctic, "2 * 12 08 02 FF 01 20 7f a0 00 0a 0D 00",
          "3 * 8 04 01 1F 01 57 80 ff 00"},
         [](NameSet& n) {
             n.setClimate(Climate::Arctic);
             // The ID is the first four bytes whatever they are, and hex digits may be in either
             // case. The rest splits at each 00 into A0 and 0A 0D.
             n.setFileId("\xFF\x01\x20\x7F");
             n.setDescription("\xA0");
             n.setCopyright("\n\r");
             n.setName(VehicleClass::RoadVehicles, 0x57, "\x80\xFF");
         },
         ""},
        {"sprite numbers and sizes are not looked at; every text of an action is",
         {kClimateArctic, kVersion, "77 * 99 04 00 1F 05 00 41 42 00 43 00",
          "3 * 5 04 00 1F 01 01 44 00", "3 * 7 04 00 1F 01 02 45 46",
          "100 * 10000 04 00 1F 01 03 47 00", "1234567  *  1 04 03 1F 01 28 48 00"},
         [](NameSet& n) {
             Header(n);
             // The first action announces five texts but holds two. They go to consecutive IDs
             // from its first one, "AB" to 0 and "C" to 1, and the missing three are no error.
             n.setName(VehicleClass::Trains, 0, "AB");
             n.setName(VehicleClass::Trains, 1, "D");  // the later wins
             // This text has no closing 00; the end of the line ends it.
             n.setName(VehicleClass::Trains, 2, "EF");
             n.setName(VehicleClass::Trains, 3, "G");
             // 28 is hexadecimal, so the plane is number 40.
             n.setName(VehicleClass::Planes, 40, "H");
         },
         ""},
        {"other sprites, a second action 08 and comments are passed over",
         {kClimateArctic, kVersion, "// a comment", "5 * 4 0A 0B 0C 0D", "; another",
          "1 * 6 07 84 01 03 02 00", "2 * 8 08 03 58 30 30 30  00  00"},
         [](NameSet& n) { Header(n); },
         ""},
        {"names before the action 08 and the climate skip count too",
         {kRocket, kVersion, kClimateArctic, kFerry},
         [](NameSet& n) {
             // The climate line stands after the version line here and still sets Arctic, and the
             // name read before both is kept.
             Header(n);
             n.setName(VehicleClass::Trains, 0, "Rocket");
             n.setName(VehicleClass::Ships, 10, "Ferry");
         },
         ""},
    };
    for (const ParseCase& c : cases) {
        Check(c);
    }
}

// Up to version 6 the language byte is a mask: with American or English in it the name is
// every player's; else it is filed under each of German, French and Spanish it holds. Bit 7
// makes a generic text with a word ID, no vehicle's name.
TEST(ParseNfoLines, FilesEachNameUnderItsLanguages) {
    const ParseCase cases[] = {
        {"version 2 masks",
         {kClimateArctic, kVersion, "3 * 7 04 00 04 01 00 41 00", "4 * 7 04 00 02 01 01 42 00",
          "5 * 7 04 00 03 01 02 43 00", "6 * 7 04 00 01 01 03 44 00", "7 * 7 04 00 0C 01 04 45 00",
          "8 * 8 04 00 80 01 05 00 46 00", "9 * 7 04 00 10 01 06 53 00",
          "10 * 7 04 00 00 01 07 4E 00", "11 * 7 04 00 1E 01 08 48 00"},
         [](NameSet& n) {
             // In these masks bit n stands for language ID n. Masks 02, 03 and 01 hold bit 0 or 1,
             // so "B", "C" and "D" go to all languages.
             Header(n);
             n.setName(VehicleClass::Trains, 1, "B");
             n.setName(VehicleClass::Trains, 2, "C");
             n.setName(VehicleClass::Trains, 3, "D");
             n.setName(0x02, VehicleClass::Trains, 0, "A");
             // Mask 0C has bits 2 and 3 set, so one text is stored twice, under 02 and under 03.
             n.setName(0x02, VehicleClass::Trains, 4, "E");
             n.setName(0x03, VehicleClass::Trains, 4, "E");
             // Mask 10 is bit 4 alone. The line before it, with mask 80, and the one after it,
             // with mask 00, store nothing.
             n.setName(0x04, VehicleClass::Trains, 6, "S");
             // 1E holds bits 1 to 4. The English bit decides, so there are no separate entries for
             // the other three.
             n.setName(VehicleClass::Trains, 8, "H");
         },
         ""},
        {"version 7 language IDs",
         {kClimateArctic, "2 * 14 08 07 41 42 30 30 54 65 73 74 00 4D 65 00",
          "3 * 7 04 00 1F 01 00 41 00", "4 * 7 04 00 7F 01 01 42 00", "5 * 7 04 00 07 01 01 43 00",
          "6 * 7 04 00 01 01 02 44 00", "7 * 7 04 00 5B 01 04 45 00"},
         [](NameSet& n) {
             Header(n);
             // From version 7 the byte is a single ID: 1F, which meant every player under version
             // 2, is now just language 1F.
             n.setName(0x1F, VehicleClass::Trains, 0, "A");
             // 7F is the value that stands for all languages in this form.
             n.setName(VehicleClass::Trains, 1, "B");
             // The same train as "B". The entry for one language lies beside the one for all
             // languages and does not replace it.
             n.setName(0x07, VehicleClass::Trains, 1, "C");
             n.setName(0x01, VehicleClass::Trains, 2, "D");
             n.setName(0x5B, VehicleClass::Trains, 4, "E");  // an ID the game may not know
         },
         ""},
    };
    for (const ParseCase& c : cases) {
        Check(c);
    }
}

// Such names are dropped without an error and the reading goes on. In the second case the features
// 04, FF and 10 would land in a real table if they were cut down to their low bits, which the
// unchanged set rules out.
TEST(ParseNfoLines, IgnoresNamesItHasNoPlaceFor) {
    const ParseCase cases[] = {
        {"IDs past a table's end, as a byte or an extended byte",
         {kClimateArctic, kVersion, "3 * 7 04 02 1F 01 0B 41 00", "4 * 7 04 03 1F 01 29 42 00",
          "5 * 7 04 00 1F 01 74 43 00", "6 * 9 04 01 1F 01 FF 2C 01 44 00",
          "7 * 7 04 02 1F 01 0A 45 00", "8 * 9 04 01 1F 01 FF 05 00 46 00"},
         [](NameSet& n) {
             Header(n);
             // The boundary from both sides: ship 0A (10) is stored, while 0B (11) in the first
             // name line is not.
             n.setName(VehicleClass::Ships, 10, "E");
             // After FF the ID is a word with its low byte first: 05 00 is 5 and is stored, 2C 01
             // is 300 and lies past the table.
             n.setName(VehicleClass::RoadVehicles, 5, "F");
         },
         ""},
        {"features above 3 touch no table",
         {kClimateArctic, kVersion, "3 * 7 04 04 1F 01 00 41 00", "4 * 7 04 FF 1F 01 05 42 00",
          "5 * 7 04 10 1F 01 05 43 00"},
         [](NameSet& n) { Header(n); },
         ""},
    };
    for (const ParseCase& c : cases) {
        Check(c);
    }
}

TEST(ParseNfoLines, AClimateOutsideTheListKeepsTheClimate) {
    const ParseCase cases[] = {
        {"05",
         {"1 * 6 07 83 01 03 05 00", kVersion},
         [](NameSet& n) {
             Header(n);
             // Tropical is what Before() holds. The skip does test the climate, but 05 is no
             // climate of the list, so the value from before stays.
             n.setClimate(Climate::Tropical);
         },
         ""},
        {"99",
         {"1 * 6 07 83 01 03 99 00", kVersion, kRocket},
         [](NameSet& n) {
             Header(n);
             n.setClimate(Climate::Tropical);
             n.setName(VehicleClass::Trains, 0, "Rocket");
         },
         ""},
        {"another condition: not one climate",
         {"1 * 6 07 83 01 02 01 00", kVersion},
         [](NameSet& n) {
             Header(n);
             // Condition 02 in place of 03 picks no single climate, so the earlier value stays
             // here as well.
             n.setClimate(Climate::Tropical);
         },
         ""},
        {"a skip on another variable is no climate skip",
         {"1 * 6 07 84 01 03 01 00", kVersion},
         [](NameSet& n) {
             Header(n);
             // Variable 84 makes this no climate skip at all, so the set counts as having none and
             // gets all climates. That differs from the cases above, where a climate skip was
             // found but gave no usable value.
             n.setClimate(Climate::All);
         },
         ""},
        {"a climate skip in another form still selects its climate",
         {kVersion, "2 * 6 09 83 01 03 03 02", kRocket},
         [](NameSet& n) {
             Header(n);
             // Action 09 instead of 07, two sprites to skip instead of none, and placed after the
             // version line: variable 83, condition 03 and the value 03 are enough to select
             // Toyland.
             n.setClimate(Climate::Toyland);
             n.setName(VehicleClass::Trains, 0, "Rocket");
         },
         ""},
    };
    for (const ParseCase& c : cases) {
        Check(c);
    }
}

// The version line is the one that must be there. Without it even a good climate line and good
// names leave the set as it was; without the climate line the reading succeeds.
TEST(ParseNfoLines, ReportsMissingHeaderLinesAssigningNothing) {
    const ParseCase cases[] = {
        {"no lines", {}, [](NameSet&) {}, "Version/Copyright line not found"},
        {"only the comments",
         {"// Automatically generated by GRFCODEC. Do not modify!", "// (Info version 4)",
          "// Format: spritenum pcxfile xpos ypos compression ysize xsize xrel yrel"},
         [](NameSet&) {},
         "Version/Copyright line not found"},
        {"both missing",
         {"0 * 4 03 00 00 00", kRocket},
         [](NameSet&) {},
         "Version/Copyright line not found"},
        {"climate without version",
         {kClimateArctic, kRocket},
         [](NameSet&) {},
         "Version/Copyright line not found"},
        {"version without climate: all climates, and the names are read",
         {kVersion, kRocket},
         [](NameSet& n) {
             Header(n);
             // The old Tropical must not survive here: a missing climate skip means all climates,
             // not an unknown one.
             n.setClimate(Climate::All);
             n.setName(VehicleClass::Trains, 0, "Rocket");
         },
         ""},
        {"the version line as sprite 1, the way an all-climates file is written",
         {"0 * 4 03 00 00 00", "1 * 14 08 02 41 42 30 30 54 65 73 74 00 4D 65 00",
          "2 * 12 04 00 1F 01 00 52 6F 63 6B 65 74 00"},
         [](NameSet& n) {
             Header(n);
             // The version line is known by its action, not by its place as sprite 2.
             n.setClimate(Climate::All);
             n.setName(VehicleClass::Trains, 0, "Rocket");
         },
         ""},
    };
    for (const ParseCase& c : cases) {
        Check(c);
    }
}

// The first line that cannot be read stops the reading: what the sprites before it hold is
// kept once their action 08 was read, nothing otherwise; the error names the line.
TEST(ParseNfoLines, StopsAtTheFirstLineItCannotReadKeepingEarlierSprites) {
    // The number in the message is the line's place in the list, counted from one. In the first
    // case the climate line was read, yet it is not stored, because the action 08 itself fails. In
    // the fourth the stray line makes the sprite before it fail, so the header is lost although
    // its own line is good.
    const ParseCase cases[] = {
        {"bad pair in the description",
         {kClimateArctic, "2 * 14 08 02 41 42 43 44 54 4G 73 74 00 4D 65 00", kRocket},
         [](NameSet&) {},
         "Line 2: "},
        {"bad pair in a name: earlier names stay, later ones are not read",
         {kClimateArctic, kVersion, "3 * 7 04 00 1F 01 00 41 00", "4 * 7 04 00 1F 01 01 4Z 00",
          "5 * 7 04 00 1F 01 02 43 00", "2 * 8 08 02 58 30 30 30  00  00"},
         [](NameSet& n) {
             Header(n);
             n.setName(VehicleClass::Trains, 0, "A");
         },
         "Line 4: "},
        {"a one-digit byte",
         {kClimateArctic, kVersion, "3 * 7 04 00 1F 01 0 41 00"},
         [](NameSet& n) { Header(n); },
         "Line 3: "},
        // GRFCodec reads it as more of the sprite before: the action 08 is what fails.
        {"a line that is no sprite",
         {kClimateArctic, kVersion, "x100 * 10000 04 00 1F 01 01 42 00"},
         [](NameSet&) {},
         "Line 3: "},
        {"a name head cut short is passed over, as the game passes it",
         {kClimateArctic, kVersion, "3 * 7 04 00"},
         [](NameSet& n) { Header(n); },
         ""},
    };
    for (const ParseCase& c : cases) {
        Check(c);
    }
}

// Names of 9994 bytes and more at sprite 100 and later push the " 04 " past the eleventh
// character: what the writer wrote must still read back.
TEST(ParseNfoLines, ReadsBackLongNamesLateInTheFile) {
    NameSet names;
    Header(names);
    // Sprites 1 and 2 are the climate and the version, so these 97 names fill the numbers up to 99
    // and the next name is the first with a three-digit sprite number.
    for (int i = 0; i < 97; ++i) {
        names.setName(VehicleClass::Trains, i, "t" + std::to_string(i));  // sprites 3..99
    }
    // Five bytes of head, 9994 of text and the closing 00 make 10000, the first size with five
    // digits. "100 * 10000" is then eleven characters long before " 04 " begins.
    names.setName(VehicleClass::Trains, 97, std::string(9994, 'L'));  // sprite 100
    // One byte less gives a size of 9999, the other side of the same limit.
    names.setName(VehicleClass::Trains, 98, std::string(9993, 'M'));  // sprite 101
    names.setName(VehicleClass::Planes, 40, std::string(123456, '\xE9'));
    const NfoLines lines = BuildNfoLines(names);
    // Name lines start at index 7 with sprite 3, so index 104 is sprite 100. The check makes sure
    // that the long head really occurs before the reading is tested.
    ASSERT_EQ(lines[7 + 97].substr(0, 15), "100 * 10000 04 ");

    NameSet read;
    EXPECT_EQ(ErrorOf([&] { ParseNfoLines(lines, read); }), "");
    EXPECT_EQ(Difference(names, read), "");
}

// What a save over the file would not write again: nothing for a text read whole (the rest of
// it is kept line for line); for one that fails after its action 08, each line the writer would
// not write.
TEST(ParseNfoLines, CountsTheLinesASaveWouldNotKeep) {
    struct Case {
        const char* what;
        NfoLines lines;
        // Expected count for a save over these lines, whether or not reading them fails.
        std::size_t notKept;
    };
    // In the third case the bad line, kFerry and the handmade comment make 3; the empty line and
    // the version comment are ones the writer puts out itself. In the fourth the foreign sprite
    // before the failure counts with the failing line, making 2, while the same kind of sprite in
    // a text read whole counts as 0.
    const Case cases[] = {
        {"the writer's own file", BuildNfoLines(quorvane::test::WorkedExample()), 0},
        {"comments of its own, other sprites, other languages",
         {"// made by hand", "// (Info version 7)", "// Format: x", kClimateArctic, kVersion,
          "3 * 4 01 00 01 01", "4 * 1 FF", "5 * 7 04 00 04 01 00 41 00", kRocket},
         0},
        {"the failing line and every line after it, but for the writer's own",
         {kClimateArctic, kVersion, kRocket, "4 * 7 04 00 1F 01 01 4Z 00", kFerry, "",
          "// (Info version 4)", "// made by hand"},
         3},
        {"other sprites before a failure",
         {kClimateArctic, kVersion, "3 * 4 01 00 01 01", "4 * 1 ZZ"},
         2},
        {"no version line: nothing is taken, so nothing is lost",
         {kClimateArctic, kRocket, kFerry},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NameSet names;
        ReadReport report;
        // Some cases fail on purpose. The error is dropped because the counts are what matters,
        // and the report must be filled in even when the call throws.
        try {
            ParseNfoLines(c.lines, names, &report);
        } catch (const Error&) {
        }
        // Expected in every case, also where the version line is missing and nothing is taken, so
        // a count of 0 there is a result and not a report left unfilled.
        EXPECT_TRUE(report.linesReached);
        EXPECT_EQ(report.linesNotKept, c.notKept);
    }
}

}  // namespace
}  // namespace nfo
