// Running the installed game on an add-on, one climate after another, each time in a folder of
// its own so that the user's game settings, saves and add-ons are neither read nor changed.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grfbuild/game_check.h"
#include "grfbuild/newgrf_folder.h"
#include "nfo/error.h"
#include "nfo/name_set.h"

namespace grfbuild {

// Where the game is looked for besides PATH: on Linux the system's games folders, which many
// desktop sessions leave off PATH, searched after it; on Windows the folder the game's installer
// recorded, Program Files and Steam's libraries (game_folders.h has the order), searched before
// it.
std::vector<std::string> GameFolders();

// FindGame's failure when there is no game where it looked: the user may choose one.
class GameNotFound : public nfo::Error {
  public:
    using nfo::Error::Error;
};

// FindGame's words when no game is found where it looked, for that system; on Windows they
// name the folders it looked in.
std::string GameNotFoundMessage(System system = kNativeSystem,
                                const std::vector<std::string>& folders = {});

// The game's program: the configured path when one is given, else "openttd" on PATH or in one
// of the folders (on Windows the folders first). Throws GameNotFound when there is none, and
// nfo::Error for a sandboxed game (Flatpak, Snap) whose folders cannot be kept apart from the
// user's.
std::string FindGame(const std::string& configuredPath,
                     const std::vector<std::string>& folders = GameFolders());

struct GameCheckRequest {
    std::string gamePath;  // as FindGame returns it
    std::string grfBytes;  // the add-on, as a GRF file holds it
    std::vector<nfo::Climate> climates;
    std::chrono::milliseconds timeLimit{std::chrono::seconds(30)};  // for each climate
    // The game's interface language (kAllLanguages: English (UK)).
    nfo::LanguageId language = nfo::kAllLanguages;
};

struct ClimateRun {
    nfo::Climate climate;
    GameRun run;
};

struct GameCheckOutcome {
    enum class Status { NotStarted, Running, Done, Failed, Cancelled };
    Status status = Status::NotStarted;
    std::string message;           // why it failed
    std::vector<ClimateRun> runs;  // one per climate that finished
};

// One check at a time; needs a running Qt event loop. The game is started as a separate
// process leading a process group of its own; that group, and only it, is stopped (on cancel,
// on the time limit, when the game writes far more than a check needs, at the end of each
// climate and when the runner goes away), so nothing the game started outlives the check. The
// folder is removed when the check ends.
class GameCheckRunner {
  public:
    // Before each climate: how many are done, how many in all, the next one.
    using Progress = std::function<void(int done, int total, nfo::Climate next)>;

    explicit GameCheckRunner(GameCheckRequest request);
    ~GameCheckRunner();
    GameCheckRunner(const GameCheckRunner&) = delete;
    GameCheckRunner& operator=(const GameCheckRunner&) = delete;

    // onFinished is called once, after the outcome is final (Done, Failed or Cancelled).
    void start(Progress onProgress, std::function<void()> onFinished);
    void cancel();
    const GameCheckOutcome& outcome() const;
    // The temporary folder while a check runs, "" otherwise.
    std::string folder() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The same, waiting in an event loop of its own (a QCoreApplication must exist).
GameCheckOutcome RunGameCheck(const GameCheckRequest& request,
                              const GameCheckRunner::Progress& onProgress = {});

}  // namespace grfbuild
