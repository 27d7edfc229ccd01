// TbtnSaveTemp: the controls laid out as designed, the binding to the NameSet, the commands.
#include "app/fMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <cerrno>
#include <utility>

#include "app/anchor_layout.h"
#include "app/document_commands.h"
#include "app/error_box.h"
#include "app/fAbout.h"
#include "app/file_dialogs.h"
#include "app/file_drop.h"
#include "app/find_bar.h"
#include "app/find_commands.h"
#include "app/game_check_dialog.h"
#include "app/grf_commands.h"
#include "app/grf_report_dialog.h"
#include "app/grid_commands.h"
#include "app/header_binding.h"
#include "app/icons.h"
#include "app/message_box.h"
#include "app/name_grid_view.h"
#include "app/split_button.h"
#include "app/text_binding.h"
#include "app/vehicle_hints.h"
#include "app/window_place.h"
#include "grfbuild/game_run.h"
#include "grfbuild/grf_build.h"
#include "grfbuild/grf_encoder.h"
#include "nfo/error.h"

namespace app {

namespace {

constexpr Anchors kTopRight = Anchors(Anchor::Top) | Anchor::Right;
constexpr Anchors kLeftTopRight = kLeftTop | Anchor::Right;
constexpr Anchors kAllEdges = kLeftTopRight | Anchor::Bottom;
constexpr Anchors kLeftRightBottom = Anchors(Anchor::Left) | Anchor::Right | Anchor::Bottom;
constexpr QSize kGlyphSize(16, 16);
constexpr QSize kFolderGlyphSize(17, 12);

template <class T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

template <class Button = QPushButton>
Button* GlyphButton(QWidget* parent, const char* name, const QString& text, const char* glyph) {
    auto* button = Named(new Button(text, parent), name);
    button->setIcon(Glyph(QString::fromLatin1(glyph)));
    button->setIconSize(kGlyphSize);
    return button;
}

// Zero until a window manager has framed the window.
QMargins FrameMargins(const QWidget* window) {
    const QRect client = window->geometry();
    const QRect outer = window->frameGeometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

}  // namespace

namespace {
constexpr QRect kClimateBox(56, 68, 177, 21);
}  // namespace

TbtnSaveTemp::TbtnSaveTemp(QWidget* parent) : TbtnSaveTemp(DefaultSettingsPath(), parent) {}

TbtnSaveTemp::TbtnSaveTemp(std::string settingsPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      askForFile(&ExecFileDialog),
      state_(settingsPath) {
    documentCommands_ = new DocumentCommands(*this, document_, state_.recentFiles());
    gridCommands_ = new GridCommands(*this, history_);
    findCommands_ = new FindCommands(*this, history_, *gridCommands_);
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
    headerBinding_ = new HeaderBinding(cmbClimate, edtID, edtDescr, edtCopyright, history_, this);
    // Dropped files are opened once the drop is over: what opening asks is shown then.
    fileDrop_ = new NfoFileDrop(
        [this](const QString& file) {
            QMetaObject::invokeMethod(
                this, [this, file] { openFile(file); }, Qt::QueuedConnection);
        },
        this);
    setAcceptDrops(true);
    installEventFilter(fileDrop_);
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
    connect(&history_, &EditHistory::namesChanged, findCommands_, &FindCommands::updateStatus);
    connect(PageControl1, &QTabWidget::currentChanged, findCommands_, &FindCommands::updateStatus);
    connect(&document_, &Document::captionChanged, this,
            [this] { setWindowTitle(document_.caption()); });
    connect(&document_, &Document::pathChanged, edtNfoFile, &QLineEdit::setText);
    connect(&document_, &Document::opened, this, &TbtnSaveTemp::showNamesFromDocument);
    connect(&history_, &EditHistory::modifiedChanged, this, &TbtnSaveTemp::modifiedChanged);

    resize(kDesignedClientSize);
    RunGuarded(this, [this] { FormCreate(); });
}

TbtnSaveTemp::~TbtnSaveTemp() {
    RunGuarded(this, [this] { FormDestroy(); });
    // The grids go while names_ still exists: closing the window moves the focus, and a cell
    // editor that loses it stores its text in the name set.
    delete PageControl1;
}

void TbtnSaveTemp::createControls() {
    auto* layout = new AnchorLayout(this, kDesignedClientSize);

    auto* selectButton =
        GlyphButton<SplitButton>(this, "btnNfoSelect", tr("Create/Select NFO..."), "nfo-select");
    btnNfoSelect = selectButton;
    btnNfoSelect->setToolTip(tr("Create or select the NFO file (Ctrl+O)"));
    // The menus are made when first opened: most starts open none of them.
    selectButton->setDropDown([this] {
        mnuRecentFiles = Named(new QMenu(btnNfoSelect), "mnuRecentFiles");
        showRecentFiles();
        return mnuRecentFiles;
    });
    auto* saveButton = GlyphButton<SplitButton>(this, "btnNfoSave", tr("Save NFO"), "nfo-save");
    btnNfoSave = saveButton;
    btnNfoSave->setToolTip(tr("Save the names to the NFO file (Ctrl+S)"));
    actNfoSaveAs = Named(new QAction(tr("Save NFO As..."), this), "actNfoSaveAs");
    actNfoSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addAction(actNfoSaveAs);
    saveButton->setDropDown([this] {
        auto* menu = Named(new QMenu(btnNfoSave), "mnuNfoSave");
        menu->addAction(actNfoSaveAs);
        return menu;
    });
    btnAbout = GlyphButton(this, "btnAbout", tr("About..."), "about");

    // Window-wide, but a cell editor or a header box takes the keys first (eventFilter).
    actUndo = Named(new QAction(tr("Undo"), this), "actUndo");
    actUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actRedo = Named(new QAction(tr("Redo"), this), "actRedo");
    actRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    actUndo->setEnabled(false);
    actRedo->setEnabled(false);
    connect(&history_.stack(), &QUndoStack::canUndoChanged, actUndo, &QAction::setEnabled);
    connect(&history_.stack(), &QUndoStack::canRedoChanged, actRedo, &QAction::setEnabled);
    addAction(actUndo);
    addAction(actRedo);
    // Only while a grid has the focus, and a cell editor there takes these keys first.
    actCut = Named(new QAction(tr("Cut"), this), "actCut");
    actCut->setShortcuts(QKeySequence::Cut);
    actCopy = Named(new QAction(tr("Copy"), this), "actCopy");
    actCopy->setShortcuts(QKeySequence::Copy);
    actPaste = Named(new QAction(tr("Paste"), this), "actPaste");
    actPaste->setShortcuts(QKeySequence::Paste);
    actDelete = Named(new QAction(tr("Delete"), this), "actDelete");
    actDelete->setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    for (QAction* action : {actCut, actCopy, actPaste, actDelete}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    actFind = Named(new QAction(tr("Find..."), this), "actFind");
    actFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    actReplace = Named(new QAction(tr("Replace..."), this), "actReplace");
    actReplace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    actFindNext = Named(new QAction(tr("Find Next"), this), "actFindNext");
    actFindNext->setShortcut(QKeySequence(Qt::Key_F3));
    actFindPrevious = Named(new QAction(tr("Find Previous"), this), "actFindPrevious");
    actFindPrevious->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    addActions({actFind, actReplace, actFindNext, actFindPrevious});
    layout->addWidget(btnNfoSelect, QRect(8, 8, 137, 25), kLeftTop);
    layout->addWidget(btnNfoSave, QRect(152, 8, 137, 25), kLeftTop);
    layout->addWidget(btnAbout, QRect(584, 8, 137, 25), kTopRight);

    lblNfoFile = Named(new QLabel(tr("NFO file path:"), this), "lblNfoFile");
    edtNfoFile = Named(new QLineEdit(this), "edtNfoFile");
    edtNfoFile->setReadOnly(true);
    QPalette face = edtNfoFile->palette();
    face.setColor(QPalette::Base, palette().color(QPalette::Window));
    edtNfoFile->setPalette(face);
    layout->addWidget(lblNfoFile, QPoint(8, 44), kLeftTop);
    layout->addWidget(edtNfoFile, QRect(80, 40, 641, 21), kLeftTopRight);

    lblClimate = Named(new QLabel(tr("Climate:"), this), "lblClimate");
    layout->addWidget(lblClimate, QPoint(8, 72), kLeftTop);

    lblId = Named(new QLabel(tr("File ID:"), this), "lblId");
    edtID = Named(new QLineEdit(this), "edtID");
    edtID->setMaxLength(4);
    lblDescr = Named(new QLabel(tr("Description:"), this), "lblDescr");
    edtDescr = Named(new QLineEdit(this), "edtDescr");
    lblCopyright = Named(new QLabel(tr("Copyright:"), this), "lblCopyright");
    edtCopyright = Named(new QLineEdit(this), "edtCopyright");
    layout->addWidget(lblId, QPoint(8, 100), kLeftTop);
    layout->addWidget(edtID, QRect(48, 96, 41, 21), kLeftTop);
    layout->addWidget(lblDescr, QPoint(104, 100), kLeftTop);
    layout->addWidget(edtDescr, QRect(168, 96, 290, 21), kLeftTopRight);
    layout->addWidget(lblCopyright, QPoint(473, 100), kTopRight);
    layout->addWidget(edtCopyright, QRect(529, 96, 192, 21), kTopRight);

    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    PageControl1->tabBar()->setAttribute(Qt::WA_Hover);
    QWidget** sheets[] = {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4};
    const char* sheetNames[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"};
    for (nfo::VehicleClass cls : nfo::kAllClasses) {
        const auto i = static_cast<std::size_t>(cls);
        QWidget* sheet = *sheets[i] = Named(new QWidget(PageControl1), sheetNames[i]);
        auto* fill = new QVBoxLayout(sheet);
        fill->setContentsMargins(0, 0, 0, 0);
        PageControl1->addTab(sheet, tr(nfo::TabCaption(cls)));
        // Its grid is made by FormCreate for the first tab, for the others when first shown
        // (before the tab takes the focus to it) or first read (LazyGrid).
        sheet->installEventFilter(this);
    }
    PageControl1->setCurrentIndex(0);
    layout->addWidget(PageControl1, QRect(8, 128, 713, 331), kAllEdges);

    // In front of the right end of the tab row, so it is made after the pages and raised.
    btnClear = GlyphButton(this, "btnClear", tr("Clear grids"), "clear");
    layout->addWidget(btnClear, QRect(584, 123, 137, 25), kTopRight);
    btnClear->raise();

    GroupBox1 = Named(new QGroupBox(tr("GRF Encoding"), this), "GroupBox1");
    auto* group = new AnchorLayout(GroupBox1, QSize(713, 49));
    // The design's frame runs through the middle of the title, as Windows draws it, which puts
    // the group's contents 15 pixels below its top; a style that draws it below the title
    // (Fusion) gets the controls moved down as far, so that the frame does not cut them.
    const int belowDesign = std::max(0, GroupBox1->contentsRect().top() - 15);
    auto inGroup = [belowDesign](QRect designed) { return designed.translated(0, belowDesign); };
    Label1 = Named(new QLabel(tr("GRFCodec file path:"), GroupBox1), "Label1");
    edtCodecPath = Named(new QLineEdit(GroupBox1), "edtCodecPath");
    btnCodecPath = Named(new QToolButton(GroupBox1), "btnCodecPath");
    btnCodecPath->setAutoRaise(true);
    btnCodecPath->setIcon(Glyph(QStringLiteral("folder-open")));
    btnCodecPath->setIconSize(kFolderGlyphSize);
    btnCodecPath->setFocusPolicy(Qt::NoFocus);
    btnCodecPath->setToolTip(tr("Choose the GRFCodec program"));
    auto* makeButton =
        GlyphButton<SplitButton>(GroupBox1, "btnMakeGRF", tr("Make GRF..."), "make-grf");
    btnMakeGRF = makeButton;
    actCheckInGame = Named(new QAction(tr("Check in game"), this), "actCheckInGame");
    actCheckInGameAll =
        Named(new QAction(tr("Check in game in every climate"), this), "actCheckInGameAll");
    makeButton->setDropDown([this] {
        auto* menu = Named(new QMenu(btnMakeGRF), "mnuMakeGrf");
        menu->addActions({actCheckInGame, actCheckInGameAll});
        return menu;
    });
    group->addWidget(Label1, QPoint(12, 22 + belowDesign), kLeftTop);
    group->addWidget(edtCodecPath, inGroup(QRect(116, 18, 413, 21)), kLeftTopRight);
    group->addWidget(btnCodecPath, inGroup(QRect(530, 17, 23, 22)), kTopRight);
    group->addWidget(btnMakeGRF, inGroup(QRect(568, 15, 137, 25)), kTopRight);
    layout->addWidget(GroupBox1, QRect(8, 462, 713, 49), kLeftRightBottom);

    setTabOrder(btnNfoSelect, btnNfoSave);
    setTabOrder(btnNfoSave, btnAbout);
    setTabOrder(btnAbout, edtNfoFile);
    setTabOrder(edtNfoFile, edtID);
    setTabOrder(edtID, edtDescr);
    setTabOrder(edtDescr, edtCopyright);
    setTabOrder(edtCopyright, btnClear);
    setTabOrder(btnClear, PageControl1);
    // The find bar, when made, comes in between.
    setTabOrder(PageControl1, edtCodecPath);
    setTabOrder(edtCodecPath, btnMakeGRF);
}

QFileDialog* TbtnSaveTemp::dlgNfoSelect() {
    if (!nfoSelect_) {
        nfoSelect_ = MakeNfoSelectDialog(this);
        if (!nfoFileToSelect_.isEmpty()) {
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

void TbtnSaveTemp::selectNfoFile(const QString& file) {
    if (nfoSelect_) {
        nfoSelect_->selectFile(file);
    } else {
        nfoFileToSelect_ = file;
    }
}

bool TbtnSaveTemp::captionsFit() {
    layout()->setGeometry(QRect(QPoint(), kDesignedClientSize));
    GroupBox1->layout()->setGeometry(GroupBox1->rect());
    const std::pair<const QLabel*, int> labels[] = {{lblNfoFile, edtNfoFile->x()},
                                                    {lblClimate, kClimateBox.x()},
                                                    {lblId, edtID->x()},
                                                    {lblDescr, edtDescr->x()},
                                                    {lblCopyright, edtCopyright->x()},
                                                    {Label1, edtCodecPath->x()}};
    for (const auto& [label, next] : labels) {
        if (label->x() + label->sizeHint().width() > next) {
            return false;
        }
    }
    for (const QPushButton* button : {btnNfoSelect, btnNfoSave, btnAbout, btnClear, btnMakeGRF}) {
        if (button->sizeHint().width() > button->width()) {
            return false;
        }
    }
    return true;
}

void TbtnSaveTemp::fitFont() {
    if (captionsFit()) {
        return;
    }
    // The window was designed for narrower faces than some platforms' sans-serif (DejaVu
    // Sans on Linux): the same face, semi-condensed, fits every caption again.
    QFont narrower = font();
    narrower.setStretch(QFont::SemiCondensed);
    setFont(narrower);
}

void TbtnSaveTemp::createClimateBox() {
    cmbClimate = Named(new QComboBox(this), "cmbClimate");
    for (nfo::Climate climate : nfo::kAllClimates) {
        cmbClimate->addItem(tr(nfo::ClimateText(climate)));
    }
    cmbClimate->setCurrentIndex(static_cast<int>(names_.climate()));
    static_cast<AnchorLayout*>(layout())->addWidget(cmbClimate, kClimateBox, kLeftTop);
    // Where it would be made with the others: for tabbing and for screen readers.
    cmbClimate->stackUnder(lblId);
    setTabOrder(edtNfoFile, cmbClimate);
}

bool TbtnSaveTemp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        // A tab's sheet, shown for the first time: its grid is made now.
        if (const int tab = PageControl1->indexOf(qobject_cast<QWidget*>(watched)); tab >= 0) {
            Grids[static_cast<std::size_t>(tab)];
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

template <class Signal, class Sender>
void TbtnSaveTemp::connectCommand(Sender* sender, Signal signal, void (TbtnSaveTemp::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { RunGuarded(this, [&] { (this->*handler)(); }); });
}

void TbtnSaveTemp::showNamesFromDocument() {
    headerBinding_->showDocument();
    reloadGrids();
}

void TbtnSaveTemp::reloadGrids() {
    for (NameTableModel* model : models_) {
        model->reload();
    }
}

QTableView* LazyGrid::get() const {
    return window_->Grids[static_cast<std::size_t>(class_)];
}

QTableView* LazyGrids::operator[](std::size_t cls) const {
    if (!made_[cls]) {
        window_->makeGrid(static_cast<nfo::VehicleClass>(cls));
    }
    return made_[cls];
}

const LazyGrids::Array& LazyGrids::all() const {
    for (std::size_t cls = 0; cls < made_.size(); ++cls) {
        (*this)[cls];
    }
    return made_;
}

QTableView* TbtnSaveTemp::makeGrid(nfo::VehicleClass cls) {
    const auto i = static_cast<std::size_t>(cls);
    const char* names[] = {"GridTrains", "GridRoadVehs", "GridShips", "GridPlanes"};
    QWidget* sheet = PageControl1->widget(static_cast<int>(i));
    sheet->removeEventFilter(this);
    auto* grid = Named(new NameGridView(sheet), names[i]);
    Grids.made_[i] = grid;
    sheet->layout()->addWidget(grid);
    SetUpNameGrid(grid, models_[i]);
    // What was typed into a cell is one step once its editor closes.
    connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this] { history_.endTyping(); });
    gridCommands_->addTo(grid);
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, findCommands_,
            &FindCommands::updateStatus);
    // Where a grid made with the window would be: right after the tab row when tabbing.
    setTabOrder(PageControl1->tabBar(), grid);
    // In place before it is first painted, also in a tab that is already shown.
    sheet->layout()->activate();
    grid->show();
    return grid;
}

FindBar* LazyFindBar::get() const {
    if (!made_) {
        window_->makeFindBar();
    }
    return made_;
}

bool LazyFindBar::shown() const {
    return made_ && !made_->isHidden();
}

void TbtnSaveTemp::makeFindBar() {
    auto* bar = new FindBar(this);
    findBar.made_ = bar;
    bar->hide();
    bar->stackUnder(GroupBox1);
    static_cast<AnchorLayout*>(layout())->addWidget(bar, QRect(8, 459, 713, 0), kLeftRightBottom);
    // Between the grids and the GRF row, in the order the bar gave its controls: made last,
    // they follow the bar at the end of the window's chain. Only those Tab stops at: a box's
    // own parts, as its clear button, go with it.
    QList<QWidget*> controls;
    for (QWidget* w = bar->nextInFocusChain(); bar->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            controls << w;
        }
    }
    QWidget* previous = PageControl1;
    for (QWidget* control : controls) {
        setTabOrder(previous, control);
        previous = control;
    }
    findCommands_->connectBar(bar);
    for (QLineEdit* edit : bar->findChildren<QLineEdit*>()) {
        edit->installEventFilter(fileDrop_);
    }
}

void TbtnSaveTemp::FormCreate() {
    for (nfo::VehicleClass cls : nfo::kAllClasses) {
        const auto i = static_cast<std::size_t>(cls);
        models_[i] = new NameTableModel(names_, cls, this);
        models_[i]->setHistory(&history_);
    }
    Grids[static_cast<std::size_t>(PageControl1->currentIndex())];

    placeWindow(FrameMargins(this));
    awaitingFrame_ = true;
    showRecentFiles();
    edtCodecPath->setText(state_.codecPathText());
}

void TbtnSaveTemp::placeWindow(const QMargins& frame) {
    const WindowState::Placement& stored = state_.storedPlacement();
    const QSize framing(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The stored width and height are the outer size.
    resize((QSize(stored.width.value_or(kDesignedClientSize.width() + framing.width()),
                  stored.height.value_or(kDesignedClientSize.height() + framing.height())) -
            framing)
               .expandedTo(QSize(0, 0)));
    const QSize outer = size() + framing;
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QSize screenSize = primary ? primary->geometry().size() : outer;
    // move() places the outer top-left corner; "/" truncates toward zero, as the centring must.
    const QPoint place(stored.left.value_or((screenSize.width() - outer.width()) / 2),
                       stored.top.value_or((screenSize.height() - outer.height()) / 2));
    if (!primary) {
        move(place);
        return;
    }
    QList<ScreenArea> screens{{primary->geometry(), primary->availableGeometry()}};
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            screens.append({screen->geometry(), screen->availableGeometry()});
        }
    }
    // Before the window manager has framed the window, its title bar is as high as the style's.
    const int titleHeight =
        frame.top() > 0 ? frame.top() : style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QRect reachable = ReachableBounds({place.x(), place.y(), outer.width(), outer.height()},
                                            titleHeight, screens);
    if (reachable.size() != outer) {
        resize((reachable.size() - framing).expandedTo(QSize(0, 0)));
    }
    move(reachable.topLeft());
}

void TbtnSaveTemp::placeWhenFramed() {
    if (!awaitingFrame_) {
        return;
    }
    const QMargins frame = FrameMargins(this);
    if (frame.isNull()) {
        return;
    }
    awaitingFrame_ = false;
    // Not from inside the geometry change that brought the frame, which Qt is still handling.
    QMetaObject::invokeMethod(
        this, [this] { placeWindow(FrameMargins(this)); }, Qt::QueuedConnection);
}

void TbtnSaveTemp::openFile(const QString& path) {
    documentCommands_->openFile(path);
}

void TbtnSaveTemp::btnNfoSelectClick() {
    documentCommands_->select();
}

void TbtnSaveTemp::btnNfoSaveClick() {
    documentCommands_->save();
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
    grfCommands_->checkInGame(false);
}

void TbtnSaveTemp::actCheckInGameAllClick() {
    grfCommands_->checkInGame(true);
}

void TbtnSaveTemp::btnAboutClick() {
    ShowAboutBox(this);
}

void TbtnSaveTemp::FormClose() {
    state_.save(outerAtClose_.value_or(frameGeometry()), edtCodecPath->text());
}

void TbtnSaveTemp::FormDestroy() {
    // A window that was closed has saved its state then.
    if (!outerAtClose_) {
        state_.save(frameGeometry(), edtCodecPath->text());
    }
}

void TbtnSaveTemp::closeEvent(QCloseEvent* event) {
    if (!documentCommands_->mayDiscardChanges()) {
        event->ignore();
        return;
    }
    // Taken while the window is still shown: once it is hidden, a window manager that takes
    // its frame away may leave the client where the frame was, and Qt then reports that as the
    // outer bounds.
    outerAtClose_ = frameGeometry();
    RunGuarded(this, [this] { FormClose(); });
    event->accept();
}

void TbtnSaveTemp::showEvent(QShowEvent* event) {
    outerAtClose_.reset();
    QWidget::showEvent(event);
    placeWhenFramed();
}

void TbtnSaveTemp::changeEvent(QEvent* event) {
    // Some window managers offer maximising anyway (a double click on the title bar).
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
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
    placeWhenFramed();
}

}  // namespace app
