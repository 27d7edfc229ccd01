// ReachableBounds: stored window places kept where the window can be reached, and brought
// onto a screen, as little as that takes, where it cannot.
#include <gtest/gtest.h>

#include <limits>

#include "app/window_place.h"

namespace {

using app::ReachableBounds;
using app::ScreenArea;
using app::StoredBounds;

// Both rectangles are read as left, top, width, height in pixels; what names the failing row
// through SCOPED_TRACE.
struct PlaceCase {
    const char* what;
    StoredBounds stored;
    QRect expected;
};

// The largest 32-bit value; -kMax - 1 in the table is the smallest, so the rows reach both ends of
// that range.
constexpr qint64 kMax = std::numeric_limits<std::int32_t>::max();
// Height of the title bar strip. With 20, a top of -19 leaves one pixel row on the screen and
// counts as reachable, while -20 leaves none.
constexpr int kTitle = 20;

TEST(ReachableBounds, OneScreen) {
    // A panel of 30 pixels at the top of a 1600 x 1200 screen.
    const QList<ScreenArea> screens{{QRect(0, 0, 1600, 1200), QRect(0, 30, 1600, 1170)}};
    // Sizes are held against the whole screen, so 1600 x 1200 stays, but a window that has to
    // change is fitted to the area below the panel: far right and below gives left 1600 - 731 =
    // 869 and top 30 + 1170 - 541 = 659. An axis that is already fine keeps its value, as the 200
    // in the far left row does.
    const PlaceCase cases[] = {
        {"on the screen", {100, 100, 731, 541}, QRect(100, 100, 731, 541)},
        {"mostly off the screen, title bar still on it",
         {1590, 1190, 731, 541},
         QRect(1590, 1190, 731, 541)},
        {"title bar under the panel counts as on the screen",
         {5, 0, 731, 541},
         QRect(5, 0, 731, 541)},
        {"smaller than designed", {10, 10, 200, 100}, QRect(10, 10, 200, 100)},
        {"exactly the screen", {0, 0, 1600, 1200}, QRect(0, 0, 1600, 1200)},
        {"far right and below", {5000, 5000, 731, 541}, QRect(869, 659, 731, 541)},
        {"far left, same height", {-5000, 200, 731, 541}, QRect(0, 200, 731, 541)},
        {"title bar just above the screen", {300, -20, 731, 541}, QRect(300, 30, 731, 541)},
        {"title bar just below the screen", {300, 1200, 731, 541}, QRect(300, 659, 731, 541)},
        {"one pixel of the title bar on the screen",
         {-730, -19, 731, 541},
         QRect(-730, -19, 731, 541)},
        {"taller than the screen", {10, 10, 731, kMax}, QRect(10, 30, 731, 1170)},
        {"wider than the screen, title bar on it", {100, 100, 3000, 541}, QRect(0, 100, 1600, 541)},
        {"at the largest place and size", {kMax, kMax, kMax, kMax}, QRect(0, 30, 1600, 1170)},
        {"at the smallest place", {-kMax - 1, -kMax - 1, 731, 541}, QRect(0, 30, 731, 541)},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReachableBounds(c.stored, kTitle, screens), c.expected);
    }
}

TEST(ReachableBounds, TwoScreens) {
    // The primary at the left; a second one, taller, to its right and lower.
    const QList<ScreenArea> screens{{QRect(0, 0, 1920, 1080), QRect()},
                                    {QRect(1920, 200, 1280, 1400), QRect(1920, 200, 1280, 1360)}};
    // The primary's empty second rectangle must act as its whole area: off both screens, the
    // window lands at 1920 - 731 = 1189, 0. A width of 3200 is kept because the screens together
    // span 1920 + 1280, while 4000 is cut to the one screen that holds the title bar.
    const PlaceCase cases[] = {
        {"on the second screen", {2000, 300, 731, 541}, QRect(2000, 300, 731, 541)},
        {"across both", {1500, 100, 731, 541}, QRect(1500, 100, 731, 541)},
        {"as wide as both together", {0, 300, 3200, 541}, QRect(0, 300, 3200, 541)},
        {"in the corner above the second screen", {2500, 50, 731, 541}, QRect(2469, 200, 731, 541)},
        {"mostly on the second screen, title bar above it",
         {2000, 150, 731, 541},
         QRect(2000, 200, 731, 541)},
        {"off both: the primary", {9000, -9000, 731, 541}, QRect(1189, 0, 731, 541)},
        {"taller than both", {2000, 300, 731, 5000}, QRect(2000, 200, 731, 1360)},
        {"wider than both, on the primary", {100, 100, 4000, 541}, QRect(0, 100, 1920, 541)},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReachableBounds(c.stored, kTitle, screens), c.expected);
    }
}

}  // namespace
