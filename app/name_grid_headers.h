// The name grid's headers: the ID column, the names' caption and the ID column's caption.
#pragma once

#include <QHeaderView>

namespace app {

// The ID column: each row's index as its header section; where the climate lacks the vehicle,
// dimmed, in the italic face and crossed by a small sign.
class IdHeader : public QHeaderView {
    Q_OBJECT
  public:
    // A click or drag over the IDs selects the names of the rows, as in the grid's own header.
    explicit IdHeader(QWidget* parent);

    // The column is as wide as it is set (SetUpNameGrid, the caption's edge) and every row as
    // high as the next, so there is nothing to measure; Qt's own hint would lay out the text
    // of a hundred IDs whenever the grid's geometry is worked out, at start-up four times.
    QSize sizeHint() const override { return QSize(minimumWidth(), defaultSectionSize()); }

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int section) const override;

  private:
    bool offeredIn(int section) const;
    QColor dimmed() const;
};

// The names' caption. SetUpNameGrid fixes its height, so its hint has nothing to tell; Qt's
// own would measure every caption in bold, for highlighted sections this header never shows,
// and load a bold face at start-up for that alone.
class NameCaption : public QHeaderView {
    Q_OBJECT
  public:
    explicit NameCaption(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    QSize sizeHint() const override { return QSize(minimumWidth(), minimumHeight()); }
};

// The ID column's caption above the vertical header: the model's first header section alone,
// drawn as the first of the row it begins, not as a header with nothing beside it.
class IdCaption : public QHeaderView {
    Q_OBJECT
  public:
    explicit IdCaption(QWidget* parent);

  protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int section) const override;
};

}  // namespace app
