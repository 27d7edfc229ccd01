// GrfCommands: "Make GRF...", the game check, trying in the game and choosing the programs they
// run.
#pragma once

#include <QObject>
#include <optional>
#include <string>

namespace app {

class Document;
class DocumentCommands;
class GamePlays;
class TbtnSaveTemp;
class WindowState;

// Both read the NFO file as saved: unsaved changes are asked about first.
class GrfCommands : public QObject {
    Q_OBJECT
  public:
    GrfCommands(TbtnSaveTemp& window, Document& document, DocumentCommands& documentCommands,
                WindowState& state);

    // The GRFCodec program, chosen in dlgCodecPath, into its box.
    void chooseCodecPath();
    // Started in a console through GRFCodec when its box names one, else the built-in encoder
    // with its report (GrfReportDialog).
    void makeGrf();
    // Makes the GRF of the saved NFO file and runs the installed game on it (GameCheckDialog):
    // in the document's climate, or in every climate.
    void checkInGame(bool everyClimate);
    // Starts the installed game in a window on the saved NFO file, in the document's climate and
    // the interface language of the language chosen in the window, and returns at once
    // (GamePlays).
    void tryInGame();

  private:
    // False when the GRF the encoders would write holds real sprites and the user would rather
    // keep it.
    bool mayReplaceGrf();
    // The game's program as kept or found in the usual places, or one the user chooses when
    // there is none (then kept); nullopt when cancelled.
    std::optional<std::string> gameForCheck();

    TbtnSaveTemp& window_;
    Document& document_;
    DocumentCommands& documentCommands_;
    WindowState& state_;
    GamePlays* plays_;
};

}  // namespace app
