// The clipboard text on its own: quoting as spreadsheets do, reading it back, and where the
// pasted lines go.
#include <gtest/gtest.h>

#include "app/clipboard.h"

namespace {

using app::ClipboardText;
using app::ParseClipboardText;
using app::PlanPaste;
using Rows = QList<QStringList>;

// Each row becomes its cells joined by "|" in brackets, so two lists of rows compare as one
// string: rows 1,x and 2 give "[1|x][2]". A row holding one empty cell gives "[]", while no rows
// at all give "". The cells used here contain no bracket or bar, which would make the result
// ambiguous.
std::string Shown(const Rows& rows) {
    std::string out;
    for (const QStringList& row : rows) {
        out += "[" + row.join(QStringLiteral("|")).toStdString() + "]";
    }
    return out;
}

// The same form for parsed rows, whose cells come as string views and are copied into strings
// before they are joined. Both overloads must format alike, because the tests compare the one's
// result with the other's.
std::string Shown(const app::ClipboardRows& rows) {
    std::string out;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QStringList cells;
        for (QStringView cell : rows.row(i)) {
            cells << cell.toString();
        }
        out += "[" + cells.join(QStringLiteral("|")).toStdString() + "]";
    }
    return out;
}

TEST(ClipboardText, QuotesCellsWithTabsLineBreaksAndQuotesAndReadsEveryRowBack) {
    const Rows rows = {
        {QStringLiteral("0"), QStringLiteral("Plain")},
        {QStringLiteral("1"), QStringLiteral("Tab\there")},
        {QStringLiteral("2"), QStringLiteral("Two\nlines")},
        {QStringLiteral("3"), QStringLiteral("Carriage\rreturn")},
        {QStringLiteral("4"), QStringLiteral("The \"Flyer\"")},
        {QStringLiteral("5"), QString()},
        {QStringLiteral("6"), QStringLiteral("\"")},
    };
    const QString text = ClipboardText(rows);
    // Only cells holding a tab, a line break or a quote are put in quotes, and a quote inside is
    // doubled: a lone quote becomes four, two around it and two for itself. The empty cell of row
    // 5 stays unquoted, so its line ends right after the tab.
    EXPECT_EQ(text, QStringLiteral("0\tPlain\n1\t\"Tab\there\"\n2\t\"Two\nlines\"\n"
                                   "3\t\"Carriage\rreturn\"\n4\t\"The \"\"Flyer\"\"\"\n5\t\n"
                                   "6\t\"\"\"\"\n"));
    // Row 5 holds a null string. Both a null and an empty cell are shown as nothing, so this
    // comparison does not tell them apart.
    EXPECT_EQ(Shown(ParseClipboardText(text)), Shown(rows));

    // Empty names at the end are rows too: every row ends with its line end.
    const Rows names = {{QStringLiteral("A")}, {QString()}, {QString()}};
    // Three rows give three line ends. Were the last one left out, reading back would yield one
    // empty name fewer.
    EXPECT_EQ(ClipboardText(names), QStringLiteral("A\n\n\n"));
    EXPECT_EQ(Shown(ParseClipboardText(ClipboardText(names))), Shown(names));
}

// The name is printed on failure, and the rows are written in the form Shown gives.
struct ParseCase {
    const char* name;
    QString text;
    std::string rows;
};

TEST(ClipboardText, ReadsEveryLineEndQuotedCellsAndTakesOtherQuotesAsTheyStand) {
    // An opening quote counts only if its closing quote is followed by a tab, a line end or the
    // end of the text. Otherwise the cell is read raw: "Big" Bertha keeps its quotes, and the cell
    // that never closes breaks at the line feed. In a\n\n the first line feed ends the row a and
    // the second ends an empty row, with no further row after it.
    const ParseCase cases[] = {
        {"nothing", QString(), ""},
        {"one name, no line end", QStringLiteral("Rocket"), "[Rocket]"},
        {"CR LF, last one adds no row", QStringLiteral("a\r\nb\r\n"), "[a][b]"},
        {"LF", QStringLiteral("a\nb"), "[a][b]"},
        {"CR", QStringLiteral("a\rb\r"), "[a][b]"},
        {"mixed, an empty line between", QStringLiteral("a\r\n\nb\rc"), "[a][][b][c]"},
        {"two line ends at the end: one empty row", QStringLiteral("a\n\n"), "[a][]"},
        {"cells", QStringLiteral("1\tx\n2\ty\tz"), "[1|x][2|y|z]"},
        {"a tab at the very end", QStringLiteral("1\t"), "[1|]"},
        {"quoted across lines with a doubled quote", QStringLiteral("\"a\r\n\"\"b\"\"\"\tc\n"),
         "[a\r\n\"b\"|c]"},
        {"a quote inside a cell", QStringLiteral("The \"Flyer\"\n"), "[The \"Flyer\"]"},
        {"a closing quote that does not end the cell", QStringLiteral("\"Big\" Bertha\nx"),
         "[\"Big\" Bertha][x]"},
        {"an opening quote that never closes", QStringLiteral("\"open\nnext"), "[\"open][next]"},
        {"an empty quoted cell", QStringLiteral("\"\"\t\"\""), "[|]"},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(Shown(ParseClipboardText(c.text)), c.rows) << c.name;
    }
}

