// Helpers of the tests that start GRFCodec: stand-in terminals and the sprites a GRF file holds.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <QProcess>
#include <QString>
#include <QStringList>

#include "tests/support/test_support.h"

namespace grftest {

namespace fs = std::filesystem;

inline void WriteScript(const fs::path& path, const std::string& text) {
    quorvane::test::WriteBytes(path, text);
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

// How a stand-in terminal expects its command: the words before it, and whether it comes
// as one text of shell words.
struct Convention {
    std::vector<std::string> before;
    bool oneText = false;
};

// A terminal program `name` in `bin` that records in `record` how it was started and runs its
// command without a window: its name is appended to record/terminals, the command's output
// goes to record/console, a wrong start is described in record/fault, and record/done appears
// at the end. With waitForRelease it waits for record/release before running the command.
inline void WriteStandInTerminal(const fs::path& bin, const fs::path& record,
                                 const std::string& name, const Convention& convention,
                                 bool waitForRelease = false) {
    const std::string rec = "'" + record.string() + "'";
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
    WriteScript(bin / name, script);
}

// The sprite lines of an NFO text, each reduced to its words.
inline std::vector<std::string> SpriteLines(const std::string& text) {
    std::vector<std::string> sprites;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        std::string joined;
        while (words >> word) {
            joined += (joined.empty() ? "" : " ") + word;
        }
        if (!joined.empty() && !joined.starts_with("//")) {
            sprites.push_back(joined);
        }
    }
    return sprites;
}

// The GRF file decoded by GRFCodec as plain hexadecimal in the folder `scratch`, as sprite
// lines. On a failure the lines are empty and `failure` says what went wrong.
inline std::vector<std::string> DecodedSpriteLines(const fs::path& codec, const fs::path& grf,
                                                   const fs::path& scratch, std::string& failure) {
    fs::create_directories(scratch);
    const fs::path copy = scratch / grf.filename();
    fs::copy_file(grf, copy, fs::copy_options::overwrite_existing);
    QProcess decode;
    decode.setWorkingDirectory(QString::fromStdString(scratch.string()));
    decode.start(QString::fromStdString(codec.string()),
                 {QStringLiteral("-d"), QStringLiteral("-t"), QStringLiteral("-xx"),
                  // "./" so that a name beginning with "-" is not read as options
                  QString::fromStdString("./" + copy.filename().string()), QStringLiteral(".")});
    if (!decode.waitForFinished(60000) || decode.exitStatus() != QProcess::NormalExit ||
        decode.exitCode() != 0) {
        failure = "grfcodec -d failed: " + decode.readAllStandardError().toStdString();
        return {};
    }
    fs::path decoded = copy;
    decoded.replace_extension(".nfo");
    return SpriteLines(quorvane::test::ReadBytes(decoded));
}

// What a launch test changes in the test process: PATH (narrowed to the stand-ins) and the
// current folder (made the base of a relative NFO path). Both come back when it goes.
class SavedLaunchState {
  public:
    SavedLaunchState() : folder_(std::filesystem::current_path()) {
        if (const char* path = std::getenv("PATH")) {
            path_ = path;
        }
    }
    SavedLaunchState(const SavedLaunchState&) = delete;
    SavedLaunchState& operator=(const SavedLaunchState&) = delete;
    ~SavedLaunchState() {
        std::error_code ignored;
        std::filesystem::current_path(folder_, ignored);
        if (path_) {
            ::setenv("PATH", path_->c_str(), 1);
        } else {
            ::unsetenv("PATH");
        }
    }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::optional<std::string> path_;
};

}  // namespace grftest
