// The main window TbtnSaveTemp: its controls, and the handlers that wire them to the commands.
#pragma once

#include <QFileDialog>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "app/document.h"
#include "app/file_dialogs.h"
#include "app/name_table_model.h"
#include "app/undo_commands.h"
#include "app/window_state.h"
#include "nfo/name_set.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace app {

class DocumentCommands;
class FindBar;
class FindCommands;
class GridCommands;
class GrfCommands;
class HeaderBinding;
class LanguageChoice;
class TbtnSaveTemp;

inline constexpr QSize kDesignedClientSize(729, 516);

// One of the window's grids, used as the QTableView* it stands for. Only the grid of the tab
// shown at start-up is made with the window (setting up a grid costs more than all the other
// controls); another is made when its tab is first shown or when anything first reads it here.
class LazyGrid {
  public:
    LazyGrid(TbtnSaveTemp& window, nfo::VehicleClass cls) : window_(&window), class_(cls) {}

    QTableView* get() const;
    operator QTableView*() const { return get(); }
    QTableView* operator->() const { return get(); }

  private:
    TbtnSaveTemp* window_;
    nfo::VehicleClass class_;
};

// The four grids by VehicleClass, as an array of QTableView*: each made when first read,
// every one when iterated.
class LazyGrids {
  public:
    using Array = std::array<QTableView*, nfo::kClassCount>;

    explicit LazyGrids(TbtnSaveTemp& window) : window_(&window) {}

    QTableView* operator[](std::size_t cls) const;
    const Array& all() const;
    operator Array() const { return all(); }
    Array::const_iterator begin() const { return all().begin(); }
    Array::const_iterator end() const { return all().end(); }
    // The grid if it has been made; nullptr otherwise.
    QTableView* ifMade(std::size_t cls) const { return made_[cls]; }

  private:
    friend class TbtnSaveTemp;
    TbtnSaveTemp* window_;
    Array made_{};
};

// The find bar, used as the FindBar* it stands for: made when first read, since most sessions
// never search and it is hidden until asked for.
class LazyFindBar {
  public:
    explicit LazyFindBar(TbtnSaveTemp& window) : window_(&window) {}

    FindBar* get() const;
    operator FindBar*() const { return get(); }
    FindBar* operator->() const { return get(); }
    // Whether it is shown, without making it.
    bool shown() const;

  private:
    friend class TbtnSaveTemp;
    TbtnSaveTemp* window_;
    FindBar* made_ = nullptr;
};

class TbtnSaveTemp : public QWidget {
    Q_OBJECT
  public:
    // Keeps its size, place and the GRFCodec path in DefaultSettingsPath().
    explicit TbtnSaveTemp(QWidget* parent = nullptr);
    // The same with the settings file at settingsPath; tests give one of their own.
    explicit TbtnSaveTemp(std::string settingsPath, QWidget* parent = nullptr);
    ~TbtnSaveTemp() override;

    // The one document; the inputs and grids below edit it in place.
    Document& document() { return document_; }
    nfo::NameSet& names() { return document_.names(); }
    const nfo::NameSet& names() const { return document_.names(); }

    NameTableModel* gridModel(nfo::VehicleClass cls) const {
        return models_[static_cast<std::size_t>(cls)];
    }
    // The language the grids show and edit; choose() as the Language box does.
    LanguageChoice& languageChoice() const { return *languageChoice_; }

    // Every change to the document goes through it, so that it can be undone.
    EditHistory& history() { return document_.history(); }
    // Document::isModified and Document::linesNotKept.
    bool isModified() const { return document_.isModified(); }
    std::size_t linesNotKept() const { return document_.linesNotKept(); }

    // Shows a file dialog modally and gives the file chosen, nullopt when cancelled. Tests put
    // their own answer here, so that no dialog ever blocks them.
    using FileAsker = std::function<std::optional<QString>(QFileDialog&)>;
    FileAsker askForFile;

    // The NFO files used last, most recent first.
    const QStringList& recentFiles() const { return state_.recentFiles().files(); }

    // Controls; each one's objectName is its member name.
    // A SplitButton: the recent files in its drop-down part.
    QPushButton* btnNfoSelect;
    // A SplitButton: "Save NFO As..." in its drop-down part.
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
    // The language whose names the grids show and edit, beside the tab row.
    QComboBox* cmbLanguage;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    LazyGrid GridTrains{*this, nfo::VehicleClass::Trains};
    LazyGrid GridRoadVehs{*this, nfo::VehicleClass::RoadVehicles};
    LazyGrid GridShips{*this, nfo::VehicleClass::Ships};
    LazyGrid GridPlanes{*this, nfo::VehicleClass::Planes};
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLineEdit* edtCodecPath;
    QToolButton* btnCodecPath;
    // A SplitButton: the game check and trying in the game in its drop-down part.
    QPushButton* btnMakeGRF;
    // The NFO file's and GRFCodec's dialogs, made when first asked for: making them costs more
    // than the rest of the window. A file chosen before is the one they open on.
    QFileDialog* dlgNfoSelect();
    QFileDialog* dlgCodecPath();
    // dlgNfoSelect opens on this file next time, also when it is not made yet.
    void selectNfoFile(const QString& file);
    // Made when "Save NFO As..." first needs it.
    QFileDialog* dlgNfoSaveAs = nullptr;
    // Made when the game's program is first chosen.
    QFileDialog* dlgGamePath = nullptr;

