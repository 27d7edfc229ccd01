// The grid commands on the selection and the clipboard text.
#include "app/grid_clipboard.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

#include "app/clipboard.h"
#include "app/name_grid.h"
#include "app/text_binding.h"
#include "app/undo_commands.h"

namespace app {

namespace {

NameTableModel* ModelOf(const QTableView* grid) {
    return qobject_cast<NameTableModel*>(grid->model());
}

QString Translate(const char* text) {
    return QCoreApplication::translate("GridClipboard", text);
}

}  // namespace

std::vector<int> SelectedRows(const QTableView* grid) {
    std::vector<int> rows;
    for (const QItemSelectionRange& range : grid->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.push_back(row);
        }
    }
    if (rows.empty() && grid->currentIndex().isValid()) {
        rows.push_back(grid->currentIndex().row());
    }
    if (!std::is_sorted(rows.begin(), rows.end())) {
        std::sort(rows.begin(), rows.end());
    }
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool WholeRowsSelected(const QTableView* grid) {
    const QItemSelection selection = grid->selectionModel()->selection();
    return std::any_of(selection.begin(), selection.end(), [](const QItemSelectionRange& range) {
        return range.left() <= NameTableModel::IdColumn;
    });
}

QString CopiedText(const QTableView* grid) {
    const NameTableModel* model = ModelOf(grid);
    const bool whole = WholeRowsSelected(grid);
    QList<QStringList> lines;
    for (int row : SelectedRows(grid)) {
        const QString name =
            model->index(row, NameTableModel::NameColumn).data(Qt::EditRole).toString();
        lines.append(whole ? QStringList{QString::number(row), name} : QStringList{name});
    }
    return ClipboardText(lines);
}

void ClearSelectedNames(QTableView* grid, EditHistory& history, const QString& step) {
    const NameTableModel* model = ModelOf(grid);
    std::vector<NameChange> changes;
    for (int row : SelectedRows(grid)) {
        changes.push_back({model->vehicleClass(), row, {}});
    }
    history.changeNames(std::move(changes), step);
}

namespace {

void SelectPasted(QTableView* grid, int top, int bottom) {
    const QAbstractItemModel* model = grid->model();
    const QModelIndex first = model->index(top, NameTableModel::NameColumn);
    grid->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    grid->selectionModel()->select(
        QItemSelection(first, model->index(bottom, NameTableModel::NameColumn)),
        QItemSelectionModel::ClearAndSelect);
}

// The text without the one line end that ends it, if it has one.
QStringView WithoutLastLineEnd(QStringView text) {
    if (text.endsWith(u"\r\n")) {
        return text.chopped(2);
    }
    if (text.endsWith(u'\n') || text.endsWith(u'\r')) {
        return text.chopped(1);
    }
    return text;
}

}  // namespace

QString PasteIntoGrid(QTableView* grid, EditHistory& history, const QString& text) {
    NameTableModel* model = ModelOf(grid);
    const std::vector<int> selected = SelectedRows(grid);
    const QModelIndex current = grid->currentIndex();
    int first = current.isValid() ? current.row() : 0;
    if (grid->selectionModel()->isSelected(current) && !selected.empty()) {
        first = selected.front();
    }

    // One name into one row, as megabytes come: it is found to be a single line of no
    // quotes, tabs or line breaks in the pass that converts it.
    if (const QStringView line = WithoutLastLineEnd(text);
        selected.size() <= 1 && !line.isEmpty() && !line.startsWith(u'"')) {
        const std::string& old = history.names().name(model->vehicleClass(), first);
        if (std::optional<std::string> bytes = StoredPlainLine(old, line)) {
            history.changeNames({{model->vehicleClass(), first, std::move(*bytes)}},
                                Translate("Paste"));
            SelectPasted(grid, first, first);
            return {};
        }
    }

    const ClipboardRows rows = ParseClipboardText(text);
    if (rows.isEmpty()) {
        return {};
    }
    const PastePlan plan = PlanPaste(rows, first, selected, model->rowCount());
    if (plan.linesPastEnd > 0) {
        const QString count = plan.linesPastEnd == 1 ? Translate("%1 of %2 lines does not fit")
                                                     : Translate("%1 of %2 lines do not fit");
        return Translate("Nothing was pasted: %1 below row %3; the last row is %4.")
            .arg(count.arg(plan.linesPastEnd).arg(rows.size()))
            .arg(first)
            .arg(model->rowCount() - 1);
    }

    std::vector<NameChange> changes;
    changes.reserve(plan.names.size());
    for (const PastePlan::Name& name : plan.names) {
        NameTableModel::Refused refused{};
        std::optional<std::string> bytes = model->bytesFor(name.row, name.text, &refused);
        if (!bytes) {
            return Translate("Nothing was pasted: line %1, character %2: %3")
                .arg(name.line)
                .arg(refused.position + 1)
                .arg(RefusedCharacterHint(refused.character, game::CharacterRange::AnyButNul));
        }
        changes.push_back({model->vehicleClass(), name.row, std::move(*bytes)});
    }
    history.changeNames(std::move(changes), Translate("Paste"));

    const auto [low, high] = std::minmax_element(
        plan.names.begin(), plan.names.end(),
        [](const PastePlan::Name& a, const PastePlan::Name& b) { return a.row < b.row; });
    SelectPasted(grid, low->row, high->row);
    return {};
}

}  // namespace app
