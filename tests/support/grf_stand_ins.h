// Helpers of the tests that start GRFCodec: stand-in terminals and the sprites a GRF file holds.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace grftest {

namespace fs = std::filesystem;

// Writes an executable script.
void WriteScript(const fs::path& path, const std::string& text);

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
void WriteStandInTerminal(const fs::path& bin, const fs::path& record, const std::string& name,
                          const Convention& convention, bool waitForRelease = false);

// The sprite lines of an NFO text, each reduced to its words.
std::vector<std::string> SpriteLines(const std::string& text);

// The GRF file decoded by GRFCodec as plain hexadecimal in the folder `scratch`, as sprite
// lines. On a failure the lines are empty and `failure` says what went wrong.
std::vector<std::string> DecodedSpriteLines(const fs::path& codec, const fs::path& grf,
                                            const fs::path& scratch, std::string& failure);

// What a launch test changes in the test process: PATH (narrowed to the stand-ins) and the
// current folder (made the base of a relative NFO path). Both come back when it goes.
class SavedLaunchState {
  public:
    SavedLaunchState();
    SavedLaunchState(const SavedLaunchState&) = delete;
    SavedLaunchState& operator=(const SavedLaunchState&) = delete;
    ~SavedLaunchState();
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::optional<std::string> path_;
};

}  // namespace grftest
