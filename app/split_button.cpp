// SplitButton: drawn as a push button whose label leaves room for the arrow part.
#include "app/split_button.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <utility>

namespace app {

// Splits one push button into an ordinary click area and an arrow strip that opens a menu.
// Painting, mouse presses and hit testing all take the strip from this rectangle, so what is drawn
// and what reacts stay in step. At a width of 100 the strip covers x 86 to 97, leaving two pixels
// at the right edge. Mouse and keyboard both open the menu through showDropDown, which has it made
// on first use.
QRect SplitButton::arrowRect() const {
    return QRect(width() - kDropDownWidth - 2, 0, kDropDownWidth, height());
}

// The maker is emptied as it is called, so it runs once; after that the kept menu is returned.
QMenu* SplitButton::dropDown() const {
    if (!dropDown_ && makeDropDown_) {
        dropDown_ = std::exchange(makeDropDown_, nullptr)();
    }
    return dropDown_;
}

void SplitButton::showDropDown() {
    if (!hasDropDown()) {
        return;
    }
    // The button must not stay drawn as pressed while the menu is open.
    setDown(false);
    dropDown()->popup(mapToGlobal(rect().bottomLeft()));
}

// The arrow part takes the place of the label's right margin, and its own width more.
int SplitButton::extraWidth() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return kDropDownWidth + 2 - style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
}

QSize SplitButton::sizeHint() const {
    return QPushButton::sizeHint() + QSize(extraWidth(), 0);
}

QSize SplitButton::minimumSizeHint() const {
    return QPushButton::minimumSizeHint() + QSize(extraWidth(), 0);
}

void SplitButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect arrow = arrowRect();
    QStyleOptionButton label = option;
    label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // The label ends one pixel before the separator line, so its text is laid out in the click
    // area alone.
    label.rect.setRight(arrow.left() - 1);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);

    painter.setPen(option.palette.color(QPalette::Mid));
    painter.drawLine(arrow.left(), arrow.top() + 5, arrow.left(), arrow.bottom() - 5);
    QStyleOption indicator = option;
    indicator.rect = QRect(arrow.left() + 3, arrow.center().y() - 3, kDropDownWidth - 5, 7);
    // Without a menu the arrow is drawn disabled, and a press on it counts as an ordinary click.
    if (!hasDropDown()) {
        indicator.state &= ~QStyle::State_Enabled;
    }
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, indicator);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void SplitButton::mousePressEvent(QMouseEvent* event) {
    if (hasDropDown() && event->button() == Qt::LeftButton &&
        arrowRect().contains(event->position().toPoint())) {
        event->accept();
        showDropDown();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void SplitButton::keyPressEvent(QKeyEvent* event) {
    // Modifiers must match exactly: Shift+F4, for instance, goes on to the base class.
    const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
    const bool f4 = event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier;
    if (hasDropDown() && (altDown || f4)) {
        event->accept();
        showDropDown();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// QAbstractButton also asks this on release, so a press on the label that is let go over the arrow
// does not click.
bool SplitButton::hitButton(const QPoint& pos) const {
    return QPushButton::hitButton(pos) && !(hasDropDown() && arrowRect().contains(pos));
}

}  // namespace app
