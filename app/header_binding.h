// HeaderBinding: the climate box and the three header boxes, bound to the document's history.
#pragma once

#include <QObject>

#include "app/undo_commands.h"

class QAction;
class QComboBox;
class QLineEdit;

namespace app {

// What is typed into a header box is stored at once, as the game's text rule has it, and is a
// step of the history once the focus leaves the box; the history keys in a box act on the
// history, which holds the typing, not on the box's own undo. Every change the history makes
// (an undo, say) is shown in the box it is about.
class HeaderBinding : public QObject {
    Q_OBJECT
  public:
    HeaderBinding(QComboBox* climate, QLineEdit* fileId, QLineEdit* description,
                  QLineEdit* copyright, EditHistory& history, QObject* parent = nullptr);

    // Shows the document's header anew (a file opened).
    void showDocument();
    // After a save: an empty file ID or description gets a warning mark in its box, with what
    // the file holds instead, shown at once beside the box; the mark goes once text is typed.
    void warnAboutEmptyFields();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A climate chosen in the box; for the file's own condition, asked first.
    void chooseClimate(int index);
    // The climate the document holds, or "As in the file", an entry shown only then.
    void showClimate();
    void showField(HeaderField field);
    QLineEdit* edit(HeaderField field) const;

    // The warning marks of the file ID and the description, made when first needed.
    QAction* emptyMark(QLineEdit* box);

    QComboBox* climate_;
    QLineEdit* fileId_;
    QLineEdit* description_;
    QLineEdit* copyright_;
    EditHistory& history_;
};

}  // namespace app
