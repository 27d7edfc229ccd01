// TbtnSaveTemp: making the window, its handlers calling into the commands, its placement.
#include "app/fMain.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <utility>

#include "app/document_commands.h"
#include "app/error_box.h"
#include "app/fAbout.h"
#include "app/file_dialogs.h"
#include "app/file_drop.h"
#include "app/find_commands.h"
#include "app/grf_commands.h"
#include "app/grid_commands.h"
#include "app/header_binding.h"
#include "app/language_choice.h"
#include "app/name_grid_view.h"
#include "app/name_table_model.h"
#include "grfbuild/game_run.h"
#include "nfo/error.h"

namespace app {

// Builds the main window, connects its controls to the command objects and keeps its placement
// between sessions. A trigger connected by connectCommand runs its handler inside RunGuarded, and
// the handler passes the work to the document, grid, find or GRF commands. Those share one
// Document and its history, whose signals bring the title, file box, grids and find status up to
// date. The constructor makes the commands, then the controls, then the connections, and runs
// FormCreate last; closing or destroying the window writes the settings back.
TbtnSaveTemp::TbtnSaveTemp(QWidget* parent) : TbtnSaveTemp(DefaultSettingsPath(), parent) {}

// The order matters: the find commands take the grid commands and the GRF commands take the
// document commands, so those exist first. FormCreate needs the controls and comes at the end,
// inside the guard, so that a failure there is shown and does not leave the constructor.
TbtnSaveTemp::TbtnSaveTemp(std::string settingsPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      askForFile(&ExecFileDialog),
      state_(settingsPath) {
    documentCommands_ = new DocumentCommands(*this, document_, state_.recentFiles());
    gridCommands_ = new GridCommands(*this, history());
    findCommands_ = new FindCommands(*this, history(), *gridCommands_);
    grfCommands_ = new GrfCommands(*this, document_, *documentCommands_, state_);
    setObjectName(QStringLiteral("btnSaveTemp"));
    setWindowTitle(tr("Quorvane"));
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);

    createControls();
    fitFont();
    createClimateBox();
    createLanguageBox();
    // Takes the climate box and the three text boxes as they are now, so it can only be made once
    // they exist.
    headerBinding_ = new HeaderBinding(cmbClimate, edtID, edtDescr, edtCopyright, history(), this);
    connect(documentCommands_, &DocumentCommands::saved, headerBinding_,
            &HeaderBinding::warnAboutEmptyFields);
    // Dropped files are opened once the drop is over: what opening asks is shown then.
    fileDrop_ = new NfoFileDrop(
        [this](const QString& file) {
            QMetaObject::invokeMethod(
                this, [this, file] { openFile(file); }, Qt::QueuedConnection);
        },
        this);
    setAcceptDrops(true);
    installEventFilter(fileDrop_);
    // A text box handles drops itself, before the window would see them, so each needs the filter
    // too. findChildren finds only the boxes made so far, which is why this comes after the
    // controls.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->installEventFilter(fileDrop_);
    }

