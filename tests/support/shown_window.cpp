// Test helpers: a window shown and made active as a user's click leaves it, and the main window
// made and shown as a run of the program makes it.
#include "tests/support/shown_window.h"

#include <QTest>

#include <utility>

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

bool StartWindow(std::unique_ptr<app::TbtnSaveTemp>& window, const std::string& settingsPath,
                 std::optional<QString>& nextFile) {
    window = std::make_unique<app::TbtnSaveTemp>(settingsPath);
    window->askForFile = [&nextFile](QFileDialog&) -> std::optional<QString> {
        return std::exchange(nextFile, std::nullopt);
    };
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
}
