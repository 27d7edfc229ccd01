// AnchorLayout: designed rectangles moved and stretched with the edges they follow.
#include "app/anchor_layout.h"

#include <QPair>
#include <QWidget>
#include <algorithm>

namespace app {

AnchorLayout::AnchorLayout(QWidget* parent, QSize designedSize)
    : QLayout(parent), designedSize_(designedSize) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

AnchorLayout::~AnchorLayout() {
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void AnchorLayout::addWidget(QWidget* widget, QRect designed, Anchors anchors) {
    addChildWidget(widget);
    entries_.append({new QWidgetItem(widget), designed, anchors});
    invalidate();
}

void AnchorLayout::addWidget(QWidget* widget, QPoint designedPos, Anchors anchors) {
    addWidget(widget, QRect(designedPos, QSize()), anchors);
}

void AnchorLayout::setDesigned(QWidget* widget, QRect designed) {
    for (Entry& entry : entries_) {
        if (entry.item->widget() == widget) {
            entry.designed = designed;
        }
    }
    invalidate();
    if (parentWidget()) {
        setGeometry(parentWidget()->rect());
    }
}

void AnchorLayout::setKeepsOrder(bool keeps) {
    keepsOrder_ = keeps;
    invalidate();
}

void AnchorLayout::keepRoomFor(QWidget* widget, QPoint designedPos, Anchors anchors) {
    rooms_.append({widget, designedPos, anchors});
    invalidate();
}

QRect AnchorLayout::Place(QRect designed, Anchors anchors, QSize designedSize, QSize actual) {
    auto axis = [](int pos, int length, int grow, bool near, bool far, int& outPos,
                   int& outLength) {
        outPos = pos;
        outLength = length;
        if (near && far) {
            outLength = std::max(0, length + grow);
        } else if (far) {
            outPos = pos + grow;
        } else if (!near) {
            outPos = pos + grow / 2;
        }
    };
    int x, w, y, h;
    axis(designed.x(), designed.width(), actual.width() - designedSize.width(),
         anchors.testFlag(Anchor::Left), anchors.testFlag(Anchor::Right), x, w);
    axis(designed.y(), designed.height(), actual.height() - designedSize.height(),
         anchors.testFlag(Anchor::Top), anchors.testFlag(Anchor::Bottom), y, h);
    return QRect(x, y, w, h);
}

void AnchorLayout::addItem(QLayoutItem* item) {
    // Items without a designed place sit at the top left at their own size.
    entries_.append({item, QRect(), kLeftTop});
}

QLayoutItem* AnchorLayout::itemAt(int index) const {
    return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* AnchorLayout::takeAt(int index) {
    if (index < 0 || index >= entries_.size()) {
        return nullptr;
    }
    return entries_.takeAt(index).item;
}

int AnchorLayout::count() const {
    return static_cast<int>(entries_.size());
}

QSize AnchorLayout::sizeHint() const {
    return designedSize_;
}

namespace {

// How far an edge moves for each pixel the parent grows: a control that follows only its near
// edge keeps its place, one that follows the far edge moves with it, one that follows neither
// moves half as far.
double NearEdgeRate(bool near, bool far) {
    return near ? 0.0 : far ? 1.0 : 0.5;
}
double FarEdgeRate(bool near, bool far) {
    return far ? 1.0 : near ? 0.0 : 0.5;
}

struct Span {
    int start, end;  // end is past the last pixel
    double startRate, endRate;
    bool stretches;
    int least;  // the length a stretching control keeps
};

// How many pixels the parent may lose along one axis before two of these meet (spans on a
// line across: `across` tells which of them face each other) or one gets shorter than it keeps.
int Shrinkable(const QList<Span>& along, const QList<QPair<int, int>>& facing, int most) {
    // Controls apart as designed stay this far apart, or as far as designed where closer.
    constexpr int kLeastGap = 4;
    double shrink = most;
    for (const Span& span : along) {
        if (span.stretches) {
            shrink = std::min(shrink, double(std::max(0, span.end - span.start - span.least)));
        }
    }
    for (const auto& [first, second] : facing) {
        const Span& a = along[first];
        const Span& b = along[second];
        const int gap = b.start - a.end;
        const double closing = b.startRate - a.endRate;
        if (gap >= 0 && closing > 0) {
            shrink = std::min(shrink, (gap - std::min(gap, kLeastGap)) / closing);
        }
    }
    return static_cast<int>(shrink);
}

}  // namespace

// Without keeping the order, any size: below the designed one, controls that stretch stop at
// zero and the rest overlap, and everything is back in its place once the parent grows again.
QSize AnchorLayout::minimumSize() const {
    if (!keepsOrder_) {
        return QSize(0, 0);
    }
    // A stretching control keeps this much, or what it needs to show anything, where more.
    constexpr int kLeastLength = 48;
    struct Placed {
        QRect rect;
        Anchors anchors;
        QSize least;
    };
    QList<Placed> controls;
    for (const Entry& entry : entries_) {
        if (entry.item->isEmpty()) {
            continue;  // hidden
        }
        QRect designed = entry.designed;
        if (designed.size().isEmpty()) {
            designed.setSize(entry.item->sizeHint());
        }
        controls.append({designed, entry.anchors, entry.item->minimumSize()});
    }
    for (const Room& room : rooms_) {
        if (room.widget && room.widget->isVisibleTo(parentWidget())) {
            controls.append({QRect(room.designedPos, room.widget->sizeHint()), room.anchors, {}});
        }
    }
    QList<Span> xs, ys;
    for (const Placed& c : controls) {
        const bool left = c.anchors.testFlag(Anchor::Left),
                   right = c.anchors.testFlag(Anchor::Right);
        const bool top = c.anchors.testFlag(Anchor::Top),
                   bottom = c.anchors.testFlag(Anchor::Bottom);
        xs.append({c.rect.left(), c.rect.left() + c.rect.width(), NearEdgeRate(left, right),
                   FarEdgeRate(left, right), left && right,
                   std::min(c.rect.width(), std::max(kLeastLength, c.least.width()))});
        ys.append({c.rect.top(), c.rect.top() + c.rect.height(), NearEdgeRate(top, bottom),
                   FarEdgeRate(top, bottom), top && bottom,
                   std::min(c.rect.height(), std::max(kLeastLength, c.least.height()))});
    }
    // Side by side: a row in common; one above the other: a column in common.
    QList<QPair<int, int>> sideBySide, stacked;
    for (int a = 0; a < controls.size(); ++a) {
        for (int b = 0; b < controls.size(); ++b) {
            const QRect& ra = controls[a].rect;
            const QRect& rb = controls[b].rect;
            if (a == b || ra.intersects(rb)) {
                continue;  // one over the other by design (a button in a tab row)
            }
            if (ra.top() < rb.bottom() + 1 && rb.top() < ra.bottom() + 1 && ra.left() < rb.left()) {
                sideBySide.append({a, b});
            }
            if (ra.left() < rb.right() + 1 && rb.left() < ra.right() + 1 && ra.top() < rb.top()) {
                stacked.append({a, b});
            }
        }
    }
    return QSize(designedSize_.width() - Shrinkable(xs, sideBySide, designedSize_.width()),
                 designedSize_.height() - Shrinkable(ys, stacked, designedSize_.height()));
}

void AnchorLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    // Designed positions count from the parent's outer corner, even where the parent keeps
    // margins of its own (a group box's title).
    const QWidget* parent = parentWidget();
    const QRect area = parent ? parent->rect() : rect;
    for (const Entry& entry : entries_) {
        QRect designed = entry.designed;
        if (designed.size().isEmpty()) {
            designed.setSize(entry.item->sizeHint());
        }
        QRect placed = Place(designed, entry.anchors, designedSize_, area.size());
        placed.translate(area.topLeft());
        // The designed size wins over a control's own minimum, as in the table it comes from.
        if (QWidget* widget = entry.item->widget()) {
            widget->setGeometry(placed);
        } else {
            entry.item->setGeometry(placed);
        }
    }
}

}  // namespace app