// Tabs and line ends are looked for many characters at a time: each is found wherever it
// stands, after a quoted cell of any length too, in texts longer than one such step.
TEST(ClipboardText, FindsEachTabAndLineEndWhereverItStands) {
    // The lengths 62 to 65 move the end of the quoted cell across position 64, and 130 moves it
    // past 128.
    for (const qsizetype quoted : {-1, 0, 5, 62, 63, 64, 65, 130}) {
        // A quoted cell first, holding a tab and a line break, where `quoted` is not -1.
        const QString lead =
            quoted < 0 ? QString() : u'"' + QString(quoted, u'q') + QStringLiteral("\t\n\"\t");
        // The surrounding quotes are gone and the tab after the closing quote has become the bar;
        // the tab and line feed inside the cell remain. With 5 this is qqqqq, a tab, a line feed
        // and "|".
        const std::string leadShown =
            quoted < 0 ? "" : std::string(static_cast<std::size_t>(quoted), 'q') + "\t\n|";
        // The sizes lie on and beside multiples of 8, 16, 64 and 128. With each position, three
        // delimiters and eight leads this makes 20160 texts.
        for (const qsizetype size : {1, 7, 8, 15, 16, 17, 63, 64, 65, 127, 128, 129, 200}) {
            for (qsizetype at = 0; at < size; ++at) {
                for (const char16_t delimiter : {u'\t', u'\n', u'\r'}) {
                    // The size includes the delimiter: size 8 at 3 gives three x, the delimiter
                    // and four y.
                    const QString text =
                        lead + QString(at, u'x') + QChar(delimiter) + QString(size - at - 1, u'y');
                    const std::string before = leadShown + std::string(at, 'x');
                    const std::string after(static_cast<std::size_t>(size - at - 1), 'y');
                    std::string rows;
                    // A tab makes a second cell even when nothing follows it, whereas a line end
                    // in the last place adds no row. That is why only the other branch looks at
                    // whether the rest is empty.
                    if (delimiter == u'\t') {
                        rows = "[" + before + "|" + after + "]";
                    } else {
                        rows = "[" + before + "]" + (after.empty() ? "" : "[" + after + "]");
                    }
                    // An assertion rather than an expectation, so that one fault stops the test
                    // instead of being reported for thousands of texts.
                    ASSERT_EQ(Shown(ParseClipboardText(text)), rows)
                        << "quoted " << quoted << ", size " << size << ", at " << at << ", "
                        << static_cast<int>(delimiter);
                }
            }
        }
    }
}

std::string Planned(const app::PastePlan& plan) {
    std::string out = plan.firstLineLeftOut ? "heading left out;" : "";
    out += plan.linesPastEnd ? std::to_string(plan.linesPastEnd) + " past end" : "";
    for (const app::PastePlan::Name& name : plan.names) {
        out += " " + std::to_string(name.row) + "=" + name.text.toString().toStdString() + "@" +
               std::to_string(name.line);
    }
    return out;
}

struct PlanCase {
    const char* name;
    Rows rows;
    int first;
    std::vector<int> selected;
    std::string planned;
};

TEST(PastePlan, FillsDownwardGoesToTheIndicesGivenFillsASelectionAndRefusesToRunPastTheEnd) {
    const QString a = QStringLiteral("A"), b = QStringLiteral("B");
    const PlanCase cases[] = {
        {"downward from the current row", {{a}, {b}}, 3, {3}, " 3=A@1 4=B@2"},
        {"every line begins with an index of the grid",
         {{"10", a}, {"2", b}},
         0,
         {0},
         " 10=A@1 2=B@2"},
        {"an index with more cells after it", {{"4", a, b}}, 0, {0}, " 4=A\tB@1"},
        {"one line without an index: all downward, cells joined",
         {{b}, {"1", a}, {a}},
         5,
         {5},
         " 5=B@1 6=1\tA@2 7=A@3"},
        {"a heading over lines with indices",
         {{"ID", "Name"}, {"10", a}, {"2", b}},
         0,
         {0},
         "heading left out; 10=A@2 2=B@3"},
        {"a heading of several cells over names",
         {{"ID", "Name"}, {a}, {b}},
         3,
         {3},
         "heading left out; 3=A@2 4=B@3"},
        {"a first line of several cells over lines that also have several",
         {{"ID", "Name"}, {a, b}},
         0,
         {0},
         " 0=ID\tName@1 1=A\tB@2"},
        {"a first line with an index over lines without",
         {{"3", a}, {"x", b}},
         0,
         {0},
         " 0=3\tA@1 1=x\tB@2"},
        {"one line of several cells is pasted whole", {{"ID", "Name"}}, 0, {0}, " 0=ID\tName@1"},
        {"a heading over lines running past the end",
         {{"ID", "Name"}, {a}, {b}},
         10,
         {10},
         "heading left out;1 past end"},
        {"an index beyond the grid is no index", {{"11", a}}, 0, {0}, " 0=11\tA@1"},
        {"a signed number is no index", {{"+1", a}}, 0, {0}, " 0=+1\tA@1"},
        {"one line fills every selected row", {{a}}, 2, {2, 3, 4}, " 2=A@1 3=A@1 4=A@1"},
        {"several lines into a selection go downward from the first",
         {{a}, {b}},
         2,
         {2, 3, 4},
         " 2=A@1 3=B@2"},
        {"an empty line empties its row", {{a}, {QString()}, {b}}, 0, {0}, " 0=A@1 1=@2 2=B@3"},
        {"to the last row exactly", {{a}, {b}}, 9, {9}, " 9=A@1 10=B@2"},
        {"two lines past the end: nothing", {{a}, {b}, {a}, {b}}, 9, {9}, "2 past end"},
    };
    for (const PlanCase& c : cases) {
        // The rows as pasted; reading them back is tested above.
        const QString text = ClipboardText(c.rows);
        const app::ClipboardRows rows = ParseClipboardText(text);
        ASSERT_EQ(Shown(rows), Shown(c.rows)) << c.name;
        EXPECT_EQ(Planned(PlanPaste(rows, c.first, c.selected, 11)), c.planned) << c.name;
    }
}

}  // namespace
