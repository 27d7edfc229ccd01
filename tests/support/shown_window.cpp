// Test helper: shows a window and waits until it is the active one, as a user's click leaves it.
#include "tests/support/shown_window.h"

#include <QTest>

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
