// What the window tells about a vehicle and a text beyond the text itself: the vehicle's own
// name and climates, and the characters that the game will not print as typed.
#pragma once

#include <QIcon>
#include <QString>
#include <string_view>

#include "nfo/name_set.h"

class QLineEdit;

namespace app {

// The game's own name of the vehicle, the climates in which the game offers it and, when
// `climate` is not one of them, that its players will not see the name. Empty for a vehicle
// the game does not have.
QString VehicleHint(nfo::VehicleClass cls, int index, nfo::Climate climate);

// One line for each distinct byte of the text that the game does not print as itself, in
// the order of their first appearance; empty when the game prints the whole text as typed.
QString UnprintableHint(std::string_view bytes);

// The warning mark drawn beside such a text.
QIcon UnprintableMarkIcon();

// Gives the edit a trailing warning mark that shows while its text holds such characters,
// with the hint as the mark's tooltip and as the edit's accessible description. The text is
// never changed.
void MarkUnprintable(QLineEdit* edit);

}  // namespace app
