// Copy, cut, paste and delete in a name grid, each change one step of the edit history.
#pragma once

#include <QString>
#include <vector>

class QTableView;

namespace app {

class EditHistory;
class NameTableModel;

// The rows of the selection, top to bottom; the current cell's row when nothing is selected.
std::vector<int> SelectedRows(const QTableView* grid);
// Rows selected whole, as a click or drag in the ID column selects them.
bool WholeRowsSelected(const QTableView* grid);

// The selection as ClipboardText: "ID<tab>name" lines for whole rows, else the names alone.
QString CopiedText(const QTableView* grid);

// Empties the selected names as one step named `step`.
void ClearSelectedNames(QTableView* grid, EditHistory& history, const QString& step);

// Pastes the text as one step (PlanPaste from the current cell, or the top of the selection
// that holds it) and selects what it filled. Gives why nothing was pasted, or an empty text;
// `note`, when given, gets what the user should know about a paste that was done (a first
// line left out), or an empty text.
QString PasteIntoGrid(QTableView* grid, EditHistory& history, const QString& text,
                      QString* note = nullptr);

}  // namespace app
