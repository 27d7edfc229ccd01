// LineSplitter: where NFO text's lines end, by the reader's rule and by GRFCodec's.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nfo/line_splitter.h"
#include "nfo/nfo_writer.h"

namespace nfo {
namespace {

// These tests pin how raw NFO text breaks into lines, and what happens to the text behind a NUL.
// They run literal texts, some with embedded NULs, through the counting function, the one-call
// splitter and the stepwise splitter, and compare the lines by value. The views handed out point
// into the input text, so that text has to outlive them.
TEST(LinesAfterNul, CountsTheLinesWithContentPastTheFirstNul) {
    using namespace std::string_literals;
    // Only the first NUL divides the text: in the fifth case the rest is an empty line, "b\0c" and
    // "d", which makes 2. Lines of blanks and tabs do not count.
    const std::pair<std::string, std::size_t> cases[] = {
        {"a\r\nb\r\n", 0},
        {"a\0", 0},
        {"a\0\r\n\r\n \t\n"s, 0},
        {"a\0b\r\nc"s, 2},
        {"a\r\n\0\r\nb\0c\nd\r\n"s, 2},
        {"\0\0x"s, 1},
    };
    for (const auto& [text, count] : cases) {
        EXPECT_EQ(LinesAfterNul(text), count) << "text of " << text.size() << " bytes";
    }
}

TEST(SplitLines, EndsLinesAtEveryBreakAndTheFirstNul) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        NfoLines lines;
    };
    // A final break opens no further empty line, and CR LF is one break while LF CR is two. In
    // "a\r\0\nb" the NUL stands where a new line would begin, so only "a" is given.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"a\tb \x01\r\n", {"a\tb \x01"}},
        {"a\0b\nc"s, {"a"}},
        {"a\nb\0\nc"s, {"a", "b"}},
        {"a\r\0\nb"s, {"a"}},
        {"\0abc"s, {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string_view> views = SplitLines(c.text);
        EXPECT_EQ(NfoLines(views.begin(), views.end()), c.lines)
            << "text of " << c.text.size() << " bytes";
        for (std::string_view line : views) {
            // An empty line is let off the check because its pointer carries no bytes.
            EXPECT_TRUE(line.empty() ||
                        (line.data() >= c.text.data() &&
                         line.data() + line.size() <= c.text.data() + c.text.size()))
                << "a line outside the text";
        }
    }
}

// GRFCodec's rule differs only in that a NUL is a byte of its line; the line numbers count every
// line given, the empty ones too.
TEST(LineSplitter, KeepsANulInItsLineWhereGrfcodecReadsItSo) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        NfoLines lines;
    };
    const Case cases[] = {
        {"a\0b\nc"s, {"a\0b"s, "c"}},
        {"\0abc"s, {"\0abc"s}},
        {"a\r\0\nb"s, {"a", "\0"s, "b"}},
        {"a\r\n\r\nb\rc\n"s, {"a", "", "b", "c"}},
    };
    for (const Case& c : cases) {
        LineSplitter splitter(c.text, NulByte::InLine);
        NfoLines lines;
        for (std::string_view line; splitter.next(line);) {
            lines.emplace_back(line);
            EXPECT_EQ(splitter.lineNumber(), lines.size());
        }
        EXPECT_EQ(lines, c.lines) << "text of " << c.text.size() << " bytes";
        EXPECT_EQ(splitter.nulAt(), std::string_view::npos);
    }
    const std::string withNul = "a\nb\0c"s;
    LineSplitter reader(withNul);
    std::string_view line;
    ASSERT_TRUE(reader.next(line));
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, "b");
    EXPECT_EQ(reader.lineNumber(), 2u);
    // The NUL of "a\nb\0c" is at offset 3, counted from 0, and "c" behind it is never given.
    EXPECT_EQ(reader.nulAt(), 3u);
    EXPECT_FALSE(reader.next(line));
}

}  // namespace
}  // namespace nfo
