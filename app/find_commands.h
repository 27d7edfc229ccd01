// FindCommands: find and replace over the window's names, shown in its find bar.
#pragma once

#include <QObject>
#include <vector>

#include "nfo/name_set.h"

namespace app {

class EditHistory;
class FindBar;
class GridCommands;
class TbtnSaveTemp;

// Finds go through the grids in tab order from the current cell, and the bar tells where the
// current cell stands among the matches; a replace is one step of the history.
class FindCommands : public QObject {
    Q_OBJECT
  public:
    FindCommands(TbtnSaveTemp& window, EditHistory& history, GridCommands& grids);

    // The bar's own buttons and keys run the commands below.
    void connectBar(FindBar* bar);

    // Opens the bar, with the replace row or without.
    void open(bool withReplace);
    // Opens the bar where it is closed, and moves to the next or previous match.
    void findNext();
    void findPrevious();
    void replaceAll();
    // What the bar tells of the matches, after any change of the names or the current cell.
    void updateStatus();

  private:
    // The languages finding and replacing look at, as the bar and the window choose them.
    std::vector<nfo::LanguageId> searchedLanguages() const;
    // The grids make room for the bar while it is open.
    void placeBar();
    void findFrom(bool backward, bool fromCurrent);

    TbtnSaveTemp& window_;
    EditHistory& history_;
    GridCommands& grids_;
};

}  // namespace app