    connectCommand(btnNfoSelect, &QPushButton::clicked, &TbtnSaveTemp::btnNfoSelectClick);
    connectCommand(btnNfoSave, &QPushButton::clicked, &TbtnSaveTemp::btnNfoSaveClick);
    connectCommand(btnClear, &QPushButton::clicked, &TbtnSaveTemp::btnClearClick);
    connectCommand(btnCodecPath, &QToolButton::clicked, &TbtnSaveTemp::btnCodecPathClick);
    connectCommand(btnMakeGRF, &QPushButton::clicked, &TbtnSaveTemp::btnMakeGRFClick);
    connectCommand(actCheckInGame, &QAction::triggered, &TbtnSaveTemp::actCheckInGameClick);
    connectCommand(actCheckInGameAll, &QAction::triggered, &TbtnSaveTemp::actCheckInGameAllClick);
    connectCommand(actTryInGame, &QAction::triggered, &TbtnSaveTemp::actTryInGameClick);
    connectCommand(btnAbout, &QPushButton::clicked, &TbtnSaveTemp::btnAboutClick);
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connectCommand(save, &QShortcut::activated, &TbtnSaveTemp::btnNfoSaveClick);
    connectCommand(open, &QShortcut::activated, &TbtnSaveTemp::btnNfoSelectClick);
    connectCommand(actNfoSaveAs, &QAction::triggered, &TbtnSaveTemp::actNfoSaveAsClick);
    connectCommand(actUndo, &QAction::triggered, &TbtnSaveTemp::actUndoClick);
    connectCommand(actRedo, &QAction::triggered, &TbtnSaveTemp::actRedoClick);
    connectCommand(actCut, &QAction::triggered, &TbtnSaveTemp::actCutClick);
    connectCommand(actCopy, &QAction::triggered, &TbtnSaveTemp::actCopyClick);
    connectCommand(actPaste, &QAction::triggered, &TbtnSaveTemp::actPasteClick);
    connectCommand(actDelete, &QAction::triggered, &TbtnSaveTemp::actDeleteClick);
    connectCommand(actFind, &QAction::triggered, &TbtnSaveTemp::actFindClick);
    connectCommand(actReplace, &QAction::triggered, &TbtnSaveTemp::actReplaceClick);
    connectCommand(actFindNext, &QAction::triggered, &TbtnSaveTemp::actFindNextClick);
    connectCommand(actFindPrevious, &QAction::triggered, &TbtnSaveTemp::actFindPreviousClick);
    connect(&history(), &EditHistory::namesChanged, findCommands_, &FindCommands::updateStatus);
    connect(PageControl1, &QTabWidget::currentChanged, findCommands_, &FindCommands::updateStatus);
    connect(&document_, &Document::captionChanged, this,
            [this] { setWindowTitle(document_.caption()); });
    connect(&document_, &Document::pathChanged, edtNfoFile, &QLineEdit::setText);
    // Opening a document reaches the controls through this signal, so the code that loads a file
    // need not know the grids.
    connect(&document_, &Document::opened, this, &TbtnSaveTemp::showNamesFromDocument);
    connect(&history(), &EditHistory::modifiedChanged, this, &TbtnSaveTemp::modifiedChanged);

    // Gives the window a usable size even if FormCreate fails before it applies the stored one.
    resize(kDesignedClientSize);
    RunGuarded(this, [this] { FormCreate(); });
}

// The members, document_ among them, are destroyed after this body but before QWidget deletes the
// remaining children. Whatever may still write to the document while it is taken down therefore
// has to be deleted here. The guard keeps an exception from leaving the destructor, which would
// end the program.
TbtnSaveTemp::~TbtnSaveTemp() {
    RunGuarded(this, [this] { FormDestroy(); });
    // The grids go while the document still exists: closing the window moves the focus, and a cell
    // editor that loses it stores its text in the name set.
    delete PageControl1;
    // So does the header boxes' binding: a box that loses the focus as the window's children go
    // would end typing in a history that is gone.
    delete headerBinding_;
    headerBinding_ = nullptr;
}

QFileDialog* TbtnSaveTemp::dlgNfoSelect() {
    if (!nfoSelect_) {
        nfoSelect_ = MakeNfoSelectDialog(this);
        if (!nfoFileToSelect_.isEmpty()) {
            // The exchange empties the remembered name, so it is applied once, when the dialog is
            // made; later choices go straight to the dialog.
            nfoSelect_->selectFile(std::exchange(nfoFileToSelect_, QString()));
        }
    }
    return nfoSelect_;
}

QFileDialog* TbtnSaveTemp::dlgCodecPath() {
    if (!codecPath_) {
        codecPath_ = MakeCodecPathDialog(this);
    }
    return codecPath_;
}

// Before the dialog exists the name is only remembered, and a later call replaces it: after two
// calls the dialog opens on the second file.
void TbtnSaveTemp::selectNfoFile(const QString& file) {
    if (nfoSelect_) {
        nfoSelect_->selectFile(file);
    } else {
        nfoFileToSelect_ = file;
    }
}

