// The anchoring layout: each control keeps its distance to the edges it follows.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "app/anchor_layout.h"

namespace {

using app::Anchor;
using app::AnchorLayout;
using app::Anchors;

// Checks the anchoring arithmetic first on bare rectangles through AnchorLayout::Place, then on
// real widgets whose parent is resized. Each case gives a rectangle designed for one parent size
// and the rectangle expected at another. An edge that is followed keeps its distance, and two
// opposite edges followed together stretch the control. The widget tests also return to the
// designed size, so rounding or clamping that crept into the stored distances would show.
struct PlaceCase {
    const char* name;
    Anchors anchors;
    QRect expected;  // for designed (10, 20, 30, 40) in 100 x 100 grown to 150 x 120
};

// The parent grows by 50 across and 20 down. Following only the right edge moves x from 10 to 60;
// following left and right widens 30 to 80. With no anchors half the growth is added, giving x 10
// + 25 = 35 and y 20 + 10 = 30.
TEST(AnchorLayout, PlacesEachAnchorCombination) {
    const QRect designed(10, 20, 30, 40);
    const PlaceCase cases[] = {
        {"left top", Anchors(Anchor::Left) | Anchor::Top, QRect(10, 20, 30, 40)},
        {"top right", Anchors(Anchor::Top) | Anchor::Right, QRect(60, 20, 30, 40)},
        {"left top right", Anchors(Anchor::Left) | Anchor::Top | Anchor::Right,
         QRect(10, 20, 80, 40)},
        {"all four", Anchors(Anchor::Left) | Anchor::Top | Anchor::Right | Anchor::Bottom,
         QRect(10, 20, 80, 60)},
        {"left right bottom", Anchors(Anchor::Left) | Anchor::Right | Anchor::Bottom,
         QRect(10, 40, 80, 40)},
        {"none: stays about the middle", Anchors(), QRect(35, 30, 30, 40)},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnchorLayout::Place(designed, c.anchors, QSize(100, 100), QSize(150, 120)),
                  c.expected);
    }
}

// The parent loses 50 but the control is only 20 wide, so plain subtraction would give -30.
TEST(AnchorLayout, StretchedControlsNeverGetANegativeSize) {
    const QRect placed =
        AnchorLayout::Place(QRect(10, 10, 20, 20), Anchors(Anchor::Left) | Anchor::Right,
                            QSize(100, 100), QSize(50, 100));
    EXPECT_EQ(placed.width(), 0);
}

TEST(AnchorLayout, ResizingARealParentKeepsTheDistances) {
    QWidget parent;
    auto* layout = new AnchorLayout(&parent, QSize(200, 100));
    auto* fixed = new QWidget;
    auto* right = new QWidget;
    auto* filling = new QWidget;
    // The widgets are made without a parent; addWidget must give them one, which also settles who
    // deletes them.
    layout->addWidget(fixed, QRect(5, 5, 50, 20), app::kLeftTop);
    layout->addWidget(right, QRect(145, 5, 50, 20), Anchors(Anchor::Top) | Anchor::Right);
    layout->addWidget(filling, QRect(5, 30, 190, 65),
                      app::kLeftTop | Anchor::Right | Anchor::Bottom);
    EXPECT_EQ(fixed->parentWidget(), &parent);
    for (QSize size : {QSize(200, 100), QSize(333, 222), QSize(200, 100)}) {
        parent.resize(size);
        layout->activate();
        // The parent is never shown, so the test passes the new rectangle itself instead of
        // relying on a resize event.
        layout->setGeometry(parent.rect());
        EXPECT_EQ(fixed->geometry(), QRect(5, 5, 50, 20));
        // QRect::right() is left + width - 1, hence the extra 1: at width 200, 200 - 194 - 1 = 5.
        EXPECT_EQ(size.width() - right->geometry().right() - 1, 5);
        EXPECT_EQ(filling->geometry(), QRect(5, 30, size.width() - 10, size.height() - 35));
    }
}

// Below the designed size: the parent takes it, stretched controls stop at zero, and they are
// back at their designed distances when it grows again.
TEST(AnchorLayout, AParentShrunkBelowTheDesignedSizeKeepsEveryControlAtZeroOrMore) {
    QWidget parent;
    auto* layout = new AnchorLayout(&parent, QSize(200, 100));
    auto* right = new QWidget;
    auto* filling = new QWidget;
    layout->addWidget(right, QRect(145, 5, 50, 20), Anchors(Anchor::Top) | Anchor::Right);
    layout->addWidget(filling, QRect(5, 30, 190, 65),
                      app::kLeftTop | Anchor::Right | Anchor::Bottom);
    parent.show();
    struct Step {
        QSize size;
        QRect filling;
        QRect right;
    };
    // At 8 x 20 the filling control would be 190 - 192 = -2 wide and 65 - 80 = -15 high, so both
    // stop at 0. The right one keeps its size and slides out past the left edge, to 145 - 192 =
    // -47.
    const Step steps[] = {
        {QSize(150, 60), QRect(5, 30, 140, 25), QRect(95, 5, 50, 20)},
        {QSize(8, 20), QRect(5, 30, 0, 0), QRect(-47, 5, 50, 20)},
        {QSize(1, 1), QRect(5, 30, 0, 0), QRect(-54, 5, 50, 20)},
        {QSize(200, 100), QRect(5, 30, 190, 65), QRect(145, 5, 50, 20)},
        {QSize(260, 140), QRect(5, 30, 250, 105), QRect(205, 5, 50, 20)},
    };
    for (const Step& step : steps) {
        parent.resize(step.size);
        layout->activate();
        // A minimum size imposed by the layout would stop the parent short of the step's size.
        EXPECT_EQ(parent.size(), step.size);
        EXPECT_EQ(filling->geometry(), step.filling);
        EXPECT_EQ(right->geometry(), step.right);
    }
    EXPECT_EQ(parent.minimumSize(), QSize(0, 0));
}

}  // namespace

