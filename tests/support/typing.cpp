// Test helpers: types any text, one key event per character, as a keyboard with that key would,
// and presses a key where the focus is.
#include "tests/support/typing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

void TypeText(QWidget* widget, const QString& text) {
    QWidget* const first = widget;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        QWidget* focus = QApplication::focusWidget();
        widget = focus && first->isAncestorOf(focus) ? focus : first;
        i += length - 1;
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

void TypeIntoNameCell(app::TbtnSaveTemp& window, nfo::VehicleClass cls, int index,
                      const QString& text) {
    QTableView* grid = window.Grids[static_cast<std::size_t>(cls)];
    window.PageControl1->setCurrentIndex(static_cast<int>(cls));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(index, 1));
    TypeText(grid->viewport(), text);
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
    QCoreApplication::processEvents();
}
