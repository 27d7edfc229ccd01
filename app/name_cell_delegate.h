// NameCellDelegate: a name cell's editor, which stores every keystroke, and its drawing.
#pragma once

#include <QStyledItemDelegate>

namespace app {

// Name cells are edited in a line edit whose every change is committed at once, so a
// command run during editing sees the text as typed. An empty name cell shows the placeholder
// dimmed; a name the game will not print as typed carries a warning mark at its right end, in
// the cell and in its editor; a name no GRF can hold carries a mark of its own, and its editor
// (opened only by typing over it) starts empty. Enter in an editor keeps the name and moves to
// the next row, as in spreadsheets.
class NameCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // Leaves an editor alone whose text already is the stored one, so that the commit of
    // each keystroke does not move the cursor.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    // A name cell's text is only the part of the name that the cell can show, with "…" when
    // more follows: the style measures every character it is given.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace app
