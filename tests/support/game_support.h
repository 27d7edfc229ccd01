// Helpers of the tests that run the installed game: finding it, the add-on they run it on, and
// that add-on as GRFCodec encodes it.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace quorvane::test

// Skips the test where the game is not installed.
#define REQUIRE_GAME()                                                            \
    if (quorvane::test::InstalledGame().empty()) {                                \
        GTEST_SKIP() << "needs openttd and openttd-opengfx (scripts/setup test)"; \
    }

// Skips the test unless the game and GRFCodec are installed; `game` is the game's path.
#define REQUIRE_GAME_AND_GRFCODEC()                                                         \
    const std::string game = quorvane::test::InstalledGame();                               \
    if (game.empty() || !quorvane::test::HaveGrfCodec()) {                                  \
        GTEST_SKIP() << "needs openttd, openttd-opengfx and grfcodec (scripts/setup test)"; \
    }