    // The history's commands, with their keys; also in the grids' context menu.
    QAction* actUndo;
    QAction* actRedo;
    // The grids' own commands, acting on the grid that has the focus.
    QAction* actCut;
    QAction* actCopy;
    QAction* actPaste;
    QAction* actDelete;
    // Find and replace: the bar below the grids, and its keys.
    LazyFindBar findBar{*this};
    QAction* actFind;
    QAction* actReplace;
    QAction* actFindNext;
    QAction* actFindPrevious;
    // In the drop-down part of btnNfoSave.
    QAction* actNfoSaveAs;
    // The drop-down part of btnNfoSelect: one entry per recent file. Made when first opened.
    QMenu* mnuRecentFiles = nullptr;
    // In the drop-down part of btnMakeGRF: in the climate chosen, and in every climate.
    QAction* actCheckInGame;
    QAction* actCheckInGameAll;
    QAction* actTryInGame;

    // The grids by VehicleClass.
    LazyGrids Grids{*this};

  signals:
    void modifiedChanged(bool modified);

  public slots:
    // Run by the constructor once every control exists: the grids' set-up, then whatever
    // else the window needs when it is created.
    void FormCreate();
    // Opens the NFO file named on the command line, or dropped on the window, as if it was
    // chosen in dlgNfoSelect; for a file that does not exist a new set starts with its name.
    void openFile(const QString& path);
    void btnNfoSelectClick();
    // Saves to the chosen file; with none chosen yet, asks where as actNfoSaveAsClick does.
    void btnNfoSaveClick();
    // Saves to a file chosen in dlgNfoSaveAs, which becomes the chosen file.
    void actNfoSaveAsClick();
    void actUndoClick();
    void actRedoClick();
    void actCutClick();
    void actCopyClick();
    void actPasteClick();
    void actDeleteClick();
    void actFindClick();
    void actReplaceClick();
    void actFindNextClick();
    void actFindPreviousClick();
    void btnClearClick();
    void btnCodecPathClick();
    void btnMakeGRFClick();
    // Makes the GRF of the saved NFO file and runs the installed game on it (GameCheckDialog).
    void actCheckInGameClick();
    void actCheckInGameAllClick();
    // Starts the installed game in a window with a new game and the saved NFO file's add-on.
    void actTryInGameClick();
    void btnAboutClick();
    // Run by closeEvent once the window is sure to close.
    void FormClose();
    // Run by the destructor while every control still exists.
    void FormDestroy();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    friend class LazyGrids;
    friend class LazyFindBar;
    // Makes the find bar, hidden, in its place in the tab order, with its commands.
    void makeFindBar();
    // Makes the grid of the class: in its tab, set up on its model, with the commands.
    QTableView* makeGrid(nfo::VehicleClass cls);

    // Opens an NFO file dropped on the window or on any of its text boxes.
    QObject* fileDrop_ = nullptr;
    QFileDialog* nfoSelect_ = nullptr;
    QFileDialog* codecPath_ = nullptr;
    QString nfoFileToSelect_;

    void createControls();
    // Every label ends before the control it names and every button holds its caption.
    bool captionsFit();
    void fitFont();
    // Made once the font is settled: a font change would make a combo box build its list.
    void createClimateBox();
    void createLanguageBox();
    // Connects a trigger to a handler through the error-box guard.
    template <class Signal, class Sender>
    void connectCommand(Sender* sender, Signal signal, void (TbtnSaveTemp::*handler)());
    void showNamesFromDocument();
    void reloadGrids();
    // Fills mnuRecentFiles once it is made.
    void showRecentFiles();
    void placeWhenFramed();

    // Read once by the constructor, written once as the window closes.
    WindowState state_;
    // A window manager frames the window only once it is shown; until then its outer size is
    // its client size, and the stored outer size is applied again when the frame is known.
    bool awaitingFrame_ = false;
    std::optional<QRect> outerAtClose_;
    Document document_;
    // Made by FormCreate, which the constructor runs before any handler can: never null there.
    std::array<NameTableModel*, nfo::kClassCount> models_{};
    DocumentCommands* documentCommands_ = nullptr;
    GridCommands* gridCommands_ = nullptr;
    FindCommands* findCommands_ = nullptr;
    HeaderBinding* headerBinding_ = nullptr;
    GrfCommands* grfCommands_ = nullptr;
    LanguageChoice* languageChoice_ = nullptr;
};

}  // namespace app
