// NameCellDelegate: the name cell's editor, its commits and marks, and the cell's drawing.
#include "app/name_cell_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "app/name_table_model.h"
#include "app/text_binding.h"
#include "app/vehicle_hints.h"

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

bool NameCellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            auto* view = qobject_cast<QAbstractItemView*>(parent());
            // Every keystroke is committed already; this one ends the editing.
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            if (view) {
                const QModelIndex current = view->currentIndex();
                if (const QModelIndex below = current.siblingAtRow(current.row() + 1);
                    below.isValid()) {
                    view->setCurrentIndex(below);
                }
            }
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

namespace {
constexpr QSize kMarkSize(16, 16);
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
        // The vehicle's own name, dimmed and in the italic face, so that it is not told from a
        // name by colour alone.
        cell.text = index.data(NameTableModel::PlaceholderRole).toString();
        cell.font.setItalic(true);
        cell.fontMetrics = QFontMetrics(cell.font);
        QColor color = cell.palette.color(QPalette::PlaceholderText);
        if (cell.state & QStyle::State_Selected) {
            color = cell.palette.color(QPalette::HighlightedText);
            color.setAlphaF(0.8f);
        }
        cell.palette.setColor(QPalette::Text, color);
        cell.palette.setColor(QPalette::HighlightedText, color);
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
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

}  // namespace app
