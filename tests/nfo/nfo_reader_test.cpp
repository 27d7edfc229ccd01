// ParseNfoLines: which lines are read, what they assign, and where the walk stops.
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

const std::string kClimateArctic = "1 * 6 07 83 01 03 01 00";
const std::string kVersion = "2 * 14 08 02 41 42 30 30 54 65 73 74 00 4D 65 00";
const std::string kRocket = "3 * 12 04 00 1F 01 00 52 6F 63 6B 65 74 00";
const std::string kFerry = "4 * 11 04 02 1F 01 0A 46 65 72 72 79 00";

// What the reader finds in the set before it starts: none of it is in the lines below.
NameSet Before() {
    NameSet names;
    names.setClimate(Climate::Tropical);
    names.setFileId("OLD");
    names.setDescription("old description");
    names.setCopyright("old copyright");
    names.setName(VehicleClass::Trains, 5, "Old");
    return names;
}

// The header of kClimateArctic and kVersion.
void Header(NameSet& names) {
    names.setClimate(Climate::Arctic);
    names.setFileId("AB00");
    names.setDescription("Test");
    names.setCopyright("Me");
}

struct ParseCase {
    const char* what;
    NfoLines lines;
    std::function<void(NameSet&)> change;  // applied to Before() to give the expected set
    std::string error;
};

void Check(const ParseCase& c) {
    SCOPED_TRACE(c.what);
    NameSet expected = Before();
    c.change(expected);
    NameSet names = Before();
    EXPECT_EQ(ErrorOf([&] { ParseNfoLines(c.lines, names); }), c.error);
    EXPECT_EQ(Difference(expected, names), "");

    // The same lines as a file's text, read without a list of lines.
    std::string text;
    for (const std::string& line : c.lines) {
        text += line;
        text += "\r\n";
    }
    NameSet fromText = Before();
    EXPECT_EQ(ErrorOf([&] { ParseNfoText(text, fromText); }), c.error);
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
          "\t3\t*\t12\t04\t00\t1F\t01\t00\t52 6F 63 6B 65 74\t00  ", "\x01 " + kFerry + "\x1F"},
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
             n.setDescription("");
             n.setCopyright("");
         },
         ""},
        {"bytes of every kind in the texts",
         {kClimateArctic, "2 * 12 08 02 FF 01 20 7f a0 00 0a 0D 00",
          "3 * 8 04 01 1F 01 57 80 ff 00"},
         [](NameSet& n) {
             n.setClimate(Climate::Arctic);
             n.setFileId("\xFF\x01\x20\x7F");
             n.setDescription("\xA0");
             n.setCopyright("\n\r");
             n.setName(VehicleClass::RoadVehicles, 0x57, "\x80\xFF");
         },
         ""},
        {"sprite numbers, byte and entry counts are not looked at; only the first text",
         {kClimateArctic, kVersion, "77 * 99 04 00 1F 05 00 41 42 00 43 00",
          "3*5 04 00 1F 01 01 44 00", "3 * 7 04 00 1F 01 02 45 46"},
         [](NameSet& n) {
             Header(n);
             n.setName(VehicleClass::Trains, 0, "AB");
             n.setName(VehicleClass::Trains, 1, "D");
             n.setName(VehicleClass::Trains, 2, "EF");
         },
         ""},
        {"other sprites and comments are passed over",
         {kClimateArctic, kVersion, "// a comment", "5 * 4 0A 0B 0C 0D",
          "6 sprites.pcx 10 10 01 20 20 0 0", "1 * 6 07 84 01 03 02 00",
          "2 * 8 08 03 58 30 30 30  00  00"},
         [](NameSet& n) { Header(n); },
         ""},
        {"the last line of a kind wins",
         {kClimateArctic, kVersion, "1 * 6 07 83 01 03 00 00", "2 * 9 08 02 5A 5A 5A 5A 64 00  00",
          kRocket, "9 * 8 04 00 1F 01 00 4A 65 00"},
         [](NameSet& n) {
             n.setClimate(Climate::Temperate);
             n.setFileId("ZZZZ");
             n.setDescription("d");
             n.setCopyright("");
             n.setName(VehicleClass::Trains, 0, "Je");
         },
         ""},
    };
    for (const ParseCase& c : cases) {
        Check(c);
    }
}

