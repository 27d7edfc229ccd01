// A layout that keeps each control at its designed distance from the edges it follows.
#pragma once

#include <QFlags>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QRect>

namespace app {

enum class Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Anchors, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(Anchors)

inline constexpr Anchors kLeftTop = Anchors(Anchor::Left) | Anchor::Top;

// Positions are given for the parent's designed client size. A control anchored on both
// sides of an axis stretches; on one side it moves with that edge; on neither it keeps
// its place relative to the middle. A label, button or drop-down whose text needs more room
// than designed (a translation, a wider font) grows away from the edge it follows, and the
// controls beside it on its row that follow the same edge move by as much; one that stretches
// gives up the room instead. The parent may be made smaller than designed; one that
// keeps the order (setKeepsOrder) only as far as its controls keep their order, apart as
// designed, and those that stretch keep a usable length.
class AnchorLayout : public QLayout {
  public:
    AnchorLayout(QWidget* parent, QSize designedSize);
    ~AnchorLayout() override;

    void addWidget(QWidget* widget, QRect designed, Anchors anchors);
    // A control of its own natural size (labels).
    void addWidget(QWidget* widget, QPoint designedPos, Anchors anchors);
    // Gives a control added before another designed place, as when a bar opens beside it.
    void setDesigned(QWidget* widget, QRect designed);
    // Makes minimumSize the smallest size at which the controls keep their order.
    void setKeepsOrder(bool keeps);
    // Counts a control that another layout places (a tab widget's tab row) among those whose
    // order is kept, at its own size from the designed place; it is not placed here.
    void keepRoomFor(QWidget* widget, QPoint designedPos, Anchors anchors);

    // Where the control goes in a parent of the given size.
    static QRect Place(QRect designed, Anchors anchors, QSize designedSize, QSize actual);
    // The control's place as designed (an empty size for one added at a point); empty for a
    // control not in this layout.
    QRect designedRect(const QWidget* widget) const;
    // The control's designed place, once its text and its neighbours' have room (its own size
    // hint for one added at a point); empty for a control not in this layout.
    QRect fittedRect(const QWidget* widget) const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

  private:
    struct Entry {
        QLayoutItem* item;
        QRect designed;  // an empty size means: its own size hint
        Anchors anchors;
    };
    struct Room {
        QPointer<QWidget> widget;
        QPoint designedPos;
        Anchors anchors;
    };
    // Each entry's designed place with room for the texts, in the entries' order.
    QList<QRect> fitted() const;

    QSize designedSize_;
    QList<Entry> entries_;
    QList<Room> rooms_;
    bool keepsOrder_ = false;
};

}  // namespace app
