// LoadNfoText: names cleared first, any line-break convention, and the report of what it left
// out.
#include <gtest/gtest.h>

#include <string>

#include "nfo/nfo_reader.h"
#include "tests/support/test_support.h"

namespace nfo {
namespace {

using quorvane::test::Difference;
using quorvane::test::ErrorOf;

// A set whose names must all be gone after a load and whose header must survive one that
// reads nothing.
NameSet Edited() {
    NameSet names;
    names.setClimate(Climate::Arctic);
    names.setFileId("KEEP");
    names.setDescription("kept description");
    names.setCopyright("kept copyright");
    names.setName(VehicleClass::Trains, 1, "stale");
    names.setName(VehicleClass::Planes, 40, "stale");
    return names;
}

NameSet EditedHeaderOnly() {
    NameSet names = Edited();
    names.clearNames();
    return names;
}

// Tabs, CR LF, lone CR, lone LF, a NUL after the last line and lines after it that would
// change the result if they were read.
TEST(LoadNfoText, ReadsAHandEditedFileUpToItsFirstNul) {
    const std::string text =
        quorvane::test::ReadBytes(std::string(QUORVANE_FIXTURES) + "/mixed_line_ends.nfo");
    NameSet names = Edited();
    EXPECT_EQ(ErrorOf([&] { LoadNfoText(text, names); }), "");
    NameSet expected = quorvane::test::WorkedExample();
    expected.setClimate(Climate::Tropical);
    expected.setFileId("AB00");
    EXPECT_EQ(Difference(expected, names), "");
}

// Only a text that fails after its action 08 leaves lines out (the writer saves it then), each
// line the writer would not write again, with the first named; the earlier count is cleared.
// A text read whole, a NUL and the lines after it included, keeps every line.
TEST(LoadNfoText, ReportsTheLinesItLeftOutAlsoWhenItFails) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::size_t notKept;
        std::size_t first;
        std::string error;  // its beginning
    };
    const Case cases[] = {
        {"1 * 6 07 83 01 03 02 00\r\n2 * 8 08 02 41 42 43 44  00  00\r\n// mine\r\n", 0, 0, ""},
        {"1 * 6 07 83 01 03 02 00\r\n2 * 8 08 02 41 42 43 44  00  00\0\r\n3 * 7 04 00 1F 01 07 41 00\r\n"s,
         0, 0, ""},
        {"1 * 6 07 83 01 03 02 00\r\n2 * 8 08 02 41 42 43 44 4Q 00  00\r\n3 * 7 04 00 1F 01 07 41 "
         "00\r\n",
         0, 0, "Line 2: "},
        {"1 * 6 07 83 01 03 02 00\r\n2 * 8 08 02 41 42 43 44  00  00\r\n// mine\r\n"
         "3 * 7 04 00 1F 01 07 41 00\r\n4 * 2 4Q 00\r\n5 * 7 04 00 1F 01 07 41 00\r\n",
         3, 3, "Line 5: "},
        {"", 0, 0, "Version/Copyright line not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NameSet names;
        ReadReport report;
        report.linesNotKept = 99;
        const std::string error = ErrorOf([&] { LoadNfoText(c.text, names, &report); });
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
        EXPECT_EQ(error.empty(), c.error.empty());
        EXPECT_TRUE(report.linesReached);
        EXPECT_EQ(report.linesNotKept, c.notKept);
        EXPECT_EQ(report.firstLineNotKept, c.first);
    }
}

TEST(LoadNfoText, AnEmptyFileClearsTheNamesAndReportsTheMissingVersionLine) {
    NameSet names = Edited();
    EXPECT_EQ(ErrorOf([&] { LoadNfoText("", names); }), "Version/Copyright line not found");
    EXPECT_EQ(Difference(EditedHeaderOnly(), names), "");
}

// A failure in the middle keeps what was read before it and still has cleared the names.
TEST(LoadNfoText, ABadPairKeepsTheFieldsReadBeforeIt) {
    const std::string text =
        "1 * 6 07 83 01 03 02 00\r\n2 * 8 08 02 41 42 43 44  00  00\r\n"
        "3 * 7 04 00 1F 01 07 41 00\r\n4 * 7 04 00 1F 01 01 4X 00\r\n";
    NameSet names = Edited();
    EXPECT_EQ(ErrorOf([&] { LoadNfoText(text, names); }).substr(0, 8), "Line 4: ");
    NameSet expected;
    expected.setClimate(Climate::Tropical);
    expected.setFileId("ABCD");
    expected.setName(VehicleClass::Trains, 7, "A");
    EXPECT_EQ(Difference(expected, names), "");
}

}  // namespace
}  // namespace nfo
