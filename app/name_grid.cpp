// NameTableModel, NameCellDelegate and the grid's set-up.
#include "app/name_grid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <algorithm>
#include <memory>

#include "app/message_box.h"
#include "app/text_binding.h"
#include "app/undo_commands.h"
#include "app/vehicle_hints.h"
#include "game/game_text.h"
#include "game/vehicle_info.h"

namespace app {

namespace {

// Shown when a key would make the name in a cell editor longer than the editor takes.
QString TooLongHint() {
    return QCoreApplication::translate("NameCellDelegate",
                                       "A name edited in its cell holds at most %L1 characters: no "
                                       "GRF can hold a longer one.")
        .arg(NameTableModel::kLongestGrfName);
}

// The mark of a name no GRF can hold.
QIcon TooLongMarkIcon() {
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
}

}  // namespace

NameTableModel::NameTableModel(nfo::NameSet& names, nfo::VehicleClass cls, QObject* parent)
    : QAbstractTableModel(parent), names_(names), class_(cls), entered_(namesEntered()) {}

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
            return ShownText(name);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            QString hint = VehicleHint(class_, index.row(), names_.climate());
            if (index.column() == NameColumn) {
                if (const QString more = nameHint(index.row()); !more.isEmpty()) {
                    hint += (hint.isEmpty() ? QString() : QStringLiteral("\n\n")) + more;
                }
            }
            return hint.isEmpty() ? QVariant() : QVariant(hint);
        }
        case PlaceholderRole:
            // Only for no bytes at all: the marker alone shows empty, and the game shows that.
            if (index.column() != NameColumn || !name.empty()) {
                return {};
            }
            return QString::fromUtf8(game::OriginalVehicle(class_, index.row()).name);
        case OfferedRole:
            return game::OfferedIn(game::OriginalVehicle(class_, index.row()), names_.climate());
        case UnprintableRole:
            return index.column() == NameColumn && facts(index.row()).warning;
        case TooLongRole:
            return index.column() == NameColumn && name.size() > kLongestGrfName;
        case StoredBytesRole:
            return index.column() == NameColumn
                       ? QByteArray(name.data(), static_cast<qsizetype>(name.size()))
                       : QVariant();
        default:
            return {};
    }
}

namespace {

// Below this length a name is looked at anew each time: that costs less than keeping track.
constexpr std::size_t kFactsKeptFrom = 4096;

}  // namespace

NameTableModel::Facts& NameTableModel::facts(int row) const {
    const std::string& name = names_.name(class_, row);
    facts_.resize(static_cast<std::size_t>(rowCount()));
    Facts& known = facts_[static_cast<std::size_t>(row)];
    if (name.size() < kFactsKeptFrom || known.bytes != name.data() || known.size != name.size()) {
        known = {name.data(), name.size(), game::FormOf(name), game::HasWarning(name), {}};
    }
    return known;
}

QString NameTableModel::nameHint(int row) const {
    Facts& known = facts(row);
    if (known.hint) {
        return *known.hint;
    }
    const std::string& name = names_.name(class_, row);
    QStringList lines;
    for (const QString& line : {FormHint(name), UnprintableHint(name)}) {
        if (!line.isEmpty()) {
            lines << line;
        }
    }
    if (name.size() > kLongestGrfName) {
        lines.insert(
            std::min<qsizetype>(lines.size(), 1),
            tr("This name is %L1 bytes long: no GRF can hold a name this long.").arg(name.size()));
    }
    QString hint = lines.join(QStringLiteral("\n\n"));
    if (name.size() >= kFactsKeptFrom) {
        known.hint = hint;
    }
    return hint;
}

std::size_t NameTableModel::nameSize(int row) const {
    return names_.name(class_, row).size();
}

QString NameTableModel::shownStart(int row, qsizetype characters, bool* more) const {
    return ShownTextStart(names_.name(class_, row), facts(row).form, characters, more);
}

int NameTableModel::namesEntered() const {
    // Counted after every change, so straight over the table.
    const nfo::VehicleTable& table = names_.table(class_);
    return static_cast<int>(
        std::count_if(table.begin(), table.end(), [](const std::string& n) { return !n.empty(); }));
}

