// GridCommands: the clipboard commands, Delete, "Clear grids" and the history's keys over the
// window's name grids, and the grids' context menu.
#pragma once

#include <QObject>

class QLineEdit;
class QTableView;

namespace app {

class EditHistory;
class TbtnSaveTemp;

// Each acts on the grid of the tab shown, as one step of the history.
class GridCommands : public QObject {
    Q_OBJECT
  public:
    GridCommands(TbtnSaveTemp& window, EditHistory& history);

    // The history's and the grid's commands in the grid's context menu, and its menu key.
    void addTo(QTableView* grid);
    QTableView* currentGrid() const;

    void copy();
    void cut();
    void paste();
    void clearSelected();
    // Every name of every grid, as one step.
    void clearAll();
    // A cell editor that has the focus undoes its own typing first.
    void undo();
    void redo();

  private:
    // The cell editor that has the focus, if any.
    QLineEdit* focusedCellEditor() const;

    TbtnSaveTemp& window_;
    EditHistory& history_;
};

}  // namespace app
