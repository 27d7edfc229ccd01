// NameGridView, the grid of one class of names, and its set-up as the window shows it.
#pragma once

#include <QTableView>

class QHeaderView;

namespace app {

class NameTableModel;

// A grid view whose keys start editing at once, also just after a click on the current cell:
// the view holds that click's editing back for a possible double click, and a key typed
// meanwhile would otherwise be lost (or start a search that moves to another row). A name no
// GRF can hold is not opened in its cell: a box says why, and a typed key replaces it.
// Its ID column is its vertical header, so it stays at the left edge when the names scroll
// sideways, with the rows in step; a header of one section above it carries the caption and
// the edge by which the column is resized.
class NameGridView : public QTableView {
    Q_OBJECT
  public:
    explicit NameGridView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

  protected:
    void changeEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void updateGeometries() override;

  private:
    QHeaderView* caption_;
};

// Puts the model on the grid and gives it the window's look: header row and ID column fixed
// (the ID column shown as the vertical header, the model's own column hidden), widths 64 and
// 616, rows 24 high, lines between all cells, range selection, resizable
// columns, editing in place.
void SetUpNameGrid(QTableView* grid, NameTableModel* model);

// Gives the name column its designed width and `extra` pixels more: a window wider than
// designed gives its names the room.
void WidenNameColumn(QTableView* grid, int extra);

}  // namespace app
