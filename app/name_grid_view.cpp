// NameGridView's editing and ID column, and the grid's set-up as the window shows it.
#include "app/name_grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <memory>

#include "app/message_box.h"
#include "app/name_cell_delegate.h"
#include "app/name_grid_headers.h"
#include "app/name_table_model.h"
#include "app/text_binding.h"

namespace app {

namespace {
constexpr int kIdColumnWidth = 64;
constexpr int kNameColumnWidth = 616;
constexpr int kGridRowHeight = 24;
}  // namespace

NameGridView::NameGridView(QWidget* parent) : QTableView(parent), caption_(new IdCaption(this)) {
    setVerticalHeader(new IdHeader(this));
    setHorizontalHeader(new NameCaption(this));
    // Dragging the caption's edge resizes the ID column, which is the vertical header's width.
    connect(caption_, &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        if (section == NameTableModel::IdColumn && width != verticalHeader()->width()) {
            verticalHeader()->setFixedWidth(width);
            updateGeometries();
        }
    });
}

void NameGridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // A horizontal header set after the view was made does not follow the view's font by
    // itself (Qt 6.4): reset, it takes the view's again.
    if (event->type() == QEvent::FontChange) {
        horizontalHeader()->setFont(QFont());
    }
}

void NameGridView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    caption_->setModel(model);
    for (int column = 0; model && column < model->columnCount(); ++column) {
        caption_->setSectionHidden(column, column != NameTableModel::IdColumn);
    }
}

void NameGridView::updateGeometries() {
    QTableView::updateGeometries();
    const QHeaderView* rows = verticalHeader();
    const QHeaderView* columns = horizontalHeader();
    caption_->setVisible(rows->isVisibleTo(this) && columns->isVisibleTo(this));
    caption_->setGeometry(rows->x(), columns->y(), rows->width(), columns->height());
    caption_->setDefaultAlignment(columns->defaultAlignment());
    if (caption_->sectionSize(NameTableModel::IdColumn) != rows->width()) {
        caption_->resizeSection(NameTableModel::IdColumn, rows->width());
    }
    caption_->raise();
}

bool NameGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A name no GRF can hold would take the editor seconds to lay out, and it is never cut:
    // only a typed character (which replaces it), Delete or a paste change it.
    if (index.data(NameTableModel::TooLongRole).toBool()) {
        const auto* key = event && event->type() == QEvent::KeyPress
                              ? static_cast<const QKeyEvent*>(event)
                              : nullptr;
        if (trigger == AnyKeyPressed) {
            if (!key || key->text().isEmpty() || !key->text().front().isPrint()) {
                return false;
            }
        } else if (trigger == SelectedClicked || trigger == CurrentChanged ||
                   trigger == NoEditTriggers) {
            // A click on the selected cell only schedules editing (a double click may follow);
            // the schedule ends up here again, as a plain edit.
            return QTableView::edit(index, trigger, event);
        } else {
            // Also calls off editing a click may have scheduled, which would ask again.
            QTableView::edit(index, CurrentChanged, nullptr);
            const auto* names = qobject_cast<const NameTableModel*>(model());
            ShowMessage(this, QMessageBox::Information,
                        tr("This name is %L1 bytes long: no GRF can hold a name this long. It "
                           "is not opened for editing in its cell, which takes names up to the "
                           "%L2 bytes a GRF can hold. To replace it, type over it or paste "
                           "another name; Delete clears it.")
                            .arg(names ? names->nameSize(index.row()) : 0)
                            .arg(NameTableModel::kLongestGrfName));
            return false;
        }
    }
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
    // A name cell's menu offers the other text form of its name.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, grid, [grid, model](QPoint at) {
        const QModelIndex cell = grid->indexAt(at);
        if (cell.column() != NameTableModel::NameColumn) {
            return;
        }
        QMenu menu;
        AddFormActions(
            &menu, model->data(cell, NameTableModel::StoredBytesRole).toByteArray().toStdString(),
            [model, cell = QPersistentModelIndex(cell)](std::string bytes) {
                model->setData(cell, QByteArray::fromStdString(bytes),
                               NameTableModel::StoredBytesRole);
            });
        if (!menu.actions().isEmpty()) {
            menu.exec(grid->viewport()->mapToGlobal(at));
        }
    });

    grid->setColumnHidden(NameTableModel::IdColumn, true);
    QHeaderView* rows = grid->verticalHeader();
    rows->setFixedWidth(kIdColumnWidth);
    rows->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rows->setHighlightSections(false);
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

void WidenNameColumn(QTableView* grid, int extra) {
    grid->setColumnWidth(NameTableModel::NameColumn, kNameColumnWidth + std::max(0, extra));
}

}  // namespace app
