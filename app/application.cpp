// InitApplication.
#include "app/application.h"

#include <QApplication>

#include "app/icons.h"

namespace app {

void InitApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvane"));
    application.setWindowIcon(AppIcon());
}

}  // namespace app
