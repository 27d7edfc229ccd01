// Test helpers: a window shown and made active as a user's click leaves it, and the main window
// made and shown as a run of the program makes it.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "app/fMain.h"

// True once the window is shown and active.
bool ShowActive(QWidget& window);

// Makes `window` with its settings file at settingsPath, every file dialog answered by
// nextFile (taken, so that an unexpected second dialog is cancelled), and shows it. True once
// it is exposed.
bool StartWindow(std::unique_ptr<app::TbtnSaveTemp>& window, const std::string& settingsPath,
                 std::optional<QString>& nextFile);
