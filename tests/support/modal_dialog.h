// Test helper: drives the modal dialog that a call opens, from a timer, so that nothing blocks.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

// Calls `open`, which shows a modal Dialog and returns when it closes, and runs `drive` on the
// dialog once it is the active modal widget. Gives the dialog seen, null when none appeared.
template <class Dialog>
QPointer<Dialog> DriveModal(const std::function<void()>& open,
                            const std::function<void(Dialog*)>& drive) {
    QPointer<Dialog> seen;
    QObject context;  // ends the polling when `open` returns
    std::function<void()> poll = [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(5, &context, poll);
            return;
        }
        seen = dialog;
        drive(dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog->done(-1);
        }
    };
    QTimer::singleShot(0, &context, poll);
    open();
    return seen;
}
