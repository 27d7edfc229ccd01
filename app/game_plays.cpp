// GamePlays: the started games looked at now and then; a folder goes once its game has ended.
#include "app/game_plays.h"

#include <utility>

#include "app/error_box.h"

namespace app {

namespace {

// How often the games are looked at: a folder left a moment longer harms nothing.
constexpr int kLookMilliseconds = 1000;

}  // namespace

GamePlays::GamePlays(std::function<void(const QString&)> onEarlyEnd, QObject* parent,
                     std::string parentFolder)
    : QObject(parent), onEarlyEnd_(std::move(onEarlyEnd)), parentFolder_(std::move(parentFolder)) {
    setObjectName(QStringLiteral("gamePlays"));
    grfbuild::RemoveEndedPlayFolders(parentFolder_);
    timer_.setInterval(kLookMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &GamePlays::look);
}

GamePlays::~GamePlays() {
    for (const Watched& watched : watched_) {
        if (!grfbuild::GameRunning(watched.game)) {
            grfbuild::RemovePlayFolder(watched.game.folder);
        }
    }
}

void GamePlays::start(const grfbuild::PlayRequest& request) {
    Watched watched{grfbuild::StartGameToPlay(request, parentFolder_), {}};
    watched.since.start();
    watched_.push_back(std::move(watched));
    timer_.start();
}

std::vector<grfbuild::StartedGame> GamePlays::games() const {
    std::vector<grfbuild::StartedGame> games;
    for (const Watched& watched : watched_) {
        games.push_back(watched.game);
    }
    return games;
}

void GamePlays::look() {
    std::vector<Watched> running;
    std::vector<QString> reports;
    for (Watched& watched : watched_) {
        if (grfbuild::GameRunning(watched.game)) {
            running.push_back(std::move(watched));
            continue;
        }
        // A game that ends this soon did not get going: it has a reason to be told.
        if (watched.since.elapsed() < earlyEndLimit_.count()) {
            const std::string words = grfbuild::GameEndWords(watched.game);
            reports.push_back(
                words.empty()
                    ? tr("The game ended as soon as it started.")
                    : tr("The game ended as soon as it started: %1").arg(MessageFromBytes(words)));
        }
        grfbuild::RemovePlayFolder(watched.game.folder);
    }
    watched_ = std::move(running);
    if (watched_.empty()) {
        timer_.stop();
    }
    // Told once the list is settled: the box's own event loop may bring the next look.
    for (const QString& report : reports) {
        if (onEarlyEnd_) {
            onEarlyEnd_(report);
        }
    }
}

}  // namespace app
