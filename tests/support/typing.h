// Test helpers: types any text, one key event per character, as a keyboard with that key would,
// and presses a key where the focus is.
#pragma once

#include <QString>
#include <QWidget>

#include "app/fMain.h"

// QTest::keyClicks maps each character to a key code and knows no key for "é" or "€". Once a
// key has opened an editor inside the widget (a grid cell), the next keys go to that editor.
void TypeText(QWidget* widget, const QString& text);

// Puts the cursor on the name cell of a vehicle, on its tab, and types; the editor stays open.
void TypeIntoNameCell(app::TbtnSaveTemp& window, nfo::VehicleClass cls, int index,
                      const QString& text);

// A key pressed where the focus is, as the keyboard sends it (a test fails where nothing has the
// focus); then what it set off for later is done (a cell editor closes only then).
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