QVariant NameTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        return data(index(section, IdColumn), role);
    }
    if (section >= 0 && section < ColumnCount &&
        (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)) {
        return tr("%1 of %2 names entered").arg(namesEntered()).arg(rowCount());
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case IdColumn:
            return tr("ID");
        case NameColumn:
            return tr("Vehicle Name");
        default:
            return {};
    }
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
    if ((role != Qt::EditRole && role != StoredBytesRole) || !index.isValid() ||
        index.row() >= rowCount() || index.column() != NameColumn) {
        return false;
    }
    std::string bytes;
    if (role == StoredBytesRole) {
        bytes = value.toByteArray().toStdString();
        if (bytes.find('\0') != std::string::npos) {
            return false;
        }
    } else {
        std::optional<std::string> stored = bytesFor(index.row(), value.toString());
        if (!stored) {
            return false;
        }
        bytes = std::move(*stored);
    }
    if (bytes == names_.name(class_, index.row())) {
        return true;
    }
    if (history_ && role == StoredBytesRole) {
        history_->changeNames({{class_, index.row(), std::move(bytes)}}, tr("Change of text form"));
        return true;
    }
    if (history_) {
        history_->typeName(class_, index.row(), std::move(bytes));
        return true;
    }
    names_.setName(class_, index.row(), std::move(bytes));
    namesChanged(index.row(), index.row());
    return true;
}

std::optional<std::string> NameTableModel::bytesFor(int row, QStringView text,
                                                    Refused* refused) const {
    std::optional<std::string> bytes(std::in_place);
    if (!bytesInto(row, text, *bytes, refused)) {
        bytes.reset();
    }
    return bytes;
}

bool NameTableModel::bytesInto(int row, QStringView text, std::string& out,
                               Refused* refused) const {
    constexpr game::CharacterRange kRange = game::CharacterRange::AnyButNul;
    if (StoreTextInto(names_.name(class_, row), text, out)) {
        return true;
    }
    // Found again one character at a time, to tell where it is.
    qsizetype position = 0;
    for (qsizetype i = 0; refused && i < text.size(); ++i, ++position) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        if (std::optional<char32_t> c = FirstRefusedCharacter(text.sliced(i, length), kRange)) {
            *refused = {*c, position};
            break;
        }
        i += length - 1;
    }
    return false;
}

void NameTableModel::namesChanged(int first, int last) {
    for (int row = first; row <= last && static_cast<std::size_t>(row) < facts_.size(); ++row) {
        facts_[static_cast<std::size_t>(row)] = {};
    }
    emit dataChanged(index(first, NameColumn), index(last, NameColumn),
                     {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole,
                      UnprintableRole, StoredBytesRole});
    // The count of names entered, in the header's tooltip.
    if (const int entered = namesEntered(); entered != entered_) {
        entered_ = entered;
        emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    }
}

void NameTableModel::setHistory(EditHistory* history) {
    if (history_) {
        history_->disconnect(this);
    }
    history_ = history;
    if (!history) {
        return;
    }
    connect(history, &EditHistory::namesChanged, this,
            [this](nfo::VehicleClass cls, int first, int last) {
                if (cls == class_) {
                    namesChanged(first, last);
                }
            });
    connect(history, &EditHistory::climateChanged, this, &NameTableModel::climateChanged);
}

void NameTableModel::reload() {
    beginResetModel();
    facts_.clear();
    entered_ = namesEntered();
    endResetModel();
}

