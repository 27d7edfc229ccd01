// Test helper: types any text, one key event per character, as a keyboard with that key would.
#pragma once

#include <QApplication>
#include <QString>
#include <QTest>

// QTest::keyClicks maps each character to a key code and knows no key for "é" or "€". Once a
// key has opened an editor inside the widget (a grid cell), the next keys go to that editor.
inline void TypeText(QWidget* widget, const QString& text) {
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
