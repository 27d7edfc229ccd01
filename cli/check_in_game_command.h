// The game check from the command line: quorvane --check-in-game NAME.nfo|NAME.grf [CLIMATE].
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

inline constexpr char kCheckInGameOption[] = "--check-in-game";

enum CheckInGameExit {
    kCheckPassed = 0,  // the add-on is active and every typed name of an offered vehicle shows
    kCheckFailed = 1,  // anything else the game showed
    kCheckNotRun = 2,  // bad arguments, an unreadable file, or the game could not be run
};

// args are the words after the option. The table goes to out, the summary and every message
// to err. A game installed off the usual paths is read from the settings file at settingsPath,
// which is not written. Needs a QCoreApplication.
int RunCheckInGameCommand(const std::vector<std::string>& args, const std::string& settingsPath,
                          std::FILE* out, std::FILE* err);

}  // namespace cli
