// A push button with a drop-down part at its right end.
#pragma once

#include <QPushButton>

class QMenu;

namespace app {

// A click on the arrow at the right end, Alt+Down or F4 opens the drop-down menu; a click
// anywhere else, Space and Enter are the button's ordinary click.
class SplitButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

    void setDropDown(QMenu* menu) { dropDown_ = menu; }
    QMenu* dropDown() const { return dropDown_; }
    // Shows the menu below the button without waiting for a choice.
    void showDropDown();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

  private:
    QRect arrowRect() const;
    int extraWidth() const;

    QMenu* dropDown_ = nullptr;
};

inline constexpr int kDropDownWidth = 12;

}  // namespace app
