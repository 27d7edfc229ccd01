// LoadNfoFile: names cleared first, any line-break convention, and files it cannot open.
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

#include "nfo/nfo_file.h"
#include "tests/support/test_support.h"

namespace nfo {
namespace {

using quorvane::test::Difference;
using quorvane::test::ErrorOf;
using quorvane::test::TempDir;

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
TEST(LoadNfoFile, ReadsAHandEditedFileUpToItsFirstNul) {
    NameSet names = Edited();
    EXPECT_EQ(ErrorOf([&] {
                  LoadNfoFile(std::string(QUORVANE_FIXTURES) + "/mixed_line_ends.nfo", names);
              }),
              "");
    NameSet expected = quorvane::test::WorkedExample();
    expected.setClimate(Climate::Tropical);
    expected.setFileId("AB00");
    EXPECT_EQ(Difference(expected, names), "");
}

// Lines cut off by a NUL and lines from a failure on are both reported, with the earlier
// count cleared.
TEST(LoadNfoFile, ReportsTheLinesItLeftOutAlsoWhenItFails) {
    using namespace std::string_literals;
    TempDir dir;
    struct Case {
        std::string text;
        std::size_t notKept;
        std::string error;
    };
    const Case cases[] = {
        {"1 * 6 07 83 01 03 02 00\r\n2 * 8 08 02 41 42 43 44  00  00\r\n// mine\r\n", 1, ""},
        {"1 * 6 07 83 01 03 02 00\r\n2 * 8 08 02 41 42 43 44  00  00\0\r\n3 * 7 04 00 1F 01 07 41 00\r\n"s,
         1, ""},
        {"1 * 6 07 83 01 03 02 00\r\n2 * 8 08 02 41 42 43 44 4Q 00  00\r\n3 * 7 04 00 1F 01 07 41 "
         "00\r\n",
         2, "'$4Q' is not a valid integer value"},
        {"", 0, "Version/Copyright line not found"},
    };
    for (const Case& c : cases) {
        quorvane::test::WriteBytes(dir / "part.nfo", c.text);
        NameSet names;
        ReadReport report;
        report.linesNotKept = 99;
        EXPECT_EQ(ErrorOf([&] { LoadNfoFile(dir / "part.nfo", names, &report); }), c.error);
        EXPECT_TRUE(report.linesReached);
        EXPECT_EQ(report.linesNotKept, c.notKept) << c.text;
    }
}

TEST(LoadNfoFile, AnEmptyFileClearsTheNamesAndReportsTheMissingVersionLine) {
    TempDir dir;
    quorvane::test::WriteBytes(dir / "new.nfo", "");
    NameSet names = Edited();
    EXPECT_EQ(ErrorOf([&] { LoadNfoFile(dir / "new.nfo", names); }),
              "Version/Copyright line not found");
    EXPECT_EQ(Difference(EditedHeaderOnly(), names), "");
}

// A failure in the middle keeps what was read before it and still has cleared the names.
TEST(LoadNfoFile, ABadPairKeepsTheFieldsReadBeforeIt) {
    TempDir dir;
    quorvane::test::WriteBytes(dir / "bad.nfo",
                               "1 * 6 07 83 01 03 02 00\r\n2 * 8 08 02 41 42 43 44  00  00\r\n"
                               "3 * 7 04 00 1F 01 07 41 00\r\n4 * 7 04 00 1F 01 01 4X 00\r\n");
    NameSet names = Edited();
    EXPECT_EQ(ErrorOf([&] { LoadNfoFile(dir / "bad.nfo", names); }),
              "'$4X' is not a valid integer value");
    NameSet expected;
    expected.setClimate(Climate::Tropical);
    expected.setFileId("ABCD");
    expected.setName(VehicleClass::Trains, 7, "A");
    EXPECT_EQ(Difference(expected, names), "");
}

TEST(LoadNfoFile, PassesOverAFolderSilently) {
    TempDir dir;
    NameSet names = Edited();
    EXPECT_EQ(ErrorOf([&] { LoadNfoFile(dir.path(), names); }), "");
    EXPECT_EQ(Difference(EditedHeaderOnly(), names), "");
}

// The file holds a valid header, so reading it at all would change the set.
TEST(LoadNfoFile, PassesOverAFileItMayNotReadSilently) {
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string path = dir / "locked.nfo";
    quorvane::test::WriteBytes(path,
                               "1 * 6 07 83 01 03 00 00\r\n2 * 8 08 02 41 42 43 44  00  00\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0000), 0);

    const std::string outcome = quorvane::test::AsUnprivileged([&] {
        NameSet names = Edited();
        const std::string error = ErrorOf([&] { LoadNfoFile(path, names); });
        return "error '" + error + "', difference '" + Difference(EditedHeaderOnly(), names) + "'";
    });
    EXPECT_EQ(outcome, "error '', difference ''");
}

}  // namespace
}  // namespace nfo
