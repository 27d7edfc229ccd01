// NameTableModel, NameCellDelegate and the grid's set-up.
#include "app/name_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <memory>

#include "app/latin1.h"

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
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (index.column() == IdColumn) {
                return QString::number(index.row());
            }
            return FromLatin1Bytes(names_.name(class_, index.row()));
        default:
            return {};
    }
}

QVariant NameTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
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
    names_.setName(class_, index.row(), std::move(bytes));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void NameTableModel::reload() {
    beginResetModel();
    endResetModel();
}

QWidget* NameCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        BindLatin1(edit);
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

void NameCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    if (index.column() != NameTableModel::IdColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionHeader header;
    header.initFrom(widget);
    header.rect = option.rect;
    header.text = index.data().toString();
    header.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    header.orientation = Qt::Vertical;
    header.position = QStyleOptionHeader::Middle;
    header.state = QStyle::State_Enabled | QStyle::State_Raised;
    header.fontMetrics = option.fontMetrics;
    // The view draws its grid lines with the pen it left on the painter.
    painter->save();
    style->drawControl(QStyle::CE_Header, &header, painter, widget);
    painter->restore();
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
