// Trying an add-on in the game from the command line:
// quorvane --play NAME.nfo [CLIMATE] [--language NAME].
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "grfbuild/game_play.h"

namespace cli {

inline constexpr char kPlayOption[] = "--play";

// Long enough for a game without a display or base graphics to have given up.
inline constexpr std::chrono::milliseconds kPlayStartWatch{3000};

enum PlayExit {
    kPlayStarted = 0,     // the game runs
    kPlayNotStarted = 1,  // the GRF could not be made or the game not started
    kPlayUsage = 2,       // a wrong command line
};

// args are the words after the option; --language names the interface's language by its
// language file ("russian"), "all" (the default) for English (UK). Folders of games that ended are
// removed first. The game is watched for `watch` after its start: one that ends by then did not
// start. Once it runs, its process ID goes to out; every message goes to err. A game installed off
// the usual paths is read from the settings file at settingsPath, which is not written. The game's
// folder is made in parentFolder. Needs a QCoreApplication.
int RunPlayCommand(const std::vector<std::string>& args, const std::string& settingsPath,
                   std::FILE* out, std::FILE* err,
                   const std::string& parentFolder = grfbuild::DefaultPlayParentFolder(),
                   std::chrono::milliseconds watch = kPlayStartWatch);

}  // namespace cli
