// A push button with a drop-down part at its right end.
#pragma once

#include <QPushButton>
#include <functional>

class QMenu;

namespace app {

// A click on the arrow at the right end, Alt+Down or F4 opens the drop-down menu; a click
// anywhere else, Space and Enter are the button's ordinary click.
class SplitButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

    // The menu is made by `make` when it is first needed.
    void setDropDown(std::function<QMenu*()> make) { makeDropDown_ = std::move(make); }
    QMenu* dropDown() const;
    bool hasDropDown() const { return dropDown_ || makeDropDown_; }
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

    mutable QMenu* dropDown_ = nullptr;
    mutable std::function<QMenu*()> makeDropDown_;
};

inline constexpr int kDropDownWidth = 12;

}  // namespace app
