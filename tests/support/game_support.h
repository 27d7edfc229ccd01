// Helpers of the tests that run the installed game: finding it, the add-on they run it on, and
// that add-on as GRFCodec encodes it.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include <string>

#include "grfbuild/game_run.h"
#include "nfo/error.h"
#include "nfo/name_set.h"
#include "nfo/nfo_file.h"
#include "tests/support/test_support.h"

namespace quorvane::test {

// The game found where no path is set, "" when none is installed.
inline std::string InstalledGame() {
    try {
        return grfbuild::FindGame("");
    } catch (const nfo::Error&) {
        return "";
    }
}

// The add-on the game is run on: Arctic, train 1 "Rocket", ship 10 "Ferry", which the game does
// not offer in Arctic. The recorded runs of tests/fixtures/game_check are of description "Test".
inline nfo::NameSet RocketAndFerry(const std::string& description = "Rocket set") {
    nfo::NameSet names;
    names.setClimate(nfo::Climate::Arctic);
    names.setFileId("QV");
    names.setDescription(description);
    names.setName(nfo::VehicleClass::Trains, 1, "Rocket");
    names.setName(nfo::VehicleClass::Ships, 10, "Ferry");
    return names;
}

// The GRF of names as GRFCodec encodes our NFO file; "" and a failure when it fails.
inline std::string EncodeWithGrfcodec(const nfo::NameSet& names) {
    TempDir dir;
    nfo::SaveNfoFile(dir / "names.nfo", names);
    QProcess codec;
    codec.setWorkingDirectory(QString::fromStdString(dir.path()));
    codec.start(kGrfCodec, {"-e", "names.grf", "."});
    if (!codec.waitForFinished(30000) || codec.exitCode() != 0) {
        ADD_FAILURE() << "grfcodec failed: " << codec.readAllStandardError().toStdString();
        return "";
    }
    return ReadBytes(dir / "names.grf");
}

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
