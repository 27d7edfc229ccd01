// The error box's "." rule, the decoding of failure messages, and the command guard.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "app/error_box.h"
#include "nfo/error.h"
#include "tests/support/message_log.h"

namespace {

struct DotCase {
    const char* message;
    const char* shown;
};

void PrintTo(const DotCase& c, std::ostream* os) {
    *os << '"' << c.message << '"';
}

class ErrorBoxText : public ::testing::TestWithParam<DotCase> {};

TEST_P(ErrorBoxText, AddsAFinalDotOnlyAfterCharactersAboveTheDot) {
    EXPECT_EQ(app::ErrorBoxText(QString::fromUtf8(GetParam().message)),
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
    EXPECT_EQ(app::MessageFromBytes("Cannot create file \"/tmp/\xC3\xA9t\xC3\xA9.nfo\"."),
              QString::fromUtf8("Cannot create file \"/tmp/\xC3\xA9t\xC3\xA9.nfo\"."));
    EXPECT_EQ(app::MessageFromBytes("'\xE9Z' is not a valid integer value"),
              QStringLiteral("'\u00E9Z' is not a valid integer value"));
}

TEST(RunGuarded, ShowsEachKindOfFailureInACriticalBoxCaptionedQuorvane) {
    MessageLog log;
    app::RunGuarded(nullptr, [] { throw nfo::Error("Climate line not found"); });
    app::RunGuarded(nullptr, [] { throw std::runtime_error("Disk full!"); });
    app::RunGuarded(nullptr, [] { throw 42; });
    ASSERT_EQ(log.shown.size(), 3u);
    EXPECT_EQ(log.shown[0].text, QStringLiteral("Climate line not found."));
    EXPECT_EQ(log.shown[1].text, QStringLiteral("Disk full!"));
    EXPECT_FALSE(log.shown[2].text.isEmpty());
    for (const app::MessageRequest& box : log.shown) {
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.title, QStringLiteral("Quorvane"));
        EXPECT_EQ(box.buttons, QMessageBox::Ok);
    }
}

TEST(RunGuarded, ShowsNothingWhenTheCommandSucceeds) {
    MessageLog log;
    bool ran = false;
    app::RunGuarded(nullptr, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.shown.empty());
}

}  // namespace
