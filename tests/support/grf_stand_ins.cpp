// Helpers of the tests that start GRFCodec: stand-in terminals and the sprites a GRF file holds.
#include "tests/support/grf_stand_ins.h"

#include <cstdlib>
#include <sstream>
#include <system_error>

#include "tests/support/test_support.h"

namespace grftest {

void WriteScript(const fs::path& path, const std::string& text) {
    quorvane::test::WriteBytes(path, text);
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

void WriteStandInTerminal(const fs::path& bin, const fs::path& record, const std::string& name,
                          const Convention& convention, bool waitForRelease) {
    // Single quotes let the path hold spaces or "$"; a path with a single quote in it would end
    // the quoting early.
    const std::string rec = "'" + record.string() + "'";
    std::string script = "#!/bin/sh\n";
    script += "echo " + name + " >> " + rec + "/terminals\n";
    // A fault creates "done" as well, so a test waiting for the end does not hang on a wrong
    // start.
    script += "fault() { echo \"" + name + ": $1\" > " + rec + "/fault; : > " + rec +
              "/done; exit 2; }\n";
    // Each matched word is shifted away, so "$1" is the next one and only the command is left:
    // with before = {"-e"}, the arguments "-e prog x" become "prog x".
    for (const std::string& word : convention.before) {
        script += "[ \"$1\" = '" + word + "' ] || fault \"expected " + word + ", got $1\"\n";
        script += "shift\n";
    }
    // At most 3000 sleeps of 0.02 s, about a minute, after which the command runs even without a
    // release. The full path of sleep keeps this working under a narrowed PATH.
    if (waitForRelease) {
        script += "n=0; while [ ! -e " + rec + "/release ] && [ $n -lt 3000 ]; do ";
        script += "/bin/sleep 0.02; n=$((n+1)); done\n";
    }
    // One text is split into words by a second shell; otherwise "$@" passes the arguments on
    // exactly as they came.
    if (convention.oneText) {
        script += "[ $# -eq 1 ] || fault \"expected one text, got $# arguments\"\n";
        script += "/bin/sh -c \"$1\" < /dev/null > " + rec + "/console 2>&1\n";
    } else {
        script += "\"$@\" < /dev/null > " + rec + "/console 2>&1\n";
    }
    script += ": > " + rec + "/done\n";
    WriteScript(bin / name, script);
}

std::vector<std::string> SpriteLines(const std::string& text) {
    std::vector<std::string> sprites;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        std::string joined;
        // Runs of blanks shrink to one space, so column alignment does not matter when lines are
        // compared: "  1   *  4" becomes "1 * 4".
        while (words >> word) {
            joined += (joined.empty() ? "" : " ") + word;
        }
        if (!joined.empty() && !joined.starts_with("//")) {
            sprites.push_back(joined);
        }
    }
    return sprites;
}

std::vector<std::string> DecodedSpriteLines(const fs::path& codec, const fs::path& grf,
                                            const fs::path& scratch, std::string& failure) {
    fs::create_directories(scratch);
    // GRFCodec works on a copy, so the decoded file lands beside it in scratch: "a.grf" gives
    // "a.nfo".
    const fs::path copy = scratch / grf.filename();
    fs::copy_file(grf, copy, fs::copy_options::overwrite_existing);
    const std::string log = (scratch / "grfcodec-decode.log").string();
    const int exitCode = quorvane::test::RunProgram({
        .program = codec.string(),
        // "./" so that a name beginning with "-" is not read as options
        .args = {"-d", "-t", "-xx", "./" + copy.filename().string(), "."},
        .folder = scratch.string(),
        .out = log,
        .err = log,
        .timeoutSeconds = 60,
    });
    if (exitCode != 0) {
        failure = "grfcodec -d failed: " + quorvane::test::ReadBytesIfAny(log);
        return {};
    }
    fs::path decoded = copy;
    decoded.replace_extension(".nfo");
    return SpriteLines(quorvane::test::ReadBytes(decoded));
}

SavedLaunchState::SavedLaunchState() : folder_(std::filesystem::current_path()) {
    // An unset PATH stays nullopt, distinct from an empty one, so that the destructor can unset it
    // again.
    if (const char* path = std::getenv("PATH")) {
        path_ = path;
    }
}

SavedLaunchState::~SavedLaunchState() {
    // The error code keeps the destructor from throwing when the old folder is gone.
    std::error_code ignored;
    std::filesystem::current_path(folder_, ignored);
    if (path_) {
        ::setenv("PATH", path_->c_str(), 1);
    } else {
        ::unsetenv("PATH");
    }
}

}  // namespace grftest
