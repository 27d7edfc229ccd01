// TbtnSaveTemp's controls as designed: made, named and laid out, the font fitted to their
// captions, and the grids and the find bar made when first needed.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <utility>

#include "app/anchor_layout.h"
#include "app/fMain.h"
#include "app/find_bar.h"
#include "app/find_commands.h"
#include "app/game_words.h"
#include "app/grid_commands.h"
#include "app/icons.h"
#include "app/name_grid_view.h"
#include "app/split_button.h"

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

constexpr QRect kClimateBox(56, 68, 177, 21);
// Beside "Clear grids", in front of the tab row's free right part.
constexpr QRect kLanguageBox(400, 125, 177, 21);

}  // namespace

void TbtnSaveTemp::createControls() {
    auto* layout = new AnchorLayout(this, kDesignedClientSize);
    // The window stops shrinking where its controls would meet.
    layout->setKeepsOrder(true);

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
    connect(&history().stack(), &QUndoStack::canUndoChanged, actUndo, &QAction::setEnabled);
    connect(&history().stack(), &QUndoStack::canRedoChanged, actRedo, &QAction::setEnabled);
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
    // The description and the copyright have no length limit, and a line edit's default one
    // would cut what a file holds as soon as it is typed in.
    edtDescr = Named(new QLineEdit(this), "edtDescr");
    edtDescr->setMaxLength(std::numeric_limits<int>::max());
    // What the game does with each of them, for authors who meet them first here.
    edtID->setToolTip(
        tr("The GRF ID, four characters: the game tells add-ons apart by it, and "
           "two add-ons with the same GRF ID cannot be used together."));
    edtDescr->setToolTip(tr("The add-on's name in the game's list of NewGRFs."));
    lblCopyright = Named(new QLabel(tr("Copyright:"), this), "lblCopyright");
    edtCopyright = Named(new QLineEdit(this), "edtCopyright");
    edtCopyright->setMaxLength(std::numeric_limits<int>::max());
    edtCopyright->setToolTip(
        tr("Shown as the add-on's description when it is chosen in the game's list of NewGRFs."));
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
        PageControl1->addTab(sheet, GameClassName(cls));
        // Its grid is made by FormCreate for the first tab, for the others when first shown
        // (before the tab takes the focus to it) or first read (LazyGrid).
        sheet->installEventFilter(this);
    }
    PageControl1->setCurrentIndex(0);
    layout->addWidget(PageControl1, QRect(8, 128, 713, 331), kAllEdges);
    // The tabs' captions end before "Clear grids" in their row.
    layout->keepRoomFor(PageControl1->tabBar(), QPoint(8, 128), kLeftTop);

    // In front of the right end of the tab row, so it is made after the pages and raised.
    btnClear = GlyphButton(this, "btnClear", tr("Clear grids"), "clear");
    layout->addWidget(btnClear, QRect(584, 123, 137, 25), kTopRight);
    btnClear->raise();

    GroupBox1 = Named(new QGroupBox(tr("GRF Encoding"), this), "GroupBox1");
    auto* group = new AnchorLayout(GroupBox1, QSize(713, 49));
    group->setKeepsOrder(true);
    // The design's frame runs through the middle of the title, as Windows draws it, which puts
    // the group's contents 15 pixels below its top; a style that draws it below the title
    // (Fusion) gets the controls moved down as far, so that the frame does not cut them.
    const int belowDesign = std::max(0, GroupBox1->contentsRect().top() - 15);
    auto inGroup = [belowDesign](QRect designed) { return designed.translated(0, belowDesign); };
    Label1 = Named(new QLabel(tr("GRFCodec file path:"), GroupBox1), "Label1");
    edtCodecPath = Named(new QLineEdit(GroupBox1), "edtCodecPath");
    // Whatever length the settings file holds, shown and stored again whole.
    edtCodecPath->setMaxLength(std::numeric_limits<int>::max());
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
    actTryInGame = Named(new QAction(tr("Try in game"), this), "actTryInGame");
    makeButton->setDropDown([this] {
        auto* menu = Named(new QMenu(btnMakeGRF), "mnuMakeGrf");
        menu->addActions({actCheckInGame, actCheckInGameAll, actTryInGame});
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

bool TbtnSaveTemp::captionsFit() {
    // Against the designed places: the layout grows a control whose text does not fit them.
    const auto* window = static_cast<const AnchorLayout*>(layout());
    const auto* group = static_cast<const AnchorLayout*>(GroupBox1->layout());
    const auto designed = [&](const QWidget* control) {
        const QRect inWindow = window->designedRect(control);
        return inWindow.isNull() ? group->designedRect(control) : inWindow;
    };
    const std::pair<const QLabel*, const QWidget*> labels[] = {
        {lblNfoFile, edtNfoFile}, {lblClimate, nullptr},        {lblId, edtID},
        {lblDescr, edtDescr},     {lblCopyright, edtCopyright}, {Label1, edtCodecPath}};
    for (const auto& [label, next] : labels) {
        const int nextX = next ? designed(next).x() : kClimateBox.x();
        if (designed(label).x() + label->sizeHint().width() > nextX) {
            return false;
        }
    }
    for (const QPushButton* button : {btnNfoSelect, btnNfoSave, btnAbout, btnClear, btnMakeGRF}) {
        if (button->sizeHint().width() > designed(button).width()) {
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
    for (nfo::Climate climate : nfo::kClimateChoices) {
        cmbClimate->addItem(GameClimateName(climate));
    }
    cmbClimate->setCurrentIndex(static_cast<int>(names().climate()));
    static_cast<AnchorLayout*>(layout())->addWidget(cmbClimate, kClimateBox, kLeftTop);
    // Where it would be made with the others: for tabbing and for screen readers.
    cmbClimate->stackUnder(lblId);
    setTabOrder(edtNfoFile, cmbClimate);
}

void TbtnSaveTemp::createLanguageBox() {
    // Its items are filled by LanguageChoice, once the grids' models exist.
    cmbLanguage = Named(new QComboBox(this), "cmbLanguage");
    cmbLanguage->setToolTip(tr("The language whose names the grids show and edit"));
    cmbLanguage->setAccessibleName(tr("Language"));
    cmbLanguage->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    static_cast<AnchorLayout*>(layout())->addWidget(cmbLanguage, kLanguageBox, kTopRight);
    // In front of the tab row, as "Clear grids" is.
    cmbLanguage->raise();
    setTabOrder(edtCopyright, cmbLanguage);
    setTabOrder(cmbLanguage, btnClear);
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
    WidenNameColumn(grid, width() - kDesignedClientSize.width());
    // What was typed into a cell is one step once its editor closes.
    connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this] { history().endTyping(); });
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

}  // namespace app
