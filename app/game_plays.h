// GamePlays: the games "Try in game" started, each in a folder of its own, watched until they
// end so that their folders go with them.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "grfbuild/game_play.h"

namespace app {

class GamePlays : public QObject {
    Q_OBJECT
  public:
    // Removes, first, the folders of games that ended while no Quorvane watched them. A game
    // that ends as it starts is reported through onEarlyEnd, with the game's words.
    GamePlays(std::function<void(const QString&)> onEarlyEnd, QObject* parent,
              std::string parentFolder = grfbuild::DefaultPlayParentFolder());
    // Removes the folders of the games that ended; the ones that run are left to run, and their
    // folders to the next start.
    ~GamePlays() override;
    GamePlays(const GamePlays&) = delete;
    GamePlays& operator=(const GamePlays&) = delete;

    // Starts the game (grfbuild::StartGameToPlay) and returns at once. Throws nfo::Error.
    void start(const grfbuild::PlayRequest& request);

    // The games started that run still, as far as the last look saw.
    std::vector<grfbuild::StartedGame> games() const;

    // How soon after its start a game's end counts as ending as it starts (5 seconds).
    void setEarlyEndLimit(std::chrono::milliseconds limit) { earlyEndLimit_ = limit; }

  private:
    struct Watched {
        grfbuild::StartedGame game;
        QElapsedTimer since;
    };

    // Forgets the games that ended, removing their folders.
    void look();

    std::function<void(const QString&)> onEarlyEnd_;
    std::string parentFolder_;
    std::chrono::milliseconds earlyEndLimit_{5000};
    std::vector<Watched> watched_;
    QTimer timer_;
};

}  // namespace app