TEST(ParseNfoLines, IgnoresNameLinesItHasNoPlaceFor) {
    const ParseCase cases[] = {
        {"names after the version line count, before the climate line too",
         {kVersion, kRocket, kClimateArctic, kFerry},
         [](NameSet& n) {
             Header(n);
             n.setName(VehicleClass::Trains, 0, "Rocket");
             n.setName(VehicleClass::Ships, 10, "Ferry");
         },
         ""},
        {"names before the version line are lost",
         {kClimateArctic, kRocket, kVersion},
         [](NameSet& n) { Header(n); },
         ""},
        {"version 02 masks: with bit 0 or 1 all languages, else each of German, French, Spanish",
         {kClimateArctic, kVersion, "3 * 7 04 00 04 01 00 41 00", "4 * 7 04 00 02 01 01 42 00",
          "5 * 7 04 00 03 01 02 43 00", "6 * 7 04 00 01 01 03 44 00", "7 * 7 04 00 0C 01 04 45 00",
          "8 * 7 04 00 80 01 05 46 00", "9 * 7 04 00 10 01 06 47 00",
          "10 * 7 04 00 1E 01 07 48 00"},
         [](NameSet& n) {
             Header(n);
             n.setName(0x02, VehicleClass::Trains, 0, "A");
             n.setName(VehicleClass::Trains, 1, "B");
             n.setName(VehicleClass::Trains, 2, "C");
             n.setName(VehicleClass::Trains, 3, "D");
             n.setName(0x02, VehicleClass::Trains, 4, "E");
             n.setName(0x03, VehicleClass::Trains, 4, "E");
             n.setName(0x04, VehicleClass::Trains, 6, "G");
             n.setName(VehicleClass::Trains, 7, "H");
         },
         ""},
        {"version 08: language IDs, 7F all languages, bit 7 no vehicle name",
         {kClimateArctic, "2 * 8 08 08 41 42 30 30  00  00", "3 * 7 04 00 7F 01 00 41 00",
          "4 * 7 04 00 1F 01 01 42 00", "5 * 7 04 00 07 01 02 43 00", "6 * 7 04 00 80 01 03 44 00",
          "7 * 7 04 00 5B 01 04 45 00", "8 * 7 04 00 01 01 05 46 00"},
         [](NameSet& n) {
             n.setClimate(Climate::Arctic);
             n.setFileId("AB00");
             n.setDescription("");
             n.setCopyright("");
             n.setName(VehicleClass::Trains, 0, "A");
             n.setName(0x1F, VehicleClass::Trains, 1, "B");
             n.setName(0x07, VehicleClass::Trains, 2, "C");
             n.setName(0x5B, VehicleClass::Trains, 4, "E");
             n.setName(0x01, VehicleClass::Trains, 5, "F");
         },
         ""},
        {"indices past a table's end are dropped",
         {kClimateArctic, kVersion, "3 * 7 04 02 1F 01 0B 41 00", "4 * 7 04 03 1F 01 29 42 00",
          "5 * 7 04 00 1F 01 74 43 00", "6 * 7 04 01 1F 01 FF 44 00", "7 * 7 04 02 1F 01 0A 45 00"},
         [](NameSet& n) {
             Header(n);
             n.setName(VehicleClass::Ships, 10, "E");
         },
         ""},
        {"class bytes above 3 touch no table",
         {kClimateArctic, kVersion, "3 * 7 04 04 1F 01 00 41 00", "4 * 7 04 FF 1F 01 05 42 00",
          "5 * 7 04 10 1F 01 05 43 00"},
         [](NameSet& n) { Header(n); },
         ""},
    };
    for (const ParseCase& c : cases) {
        Check(c);
    }
}

