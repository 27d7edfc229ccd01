// The main window TbtnSaveTemp: header inputs, the four name grids and the commands.
#pragma once

#include <QFileDialog>
#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/name_grid.h"
#include "nfo/name_set.h"

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace app {

inline constexpr QSize kDesignedClientSize(729, 516);

class TbtnSaveTemp : public QWidget {
    Q_OBJECT
  public:
    // Keeps its size, place and the GRFCodec path in DefaultSettingsPath().
    explicit TbtnSaveTemp(QWidget* parent = nullptr);
    // The same with the settings file at settingsPath; tests give one of their own.
    explicit TbtnSaveTemp(std::string settingsPath, QWidget* parent = nullptr);
    ~TbtnSaveTemp() override;

    // The one document; the inputs and grids below edit it in place.
    nfo::NameSet& names() { return names_; }
    const nfo::NameSet& names() const { return names_; }

    NameTableModel* gridModel(nfo::VehicleClass cls) const {
        return models_[static_cast<std::size_t>(cls)];
    }

    // Whether the document holds what the NFO file does not. Loading sets it when the file
    // was not read whole (a save would replace lines that are not kept), saving clears it.
    bool isModified() const { return modified_; }
    void setModified(bool modified);
    // Lines of the loaded file that the next save replaces without keeping; 0 once saved.
    std::size_t linesNotKept() const { return linesNotKept_; }

    // Shows a file dialog modally and gives the file chosen, nullopt when cancelled. Tests put
    // their own answer here, so that no dialog ever blocks them.
    using FileAsker = std::function<std::optional<QString>(QFileDialog&)>;
    FileAsker askForFile;

    // Controls; each one's objectName is its member name.
    QPushButton* btnNfoSelect;
    QPushButton* btnNfoSave;
    QPushButton* btnAbout;
    QLabel* lblNfoFile;
    QLineEdit* edtNfoFile;
    QLabel* lblClimate;
    QComboBox* cmbClimate;
    QLabel* lblId;
    QLineEdit* edtID;
    QLabel* lblDescr;
    QLineEdit* edtDescr;
    QLabel* lblCopyright;
    QLineEdit* edtCopyright;
    QPushButton* btnClear;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    QTableView* GridTrains;
    QTableView* GridRoadVehs;
    QTableView* GridShips;
    QTableView* GridPlanes;
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLineEdit* edtCodecPath;
    QToolButton* btnCodecPath;
    QPushButton* btnMakeGRF;
    QFileDialog* dlgNfoSelect;
    QFileDialog* dlgCodecPath;

    // The grids by VehicleClass.
    std::array<QTableView*, nfo::kClassCount> Grids{};

  signals:
    void modifiedChanged(bool modified);

  public slots:
    // Run by the constructor once every control exists: the grids' set-up, then whatever
    // else the window needs when it is created.
    void FormCreate();
    void btnNfoSelectClick();
    void btnNfoSaveClick();
    void btnClearClick();
    void btnCodecPathClick();
    void btnMakeGRFClick();
    void btnAboutClick();
    // Run by closeEvent before the window closes; the close itself always goes ahead.
    void FormClose();
    // Run by the destructor while every control still exists.
    void FormDestroy();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void createControls();
    // Every label ends before the control it names and every button holds its caption.
    bool captionsFit();
    void fitFont();
    void bindHeaderInputs();
    // Connects a trigger to a handler through the error-box guard.
    template <class Signal, class Sender>
    void connectCommand(Sender* sender, Signal signal, void (TbtnSaveTemp::*handler)());
    void showNamesFromDocument();
    void reloadGrids();
    std::optional<QString> askForNfoFile();
    // Outer size and place from the stored values, the rest from the designed client size
    // and the frame: centred on the whole primary screen. A place where the window could not
    // be reached is brought onto a screen (ReachableBounds).
    void placeWindow(const QMargins& frame);
    void placeWhenFramed();

    // The outer bounds as the settings file holds them; nullopt where it holds none.
    struct Placement {
        std::optional<std::int32_t> width, height, left, top;
    };

    std::string settingsPath_;
    Placement stored_;
    // A window manager frames the window only once it is shown; until then its outer size is
    // its client size, and the stored outer size is applied again when the frame is known.
    bool awaitingFrame_ = false;
    std::optional<QRect> outerAtClose_;
    nfo::NameSet names_;
    // Made by FormCreate, which the constructor runs before any handler can: never null there.
    std::array<NameTableModel*, nfo::kClassCount> models_{};
    bool modified_ = false;
    std::size_t linesNotKept_ = 0;
};

// The settings file of windows made without one: SettingsFilePath(), the file beside the
// program, unless another was set. Only tests set one, so that none of them reads or writes
// the program's own file.
std::string DefaultSettingsPath();
void SetDefaultSettingsPath(std::optional<std::string> path);

// The file name that dlgCodecPath lists: GRFCodec's program name on this platform.
QString GrfCodecProgramName();

// Text of an input path as the file system names it.
std::string LocalPath(const QString& path);

}  // namespace app
