// The window's file dialogs, made when first asked for, and the one way each is shown.
#pragma once

#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

namespace app {

// The real dialog, shown modally: the file chosen, nullopt when cancelled.
std::optional<QString> ExecFileDialog(QFileDialog& dialog);

// "Create/Select NFO...": any name, also of a file that does not exist yet ("Create or select
// an NFO file").
QFileDialog* MakeNfoSelectDialog(QWidget* parent);
// "Save NFO As...": the name gets ".nfo" when it has no suffix.
QFileDialog* MakeNfoSaveAsDialog(QWidget* parent);
// GRFCodec's program, by its name on this platform.
QFileDialog* MakeCodecPathDialog(QWidget* parent);
// The game's program, for the game check.
QFileDialog* MakeGamePathDialog(QWidget* parent);

// The file name that dlgCodecPath lists: GRFCodec's program name on this platform.
QString GrfCodecProgramName();

}  // namespace app