bool TbtnSaveTemp::eventFilter(QObject* watched, QEvent* event) {
    // An object that is not a widget casts to null, for which indexOf gives -1, as it does for a
    // widget that is no tab. Only a tab's sheet gets past the test.
    if (event->type() == QEvent::Show) {
        // A tab's sheet, shown for the first time: its grid is made now.
        if (const int tab = PageControl1->indexOf(qobject_cast<QWidget*>(watched)); tab >= 0) {
            // Reading the element is what makes the grid; its value is not needed. The tab's index
            // is used as the VehicleClass value, so the tabs must stay in that order.
            Grids[static_cast<std::size_t>(tab)];
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The handler pointer is copied into the connection, while the inner lambda may capture by
// reference because RunGuarded calls it before returning. The lambda takes no arguments, so a
// signal's own, such as the checked state of clicked, are dropped. With the window as context, the
// connection ends when it is destroyed.
template <class Signal, class Sender>
void TbtnSaveTemp::connectCommand(Sender* sender, Signal signal, void (TbtnSaveTemp::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { RunGuarded(this, [&] { (this->*handler)(); }); });
}

void TbtnSaveTemp::showNamesFromDocument() {
    headerBinding_->showDocument();
    reloadGrids();
    languageChoice_->showDocument();
    // Typing goes to the names at once, not to the button that opened the file.
    const auto shown = static_cast<std::size_t>(PageControl1->currentIndex());
    // Makes the grid if this tab has none yet. The same index picks the grid and its model, which
    // must belong together.
    QTableView* grid = Grids[shown];
    grid->setCurrentIndex(models_[shown]->index(0, NameTableModel::NameColumn));
    grid->setFocus(Qt::OtherFocusReason);
}

// Works on the models and not on the grids: every class has a model from FormCreate on, so a grid
// made later shows the current names too.
void TbtnSaveTemp::reloadGrids() {
    for (NameTableModel* model : models_) {
        model->reload();
    }
}

// The models come first: LanguageChoice is given the array of them, and the grid made below is set
// up on its model. Placement follows once the contents exist.
void TbtnSaveTemp::FormCreate() {
    for (nfo::VehicleClass cls : nfo::kAllClasses) {
        const auto i = static_cast<std::size_t>(cls);
        models_[i] = new NameTableModel(names(), cls, this);
        models_[i]->setHistory(&history());
    }
    languageChoice_ = new LanguageChoice(
        cmbLanguage, history(), models_,
        [this] {
            // The path is looked up on each call, so a game chosen later in the session is found.
            // An nfo::Error here is no failure of the command and shows no box; other exceptions
            // travel on.
            try {
                return grfbuild::FindGame(state_.gamePath());
            } catch (const nfo::Error&) {
                return std::string();  // the game's words in English, from our own table
            }
        },
        this);
    connect(languageChoice_, &LanguageChoice::languageChanged, findCommands_,
            &FindCommands::updateStatus);
    // Read for its effect: this makes the grid of the tab shown at the start, and the others wait
    // for their tabs.
    Grids[static_cast<std::size_t>(PageControl1->currentIndex())];

    state_.placeWindow(*this, kDesignedClientSize);
    // Set only after the first placement, so the moves and resizes which that causes cannot ask
    // for the second one.
    awaitingFrame_ = true;
    showRecentFiles();
    edtCodecPath->setText(state_.codecPathText());
}

// Called on each show, move and resize, since any of them may be the first to know the frame.
// While the margins are still zero the flag stays set and the next event tries again; once they
// are known, one more placement is queued.
void TbtnSaveTemp::placeWhenFramed() {
    if (!awaitingFrame_) {
        return;
    }
    if (FrameMargins(*this).isNull()) {
        return;
    }
    // Cleared before the placement is queued, so the events it causes, or others arriving before
    // it runs, do not queue another.
    awaitingFrame_ = false;
    // Not from inside the geometry change that brought the frame, which Qt is still handling.
    QMetaObject::invokeMethod(
        this, [this] { state_.placeWindow(*this, kDesignedClientSize); }, Qt::QueuedConnection);
}

void TbtnSaveTemp::openFile(const QString& path) {
    documentCommands_->openFile(path);
}

void TbtnSaveTemp::btnNfoSelectClick() {
    documentCommands_->select();
}

void TbtnSaveTemp::btnNfoSaveClick() {
    documentCommands_->saveOrAskWhere();
}

void TbtnSaveTemp::actNfoSaveAsClick() {
    documentCommands_->saveAs();
}

void TbtnSaveTemp::showRecentFiles() {
    if (mnuRecentFiles) {  // else filled when it is made
        documentCommands_->fillRecentFiles(mnuRecentFiles);
    }
}

void TbtnSaveTemp::actUndoClick() {
    gridCommands_->undo();
}

void TbtnSaveTemp::actRedoClick() {
    gridCommands_->redo();
}

void TbtnSaveTemp::actFindClick() {
    // The flag chooses between finding alone and, as actReplaceClick asks for, finding with
    // replacing.
    findCommands_->open(false);
}

void TbtnSaveTemp::actReplaceClick() {
    findCommands_->open(true);
}

void TbtnSaveTemp::actFindNextClick() {
    findCommands_->findNext();
}

void TbtnSaveTemp::actFindPreviousClick() {
    findCommands_->findPrevious();
}

void TbtnSaveTemp::actCopyClick() {
    gridCommands_->copy();
}

void TbtnSaveTemp::actCutClick() {
    gridCommands_->cut();
}

void TbtnSaveTemp::actDeleteClick() {
    gridCommands_->clearSelected();
}

void TbtnSaveTemp::actPasteClick() {
    gridCommands_->paste();
}

void TbtnSaveTemp::btnClearClick() {
    gridCommands_->clearAll();
}

void TbtnSaveTemp::btnCodecPathClick() {
    grfCommands_->chooseCodecPath();
}

void TbtnSaveTemp::btnMakeGRFClick() {
    grfCommands_->makeGrf();
}

void TbtnSaveTemp::actCheckInGameClick() {
    // False checks the chosen climate only; true, in the handler below, checks every climate.
    grfCommands_->checkInGame(false);
}

void TbtnSaveTemp::actCheckInGameAllClick() {
    grfCommands_->checkInGame(true);
}

void TbtnSaveTemp::actTryInGameClick() {
    grfCommands_->tryInGame();
}

void TbtnSaveTemp::btnAboutClick() {
    ShowAboutBox(this);
}

// Prefers the bounds closeEvent recorded. Run without a close before it, it takes the present
// ones.
void TbtnSaveTemp::FormClose() {
    state_.save(outerAtClose_.value_or(frameGeometry()), edtCodecPath->text());
}

// Covers a window that is deleted without being closed. One closed and then shown again counts as
// not closed, because showEvent clears the record, so its later state is saved here.
void TbtnSaveTemp::FormDestroy() {
    // A window that was closed has saved its state then.
    if (!outerAtClose_) {
        state_.save(frameGeometry(), edtCodecPath->text());
    }
}

void TbtnSaveTemp::closeEvent(QCloseEvent* event) {
    // A refusal leaves before anything is recorded or saved, and the window stays open with its
    // changes.
    if (!documentCommands_->mayDiscardChanges()) {
        event->ignore();
        return;
    }
    // Taken while the window is still shown: once it is hidden, a window manager that takes
    // its frame away may leave the client where the frame was, and Qt then reports that as the
    // outer bounds.
    outerAtClose_ = frameGeometry();
    // A failure to save the settings is shown, but the window closes all the same, because
    // accept() follows in either case.
    RunGuarded(this, [this] { FormClose(); });
    event->accept();
}

void TbtnSaveTemp::showEvent(QShowEvent* event) {
    // The bounds recorded at an earlier close no longer hold once the window is back.
    outerAtClose_.reset();
    QWidget::showEvent(event);
    placeWhenFramed();
}

void TbtnSaveTemp::changeEvent(QEvent* event) {
    // Some window managers offer maximising anyway (a double click on the title bar).
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        // This brings another state change, and so a nested call, but by then the maximised bit is
        // gone and the call ends there. The other state bits are kept.
        setWindowState(windowState() & ~Qt::WindowMaximized);
    }
    QWidget::changeEvent(event);
}

void TbtnSaveTemp::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeWhenFramed();
}

void TbtnSaveTemp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only when the width changes, so that a column the user widened stays until then.
    if (event->size().width() != event->oldSize().width()) {
        for (std::size_t cls = 0; cls < nfo::kClassCount; ++cls) {
            // ifMade does not make a grid, as reading Grids[cls] would; a resize must not undo the
            // saving of making them late.
            if (QTableView* grid = Grids.ifMade(cls)) {
                // The grid is given the width beyond the design: a window 829 wide passes 829 -
                // 729 = 100.
                WidenNameColumn(grid, width() - kDesignedClientSize.width());
            }
        }
    }
    placeWhenFramed();
}

}  // namespace app
