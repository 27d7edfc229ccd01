// InitApplication.
#include "app/application.h"

#include <QApplication>
#include <QGuiApplication>

#include "app/icons.h"

namespace app {

void InitApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // Ties the windows to quorvane.desktop (its icon and name in docks and task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvane"));
    application.setWindowIcon(AppIcon());
}

}  // namespace app
