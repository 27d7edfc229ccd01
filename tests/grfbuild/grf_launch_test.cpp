// Starting GRFCodec through stand-in terminals found on PATH, and once with the real GRFCodec.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "grfbuild/grf_build.h"
#include "nfo/error.h"
#include "nfo/name_set.h"
#include "nfo/nfo_writer.h"
#include "tests/support/grf_stand_ins.h"
#include "tests/support/test_support.h"

namespace grfbuild {
namespace {

namespace fs = std::filesystem;
using grftest::Convention;
using grftest::DecodedSpriteLines;
using grftest::SpriteLines;
using grftest::WriteScript;
using grftest::WriteStandInTerminal;
using quorvane::test::ReadBytes;
using quorvane::test::ReadBytesIfAny;
using quorvane::test::WriteBytes;

// Every character a shell would read as code, and a newline.
const std::string kNastyChars =
    " 'single' \"double\" $HOME ${x} $(: > pwned) `: > pwned` ;&|<>*?~!#\\\nend";

std::vector<std::string> SplitAtNul(const std::string& bytes) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : bytes) {
        if (c == '\0') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    return parts;
}

// What `pwd -P` wrote, without its newline.
std::string ReadFolder(const fs::path& path) {
    std::string text = ReadBytesIfAny(path);
    // Only one newline goes: the folder's own name may hold newlines, as kNastyChars does.
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

// A waiting limit only, so that a launch that never runs fails instead of hanging.
bool WaitFor(const fs::path& path) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class LaunchTest : public testing::Test {
  protected:
    void SetUp() override {
        std::random_device seed;
        root_ = fs::temp_directory_path() / ("quorvane-grf-" + std::to_string(seed()));
        bin_ = root_ / "bin";
        record_ = root_ / "record";
        fs::create_directories(bin_);
        fs::create_directories(record_);
        // Only the stand-ins can be found.
        ::setenv("PATH", bin_.c_str(), 1);
    }

    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // A terminal that records how it was started and runs its command without a window.
    void InstallTerminal(const std::string& name, const Convention& convention,
                         bool waitForRelease = false) {
        WriteStandInTerminal(bin_, record_, name, convention, waitForRelease);
    }

    // A terminal whose interpreter is missing: found, but it cannot start.
    void InstallBrokenTerminal(const std::string& name) {
        // The kernel refuses to execute a script whose interpreter does not exist, so nothing in
        // the file runs and nothing is recorded.
        WriteScript(bin_ / name, "#!/nonexistent/interpreter\n");
    }

    // A GRFCodec that records its arguments and folder.
    fs::path InstallCodec(const fs::path& folder, const std::string& name) {
        fs::create_directories(folder);
        // Single quotes protect the path in the script, which holds as long as the temporary
        // folder's path has no single quote; kNastyChars goes only into folders beside record.
        const std::string rec = "'" + record_.string() + "'";
        // The record files are given by full path because the script runs in the NFO folder. "$@"
        // in quotes keeps each argument whole, and printf repeats its format for each one, writing
        // a NUL after it. The GRF file itself is left alone.
        WriteScript(folder / name, "#!/bin/sh\npwd -P > " + rec +
                                       "/codec.cwd\nprintf '%s\\000' \"$@\" > " + rec +
                                       "/codec.argv\necho 'stand-in codec ran'\n");
        return folder / name;
    }

    std::string Fault() const { return ReadBytesIfAny(record_ / "fault"); }

    // Waits for the console to end and checks what reached GRFCodec.
    void ExpectCodecRan(const std::string& grfFileName, const fs::path& folder) {
        // The other files are read only after "done" exists, or they could be half written. A
        // failed ASSERT here leaves just this helper; the test that called it goes on.
        ASSERT_TRUE(WaitFor(record_ / "done")) << "the terminal never finished";
        ASSERT_EQ(Fault(), "");
        EXPECT_EQ(SplitAtNul(ReadBytesIfAny(record_ / "codec.argv")),
                  (std::vector<std::string>{"-e", grfFileName, "."}));
        // pwd -P resolves symbolic links, so the expected folder has to be made canonical too, for
        // instance where the temporary folder is itself a link.
        EXPECT_EQ(ReadFolder(record_ / "codec.cwd"), fs::canonical(folder).string());
    }

    // Saves a name set as BASE.nfo in the folder, builds it with Debian's grfcodec and decodes
    // the GRF file back: it must hold the saved sprites.
    void ExpectRealGrfCodecEncodes(const fs::path& nfoFolder, const std::string& baseName) {
        const fs::path realCodec = quorvane::test::kGrfCodec;
        // Without GRFCodec the tests that use this fail; they are not skipped as the container
        // test is.
        ASSERT_TRUE(quorvane::test::HaveGrfCodec())
            << "grfcodec was not found when the build was configured";
        InstallTerminal("x-terminal-emulator", {{"-e"}});
        nfo::NameSet names;
        names.setClimate(nfo::Climate::Arctic);
        names.setFileId("QV");
        names.setDescription("Names for a test");
        names.setCopyright("(c) Ann");
        names.setName(nfo::VehicleClass::Trains, 0, "Rocket");
        names.setName(nfo::VehicleClass::RoadVehicles, 87, "Last bus");
        names.setName(nfo::VehicleClass::Planes, 40, "Zeppelin");
        fs::create_directories(nfoFolder);
        const fs::path nfoPath = nfoFolder / (baseName + ".nfo");
        const fs::path grfPath = nfoFolder / (baseName + ".grf");
        quorvane::test::WriteBytes(nfoPath.string(), nfo::BuildNfoText(names).view());

        LaunchGrfBuild(nfoPath.string(), realCodec.string());

        // The real codec leaves no codec.argv, so ExpectCodecRan cannot be used and its first two
        // checks are repeated here.
        ASSERT_TRUE(WaitFor(record_ / "done"));
        ASSERT_EQ(Fault(), "");
        // The launch itself makes an empty GRF file, so its existence proves nothing; only a size
        // above 0 shows that GRFCodec wrote to it.
        ASSERT_GT(fs::file_size(grfPath), 0u) << ReadBytesIfAny(record_ / "console");

        // Decoded back as plain hexadecimal, the GRF holds the saved sprites.
        std::string saved;
        for (const std::string& line : nfo::BuildNfoLines(names)) {
            saved += line + "\n";
        }
        const std::vector<std::string> expected = SpriteLines(saved);
        // Keeps the comparison below from passing on two empty lists.
        ASSERT_EQ(expected.size(), 6u);
        std::string failure;
        EXPECT_EQ(DecodedSpriteLines(realCodec, grfPath, root_ / "decoded", failure), expected)
            << failure;
    }

    // A member, so it is constructed before SetUp changes PATH and destroyed after TearDown. Tests
    // compare folder() with the current folder to show that a launch leaves it alone.
    grftest::SavedLaunchState saved_;
    fs::path root_;
    fs::path bin_;
    fs::path record_;
};

struct TerminalCase {
    const char* name;
    Convention convention;
};

void PrintTo(const TerminalCase& c, std::ostream* os) {
    *os << c.name;
}

// LaunchTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second testing::Test.
class TerminalConventions : public LaunchTest, public testing::WithParamInterface<TerminalCase> {};

// Each terminal as its own documentation says it takes a command; paths full of shell code.
TEST_P(TerminalConventions, HandGrfCodecExactlyItsThreeArguments) {
    const TerminalCase& c = GetParam();
    InstallTerminal(c.name, c.convention);
    // kNastyChars has no slash, so it stays within one folder name. The codec's folder and name
    // and the NFO file's name carry it as well, so a slip in quoting any of them shows.
    const fs::path nfoFolder = root_ / ("nfo" + kNastyChars);
    fs::create_directories(nfoFolder);
    const fs::path codec = InstallCodec(root_ / ("codec" + kNastyChars), "grf codec" + kNastyChars);
    const std::string baseName = "my" + kNastyChars + ".names";

    LaunchGrfBuild((nfoFolder / (baseName + ".nfo")).string(), codec.string());

    ExpectCodecRan(baseName + ".grf", nfoFolder);
    // GRFCodec works in the NFO folder; the program stays where it was.
    EXPECT_EQ(fs::current_path(), saved_.folder());
    EXPECT_EQ(ReadBytesIfAny(record_ / "terminals"), std::string(c.name) + "\n");
    // The console shows GRFCodec's output and then stays until the user closes it.
    const std::string console = ReadBytesIfAny(record_ / "console");
    const std::size_t ran = console.find("stand-in codec ran");
    const std::size_t finished =
        console.find("GRFCodec has finished. Press Enter to close this window.");
    ASSERT_NE(ran, std::string::npos) << console;
    // Checked before the order, because npos is the largest value and a missing closing line would
    // pass the comparison below.
    ASSERT_NE(finished, std::string::npos) << console;
    EXPECT_LT(ran, finished);
}

// What stands before the command differs: "-e", "-x" or "--", two words for wezterm, and nothing
// for kitty and foot, where the command follows the terminal's name directly.
INSTANTIATE_TEST_SUITE_P(
    Search, TerminalConventions,
    testing::Values(TerminalCase{"x-terminal-emulator", {{"-e"}}},
                    TerminalCase{"gnome-terminal", {{"--"}}}, TerminalCase{"konsole", {{"-e"}}},
                    TerminalCase{"xfce4-terminal", {{"-x"}}},
                    TerminalCase{"mate-terminal", {{"-x"}}},
                    TerminalCase{"lxterminal", {{"-e"}, true}},
                    TerminalCase{"terminator", {{"-x"}}}, TerminalCase{"kitty", {{}}},
                    TerminalCase{"alacritty", {{"-e"}}}, TerminalCase{"foot", {{}}},
                    TerminalCase{"wezterm", {{"start", "--"}}}, TerminalCase{"urxvt", {{"-e"}}},
                    TerminalCase{"xterm", {{"-e"}}}),
    [](const auto& param) {
        std::string label = param.param.name;
        // GoogleTest allows only letters, digits and underscores in a test's name, so
        // "x-terminal-emulator" becomes "x_terminal_emulator".
        std::replace(label.begin(), label.end(), '-', '_');
        return label;
    });

struct SearchCase {
    const char* label;
    std::vector<std::string> working;
    std::vector<std::string> broken;
    std::string started;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.label;
}

class TerminalSearch : public LaunchTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(TerminalSearch, StartsTheFirstThatStarts) {
    const SearchCase& c = GetParam();
    for (const std::string& name : c.working) {
        InstallTerminal(name, {{name == "gnome-terminal" ? "--" : "-e"}});
    }
    for (const std::string& name : c.broken) {
        InstallBrokenTerminal(name);
    }
    const fs::path codec = InstallCodec(root_ / "tools", "grfcodec");

    LaunchGrfBuild((root_ / "names.nfo").string(), codec.string());

    ExpectCodecRan("names.grf", root_);
    // Broken terminals leave no line, since their script never runs, so only the one that started
    // may appear.
    EXPECT_EQ(ReadBytesIfAny(record_ / "terminals"), c.started + "\n");
}

// The order in which a row lists its terminals is not the search order: x-terminal-emulator stands
// last in the first row and is still started. In the last row two broken ones are passed over
// before xterm.
INSTANTIATE_TEST_SUITE_P(
    Order, TerminalSearch,
    testing::Values(
        SearchCase{"debian_alternative_first",
                   {"xterm", "gnome-terminal", "x-terminal-emulator"},
                   {},
                   "x-terminal-emulator"},
        SearchCase{
            "desktop_terminal_before_xterm", {"xterm", "gnome-terminal"}, {}, "gnome-terminal"},
        SearchCase{"xterm_last", {"xterm"}, {}, "xterm"},
        SearchCase{"broken_one_skipped", {"xterm"}, {"x-terminal-emulator", "konsole"}, "xterm"}),
    [](const auto& param) { return std::string(param.param.label); });

TEST_F(LaunchTest, NoTerminalFoundSaysWhatWasLookedForAndChangesNothing) {
    const fs::path nfoFolder = root_ / "work";
    fs::create_directories(nfoFolder);

    try {
        LaunchGrfBuild((nfoFolder / "names.nfo").string(), "/usr/bin/grfcodec");
        FAIL() << "no error";
    } catch (const nfo::Error& e) {
        const std::string message = e.what();
        // Only the beginning and end of the list are compared, so terminals can be added between
        // konsole and xterm without changing this test.
        EXPECT_EQ(message.rfind("No terminal program found to run GRFCodec in (looked for "
                                "x-terminal-emulator, gnome-terminal, konsole, ",
                                0),
                  0u)
            << message;
        EXPECT_TRUE(message.ends_with(", xterm).")) << message;
    }
    // No GRF file may be left when no terminal is found, though a launch otherwise makes one.
    EXPECT_FALSE(fs::exists(nfoFolder / "names.grf"));
    EXPECT_EQ(fs::current_path(), saved_.folder());
}

TEST_F(LaunchTest, TerminalsThatCannotStartAreNamedInTheError) {
    InstallBrokenTerminal("x-terminal-emulator");
    InstallBrokenTerminal("xterm");
    try {
        LaunchGrfBuild((root_ / "names.nfo").string(), "/usr/bin/grfcodec");
        FAIL() << "no error";
    } catch (const nfo::Error& e) {
        // Lists just the terminals that were found and tried, in search order, unlike the full
        // list given when none is found.
        EXPECT_STREQ(e.what(),
                     "No terminal program could be started to run GRFCodec in (tried "
                     "x-terminal-emulator, xterm).");
    }
}

TEST_F(LaunchTest, ExistingGrfFileKeepsItsContent) {
    InstallTerminal("x-terminal-emulator", {{"-e"}});
    const fs::path codec = InstallCodec(root_ / "tools", "grfcodec");
    WriteBytes(root_ / "names.grf", "an earlier build");

    LaunchGrfBuild((root_ / "names.nfo").string(), codec.string());

    ExpectCodecRan("names.grf", root_);
    EXPECT_EQ(ReadBytes(root_ / "names.grf"), "an earlier build");
}

// A relative NFO path counts from the current folder, which the launch leaves as it was.
TEST_F(LaunchTest, MissingGrfFileIsMadeEmptyBesideTheNfoFile) {
    // The terminal is held until "release" exists, so the checks run while the console is still
    // open.
    InstallTerminal("x-terminal-emulator", {{"-e"}}, /*waitForRelease=*/true);
    const fs::path codec = InstallCodec(root_ / "tools", "grfcodec");
    fs::create_directories(root_ / "work");
    fs::current_path(root_);

    LaunchGrfBuild("work/names.nfo", codec.string());

    ASSERT_TRUE(fs::is_regular_file(root_ / "work" / "names.grf"));
    EXPECT_EQ(fs::file_size(root_ / "work" / "names.grf"), 0u);
    EXPECT_FALSE(fs::exists(root_ / "names.grf"));
    EXPECT_EQ(fs::current_path(), root_);
    WriteBytes(record_ / "release", "");
    ExpectCodecRan("names.grf", root_ / "work");
}

TEST_F(LaunchTest, GrfFileThatCannotBeMadeStartsNothing) {
    InstallTerminal("x-terminal-emulator", {{"-e"}});
    const fs::path codec = InstallCodec(root_ / "tools", "grfcodec");

    try {
        LaunchGrfBuild((root_ / "missing" / "names.nfo").string(), codec.string());
        FAIL() << "no error";
    } catch (const nfo::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file \"" +
                                             (root_ / "missing" / "names.grf").string() +
                                             "\". No such file or directory");
    }
    EXPECT_EQ(fs::current_path(), saved_.folder());

    // A launch that works as a marker: had the failed one started anything, it came first.
    LaunchGrfBuild((root_ / "names.nfo").string(), codec.string());
    ExpectCodecRan("names.grf", root_);
    EXPECT_EQ(ReadBytesIfAny(record_ / "terminals"), "x-terminal-emulator\n");
}

TEST_F(LaunchTest, NoNfoFileBuildsDotGrfInTheCurrentFolder) {
    InstallTerminal("x-terminal-emulator", {{"-e"}});
    const fs::path codec = InstallCodec(root_ / "tools", "grfcodec");
    fs::current_path(root_);

    LaunchGrfBuild("", codec.string());

    EXPECT_TRUE(fs::is_regular_file(root_ / ".grf"));
    EXPECT_EQ(fs::current_path(), root_);
    ExpectCodecRan(".grf", root_);
}

// Only the GRF file's name changes for GRFCodec; the file made is the one beside the NFO file.
TEST_F(LaunchTest, AGrfNameBeginningWithADashReachesGrfCodecAsAPath) {
    InstallTerminal("x-terminal-emulator", {{"-e"}});
    const fs::path codec = InstallCodec(root_ / "tools", "grfcodec");

    LaunchGrfBuild((root_ / "-names.nfo").string(), codec.string());

    // "./" is read from the NFO folder, where GRFCodec runs, so it leads to the same file as the
    // one checked next.
    ExpectCodecRan("./-names.grf", root_);
    EXPECT_TRUE(fs::is_regular_file(root_ / "-names.grf"));
}

TEST_F(LaunchTest, TypedQuotesAroundTheCodecPathAreDropped) {
    InstallTerminal("x-terminal-emulator", {{"-e"}});
    const fs::path codec = InstallCodec(root_ / "grf tools", "grfcodec");

    // Left in place, the quotes would be taken as part of the file name and no codec would be
    // found.
    LaunchGrfBuild((root_ / "names.nfo").string(), "\"" + codec.string() + "\"");

    ExpectCodecRan("names.grf", root_);
}

TEST_F(LaunchTest, ReturnsWhileTheConsoleStillRuns) {
    InstallTerminal("x-terminal-emulator", {{"-e"}}, /*waitForRelease=*/true);
    const fs::path codec = InstallCodec(root_ / "tools", "grfcodec");

    LaunchGrfBuild((root_ / "names.nfo").string(), codec.string());

    // Reliable only because the terminal is held; a fast one could be done by now even if the
    // launch had not waited.
    EXPECT_FALSE(fs::exists(record_ / "done"));
    WriteBytes(record_ / "release", "");
    ExpectCodecRan("names.grf", root_);
}

TEST_F(LaunchTest, RealGrfCodecEncodesTheSavedNfoFile) {
    ExpectRealGrfCodecEncodes(root_ / "my work", "names");
}

// Without "./" before it, GRFCodec reads "-names.grf" as options, prints its usage and leaves
// the GRF file empty.
TEST_F(LaunchTest, RealGrfCodecEncodesAFileWhoseNameBeginsWithADash) {
    // The folder begins with a dash too, but it needs no "./": GRFCodec is started inside it and
    // never gets its name.
    ExpectRealGrfCodecEncodes(root_ / "-work", "-names");
}

}  // namespace
}  // namespace grfbuild
