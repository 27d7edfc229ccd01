// AnchorLayout: designed rectangles moved and stretched with the edges they follow.
#include "app/anchor_layout.h"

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
    if (parentWidget()) {
        setGeometry(parentWidget()->rect());
    }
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

// Any size: below the designed one, controls that stretch stop at zero and the rest overlap,
// and everything is back in its place once the parent grows again.
QSize AnchorLayout::minimumSize() const {
    return QSize(0, 0);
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
