// What the window tells about a vehicle and a text beyond the text itself: the vehicle's own
// name and climates, and the characters that the game will not print as typed.
#pragma once

#include <QIcon>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "nfo/name_set.h"

class QLineEdit;

namespace app {

// The game's own name of the vehicle, the climates in which the game offers it and, when
// `climate` is not one of them, that its players will not see the name. Empty for a vehicle
// the game does not have.
QString VehicleHint(nfo::VehicleClass cls, int index, nfo::Climate climate);

// What the game makes of the text beyond showing it as typed: a line on the whole text where
// it shows the text empty or broken, then one line for each distinct character that it does
// not print as itself by the rules of the text's form, in the order of their first appearance;
// empty when the game prints the whole text as typed.
QString UnprintableHint(std::string_view bytes);

// The text's form and length, "Unicode text, 14 bytes"; empty for an empty text.
QString FormHint(std::string_view bytes);

// For a text with letters beyond Latin-1 (Cyrillic, for example), which the game's own sprite
// font lacks: one sentence on what players see and what they do about it; empty otherwise.
QString FontHint(std::string_view bytes);
// The same for the names of a game check, once for all of them.
QString FontHintForNames();

// The warning mark drawn beside such a text.
QIcon UnprintableMarkIcon();

// Gives the edit a trailing warning mark that shows while its stored bytes (`bytes`, read when
// the text has changed: typed text is stored on textEdited, before) call for one, with the hint
// as the mark's tooltip and as the edit's accessible description; the form hint as the edit's
// tooltip; and in its context menu the step to the other form, which `store` stores as an
// ordinary edit. The text is never changed. The edit's own tooltip, saying what the box is
// for, stays at the head of its tooltip.
void MarkUnprintable(QLineEdit* edit, std::function<std::string()> bytes,
                     std::function<void(std::string)> store);
// The stored bytes changed while the text stayed (a file loaded over the same text).
void RefreshMarks(QLineEdit* edit);

}  // namespace app
