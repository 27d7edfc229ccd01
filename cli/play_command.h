// Trying an add-on in the game from the command line: quorvane --play NAME.nfo [CLIMATE].
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "grfbuild/game_play.h"

namespace cli {

inline constexpr char kPlayOption[] = "--play";

enum PlayExit {
    kPlayStarted = 0,     // the game runs
    kPlayNotStarted = 1,  // the GRF could not be made or the game not started
    kPlayUsage = 2,       // a wrong command line
};

// args are the words after the option. Folders of games that ended are removed first. Once the
// game runs, its process ID and folder go to out; every message goes to err. A game installed
// off the usual paths is read from the settings file at settingsPath, which is not written. The
// game's folder is made in parentFolder. Needs a QCoreApplication.
int RunPlayCommand(const std::vector<std::string>& args, const std::string& settingsPath,
                   std::FILE* out, std::FILE* err,
                   const std::string& parentFolder = grfbuild::DefaultPlayParentFolder());

}  // namespace cli