void NameTableModel::climateChanged() {
    emit dataChanged(index(0, IdColumn), index(rowCount() - 1, NameColumn),
                     {Qt::ToolTipRole, Qt::AccessibleDescriptionRole, OfferedRole});
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

QWidget* NameCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    if (index.column() != NameTableModel::NameColumn) {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    // A plain line edit, not the item view's own one that widens to its text: that one measures
    // the whole text at every keystroke, which takes a long name tens of milliseconds.
    auto* edit = new QLineEdit(parent);
    edit->setFrame(edit->style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, edit));
    // Every name a GRF can hold fits whole (its UTF-16 length is at most its byte count);
    // a key that would go past says why it is refused.
    edit->setMaxLength(static_cast<int>(NameTableModel::kLongestGrfName));
    connect(edit, &QLineEdit::inputRejected, edit, [edit] {
        if (edit->text().size() >= edit->maxLength()) {
            const QString hint = TooLongHint();
            edit->setToolTip(hint);
            QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), hint, edit);
        }
    });
    RefuseUnstorable(edit, game::CharacterRange::AnyButNul);
    edit->setPlaceholderText(index.data(NameTableModel::PlaceholderRole).toString());
    connect(edit, &QLineEdit::textEdited, this,
            [this, edit] { emit const_cast<NameCellDelegate*>(this)->commitData(edit); });
    // After the commit above, so that the marks see the stored bytes.
    const QPersistentModelIndex cell(index);
    MarkUnprintable(
        edit,
        [cell] { return cell.data(NameTableModel::StoredBytesRole).toByteArray().toStdString(); },
        [cell](std::string bytes) {
            auto* model = const_cast<QAbstractItemModel*>(cell.model());
            if (model) {
                model->setData(cell, QByteArray::fromStdString(bytes),
                               NameTableModel::StoredBytesRole);
            }
        });
    return edit;
}

void NameCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // A name no GRF can hold is only ever typed over (NameGridView::edit): the editor starts
    // empty and the first key replaces the name.
    if (edit && index.data(NameTableModel::TooLongRole).toBool()) {
        edit->clear();
        return;
    }
    if (edit && edit->text() == index.data(Qt::EditRole).toString()) {
        RefreshMarks(edit);  // the same text may stand for other bytes now
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void NameCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    // The empty editor over a name no GRF can hold stands for nothing until a key is typed.
    if (auto* edit = qobject_cast<QLineEdit*>(editor);
        edit && !edit->isModified() && index.data(NameTableModel::TooLongRole).toBool()) {
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

namespace {

constexpr int kIdColumnWidth = 64;
constexpr int kNameColumnWidth = 616;
constexpr int kGridRowHeight = 24;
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

// Slants what the painter draws next as an oblique face does, about the line across the
// middle of `rect`, by about 11 degrees. Italic drawn so needs no second face of the font:
// DejaVu Sans Oblique, which Linux would give, is these letters slanted the same way, and
// loading it cost a start a third of a megabyte.
void LeanText(QPainter* painter, const QRect& rect) {
    constexpr qreal kLean = 0.2;
    const qreal middle = rect.top() + rect.height() / 2.0;
    painter->setTransform(QTransform(1, 0, -kLean, 1, kLean * middle, 0), true);
}

}  // namespace

void NameCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    const auto* model = qobject_cast<const NameTableModel*>(index.model());
    if (!model || index.column() != NameTableModel::NameColumn) {
        QStyledItemDelegate::initStyleOption(option, index);
        return;
    }
    // What the base takes from the model for a name cell is its text alone (the model gives
    // it no font, alignment, colours, check state or decoration), and the base would take all
    // of it. A guess from the average character width is measured and doubled until it fills
    // the cell; each character is at least a pixel wide, so the width in pixels is the most.
    const int width = option->rect.width() > 0 ? option->rect.width() : 1024;
    const qsizetype most = width + 16;
    qsizetype characters = std::min<qsizetype>(
        most, 2 * width / std::max(1, option->fontMetrics.averageCharWidth()) + 16);
    bool more = false;
    QString text = model->shownStart(index.row(), characters, &more);
    while (more && characters < most && option->fontMetrics.horizontalAdvance(text) <= width) {
        characters = std::min(most, 2 * characters);
        text = model->shownStart(index.row(), characters, &more);
    }
    if (more) {
        text += QChar(0x2026);  // the style elides a text that is still too wide
    }
    option->index = index;
    option->features |= QStyleOptionViewItem::HasDisplay;
    option->text = std::move(text);
    option->backgroundBrush = QBrush();
    option->styleObject = nullptr;
}

void NameCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (cell.text.isEmpty()) {
        // The vehicle's own name, dimmed and italic, so that it is not told from a name by
        // colour alone: the cell drawn without text, then the text alone, slanted.
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        QStyleOptionViewItem hint = cell;
        hint.text = index.data(NameTableModel::PlaceholderRole).toString();
        QColor color = cell.palette.color(QPalette::PlaceholderText);
        if (cell.state & QStyle::State_Selected) {
            color = cell.palette.color(QPalette::HighlightedText);
            color.setAlphaF(0.8f);
        }
        hint.palette.setColor(QPalette::Text, color);
        hint.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        painter->save();
        LeanText(painter, cell.rect);
        style->drawControl(QStyle::CE_ItemViewItem, &hint, painter, widget);
        painter->restore();
        return;
    }
    // Only drawn here, so the editor still covers the whole cell and marks its own text. A
    // name no GRF can hold carries that mark, whatever else its tooltip tells.
    const bool tooLong = index.data(NameTableModel::TooLongRole).toBool();
    if (tooLong || index.data(NameTableModel::UnprintableRole).toBool()) {
        cell.features |= QStyleOptionViewItem::HasDecoration;
        cell.icon = tooLong ? TooLongMarkIcon() : UnprintableMarkIcon();
        cell.decorationSize = kMarkSize;
        cell.decorationPosition = QStyleOptionViewItem::Right;
    }
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}

