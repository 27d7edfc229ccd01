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
    // folders: where the game reads add-ons (GameNewGrfFolders); keptFolder: the one chosen
    // among several before, empty where none was.
    GrfReportDialog(grfbuild::GrfBuildReport report, std::vector<grfbuild::NewGrfFolder> folders,
                    const std::string& keptFolder, QWidget* parent = nullptr);

    // The folder a copy goes to; nullopt while one must be chosen among several.
    const std::optional<std::string>& folder() const { return folder_; }
    // Whether the user chose folder() here: the choice to keep for the next time.
    bool folderChosen() const { return folderChosen_; }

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
    // Asks which of the folders; false when cancelled.
    bool chooseFolder();
    void showFolder();

    grfbuild::GrfBuildReport report_;
    std::vector<grfbuild::NewGrfFolder> folders_;
    std::optional<std::string> folder_;
    bool folderChosen_ = false;
};

}  // namespace app
