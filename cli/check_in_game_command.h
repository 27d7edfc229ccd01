// The game check from the command line:
// quorvane --check-in-game NAME.nfo|NAME.grf [CLIMATE] [--language LANGUAGE|all].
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

// args are the words after the option. --language runs the game in that language's interface
// and compares what its players see; "all" in each language the file has names in, and the
// names for all languages in English (UK), as without it. The table goes to out, the summary and
// every message to err. A game installed off the usual paths is read from the settings file at
// settingsPath, which is not written. Needs a QCoreApplication.
int RunCheckInGameCommand(const std::vector<std::string>& args, const std::string& settingsPath,
                          std::FILE* out, std::FILE* err);

}  // namespace cli
