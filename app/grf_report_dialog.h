// The report of "Make GRF..." with the built-in encoder: the file written, its sprites, names
// and size, the warnings, and the copy into the game's NewGRF folder.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "grfbuild/grf_encoder.h"
#include "grfbuild/newgrf_folder.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace app {

// The folders the game reads add-ons from here, with the system's own Documents folder.
std::vector<grfbuild::NewGrfFolder> GameNewGrfFolders();

class GrfReportDialog : public QDialog {
    Q_OBJECT
  public:
    // folders: where the game reads add-ons (GameNewGrfFolders); the folder chosen among
    // several is kept in the settings file at settingsPath.
    GrfReportDialog(grfbuild::GrfBuildReport report, std::vector<grfbuild::NewGrfFolder> folders,
                    std::string settingsPath, QWidget* parent = nullptr);

    // The folder a copy goes to; nullopt while one must be chosen among several.
    const std::optional<std::string>& folder() const { return folder_; }

    QLabel* lblWritten;
    QLabel* lblWarnings;  // hidden without warnings
    QPlainTextEdit* memWarnings;
    QLabel* lblFolder;
    QPushButton* btnCopyToGame;
    QPushButton* btnChangeFolder;  // hidden where the game reads a single folder
    QPushButton* btnClose;

  public slots:
    void btnCopyToGameClick();
    void btnChangeFolderClick();

  private:
    // Asks which of the folders; false when cancelled. The choice goes to the settings file.
    bool chooseFolder();
    void showFolder();

    grfbuild::GrfBuildReport report_;
    std::vector<grfbuild::NewGrfFolder> folders_;
    std::string settingsPath_;
    std::optional<std::string> folder_;
};

}  // namespace app
