// The game check from the command line: quorvane --check-in-game NAME.nfo|NAME.grf [CLIMATE].
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

inline constexpr char kCheckInGameOption[] = "--check-in-game";
// Where the settings file keeps a game installed off the usual paths.
inline constexpr char kGamePathSection[] = "Paths";
inline constexpr char kGamePathKey[] = "GamePath";

enum CheckInGameExit {
    kCheckPassed = 0,  // the add-on is active and every typed name of an offered vehicle shows
    kCheckFailed = 1,  // anything else the game showed
    kCheckNotRun = 2,  // bad arguments, an unreadable file, or the game could not be run
};

// args are the words after the option. The table goes to out, the summary and every message
// to err. Needs a QCoreApplication.
int RunCheckInGameCommand(const std::vector<std::string>& args, const std::string& settingsPath,
                          std::ostream& out, std::ostream& err);

}  // namespace app
