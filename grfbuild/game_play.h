// Trying an add-on in the installed game: a new game in a window, in a game folder of its own
// that the game's end (or, after it, the next start of Quorvane) removes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grfbuild/grf_encoder.h"
#include "nfo/name_set.h"

namespace grfbuild {

// The add-on's file name in the game's folder.
inline constexpr std::string_view kPlayGrfFileName = "quorvane-play.grf";
// The file in the game's folder that names the processes it belongs to.
inline constexpr std::string_view kPlayOwnersFileName = "quorvane-owners";
// The game's output, in its folder.
inline constexpr std::string_view kPlayLogFileName = "game.log";

struct PlayRequest {
    std::string gamePath;  // as FindGame returns it
    std::string grfBytes;  // the add-on, as a GRF file holds it
    nfo::Climate climate = nfo::Climate::Temperate;
    // The interface's; kAllLanguages (and an ID the game has no language for) gives English (UK).
    nfo::LanguageId language = nfo::kAllLanguages;
    std::string font;  // the face for every text size, "" for the game's sprite font
};

// From the NFO file's bytes: its names read (the climate theirs unless one is given), encoded
// by the built-in encoder (its warnings into warnings, when given), and the font that the names
// for all languages and for the interface's language need, if any, from those the system has.
// Throws nfo::Error when the file cannot be read as NFO or encoded.
PlayRequest PlayRequestForNfo(std::string_view nfoBytes, const std::string& gamePath,
                              std::optional<nfo::Climate> climate = std::nullopt,
                              nfo::LanguageId language = nfo::kAllLanguages,
                              std::vector<LineNote>* warnings = nullptr);

// The font that the names for all languages and for the interface's language need, if any,
// from those the system has; "" for none.
std::string FontForNames(const nfo::NameSet& names, nfo::LanguageId language);

// The settings file the game starts from (gamecheck/openttd-play.cfg.in): the climate ("All
// climates" gives temperate), the language's file, the font and our add-on, active.
std::string PlayConfigText(nfo::Climate climate, nfo::LanguageId language, std::string_view font);

// The game and the folder it runs in.
struct StartedGame {
    long long processId = 0;
    std::string folder;
};

// The system's temporary folder, where the games' folders are made.
std::string DefaultPlayParentFolder();

// Writes the game's folder: a new quorvane-play-* in the parent folder, holding the owners file
// (naming this process), the settings file and newgrf/ with the add-on. Gives its path. Throws
// nfo::Error when it cannot be written (then nothing is left of it).
std::string PreparePlayFolder(const PlayRequest& request,
                              const std::string& parentFolder = DefaultPlayParentFolder());

// Starts the game in a folder PreparePlayFolder wrote, detached from this process so that it
// runs on when this one ends, and adds it to the owners file. With the settings file's folder as
// its personal folder, the game reads and writes nothing of the user's own settings, saves and
// add-ons; the user's base graphics, sounds and music stay on its search path, as the user's
// folders stay where the game looks. Throws nfo::Error when the game cannot be started.
StartedGame StartGameInFolder(const std::string& gamePath, const std::string& folder);

// Both, the folder removed when the game cannot be started.
StartedGame StartGameToPlay(const PlayRequest& request,
                            const std::string& parentFolder = DefaultPlayParentFolder());

// Whether the game still runs.
bool GameRunning(const StartedGame& game);

// The game's own words from its output in its folder, for a game that ended as it started:
// its error lines, else its last line; "" when it wrote nothing.
std::string GameEndWords(const StartedGame& game);

// Removes the game's folder; false when part of it could not be removed.
bool RemovePlayFolder(const std::string& folder);

// Removes each quorvane-play-* folder in the parent folder that is done with: its game ended,
// or, before a game was started in it, the Quorvane that made it ended (one without an owners
// file once it is older than a few minutes). Gives how many it removed.
int RemoveEndedPlayFolders(const std::string& parentFolder = DefaultPlayParentFolder());

}  // namespace grfbuild
