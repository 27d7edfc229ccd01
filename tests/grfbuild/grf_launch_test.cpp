// Starting GRFCodec through stand-in terminals found on PATH, and once with the real GRFCodec.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QProcess>
#include <QString>
#include <QStringList>

#include "grfbuild/grf_build.h"
#include "nfo/error.h"
#include "nfo/name_set.h"
#include "nfo/nfo_file.h"
#include "nfo/nfo_writer.h"

namespace grfbuild {
namespace {

namespace fs = std::filesystem;

// Every character a shell would read as code, and a newline.
const std::string kNastyChars =
    " 'single' \"double\" $HOME ${x} $(: > pwned) `: > pwned` ;&|<>*?~!#\\\nend";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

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
    std::string text = ReadFile(path);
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

// How a stand-in terminal expects its command: the words before it, and whether it comes
// as one text of shell words.
struct Convention {
    std::vector<std::string> before;
    bool oneText = false;
};

class LaunchTest : public testing::Test {
  protected:
    void SetUp() override {
        savedFolder_ = fs::current_path();
        if (const char* path = std::getenv("PATH")) {
            savedPath_ = path;
        }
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
        fs::current_path(savedFolder_);
        if (savedPath_) {
            ::setenv("PATH", savedPath_->c_str(), 1);
        } else {
            ::unsetenv("PATH");
        }
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    static void WriteScript(const fs::path& path, const std::string& text) {
        WriteFile(path, text);
        fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    }

    // A terminal that records how it was started and runs its command without a window,
    // output to record/console, then leaves record/done.
    void InstallTerminal(const std::string& name, const Convention& convention,
                         bool waitForRelease = false) {
        const std::string rec = "'" + record_.string() + "'";
        std::string script = "#!/bin/sh\n";
        script += "echo " + name + " >> " + rec + "/terminals\n";
        script += "fault() { echo \"" + name + ": $1\" > " + rec + "/fault; : > " + rec +
                  "/done; exit 2; }\n";
        for (const std::string& word : convention.before) {
            script += "[ \"$1\" = '" + word + "' ] || fault \"expected " + word + ", got $1\"\n";
            script += "shift\n";
        }
        if (waitForRelease) {
            script += "n=0; while [ ! -e " + rec + "/release ] && [ $n -lt 3000 ]; do ";
            script += "/bin/sleep 0.02; n=$((n+1)); done\n";
        }
        if (convention.oneText) {
            script += "[ $# -eq 1 ] || fault \"expected one text, got $# arguments\"\n";
            script += "/bin/sh -c \"$1\" < /dev/null > " + rec + "/console 2>&1\n";
        } else {
            script += "\"$@\" < /dev/null > " + rec + "/console 2>&1\n";
        }
        script += ": > " + rec + "/done\n";
        WriteScript(bin_ / name, script);
    }

    // A terminal whose interpreter is missing: found, but it cannot start.
    void InstallBrokenTerminal(const std::string& name) {
        WriteScript(bin_ / name, "#!/nonexistent/interpreter\n");
    }

    // A GRFCodec that records its arguments and folder.
    fs::path InstallCodec(const fs::path& folder, const std::string& name) {
        fs::create_directories(folder);
        const std::string rec = "'" + record_.string() + "'";
        WriteScript(folder / name, "#!/bin/sh\npwd -P > " + rec +
                                       "/codec.cwd\nprintf '%s\\000' \"$@\" > " + rec +
                                       "/codec.argv\necho 'stand-in codec ran'\n");
        return folder / name;
    }

    std::string Fault() const { return ReadFile(record_ / "fault"); }

    // Waits for the console to end and checks what reached GRFCodec.
    void ExpectCodecRan(const std::string& grfFileName, const fs::path& folder) {
        ASSERT_TRUE(WaitFor(record_ / "done")) << "the terminal never finished";
        ASSERT_EQ(Fault(), "");
        EXPECT_EQ(SplitAtNul(ReadFile(record_ / "codec.argv")),
                  (std::vector<std::string>{"-e", grfFileName, "."}));
        EXPECT_EQ(ReadFolder(record_ / "codec.cwd"), fs::canonical(folder).string());
    }

    fs::path savedFolder_;
    std::optional<std::string> savedPath_;
    fs::path root_;
    fs::path bin_;
    fs::path record_;
};

struct TerminalCase {
    const char* name;
    Convention convention;
};

class TerminalConventions : public LaunchTest, public testing::WithParamInterface<TerminalCase> {};

// Each terminal as its own documentation says it takes a command; paths full of shell code.
TEST_P(TerminalConventions, HandGrfCodecExactlyItsThreeArguments) {
    const TerminalCase& c = GetParam();
    InstallTerminal(c.name, c.convention);
    const fs::path nfoFolder = root_ / ("nfo" + kNastyChars);
    fs::create_directories(nfoFolder);
    const fs::path codec = InstallCodec(root_ / ("codec" + kNastyChars), "grf codec" + kNastyChars);
    const std::string baseName = "my" + kNastyChars + ".names";

    LaunchGrfBuild((nfoFolder / (baseName + ".nfo")).string(), codec.string());

    ExpectCodecRan(baseName + ".grf", nfoFolder);
    EXPECT_EQ(ReadFile(record_ / "terminals"), std::string(c.name) + "\n");
    // The console shows GRFCodec's output and then stays until the user closes it.
    const std::string console = ReadFile(record_ / "console");
    const std::size_t ran = console.find("stand-in codec ran");
    const std::size_t finished =
        console.find("GRFCodec has finished. Press Enter to close this window.");
    ASSERT_NE(ran, std::string::npos) << console;
    ASSERT_NE(finished, std::string::npos) << console;
    EXPECT_LT(ran, finished);
}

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
        std::replace(label.begin(), label.end(), '-', '_');
        return label;
    });

}  // namespace
}  // namespace grfbuild
