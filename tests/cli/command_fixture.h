// The fixture of the game commands' tests: the Rocket set saved as an NFO file in a folder of the
// test's own, a settings file beside it, and what a run of a command printed.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "nfo/nfo_writer.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "storage/replace_file.h"
#include "tests/support/game_support.h"
#include "tests/support/test_support.h"

class CommandFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        storage::SaveBytes(nfoPath, nfo::BuildNfoText(quorvane::test::RocketAndFerry()).view());
    }

    // Runs the command on an output and an error stream of its own; what it wrote to them is
    // then in out and err.
    int Capture(const std::function<int(std::FILE* out, std::FILE* err)>& command) {
        const Stream outFile(std::tmpfile()), errFile(std::tmpfile());
        const int code = command(outFile.get(), errFile.get());
        out = Written(outFile.get());
        err = Written(errFile.get());
        return code;
    }

    // As the window keeps a game chosen off the usual paths.
    void keepGamePath(const std::string& game) const {
        settings::SettingsFile stored(settingsPath);
        stored.WriteTextSetting(settings::kGamePath, game);
        stored.save();
    }

    // A stand-in game that stops at once with the game's own error line, kept as the game.
    void keepFailingGame() const {
        const std::string failing = dir / "openttd";
        quorvane::test::WriteBytes(failing,
                                   "#!/bin/sh\necho 'Error: Failed to find a graphics set.' >&2\n"
                                   "exit 1\n");
        std::filesystem::permissions(failing, std::filesystem::perms::owner_all);
        keepGamePath(failing);
    }

    quorvane::test::TempDir dir;
    std::string nfoPath = dir / "rocket.nfo";
    std::string settingsPath = dir / "quorvane.ini";
    std::string out, err;

  private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using Stream = std::unique_ptr<std::FILE, Close>;

    // All that was written to the file.
    static std::string Written(std::FILE* file) {
        std::string text;
        std::rewind(file);
        for (int c; (c = std::fgetc(file)) != EOF;) {
            text += static_cast<char>(c);
        }
        return text;
    }
};
