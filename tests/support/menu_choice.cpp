// Test helper: picks an entry of a context menu as a user would, and tells what it offered.
#include "tests/support/menu_choice.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QObject>
#include <QTimer>

QStringList ChooseFromMenu(const std::function<void()>& open, const QString& entry) {
    QStringList offered;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            offered << action->text();
            chosen = action->text() == entry ? action : chosen;
        }
        menu->close();
        if (chosen) {
            chosen->trigger();
        }
    });
    open();
    QCoreApplication::processEvents();
    return offered;
}
