// Where a window with stored outer bounds can be reached on the screens there are now.
#pragma once

#include <QList>
#include <QRect>
#include <QtGlobal>

namespace app {

struct ScreenArea {
    QRect geometry;   // the whole screen
    QRect available;  // without the desktop's panels; empty where unknown
};

// Outer bounds as stored: wide enough that no sum of them overflows.
struct StoredBounds {
    qint64 x, y, width, height;
};

// The bounds as they are while some of the title bar (the top titleHeight pixels) is on a
// screen and the window is no larger than the screens together can show. Otherwise the window
// is brought onto the screen it opens on (the one it overlaps most, else the first, the
// primary), as little as that takes: only a side too large for the screens is shrunk to that
// screen's work area, then the window is moved just far enough to lie within it. Screens must
// not be empty.
QRect ReachableBounds(const StoredBounds& outer, int titleHeight, const QList<ScreenArea>& screens);

}  // namespace app
