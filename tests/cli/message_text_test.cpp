// The final "." of a message and the decoding of failure messages.
#include <gtest/gtest.h>

#include <ostream>

#include "cli/message_text.h"

namespace {

// Both texts are UTF-8 bytes, which the test decodes itself.
struct DotCase {
    const char* message;
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in DotCase's namespace; a
// failing case is then listed by its message.
void PrintTo(const DotCase& c, std::ostream* os) {
    *os << '"' << c.message << '"';
}

class ErrorBoxText : public ::testing::TestWithParam<DotCase> {};

// The last character is compared with '.' (0x2E). '-' (0x2D) and the quote (0x27) are below it and
// add nothing; '/' (0x2F) and '0' (0x30) do. An empty message stays empty.
TEST_P(ErrorBoxText, AddsAFinalDotOnlyAfterCharactersAboveTheDot) {
    EXPECT_EQ(cli::ErrorBoxText(QString::fromUtf8(GetParam().message)),
              QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxText,
    ::testing::Values(
        DotCase{"Climate line not found", "Climate line not found."},
        DotCase{"Version/Copyright line not found", "Version/Copyright line not found."},
        DotCase{"Already ends.", "Already ends."}, DotCase{"Careful!", "Careful!"},
        DotCase{"trailing space ", "trailing space "},
        DotCase{"ends in a dash -", "ends in a dash -"},
        DotCase{"ends in a slash /", "ends in a slash /."},  // '/' is just above '.'
        DotCase{"digit 0", "digit 0."},
        DotCase{"'zz' is not a valid integer value", "'zz' is not a valid integer value."},
        DotCase{"quoted 'x'", "quoted 'x'"},  // ' is below '.'
        DotCase{"caf\xC3\xA9", "caf\xC3\xA9."}, DotCase{"", ""}));

TEST(MessageFromBytes, ShowsUtf8PathsAndFallsBackToLatin1ForBytesReadFromFiles) {
    EXPECT_EQ(cli::MessageFromBytes("Cannot create file \"/tmp/\xC3\xA9t\xC3\xA9.nfo\"."),
              QString::fromUtf8("Cannot create file \"/tmp/\xC3\xA9t\xC3\xA9.nfo\"."));
    // 0xE9 would open a three-byte UTF-8 sequence, but 'Z' cannot continue one, so the bytes are
    // read as Latin-1.
    EXPECT_EQ(cli::MessageFromBytes("'\xE9Z' is not a valid integer value"),
              QStringLiteral("'\u00E9Z' is not a valid integer value"));
}

}  // namespace