namespace text_room {

// A row as the main window has them: [label][fixed][stretching][fixed][label][fixed], the left
// half following the left edge, the right half the right edge, and a control on another row.
struct Row {
    QWidget parent;
    AnchorLayout* layout = new AnchorLayout(&parent, QSize(600, 100));
    QLabel* leftLabel = new QLabel(QStringLiteral("Id:"));
    QPushButton* leftButton = new QPushButton(QStringLiteral("Open"));
    QLineEdit* filling = new QLineEdit;
    QPushButton* rightButton = new QPushButton(QStringLiteral("Make"));
    QLabel* rightLabel = new QLabel(QStringLiteral("To:"));
    QPushButton* lastButton = new QPushButton(QStringLiteral("About"));
    QPushButton* below = new QPushButton(QStringLiteral("Below"));

    Row() {
        const Anchors topRight = Anchors(Anchor::Top) | Anchor::Right;
        layout->addWidget(leftLabel, QPoint(4, 14), app::kLeftTop);
        layout->addWidget(leftButton, QRect(60, 10, 100, 25), app::kLeftTop);
        layout->addWidget(filling, QRect(170, 12, 120, 21), app::kLeftTop | Anchor::Right);
        layout->addWidget(rightButton, QRect(300, 10, 100, 25), topRight);
        layout->addWidget(rightLabel, QPoint(410, 14), topRight);
        layout->addWidget(lastButton, QRect(450, 10, 100, 25), topRight);
        layout->addWidget(below, QRect(60, 50, 100, 25), app::kLeftTop);
        parent.resize(600, 100);
    }
    void place() {
        layout->invalidate();
        layout->setGeometry(parent.rect());
    }
};

int Needed(const QWidget* widget) {
    return widget->sizeHint().width();
}

TEST(AnchorLayoutTextRoom, TextsThatFitLeaveEveryControlWhereDesigned) {
    Row row;
    row.place();
    for (const QWidget* button : {row.leftButton, row.rightButton, row.lastButton}) {
        ASSERT_LE(Needed(button), 100);
    }
    EXPECT_EQ(row.leftButton->geometry(), QRect(60, 10, 100, 25));
    EXPECT_EQ(row.filling->geometry(), QRect(170, 12, 120, 21));
    EXPECT_EQ(row.rightButton->geometry(), QRect(300, 10, 100, 25));
    EXPECT_EQ(row.lastButton->geometry(), QRect(450, 10, 100, 25));
    EXPECT_EQ(row.rightLabel->pos(), QPoint(410, 14));
    EXPECT_EQ(row.leftLabel->pos(), QPoint(4, 14));
}

TEST(AnchorLayoutTextRoom, AControlGrowsAwayFromItsEdgeAndItsNeighboursMoveByAsMuch) {
    struct Case {
        const char* name;
        QString leftLabel, leftButton, rightLabel, lastButton;
    };
    const QString longText = QStringLiteral("A caption far longer than its designed room");
    const Case cases[] = {
        {"left button", "Id:", longText, "To:", "About"},
        {"left label", longText, "Open", "To:", "About"},
        {"right button", "Id:", "Open", "To:", longText},
        {"right label", "Id:", "Open", longText, "About"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row row;
        row.leftLabel->setText(c.leftLabel);
        row.leftButton->setText(c.leftButton);
        row.rightLabel->setText(c.rightLabel);
        row.lastButton->setText(c.lastButton);
        row.place();
        // Left half: the label's room is up to the button; the button's own width is designed.
        const int labelGrowth =
            Needed(row.leftLabel) > 60 - 4 ? Needed(row.leftLabel) + 4 - (60 - 4) : 0;
        const int buttonGrowth = std::max(0, Needed(row.leftButton) - 100);
        const int leftPush = labelGrowth + buttonGrowth;
        EXPECT_EQ(row.leftLabel->pos(), QPoint(4, 14));
        EXPECT_GE(row.leftButton->x(), row.leftLabel->x() + Needed(row.leftLabel));
        EXPECT_EQ(row.leftButton->geometry(), QRect(60 + labelGrowth, 10, 100 + buttonGrowth, 25));
        // Right half, mirrored: the last button grows leftwards, the label and button before
        // it move left by as much.
        const int lastGrowth = std::max(0, Needed(row.lastButton) - 100);
        const int rightLabelGrowth =
            Needed(row.rightLabel) > 450 - 410 ? Needed(row.rightLabel) + 4 - (450 - 410) : 0;
        const int rightPush = lastGrowth + rightLabelGrowth;
        EXPECT_EQ(row.lastButton->geometry(), QRect(450 - lastGrowth, 10, 100 + lastGrowth, 25));
        EXPECT_LE(row.rightLabel->geometry().right(), row.lastButton->x() - 1);
        EXPECT_EQ(row.rightButton->geometry(), QRect(300 - rightPush, 10, 100, 25));
        // The stretching control in the middle gives up the room on both sides, never less than
        // nothing, and the row below stays as it was.
        const int left = std::min(170 + leftPush, 289);
        EXPECT_EQ(row.filling->x(), left);
        EXPECT_EQ(row.filling->geometry().right(), std::max(289 - rightPush, left));
        EXPECT_EQ(row.below->geometry(), QRect(60, 50, 100, 25));
        if (c.leftButton == longText || c.lastButton == longText) {
            EXPECT_GT(leftPush + rightPush, 0);
        }
    }
}

}  // namespace text_room
