// Helpers of the tests that run the installed game: finding it, the add-on they run it on, and
// that add-on as GRFCodec encodes it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "nfo/name_set.h"
#include "tests/support/test_support.h"

namespace quorvane::test {

// The game found where no path is set, "" when none is installed.
std::string InstalledGame();

// The add-on the game is run on: Arctic, train 1 "Rocket", ship 10 "Ferry", which the game does
// not offer in Arctic. The recorded runs of tests/fixtures/game_check are of description "Test".
nfo::NameSet RocketAndFerry(const std::string& description = "Rocket set");

// The GRF of names as GRFCodec encodes our NFO file; "" and a failure when it fails.
std::string EncodeWithGrfcodec(const nfo::NameSet& names);

// An X server of its own (Xvfb) for a game that opens a window, with DISPLAY pointing at it
// while the object lives. display() is "" where Xvfb is not installed or did not start.
class PrivateDisplay {
  public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    const std::string& display() const { return display_; }

  private:
    struct Server;
    std::unique_ptr<Server> server_;
    std::string display_;
    std::unique_ptr<ScopedEnv> env_;
};

}  // namespace quorvane::test

// Skips the test where the game is not installed.
#define REQUIRE_GAME()                                                            \
    if (quorvane::test::InstalledGame().empty()) {                                \
        GTEST_SKIP() << "needs openttd and openttd-opengfx (scripts/setup test)"; \
    }

// Skips the test where no private X server can be started; `display` is the server.
#define REQUIRE_DISPLAY()                                                        \
    quorvane::test::PrivateDisplay display;                                      \
    if (display.display().empty()) {                                             \
        GTEST_SKIP() << "needs xvfb for the game's window (scripts/setup test)"; \
    }

// Skips the test unless the game and GRFCodec are installed; `game` is the game's path.
#define REQUIRE_GAME_AND_GRFCODEC()                                                         \
    const std::string game = quorvane::test::InstalledGame();                               \
    if (game.empty() || !quorvane::test::HaveGrfCodec()) {                                  \
        GTEST_SKIP() << "needs openttd, openttd-opengfx and grfcodec (scripts/setup test)"; \
    }
