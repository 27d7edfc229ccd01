// ReachableBounds: the checks of a stored window place against the screens, all in 64 bits.
#include "app/window_place.h"

#include <algorithm>

namespace app {

namespace {

// Decides whether a stored window can stay where it is and, if not, fits it onto one screen.
// Rectangles are split into a span for each axis, on which overlap and clamping are simple sums.
// ReachableBounds() joins the screens into two total spans while it looks for a visible piece of
// title bar, and picks a target screen only if that fails or a side is too large.
struct Span {
    qint64 begin, end;  // end is past the last pixel
};

// Spans that only touch share nothing: [0, 10) and [10, 20) give 10 - 10 = 0.
qint64 Overlap(Span a, Span b) {
    return std::max<qint64>(0, std::min(a.end, b.end) - std::max(a.begin, b.begin));
}

Span Horizontal(const QRect& r) {
    // QRect::right() is the last pixel itself, hence left plus width, widened before the sum.
    return {r.left(), qint64(r.left()) + r.width()};
}

Span Vertical(const QRect& r) {
    return {r.top(), qint64(r.top()) + r.height()};
}

qint64 Area(const StoredBounds& b, qint64 height, const QRect& screen) {
    return Overlap({b.x, b.x + b.width}, Horizontal(screen)) *
           Overlap({b.y, b.y + height}, Vertical(screen));
}

// The start that puts [start, start + length) inside the span, moved as little as can be;
// at the span's start where it does not fit.
qint64 Within(qint64 start, qint64 length, Span span) {
    // A start of 1800 with length 400 in [0, 1920) becomes 1520.
    return std::max(span.begin, std::min(start, span.end - length));
}

}  // namespace

QRect ReachableBounds(const StoredBounds& outer, int titleHeight,
                      const QList<ScreenArea>& screens) {
    const qint64 title = std::max(1, titleHeight);
    bool titleShown = false;
    // Begins at the first screen's corner, as a span from 0 would stretch the total to an origin
    // that no screen may cover.
    Span across{screens.front().geometry.left(), screens.front().geometry.left()};
    Span down{screens.front().geometry.top(), screens.front().geometry.top()};
    for (const ScreenArea& screen : screens) {
        titleShown = titleShown || Area(outer, title, screen.geometry) > 0;
        across = {std::min(across.begin, Horizontal(screen.geometry).begin),
                  std::max(across.end, Horizontal(screen.geometry).end)};
        down = {std::min(down.begin, Vertical(screen.geometry).begin),
                std::max(down.end, Vertical(screen.geometry).end)};
    }
    const bool tooWide = outer.width > across.end - across.begin;
    const bool tooHigh = outer.height > down.end - down.begin;
    if (titleShown && !tooWide && !tooHigh) {
        return QRect(int(outer.x), int(outer.y), int(outer.width), int(outer.height));
    }

    const ScreenArea* target = &screens.front();
    qint64 most = 0;
    for (const ScreenArea& screen : screens) {
        // Strictly greater, so on a tie the earlier screen stays the target.
        if (const qint64 area = Area(outer, outer.height, screen.geometry); area > most) {
            most = area;
            target = &screen;
        }
    }
    const QRect work = target->available.isEmpty() ? target->geometry : target->available;
    const qint64 width = tooWide ? work.width() : outer.width;
    const qint64 height = tooHigh ? work.height() : outer.height;
    return QRect(int(Within(outer.x, width, Horizontal(work))),
                 int(Within(outer.y, height, Vertical(work))), int(width), int(height));
}

}  // namespace app
