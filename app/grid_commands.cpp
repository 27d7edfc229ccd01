// GridCommands: the grid commands' steps, and the context menu they share with the history.
#include "app/grid_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <vector>

#include "app/fMain.h"
#include "app/grid_clipboard.h"
#include "app/language_names.h"
#include "app/message_box.h"
#include "app/name_table_model.h"
#include "app/undo_commands.h"

namespace app {

// Carries out the edit commands on the name grid whose tab is shown. The object holds only
// references: the window supplies the tabs, grids and actions, and the EditHistory takes the
// changes. Copy, cut, paste and delete look up the grid at the moment of the call and leave the
// work to the functions of grid_clipboard, while clearAll goes through the names of all grids
// itself. Undo and redo turn to the history only when no cell editor has the focus. The window is
// the QObject parent and so deletes this object.
GridCommands::GridCommands(TbtnSaveTemp& window, EditHistory& history)
    : QObject(&window), window_(window), history_(history) {}

void GridCommands::addTo(QTableView* grid) {
    // The grid's own action list becomes its menu, so the order of addActions is the order shown.
    // The actions are the window's, shared by the grids passed here; only the separator is made
    // for each grid.
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* separator = new QAction(grid);
    separator->setSeparator(true);
    grid->addActions({window_.actUndo, window_.actRedo, separator, window_.actCut, window_.actCopy,
                      window_.actPaste, window_.actDelete});
    // The menu key comes from the platform; Shift+F10 is the other usual way to the menu.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), grid);
    // Keeps the keys to this grid, yet lets them work while a child of it, such as an open cell
    // editor, has the focus.
    menuKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(menuKey, &QShortcut::activated, grid, [grid] {
        const QRect cell = grid->visualRect(grid->currentIndex());
        // Without a current cell the rectangle is invalid, and the menu opens at the top left
        // corner of the viewport.
        const QPoint at = cell.isValid() ? cell.center() : QPoint();
        QMenu::exec(grid->actions(), grid->viewport()->mapToGlobal(at), nullptr, grid);
    });
}

QTableView* GridCommands::currentGrid() const {
    // The tab's index serves as the grid's index, so the tabs and Grids have to keep the same
    // order.
    return window_.Grids[static_cast<std::size_t>(window_.PageControl1->currentIndex())];
}

void GridCommands::copy() {
    QGuiApplication::clipboard()->setText(CopiedText(currentGrid()));
}

void GridCommands::cut() {
    // Has to come first: the text is read from the names that the next line empties.
    copy();
    ClearSelectedNames(currentGrid(), history_, tr("Cut"));
}

void GridCommands::clearSelected() {
    ClearSelectedNames(currentGrid(), history_, tr("Delete"));
}

void GridCommands::paste() {
    QString note;
    const QString refusal =
        PasteIntoGrid(currentGrid(), history_, QGuiApplication::clipboard()->text(), &note);
    if (!refusal.isEmpty()) {
        ShowMessage(&window_, QMessageBox::Warning, refusal);
    } else if (!note.isEmpty()) {
        ShowMessage(&window_, QMessageBox::Information, note);
    }
}

// Asks only when a language other than the chosen one has names; otherwise both answers would
// clear the same names, and the chosen language is cleared at once.
void GridCommands::clearAll() {
    const nfo::NameSet& names = history_.names();
    const nfo::LanguageId chosen = window_.gridModel(nfo::VehicleClass::Trains)->language();
    std::vector<nfo::LanguageId> withNames = names.languages();
    // The names for all languages are added as one more entry, so that the test and the loop below
    // treat them like any language.
    if (names.nameCount(nfo::kAllLanguages) > 0) {
        withNames.insert(withNames.begin(), nfo::kAllLanguages);
    }
    std::vector<nfo::LanguageId> cleared = {chosen};
    if (std::any_of(withNames.begin(), withNames.end(),
                    [chosen](nfo::LanguageId language) { return language != chosen; })) {
        const bool all = chosen == nfo::kAllLanguages;
        const QString question =
            all ? tr("Clear only the names for all languages, or the names in every language?")
                : tr("Clear only the names in %1, or the names in every language?")
                      .arg(LanguageName(chosen));
        const QString only =
            all ? tr("Only for all languages") : tr("Only %1").arg(LanguageName(chosen));
        const QMessageBox::StandardButton answer = ShowMessage(
            &window_, QMessageBox::Question, question,
            QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::Cancel, QMessageBox::Yes,
            {{QMessageBox::Yes, only}, {QMessageBox::YesToAll, tr("Every language")}});
        if (answer == QMessageBox::Cancel) {
            return;
        }
        if (answer == QMessageBox::YesToAll) {
            // The chosen language may be missing from this list, but then it has no names to
            // clear.
            cleared = withNames;
        }
    }
    std::vector<NameChange> changes;
    for (nfo::LanguageId language : cleared) {
        for (nfo::VehicleClass cls : nfo::kAllClasses) {
            for (int i = 0; i < nfo::NameSet::tableSize(cls); ++i) {
                // Empty names are skipped, so the step holds only names that really change.
                if (!names.name(language, cls, i).empty()) {
                    changes.push_back({cls, i, {}, language});
                }
            }
        }
    }
    history_.changeNames(std::move(changes), tr("Clear grids"));
}

// A line edit counts only when it sits inside one of the grids; for one elsewhere in the window
// the result is nullptr, and undo and redo go to the history.
QLineEdit* GridCommands::focusedCellEditor() const {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!edit) {
        return nullptr;
    }
    // A grid not made yet has no editor.
    for (std::size_t cls = 0; cls < nfo::kClassCount; ++cls) {
        if (const QTableView* grid = window_.Grids.ifMade(cls); grid && grid->isAncestorOf(edit)) {
            return edit;
        }
    }
    return nullptr;
}

void GridCommands::undo() {
    // The command ends here even when the editor has nothing left to undo; the history is not
    // reached while the editor keeps the focus.
    if (QLineEdit* cell = focusedCellEditor()) {
        cell->undo();
        return;
    }
    history_.undo();
}

void GridCommands::redo() {
    if (QLineEdit* cell = focusedCellEditor()) {
        cell->redo();
        return;
    }
    history_.redo();
}

}  // namespace app
