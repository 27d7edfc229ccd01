// The fixture of the tests that use the game from the window: the Rocket set saved in a folder
// of the test's own and opened in the window, as a run of the program on that file opens it.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

#include "app/fMain.h"
#include "app/nfo_file.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "tests/support/game_support.h"
#include "tests/support/message_log.h"
#include "tests/support/shown_window.h"

class RocketWindowFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        app::SaveNfoFile(nfoPath(), quorvane::test::RocketAndFerry());
        startWindow();
    }

    // A run of the program on the file: the window made and shown, the NFO file opened.
    void startWindow() {
        ASSERT_TRUE(StartWindow(window, settingsPath(), nextFile));
        nextFile = QString::fromStdString(nfoPath());
        QTest::mouseClick(window->btnNfoSelect, Qt::LeftButton);
        ASSERT_EQ(window->cmbClimate->currentIndex(), 1);
    }

    // The settings file read at start: the window is closed and made again.
    void restartWithGamePath(const std::string& game) {
        {
            settings::SettingsFile stored(settingsPath());
            stored.WriteTextSetting(settings::kGamePath, game);
            stored.save();
        }
        ASSERT_TRUE(window->close());
        startWindow();
    }

    std::string root() const { return dir.path().toStdString(); }
    std::string nfoPath() const { return root() + "/rocket.nfo"; }
    std::string settingsPath() const { return root() + "/quorvane.ini"; }

    QTemporaryDir dir;
    MessageLog log;
    std::unique_ptr<app::TbtnSaveTemp> window;
    std::optional<QString> nextFile;
};
