// AnchorLayout: designed rectangles moved and stretched with the edges they follow.
#include "app/anchor_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QPair>
#include <QPushButton>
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

namespace {

// Whether the control shows a text of its own that must fit its width.
bool ShowsText(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QPushButton*>(widget) ||
           qobject_cast<const QComboBox*>(widget);
}

// On one row: the designed places share a line across, and neither lies over the other.
bool SideBySide(const QRect& a, const QRect& b) {
    return !a.intersects(b) && a.top() <= b.bottom() && b.top() <= a.bottom();
}

}  // namespace

QList<QRect> AnchorLayout::fitted() const {
    // A label leaves this much before the control its text would run into.
    constexpr int kLabelGap = 4;
    const qsizetype n = entries_.size();
    QList<QRect> rects(n);
    QList<int> growth(n, 0);
    for (qsizetype i = 0; i < n; ++i) {
        rects[i] = entries_[i].designed;
        if (rects[i].size().isEmpty()) {
            rects[i].setSize(entries_[i].item->sizeHint());
        }
    }
    for (qsizetype i = 0; i < n; ++i) {
        const Entry& entry = entries_[i];
        const QWidget* widget = entry.item->widget();
        if (!widget || entry.item->isEmpty() || !ShowsText(widget) ||
            (entry.anchors.testFlag(Anchor::Left) && entry.anchors.testFlag(Anchor::Right))) {
            continue;
        }
        const int needed = widget->sizeHint().width();
        if (!entry.designed.size().isEmpty()) {
            growth[i] = std::max(0, needed - entry.designed.width());
            continue;
        }
        // A label of its own size has the room up to the control that follows it on its row.
        int room = -1;
        const QRect start(rects[i].topLeft(), QSize(1, rects[i].height()));
        for (qsizetype j = 0; j < n; ++j) {
            if (j != i && !entries_[j].item->isEmpty() && SideBySide(start, rects[j]) &&
                rects[j].left() > rects[i].left()) {
                const int space = rects[j].left() - rects[i].left();
                room = room < 0 ? space : std::min(room, space);
            }
        }
        if (room >= 0 && needed > room) {
            growth[i] = needed + kLabelGap - room;
            rects[i].setWidth(room);
        }
    }
    // Away from the edge each follows: from the left edge rightwards, from the right leftwards;
    // a control's growth and what pushed it move the ones after it on its row.
    QList<qsizetype> order(n);
    for (qsizetype i = 0; i < n; ++i) {
        order[i] = i;
    }
    const auto follows = [&](qsizetype i, Anchor edge) {
        return entries_[i].anchors.testFlag(edge);
    };
    const auto stretches = [&](qsizetype i) {
        return follows(i, Anchor::Left) && follows(i, Anchor::Right);
    };
    QList<QRect> out = rects;
    for (qsizetype i = 0; i < n; ++i) {
        if (growth[i] > 0) {
            if (follows(i, Anchor::Right) && !follows(i, Anchor::Left)) {
                out[i].setLeft(out[i].left() - growth[i]);
            } else {
                out[i].setRight(out[i].right() + growth[i]);
            }
        }
    }
    std::sort(order.begin(), order.end(),
              [&](qsizetype a, qsizetype b) { return rects[a].left() < rects[b].left(); });
    for (const qsizetype b : order) {
        if (!follows(b, Anchor::Left) || entries_[b].item->isEmpty()) {
            continue;
        }
        int push = 0;
        for (const qsizetype a : order) {
            if (a != b && follows(a, Anchor::Left) && !stretches(a) &&
                !entries_[a].item->isEmpty() && rects[a].right() < rects[b].left() &&
                SideBySide(rects[a], rects[b])) {
                push = std::max(push, out[a].right() - rects[a].right());
            }
        }
        if (push > 0) {
            if (stretches(b)) {
                out[b].setLeft(std::min(out[b].left() + push, out[b].right()));
            } else {
                out[b].translate(push, 0);
            }
        }
    }
    std::sort(order.begin(), order.end(),
              [&](qsizetype a, qsizetype b) { return rects[a].right() > rects[b].right(); });
    for (const qsizetype b : order) {
        if (!follows(b, Anchor::Right) || entries_[b].item->isEmpty()) {
            continue;
        }
        int push = 0;
        for (const qsizetype a : order) {
            if (a != b && follows(a, Anchor::Right) && !stretches(a) &&
                !entries_[a].item->isEmpty() && rects[a].left() > rects[b].right() &&
                SideBySide(rects[a], rects[b])) {
                push = std::max(push, rects[a].left() - out[a].left());
            }
        }
        if (push > 0) {
            if (stretches(b)) {
                out[b].setRight(std::max(out[b].right() - push, out[b].left()));
            } else {
                out[b].translate(-push, 0);
            }
        }
    }
    // A label keeps its own size within the room it was given.
    for (qsizetype i = 0; i < n; ++i) {
        if (entries_[i].designed.size().isEmpty() && growth[i] > 0) {
            out[i].setWidth(entries_[i].item->widget()->sizeHint().width());
        }
    }
    return out;
}

QRect AnchorLayout::designedRect(const QWidget* widget) const {
    for (const Entry& entry : entries_) {
        if (entry.item->widget() == widget) {
            return entry.designed;
        }
    }
    return {};
}

QRect AnchorLayout::fittedRect(const QWidget* widget) const {
    const QList<QRect> rects = fitted();
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (entries_[i].item->widget() == widget) {
            return rects[i];
        }
    }
    return {};
}

void AnchorLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    // Designed positions count from the parent's outer corner, even where the parent keeps
    // margins of its own (a group box's title).
    const QWidget* parent = parentWidget();
    const QRect area = parent ? parent->rect() : rect;
    const QList<QRect> rects = fitted();
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        QRect placed = Place(rects[i], entry.anchors, designedSize_, area.size());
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
