// NameTableModel, NameCellDelegate and the grid's set-up.
#include "app/name_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "app/latin1.h"
#include "app/vehicle_hints.h"
#include "game/vehicle_info.h"

namespace app {

NameTableModel::NameTableModel(nfo::NameSet& names, nfo::VehicleClass cls, QObject* parent)
    : QAbstractTableModel(parent), names_(names), class_(cls) {}

int NameTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : nfo::NameSet::tableSize(class_);
}

int NameTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NameTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::string& name = names_.name(class_, index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (index.column() == IdColumn) {
                return QString::number(index.row());
            }
            return FromLatin1Bytes(name);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            QString hint = VehicleHint(class_, index.row(), names_.climate());
            if (index.column() == NameColumn) {
                if (const QString unprintable = UnprintableHint(name); !unprintable.isEmpty()) {
                    hint += (hint.isEmpty() ? QString() : QStringLiteral("\n\n")) + unprintable;
                }
            }
            return hint.isEmpty() ? QVariant() : QVariant(hint);
        }
        case PlaceholderRole:
            if (index.column() != NameColumn) {
                return {};
            }
            return QString::fromUtf8(game::OriginalVehicle(class_, index.row()).name);
        case OfferedRole:
            return game::OfferedIn(game::OriginalVehicle(class_, index.row()), names_.climate());
        case UnprintableRole:
            return index.column() == NameColumn && !game::FindUnprintable(name).empty();
        default:
            return {};
    }
}

int NameTableModel::namesEntered() const {
    int entered = 0;
    for (int i = 0; i < rowCount(); ++i) {
        entered += names_.name(class_, i).empty() ? 0 : 1;
    }
    return entered;
}

QVariant NameTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < ColumnCount &&
        (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)) {
        return tr("%1 of %2 names entered").arg(namesEntered()).arg(rowCount());
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        switch (section) {
            case IdColumn:
                return tr("ID");
            case NameColumn:
                return tr("Vehicle Name");
            default:
                return {};
        }
    }
    return section >= 0 && section < rowCount() ? QVariant(QString::number(section)) : QVariant();
}

Qt::ItemFlags NameTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return Qt::NoItemFlags;
    }
    if (index.column() == IdColumn) {
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool NameTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() ||
        index.column() != NameColumn) {
        return false;
    }
    const QString text = value.toString();
    if (FirstRefusedCharacter(text)) {
        return false;
    }
    std::string bytes = ToLatin1Bytes(text);
    if (bytes == names_.name(class_, index.row())) {
        return true;
    }
    const bool wasEmpty = names_.name(class_, index.row()).empty();
    const bool nowEmpty = bytes.empty();
    names_.setName(class_, index.row(), std::move(bytes));
    emit dataChanged(index, index,
                     {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole,
                      UnprintableRole});
    if (wasEmpty != nowEmpty) {
        emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    }
    return true;
}

void NameTableModel::reload() {
    beginResetModel();
    endResetModel();
}

void NameTableModel::climateChanged() {
    emit dataChanged(index(0, IdColumn), index(rowCount() - 1, NameColumn),
                     {Qt::ToolTipRole, Qt::AccessibleDescriptionRole, OfferedRole});
}

QWidget* NameCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        BindLatin1(edit);
        MarkUnprintable(edit);
        edit->setPlaceholderText(index.data(NameTableModel::PlaceholderRole).toString());
        connect(edit, &QLineEdit::textEdited, this,
                [this, edit] { emit const_cast<NameCellDelegate*>(this)->commitData(edit); });
    }
    return editor;
}

void NameCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* edit = qobject_cast<QLineEdit*>(editor);
        edit && edit->text() == index.data(Qt::EditRole).toString()) {
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

namespace {

constexpr QSize kMarkSize(16, 16);

// A small circle crossed by a slash: not offered here. Drawn, so it needs no font to have it.
void DrawNotOfferedSign(QPainter* painter, const QRect& cell, const QColor& color) {
    const int side = 9;
    const QRectF circle(cell.right() - side - 5, cell.center().y() - side / 2.0 + 0.5, side, side);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(color, 1.2));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(circle);
    const qreal inset = side * 0.15;
    painter->drawLine(QPointF(circle.right() - inset, circle.top() + inset),
                      QPointF(circle.left() + inset, circle.bottom() - inset));
}

}  // namespace

void NameCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (index.column() != NameTableModel::IdColumn) {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        if (cell.text.isEmpty()) {
            // Italic as well as dimmed, so that it is not told from a name by colour alone.
            cell.text = index.data(NameTableModel::PlaceholderRole).toString();
            cell.font.setItalic(true);
            cell.palette.setColor(QPalette::Text, cell.palette.color(QPalette::PlaceholderText));
            QColor selected = cell.palette.color(QPalette::HighlightedText);
            selected.setAlphaF(0.8f);
            cell.palette.setColor(QPalette::HighlightedText, selected);
        }
        // Only drawn here, so the editor still covers the whole cell and marks its own text.
        if (index.data(NameTableModel::UnprintableRole).toBool()) {
            cell.features |= QStyleOptionViewItem::HasDecoration;
            cell.icon = UnprintableMarkIcon();
            cell.decorationSize = kMarkSize;
            cell.decorationPosition = QStyleOptionViewItem::Right;
        }
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        return;
    }
    const bool offered = index.data(NameTableModel::OfferedRole).toBool();
    QStyleOptionHeader header;
    header.initFrom(widget);
    header.rect = option.rect;
    header.text = index.data().toString();
    header.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    header.orientation = Qt::Vertical;
    header.position = QStyleOptionHeader::Middle;
    header.state = QStyle::State_Enabled | QStyle::State_Raised;
    header.fontMetrics = option.fontMetrics;
    const QColor dimmed = header.palette.color(QPalette::Disabled, QPalette::ButtonText);
    // The view draws its grid lines with the pen it left on the painter.
    painter->save();
    if (!offered) {
        header.palette.setColor(QPalette::ButtonText, dimmed);
        QFont italic = option.font;
        italic.setItalic(true);
        painter->setFont(italic);
        header.fontMetrics = QFontMetrics(italic);
    }
    style->drawControl(QStyle::CE_Header, &header, painter, widget);
    painter->restore();
    // Apart, because the header drawing may leave a clip behind that hides everything else.
    if (!offered) {
        painter->save();
        DrawNotOfferedSign(painter, option.rect, dimmed);
        painter->restore();
    }
}

// The fixed column's header: its one section is drawn as the grid's header draws its first
// one, with the edge towards the names, not as a header that has nothing beside it.
class FrozenHeader : public QHeaderView {
  public:
    FrozenHeader(const QHeaderView* grid, QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent), grid_(grid) {}

  protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        const bool alone = grid_->count() - grid_->hiddenSectionCount() <= 1;
        option->position =
            alone ? QStyleOptionHeader::OnlyOneSection : QStyleOptionHeader::Beginning;
    }

  private:
    const QHeaderView* grid_;
};

// The ID column drawn again over the grid's left edge. Its rows stand where the grid's stand:
// it never scrolls by itself, it only takes the grid's vertical scroll range and position.
class FrozenIdColumn : public QTableView {
  public:
    explicit FrozenIdColumn(QTableView* grid) : QTableView(grid), grid_(grid) {
        setObjectName(QStringLiteral("frozenIdColumn"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAutoScroll(false);
        setEditTriggers(NoEditTriggers);
        setTabKeyNavigation(false);
        setHorizontalHeader(new FrozenHeader(grid->horizontalHeader(), this));
        setItemDelegate(new NameCellDelegate(this));
        verticalHeader()->hide();
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setStretchLastSection(false);
        show();
    }

    void followRows() {
        const QScrollBar* theirs = grid_->verticalScrollBar();
        verticalScrollBar()->setRange(theirs->minimum(), theirs->maximum());
        verticalScrollBar()->setValue(theirs->value());
    }

  protected:
    void updateGeometries() override {
        QTableView::updateGeometries();
        followRows();
    }

  private:
    QTableView* grid_;
};

NameGridView::NameGridView(QWidget* parent) : QTableView(parent), fixed_(new FrozenIdColumn(this)) {
    connect(verticalScrollBar(), &QScrollBar::valueChanged, fixed_, &FrozenIdColumn::followRows);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column == NameTableModel::IdColumn) {
            placeFixedColumn();
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { fixed_->setRowHeight(row, height); });
}

NameGridView::~NameGridView() {
    // The grid's own parts outlive this part of it and must not call back into it, nor reach
    // the fixed column, which would follow a grid that is half gone.
    horizontalHeader()->disconnect(this);
    verticalHeader()->disconnect(this);
    delete fixed_;
}

void NameGridView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    fixed_->setModel(model);
    if (model) {
        fixed_->setSelectionModel(selectionModel());
    }
    placeFixedColumn();
}

void NameGridView::setSelectionModel(QItemSelectionModel* selectionModel) {
    QTableView::setSelectionModel(selectionModel);
    // While the grid changes its model, the column still shows the old one; setModel shares.
    if (selectionModel && selectionModel->model() == fixed_->model()) {
        fixed_->setSelectionModel(selectionModel);
    }
}

int NameGridView::fixedWidth() const {
    return fixed_->isHidden() ? 0 : fixed_->width();
}

QRect NameGridView::visualRect(const QModelIndex& index) const {
    QRect rect = QTableView::visualRect(index);
    if (rect.isValid() && index.column() == NameTableModel::IdColumn && fixedWidth() > 0) {
        rect.moveLeft(horizontalHeader()->sectionPosition(NameTableModel::IdColumn));
    }
    return rect;
}

