// Names, folder and interpreter parameters composed for both path conventions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "grfbuild/grf_build.h"
#include "nfo/error.h"

namespace grfbuild {
namespace {

// Checks the text that BuildGrfCommand composes from an NFO path, a GRFCodec path and a set of
// path rules, without starting a program. One parameterised test runs over two tables, Windows and
// POSIX, and compares name, folder, parameters and codec path. Two further tests loop over their
// own rows: the first follows a name with a leading dash into the argument and the parameters, the
// second passes composed commands to RefuseConsoleVariables and compares the refusal's text.
struct CommandCase {
    // Becomes the last part of the test's name, so GoogleTest needs it unique within its table and
    // made of letters, digits and underscores only.
    const char* label;
    PathRules rules;
    std::string nfoPath;
    std::string codecPath;
    // The name after the folder with its last extension replaced: "my.names.nfo" gives
    // "my.names.grf", and a name without a dot just gains ".grf".
    std::string grfFileName;
    // Keeps its closing separator, or the drive's colon as in "D:", so that folder and name can be
    // joined as they are; empty when the path has no folder.
    std::string nfoFolder;
    // The whole command stands in one more pair of quotes after /k, because cmd.exe strips the
    // first and last quote there and the inner pairs must survive.
    std::string parameters;
    std::string codecUsed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CommandCase; without it a failure would show the struct's raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.label;
}

class BuildGrfCommandTable : public testing::TestWithParam<CommandCase> {};

TEST_P(BuildGrfCommandTable, ComposesNameFolderAndParameters) {
    const CommandCase& c = GetParam();
    const GrfCommand command = BuildGrfCommand(c.nfoPath, c.codecPath, c.rules);
    EXPECT_EQ(command.grfFileName, c.grfFileName);
    EXPECT_EQ(command.nfoFolder, c.nfoFolder);
    EXPECT_EQ(command.parameters, c.parameters);
    EXPECT_EQ(command.codecPath, c.codecUsed);
}

// A backslash or a drive's colon ends the folder, and a dot counts only after it:
// "C:\work.v2\names" keeps ".v2" and becomes "names.grf". A closing dot is an empty extension, so
// "names." gives "names.grf" and not "names..grf". Quotes are dropped wherever they stand, since a
// Windows file name cannot hold one.
INSTANTIATE_TEST_SUITE_P(
    Windows, BuildGrfCommandTable,
    testing::Values(
        CommandCase{"worked", kWindowsPathRules, R"(C:\work\names.nfo)", R"(C:\tools\grfcodec.exe)",
                    "names.grf", R"(C:\work\)", R"(/k ""C:\tools\grfcodec.exe" -e "names.grf" .")",
                    R"(C:\tools\grfcodec.exe)"},
        CommandCase{"only_the_last_dot", kWindowsPathRules, "my.names.nfo", "grfcodec.exe",
                    "my.names.grf", "", R"(/k ""grfcodec.exe" -e "my.names.grf" .")",
                    "grfcodec.exe"},
        CommandCase{"no_extension", kWindowsPathRules, "names", "grfcodec.exe", "names.grf", "",
                    R"(/k ""grfcodec.exe" -e "names.grf" .")", "grfcodec.exe"},
        CommandCase{"no_nfo_file", kWindowsPathRules, "", R"(C:\tools\grfcodec.exe)", ".grf", "",
                    R"(/k ""C:\tools\grfcodec.exe" -e ".grf" .")", R"(C:\tools\grfcodec.exe)"},
        CommandCase{"spaces", kWindowsPathRules, R"(C:\My Work\my names.nfo)",
                    R"(C:\Program Files\GRFCodec\grfcodec.exe)", "my names.grf", R"(C:\My Work\)",
                    R"(/k ""C:\Program Files\GRFCodec\grfcodec.exe" -e "my names.grf" .")",
                    R"(C:\Program Files\GRFCodec\grfcodec.exe)"},
        CommandCase{"drive_colon", kWindowsPathRules, "D:names.nfo", "grfcodec.exe", "names.grf",
                    "D:", R"(/k ""grfcodec.exe" -e "names.grf" .")", "grfcodec.exe"},
        CommandCase{"dot_in_folder_only", kWindowsPathRules, R"(C:\work.v2\names)", "g.exe",
                    "names.grf", R"(C:\work.v2\)", R"(/k ""g.exe" -e "names.grf" .")", "g.exe"},
        CommandCase{"folder_only", kWindowsPathRules, R"(C:\work\)", "g.exe", ".grf", R"(C:\work\)",
                    R"(/k ""g.exe" -e ".grf" .")", "g.exe"},
        CommandCase{"trailing_dot", kWindowsPathRules, R"(C:\work\names.)", "g.exe", "names.grf",
                    R"(C:\work\)", R"(/k ""g.exe" -e "names.grf" .")", "g.exe"},
        CommandCase{"operators_stay_inside_quotes", kWindowsPathRules, R"(C:\a&b\x|y.nfo)",
                    R"(C:\t&t\g.exe)", "x|y.grf", R"(C:\a&b\)",
                    R"(/k ""C:\t&t\g.exe" -e "x|y.grf" .")", R"(C:\t&t\g.exe)"},
        CommandCase{"typed_quotes_around", kWindowsPathRules, R"(C:\work\names.nfo)",
                    R"("C:\Program Files\grfcodec.exe")", "names.grf", R"(C:\work\)",
                    R"(/k ""C:\Program Files\grfcodec.exe" -e "names.grf" .")",
                    R"(C:\Program Files\grfcodec.exe)"},
        CommandCase{"typed_quotes_inside", kWindowsPathRules, "names.nfo",
                    R"(C:\"Program Files"\grfcodec.exe)", "names.grf", "",
                    R"(/k ""C:\Program Files\grfcodec.exe" -e "names.grf" .")",
                    R"(C:\Program Files\grfcodec.exe)"}),
    [](const auto& param) { return std::string(param.param.label); });

// Only a slash ends the folder here, so "C:\work\names.nfo" is a single file name. A quote is a
// legal character in a name, so quotes go only as a pair around the whole path; one inside, a lone
// one in front, or a path that is just one quote stays. The labels may repeat those of the Windows
// table because the prefix keeps the test names apart.
INSTANTIATE_TEST_SUITE_P(
    Posix, BuildGrfCommandTable,
    testing::Values(
        CommandCase{"worked", kPosixPathRules, "/home/ann/work/names.nfo", "/usr/bin/grfcodec",
                    "names.grf", "/home/ann/work/", R"(/k ""/usr/bin/grfcodec" -e "names.grf" .")",
                    "/usr/bin/grfcodec"},
        CommandCase{"only_the_last_dot", kPosixPathRules, "my.names.nfo", "grfcodec",
                    "my.names.grf", "", R"(/k ""grfcodec" -e "my.names.grf" .")", "grfcodec"},
        CommandCase{"no_extension", kPosixPathRules, "names", "grfcodec", "names.grf", "",
                    R"(/k ""grfcodec" -e "names.grf" .")", "grfcodec"},
        CommandCase{"no_nfo_file", kPosixPathRules, "", "/usr/bin/grfcodec", ".grf", "",
                    R"(/k ""/usr/bin/grfcodec" -e ".grf" .")", "/usr/bin/grfcodec"},
        CommandCase{"spaces", kPosixPathRules, "/home/ann/my work/my names.nfo",
                    "/opt/grf codec/grfcodec", "my names.grf", "/home/ann/my work/",
                    R"(/k ""/opt/grf codec/grfcodec" -e "my names.grf" .")",
                    "/opt/grf codec/grfcodec"},
        CommandCase{"root_folder", kPosixPathRules, "/names.nfo", "grfcodec", "names.grf", "/",
                    R"(/k ""grfcodec" -e "names.grf" .")", "grfcodec"},
        CommandCase{"dot_in_folder_only", kPosixPathRules, "/srv/v1.2/names", "g", "names.grf",
                    "/srv/v1.2/", R"(/k ""g" -e "names.grf" .")", "g"},
        CommandCase{"backslash_and_colon_are_ordinary", kPosixPathRules, R"(C:\work\names.nfo)",
                    "g", R"(C:\work\names.grf)", "", R"(/k ""g" -e "C:\work\names.grf" .")", "g"},
        CommandCase{"typed_quotes_around", kPosixPathRules, "names.nfo",
                    R"("/opt/grf codec/grfcodec")", "names.grf", "",
                    R"(/k ""/opt/grf codec/grfcodec" -e "names.grf" .")",
                    "/opt/grf codec/grfcodec"},
        CommandCase{"quote_inside_a_name_stays", kPosixPathRules, "names.nfo",
                    R"(/opt/say "hi"/grfcodec)", "names.grf", "",
                    R"(/k ""/opt/say "hi"/grfcodec" -e "names.grf" .")",
                    R"(/opt/say "hi"/grfcodec)"},
        CommandCase{"lone_quote_stays", kPosixPathRules, "names.nfo", R"("grfcodec)", "names.grf",
                    "", R"(/k """grfcodec" -e "names.grf" .")", R"("grfcodec)"},
        CommandCase{"one_quote_is_not_a_pair", kPosixPathRules, "names.nfo", R"(")", "names.grf",
                    "", R"(/k """" -e "names.grf" .")", R"(")"}),
    [](const auto& param) { return std::string(param.param.label); });

// GRFCodec takes a name beginning with "-" for options; every other name reaches it unchanged.
TEST(BuildGrfCommand, OnlyAGrfNameBeginningWithADashGetsTheCurrentFolderBeforeIt) {
    struct Case {
        PathRules rules;
        std::string nfoPath;
        std::string grfFileName;
        // What GRFCodec is given; the file on disk keeps the name in grfFileName.
        std::string grfArgument;
    };
    // The first character of the file name decides, after the folder is cut off. A dash in a
    // folder, inside the name or after a space changes nothing, while "D:-names.nfo" counts
    // because the colon ends the folder. The prefix follows the path rules: "./" or ".\".
    const Case cases[] = {
        {kPosixPathRules, "/work/-names.nfo", "-names.grf", "./-names.grf"},
        {kPosixPathRules, "--help.nfo", "--help.grf", "./--help.grf"},
        {kPosixPathRules, "-", "-.grf", "./-.grf"},
        {kPosixPathRules, "/work/-folder/names.nfo", "names.grf", "names.grf"},
        {kPosixPathRules, "my-names.nfo", "my-names.grf", "my-names.grf"},
        {kPosixPathRules, " -names.nfo", " -names.grf", " -names.grf"},
        {kPosixPathRules, "", ".grf", ".grf"},
        {kWindowsPathRules, R"(C:\work\-names.nfo)", "-names.grf", R"(.\-names.grf)"},
        {kWindowsPathRules, "D:-names.nfo", "-names.grf", R"(.\-names.grf)"},
        {kWindowsPathRules, R"(C:\-work\names.nfo)", "names.grf", "names.grf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nfoPath);
        const GrfCommand command = BuildGrfCommand(c.nfoPath, "g", c.rules);
        EXPECT_EQ(command.grfFileName, c.grfFileName);
        EXPECT_EQ(command.grfArgument, c.grfArgument);
        // Built from grfArgument, so the prefix has to reach the command line and not just the
        // field.
        EXPECT_EQ(command.parameters, "/k \"\"g\" -e \"" + c.grfArgument + "\" .\"");
    }
}

// cmd.exe expands %PATH% on its /k line even inside the quotes, so such a command is refused
// with the path named, whichever of the three paths holds the "%"; every other path is left to it.
TEST(RefuseConsoleVariables, RefusesEveryPathHoldingAPercentSignAndNoOther) {
    struct Case {
        std::string nfoPath;
        std::string codecPath;
        std::string named;  // "" when the command is fine
    };
    // A single "%" is enough, as in "100%". The path named is the one in the composed command: for
    // "50%names.nfo" that is "50%names.grf". The last two rows hold other characters special to
    // cmd.exe and Cyrillic letters, and must pass.
    const Case cases[] = {
        {R"(C:\work\%PATH%\names.nfo)", R"(C:\tools\grfcodec.exe)", R"(C:\work\%PATH%\)"},
        {R"(C:\work\names.nfo)", R"(C:\100%\grfcodec.exe)", R"(C:\100%\grfcodec.exe)"},
        {R"(C:\work\50%names.nfo)", "grfcodec.exe", "50%names.grf"},
        {R"(C:\a&b\(x) ^y!.nfo)", R"(C:\My Tools\grfcodec.exe)", ""},
        {R"(C:\Users\Анна\Документы\names.nfo)", "grfcodec.exe", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nfoPath + " " + c.codecPath);
        const GrfCommand command = BuildGrfCommand(c.nfoPath, c.codecPath, kWindowsPathRules);
        if (c.named.empty()) {
            EXPECT_NO_THROW(RefuseConsoleVariables(command));
            continue;
        }
        // ADD_FAILURE records the miss and lets the loop go on to the next row; FAIL would leave
        // the test at once.
        try {
            RefuseConsoleVariables(command);
            ADD_FAILURE() << "not refused";
        } catch (const nfo::Error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "GRFCodec cannot be started on \"" + c.named +
                          "\": the console (cmd.exe) would take the part between two \"%\" for a "
                          "variable's name. Rename the file or folder without \"%\", or leave the "
                          "GRFCodec path empty to use the built-in encoder");
        }
    }
}

}  // namespace
}  // namespace grfbuild
