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
// its place relative to the middle. The parent may be made smaller than designed; one that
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
    QSize designedSize_;
    QList<Entry> entries_;
    QList<Room> rooms_;
    bool keepsOrder_ = false;
};

}  // namespace app
