// Test helper: shows a window and waits until it is the active one, as a user's click leaves it.
#pragma once

#include <QWidget>

// True once the window is shown and active.
bool ShowActive(QWidget& window);