QModelIndex NameGridView::indexAt(const QPoint& point) const {
    if (model() && point.x() >= 0 && point.x() < fixedWidth()) {
        const int row = rowAt(point.y());
        return row < 0 ? QModelIndex() : model()->index(row, NameTableModel::IdColumn, rootIndex());
    }
    return QTableView::indexAt(point);
}

void NameGridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QScrollBar* sideways = horizontalScrollBar();
    const int kept = sideways->value();
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || fixedWidth() == 0 || horizontalScrollMode() != ScrollPerPixel ||
        isColumnHidden(index.column())) {
        return;
    }
    if (index.column() == NameTableModel::IdColumn) {
        sideways->setValue(kept);
        return;
    }
    // As the grid itself does it, with the room left of the fixed column taken away.
    const int room = viewport()->width() - fixedWidth();
    const int position = horizontalHeader()->sectionPosition(index.column()) - fixedWidth();
    const int width = columnWidth(index.column());
    const int shown = position - kept;
    int value = kept;
    if (hint == PositionAtCenter) {
        value = position - (room - width) / 2;
    } else if (shown < 0 || width > room) {
        value = position;
    } else if (shown + width > room) {
        value = position + width - room;
    }
    sideways->setValue(value);
}

void NameGridView::updateGeometries() {
    QTableView::updateGeometries();
    placeFixedColumn();
}

void NameGridView::placeFixedColumn() {
    for (int column = 0; model() && column < model()->columnCount(rootIndex()); ++column) {
        fixed_->setColumnHidden(column, column != NameTableModel::IdColumn);
    }
    fixed_->setShowGrid(showGrid());
    fixed_->setGridStyle(gridStyle());
    fixed_->setWordWrap(wordWrap());
    fixed_->setTextElideMode(textElideMode());
    fixed_->setVerticalScrollMode(verticalScrollMode());
    QHeaderView* rows = fixed_->verticalHeader();
    rows->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
    rows->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    QHeaderView* header = fixed_->horizontalHeader();
    const QHeaderView* columns = horizontalHeader();
    const bool headed = columns->isVisibleTo(this);
    header->setVisible(headed);
    header->setFixedHeight(columns->height());
    header->setDefaultAlignment(columns->defaultAlignment());
    header->setHighlightSections(columns->highlightSections());
    header->setSectionsClickable(columns->sectionsClickable());
    fixed_->setColumnWidth(NameTableModel::IdColumn, columnWidth(NameTableModel::IdColumn));

    const QRect body = viewport()->geometry();
    const int top = headed ? body.top() - columns->height() : body.top();
    const int width = std::min(columnWidth(NameTableModel::IdColumn), body.width());
    fixed_->setGeometry(body.left(), top, std::max(width, 0), body.bottom() - top + 1);
    fixed_->raise();
    fixed_->followRows();
}

bool NameGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (QTableView::edit(index, trigger, event)) {
        return true;
    }
    if ((trigger != AnyKeyPressed && trigger != EditKeyPressed) || !index.isValid() ||
        !(index.flags() & Qt::ItemIsEditable)) {
        return false;
    }
    // Only a change of the current cell calls off the held-back editing; the cell stays.
    QTableView::edit(index, CurrentChanged, nullptr);
    return QTableView::edit(index, trigger, event);
}

void SetUpNameGrid(QTableView* grid, NameTableModel* model) {
    grid->setModel(model);
    grid->setItemDelegate(new NameCellDelegate(grid));
    grid->setShowGrid(true);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grid->setCornerButtonEnabled(false);
    grid->setWordWrap(false);
    // Tab leaves the grid for the next control instead of walking its cells.
    grid->setTabKeyNavigation(false);
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QHeaderView* rows = grid->verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(kGridRowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(kGridRowHeight);

    QHeaderView* columns = grid->horizontalHeader();
    columns->setFixedHeight(kGridRowHeight);
    columns->setHighlightSections(false);
    columns->setSectionsClickable(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(false);
    grid->setColumnWidth(NameTableModel::IdColumn, kIdColumnWidth);
    grid->setColumnWidth(NameTableModel::NameColumn, kNameColumnWidth);

    // The first cell that can be edited is current, so typing starts there; a reload keeps
    // the current cell where it was.
    grid->setCurrentIndex(model->index(0, NameTableModel::NameColumn));
    auto current = std::make_shared<QPoint>();
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, grid, [grid, current] {
        const QModelIndex index = grid->currentIndex();
        *current = index.isValid() ? QPoint(index.column(), index.row())
                                   : QPoint(NameTableModel::NameColumn, 0);
    });
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, [grid, model, current] {
        grid->setCurrentIndex(model->index(current->y(), current->x()));
    });
}

}  // namespace app
