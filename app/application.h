// Start-up settings shared by the program and its tests.
#pragma once

class QApplication;

namespace app {

// Title "Quorvane" (task bar, every error box's caption, the settings folder), the desktop
// entry the windows belong to, and the application icon.
void InitApplication(QApplication& application);

}  // namespace app