TEST(ParseNfoLines, AClimateOutsideTheListKeepsTheClimateButCountsAsFound) {
    const ParseCase cases[] = {
        {"05",
         {"1 * 6 07 83 01 03 05 00", kVersion},
         [](NameSet& n) {
             Header(n);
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
    };
    for (const ParseCase& c : cases) {
        Check(c);
    }
}

TEST(ParseNfoLines, ReportsMissingHeaderLinesKeepingWhatItRead) {
    const ParseCase cases[] = {
        {"no lines", {}, [](NameSet&) {}, "Version/Copyright line not found"},
        {"only the comments",
         {"// Automatically generated by GRFCODEC. Do not modify!", "// (Info version 4)",
          "// Format: spritenum pcxfile xpos ypos compression ysize xsize xrel yrel"},
         [](NameSet&) {},
         "Version/Copyright line not found"},
        {"both missing: the version line is reported",
         {"0 * 4 03 00 00 00", kRocket},
         [](NameSet&) {},
         "Version/Copyright line not found"},
        {"climate without version",
         {kClimateArctic, kRocket},
         [](NameSet& n) { n.setClimate(Climate::Arctic); },
         "Version/Copyright line not found"},
        {"version without climate: all climates, and the names are read",
         {kVersion, kRocket},
         [](NameSet& n) {
             Header(n);
             n.setClimate(Climate::All);
             n.setName(VehicleClass::Trains, 0, "Rocket");
         },
         ""},
        {"the version line as sprite 1, the way an all-climates file is written",
         {"0 * 4 03 00 00 00", "1 * 14 08 02 41 42 30 30 54 65 73 74 00 4D 65 00",
          "2 * 12 04 00 1F 01 00 52 6F 63 6B 65 74 00"},
         [](NameSet& n) {
             Header(n);
             n.setClimate(Climate::All);
             n.setName(VehicleClass::Trains, 0, "Rocket");
         },
         ""},
    };
    for (const ParseCase& c : cases) {
        Check(c);
    }
}

TEST(ParseNfoLines, StopsAtTheFirstBadNumberKeepingEarlierFields) {
    const ParseCase cases[] = {
        {"bad pair in the description",
         {kClimateArctic, "2 * 14 08 02 41 42 43 44 54 4G 73 74 00 4D 65 00", kRocket},
         [](NameSet& n) {
             n.setClimate(Climate::Arctic);
             n.setFileId("ABCD");
         },
         "'$4G' is not a valid integer value"},
        {"bad pair in the copyright",
         {kClimateArctic, "2 * 10 08 02 41 42 43 44 64 00 Q1 00", kRocket},
         [](NameSet& n) {
             n.setClimate(Climate::Arctic);
             n.setFileId("ABCD");
             n.setDescription("d");
         },
         "'$Q1' is not a valid integer value"},
        {"bad pair in a name: earlier names stay, later ones are not read",
         {kClimateArctic, kVersion, "3 * 7 04 00 1F 01 00 41 00", "4 * 7 04 00 1F 01 01 4Z 00",
          "5 * 7 04 00 1F 01 02 43 00", "2 * 8 08 02 58 30 30 30  00  00"},
         [](NameSet& n) {
             Header(n);
             n.setName(VehicleClass::Trains, 0, "A");
         },
         "'$4Z' is not a valid integer value"},
        {"bad index byte",
         {kClimateArctic, kVersion, "3 * 7 04 00 1F 01 G0 41 00"},
         [](NameSet& n) { Header(n); },
         "'$G0' is not a valid integer value"},
        {"a line that ends inside the name head",
         {kClimateArctic, kVersion, "3 * 7 04 00"},
         [](NameSet& n) { Header(n); },
         "'$' is not a valid integer value"},
        // The climate byte is read without a prefix, so as a decimal number.
        {"hexadecimal climate byte",
         {"1 * 6 07 83 01 03 0A 00", kVersion},
         [](NameSet&) {},
         "'0A' is not a valid integer value"},
    };
    for (const ParseCase& c : cases) {
        Check(c);
    }
}

// A header line counts only when its marker stands after the fifth character: " 07 83 " or
// " 08 02 " at position 6 is read, at position 5 (two blanks after the "*") the line is not.
TEST(ParseNfoLines, AHeaderMarkerCountsFromTheSixthCharacterOn) {
    const ParseCase cases[] = {
        {"climate marker at 6",
         {"1 * 6 07 83 01 03 01 00", kVersion},
         [](NameSet& n) { Header(n); },
         ""},
        {"climate marker at 5: no climate line, so all climates",
         {"1 *  07 83 01 03 01 00", kVersion},
         [](NameSet& n) {
             Header(n);
             n.setClimate(Climate::All);
         },
         ""},
        {"version marker at 6",
         {kClimateArctic, "2 * 9 08 02 41 42 30 30 54 65 73 74 00 4D 65 00", kRocket},
         [](NameSet& n) {
             Header(n);
             n.setName(VehicleClass::Trains, 0, "Rocket");
         },
         ""},
        {"version marker at 5",
         {kClimateArctic, "2 *  08 02 41 42 30 30 54 65 73 74 00 4D 65 00", kRocket},
         [](NameSet& n) { n.setClimate(Climate::Arctic); },
         "Version/Copyright line not found"},
    };
    for (const ParseCase& c : cases) {
        Check(c);
    }
}

// Without the whole " 07 83 01 03 " the climate is still read, from the two characters at
// positions 13 and 14 of the line, whatever they are.
TEST(ParseNfoLines, AClimateLineWithoutTheFullPatternReadsItsThirteenthCharacterOn) {
    const ParseCase cases[] = {
        {"another condition byte",
         {"1 * 6 07 83 02 03 01 00", kVersion},
         [](NameSet& n) {
             Header(n);
             n.setClimate(Climate::Tropical);
         },
         ""},
        {"another variable",
         {"1 * 6 07 83 01 04 00 00", kVersion},
         [](NameSet& n) { Header(n); },
         ""},
        // Leading blanks are skipped by the number's reading.
        {"a longer head: a blank and a digit there",
         {"1 * 12 07 83 04 03 01 00", kVersion},
         [](NameSet& n) {
             Header(n);
             n.setClimate(Climate::Temperate);
         },
         ""},
        {"a digit and a blank there",
         {"1 *   6 07 83 01 04 00 00", kVersion},
         [](NameSet&) {},
         "'3 ' is not a valid integer value"},
    };
    for (const ParseCase& c : cases) {
        Check(c);
    }
}

// A name line's " 04 " beyond the eleventh character is read only after the writer's own
// "number * number" head; lines the narrow rule reads read as before.
TEST(ParseNfoLines, ReadsLongHeadsOnlyInTheWritersForm) {
    const ParseCase cases[] = {
        {"long writer heads are read",
         {kClimateArctic, kVersion, "100 * 10000 04 00 1F 01 00 41 00",
          "1234567 * 1 04 00 1F 01 01 42 00", "259 * 1000000000 04 03 1F 01 28 43 00",
          "12345 * 1234 04 00 1F 01 06 47 00"},
         [](NameSet& n) {
             Header(n);
             n.setName(VehicleClass::Trains, 0, "A");
             n.setName(VehicleClass::Trains, 6, "G");
             n.setName(VehicleClass::Trains, 1, "B");
             n.setName(VehicleClass::Planes, 40, "C");
         },
         ""},
        {"other long heads are not",
         {kClimateArctic, kVersion, "100  * 10000 04 00 1F 01 00 41 00",
          "x100 * 10000 04 00 1F 01 01 42 00", "100 * 10000  04 00 1F 01 02 43 00",
          "100 * 10000 05 04 00 1F 01 03 44 00", "100 * 1000a 04 00 1F 01 04 45 00",
          "12345678901 04 00 1F 01 05 46 00"},
         [](NameSet& n) { Header(n); },
         ""},
        {"an early \" 04 \" keeps its old reading",
         {kClimateArctic, kVersion, "3 * 7 00 04 01 1F 01 05 46 00", "3*5 04 00 1F 01 07 48 00"},
         [](NameSet& n) {
             Header(n);
             n.setName(VehicleClass::RoadVehicles, 5, "F");
             n.setName(VehicleClass::Trains, 7, "H");
         },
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
    for (int i = 0; i < 97; ++i) {
        names.setName(VehicleClass::Trains, i, "t" + std::to_string(i));  // sprites 3..99
    }
    names.setName(VehicleClass::Trains, 97, std::string(9994, 'L'));  // sprite 100
    names.setName(VehicleClass::Trains, 98, std::string(9993, 'M'));  // sprite 101
    names.setName(VehicleClass::Planes, 40, std::string(123456, '\xE9'));
    const NfoLines lines = BuildNfoLines(names);
    ASSERT_EQ(lines[7 + 97].substr(0, 15), "100 * 10000 04 ");

    NameSet read;
    EXPECT_EQ(ErrorOf([&] { ParseNfoLines(lines, read); }), "");
    EXPECT_EQ(Difference(names, read), "");
}

// What a save over the file would not write again, counted line by line.
TEST(ParseNfoLines, CountsTheLinesASaveWouldNotKeep) {
    struct Case {
        const char* what;
        NfoLines lines;
        std::size_t notKept;
    };
    const Case cases[] = {
        {"the writer's own file", BuildNfoLines(quorvane::test::WorkedExample()), 0},
        {"indented, tabbed, blank lines and another sprite 0",
         {"\t// (Info version 4)", "  ", "0 * 4 09 00 00 00", "\t" + kClimateArctic, kVersion + " ",
          "  " + kRocket, "3 * 7 04 00 02 01 01 42 00"},
         0},
        {"comments of its own and other sprites",
         {"// made by hand", "// (Info version 7)", kClimateArctic, kVersion, "3 * 4 01 00 01 01",
          "4 * 1 FF", "5 * 9 08 01 41 42 43 44 00 00 00", kRocket},
         5},
        {"names for no table or no vehicle, not those for other languages",
         {kClimateArctic, kVersion, "3 * 7 04 00 04 01 00 41 00", "4 * 7 04 04 1F 01 00 41 00",
          "5 * 7 04 02 1F 01 0B 41 00", kFerry},
         2},
        {"a name for a language without a vehicle name",
         {kClimateArctic, "2 * 8 08 08 41 42 30 30  00  00", "3 * 7 04 00 80 01 00 41 00"},
         1},
        {"names before the header lines", {kRocket, kClimateArctic, kFerry, kVersion, kFerry}, 2},
        {"texts after a line's first",
         {kClimateArctic, kVersion, "3 * 9 04 00 1F 02 00 41 00 42 00"},
         1},
        {"lines that a later one overrides",
         {kClimateArctic, kVersion, kRocket, "1 * 6 07 83 01 03 02 00", kVersion, kRocket,
          "9 * 7 04 00 1F 01 00 41 00"},
         4},
        {"a climate outside the list", {"1 * 6 07 83 01 03 05 00", kVersion}, 1},
        {"the failing line and every line after it, but for the writer's own",
         {kClimateArctic, kVersion, kRocket, "4 * 7 04 00 1F 01 01 4Z 00", kFerry, "",
          "// (Info version 4)", "// made by hand"},
         3},
        {"no version line: every name line", {kClimateArctic, kRocket, kFerry}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NameSet names;
        ReadReport report;
        try {
            ParseNfoLines(c.lines, names, &report);
        } catch (const Error&) {
        }
        EXPECT_TRUE(report.linesReached);
        EXPECT_EQ(report.linesNotKept, c.notKept);

        // The same lines as a file's text, read without a list of lines.
        std::string text;
        for (const std::string& line : c.lines) {
            text += line;
            text += "\r\n";
        }
        NameSet fromText;
        ReadReport textReport;
        try {
            ParseNfoText(text, fromText, &textReport);
        } catch (const Error&) {
        }
        EXPECT_TRUE(textReport.linesReached);
        EXPECT_EQ(textReport.linesNotKept, c.notKept);
    }
}

}  // namespace
}  // namespace nfo