namespace {

// The ID column: each row's index as its header section; where the climate lacks the vehicle,
// dimmed, italic and crossed by a small sign.
class IdHeader : public QHeaderView {
  public:
    // A click or drag over the IDs selects the names of the rows, as in the grid's own header.
    explicit IdHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
        setSectionsClickable(true);
    }

    // The column is as wide as it is set (SetUpNameGrid, the caption's edge) and every row as
    // high as the next, so there is nothing to measure; Qt's own hint would lay out the text
    // of a hundred IDs whenever the grid's geometry is worked out, at start-up four times.
    QSize sizeHint() const override { return QSize(minimumWidth(), defaultSectionSize()); }

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        const bool offered = offeredIn(section);
        // The header drawing may leave a clip behind that would hide the sign.
        painter->save();
        withoutText_ = !offered;
        QHeaderView::paintSection(painter, rect, section);
        withoutText_ = false;
        painter->restore();
        if (!offered) {
            // The index alone, slanted over the section drawn without it (LeanText).
            QStyleOptionHeader label;
            initStyleOptionForIndex(&label, section);
            label.rect = rect;
            painter->save();
            LeanText(painter, rect);
            style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
            painter->restore();
            DrawNotOfferedSign(painter, rect, dimmed());
        }
    }

    void initStyleOptionForIndex(QStyleOptionHeader* option, int section) const override {
        QHeaderView::initStyleOptionForIndex(option, section);
        if (!offeredIn(section)) {
            option->palette.setColor(QPalette::ButtonText, dimmed());
        }
        if (withoutText_) {
            option->text.clear();
        }
    }

  private:
    mutable bool withoutText_ = false;
    bool offeredIn(int section) const {
        return !model() ||
               model()->headerData(section, Qt::Vertical, NameTableModel::OfferedRole).toBool();
    }
    QColor dimmed() const { return palette().color(QPalette::Disabled, QPalette::ButtonText); }
};

// The names' caption. SetUpNameGrid fixes its height, so its hint has nothing to tell; Qt's
// own would measure every caption in bold, for highlighted sections this header never shows,
// and load a bold face at start-up for that alone.
class NameCaption : public QHeaderView {
  public:
    explicit NameCaption(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    QSize sizeHint() const override { return QSize(minimumWidth(), minimumHeight()); }
};

// The ID column's caption above the vertical header: the model's first header section alone,
// drawn as the first of the row it begins, not as a header with nothing beside it.
class IdCaption : public QHeaderView {
  public:
    explicit IdCaption(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setObjectName(QStringLiteral("idCaption"));
        setFocusPolicy(Qt::NoFocus);
        setStretchLastSection(false);
        setSectionsClickable(false);
        setHighlightSections(false);
    }

  protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int section) const override {
        QHeaderView::initStyleOptionForIndex(option, section);
        option->position = QStyleOptionHeader::Beginning;
    }
};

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

}  // namespace app
