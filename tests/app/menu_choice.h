// Test helper: picks an entry of a context menu as a user would, and tells what it offered.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

// Opens the menu that `open` asks for and triggers its entry with that text; gives the entries.
inline QStringList ChooseFromMenu(const std::function<void()>& open, const QString& entry) {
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
