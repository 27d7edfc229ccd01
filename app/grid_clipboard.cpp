// The grid commands on the selection and the clipboard text.
#include "app/grid_clipboard.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

#include "app/clipboard.h"
#include "app/name_table_model.h"
#include "app/text_binding.h"
#include "app/undo_commands.h"

namespace app {

namespace {

// Turns a grid's selection into rows and moves names between those rows and plain text. The grid's
// model has to be a NameTableModel, which supplies the vehicle class and the language. Changes are
// gathered as a list of NameChange and handed to EditHistory::changeNames in one call, so clearing
// or pasting many rows is one step. PasteIntoGrid works out a first row, tries a short way for a
// single plain line, and otherwise parses, plans and converts the whole text before it stores any
// of it. No state is kept here between calls.
NameTableModel* ModelOf(const QTableView* grid) {
    return qobject_cast<NameTableModel*>(grid->model());
}

// The context here has to match the one in the QT_TRANSLATE_NOOP marks of the texts passed in, or
// the look-up finds no translation.
QString Translate(const char* text) {
    return QCoreApplication::translate("GridClipboard", text);
}

}  // namespace

// A selection is a list of rectangles that may share rows and come in any order. Ranges over rows
// 5 to 6 and 2 to 5 give 5, 6, 2, 5, which sorting makes 2, 5, 5, 6 and unique makes 2, 5, 6. The
// result is empty only when there is no current cell either.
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
    // std::unique drops only neighbouring duplicates, so the rows have to be in order before it
    // runs.
    if (!std::is_sorted(rows.begin(), rows.end())) {
        std::sort(rows.begin(), rows.end());
    }
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// One range that reaches into the ID column is enough to make the whole selection count as rows.
// Without a selection the answer is false, so the current cell is copied as a name alone.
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
        // EditRole asks for the text an editor would get, not the one on display.
        const QString name =
            model->index(row, NameTableModel::NameColumn).data(Qt::EditRole).toString();
        // The row number is the ID itself. Row 12 with the name Express gives the cells 12 and
        // Express for whole rows, and Express alone otherwise.
        lines.append(whole ? QStringList{QString::number(row), name} : QStringList{name});
    }
    return ClipboardText(lines);
}

void ClearSelectedNames(QTableView* grid, EditHistory& history, const QString& step) {
    const NameTableModel* model = ModelOf(grid);
    std::vector<NameChange> changes;
    for (int row : SelectedRows(grid)) {
        // The empty third member is the new text, which is what clears the name.
        changes.push_back({model->vehicleClass(), row, {}, model->language()});
    }
    history.changeNames(std::move(changes), step);
}

namespace {

// Selects the name cells from top to bottom, the first of them current, unless they are
// already just that: a paste over the rows pasted before has nothing to select.
void SelectPasted(QTableView* grid, const QItemSelection& before, int top, int bottom) {
    QItemSelectionModel* selection = grid->selectionModel();
    const QModelIndex current = selection->currentIndex();
    constexpr int kName = NameTableModel::NameColumn;
    if (current.row() == top && current.column() == kName && before.size() == 1 &&
        before.front().top() == top && before.front().bottom() == bottom &&
        before.front().left() == kName && before.front().right() == kName) {
        return;
    }
    const QAbstractItemModel* model = grid->model();
    const QModelIndex first = model->index(top, kName);
    // NoUpdate moves the current cell without touching the selection; the call after it then
    // replaces the selection as a whole.
    selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(first, model->index(bottom, kName)),
                      QItemSelectionModel::ClearAndSelect);
}

// The top row of a selection, and whether it holds more than one row.
struct SelectedSpan {
    // Stays -1 when nothing is selected, which PasteIntoGrid tests for.
    int top = -1;
    bool several = false;
};

// Looks at the outer edges of all ranges together. Ranges 7 to 7 and 3 to 4 give the top 3 and the
// bottom 7, so several is true even though the rows between are not selected. No range at all
// leaves both at -1 and several false.
SelectedSpan SpanOf(const QItemSelection& selection) {
    SelectedSpan span;
    int bottom = -1;
    for (const QItemSelectionRange& range : selection) {
        span.top = span.top < 0 ? range.top() : std::min(span.top, range.top());
        bottom = std::max(bottom, range.bottom());
    }
    span.several = bottom > span.top;
    return span;
}

// The text without the one line end that ends it, if it has one.
QStringView WithoutLastLineEnd(QStringView text) {
    // Tested before the single characters, since chopping only the \n of a \r\n would leave the \r
    // at the end of the name.
    if (text.endsWith(u"\r\n")) {
        return text.chopped(2);
    }
    if (text.endsWith(u'\n') || text.endsWith(u'\r')) {
        return text.chopped(1);
    }
    return text;
}

}  // namespace

// Each refusal returns before changeNames is reached, so a text that does not fit, or that holds a
// character that cannot be stored, leaves the names untouched.
QString PasteIntoGrid(QTableView* grid, EditHistory& history, const QString& text, QString* note) {
    if (note) {
        note->clear();
    }
    NameTableModel* model = ModelOf(grid);
    const nfo::VehicleClass cls = model->vehicleClass();
    const nfo::LanguageId language = model->language();
    // A copy of the selection as it is before the paste; SelectPasted compares it with the pasted
    // rows afterwards.
    const QItemSelection selection = grid->selectionModel()->selection();
    const SelectedSpan span = SpanOf(selection);
    const QModelIndex current = grid->currentIndex();
    // Row 0 stands in when no cell is current. With rows 3 to 5 selected and the current cell in
    // row 4, the paste starts at 3; with the current cell in row 9, outside the selection, it
    // starts at 9.
    int first = current.isValid() ? current.row() : 0;
    if (span.top >= 0 && grid->selectionModel()->isSelected(current)) {
        first = span.top;
    }

    // One name into one row, as megabytes come: it is found to be a single line of no
    // quotes, tabs or line breaks in the pass that converts it.
    if (const QStringView line = WithoutLastLineEnd(text);
        !span.several && !line.isEmpty() && !line.startsWith(u'"')) {
        // An empty result means the line is not a plain one: nothing has been changed yet, and the
        // text goes on to the full parse below. Several selected rows never come this way, because
        // one line may have to fill them all.
        if (std::optional<std::string> bytes =
                StoredPlainLine(history.names().name(language, cls, first), line)) {
            std::vector<NameChange> change;
            change.push_back({cls, first, std::move(*bytes), language});
            history.changeNames(std::move(change),
                                Translate(QT_TRANSLATE_NOOP("GridClipboard", "Paste")));
            SelectPasted(grid, selection, first, first);
            return {};
        }
    }

    const ClipboardRows rows = ParseClipboardText(text);
    // Not a refusal: the empty text returned gives the caller nothing to report.
    if (rows.isEmpty()) {
        return {};
    }
    // Every selected row only where one line fills them all.
    const std::vector<int> selected =
        span.several && rows.size() == 1 ? SelectedRows(grid) : std::vector<int>();
    const PastePlan plan = PlanPaste(rows, first, selected, model->rowCount());
    // A single line past the end refuses the whole paste. If 3 of 5 lines run over in a grid of
    // 100 rows, the message counts "3 of 5 lines" and names 99 as the last row.
    if (plan.linesPastEnd > 0) {
        const QString count =
            plan.linesPastEnd == 1
                ? Translate(QT_TRANSLATE_NOOP("GridClipboard", "%1 of %2 lines does not fit"))
                : Translate(QT_TRANSLATE_NOOP("GridClipboard", "%1 of %2 lines do not fit"));
        // arg() fills the lowest marker left, so the gap between %1 and %3 does not matter. The
        // inner text is completed first, so its own %2 is gone by then.
        return Translate(
                   QT_TRANSLATE_NOOP("GridClipboard",
                                     "Nothing was pasted: %1 below row %3; the last row is %4."))
            .arg(count.arg(plan.linesPastEnd).arg(rows.size()))
            .arg(first)
            .arg(model->rowCount() - 1);
    }

    // The loop indexes this list by planned name, so it needs an entry for each one.
    std::vector<NameChange> changes = history.spareChanges(plan.names.size());
    // Both start beyond the opposite end, so the first name sets them. Names for rows 8, 3 and 5
    // end with low 3 and high 8.
    int low = model->rowCount();
    int high = -1;
    for (std::size_t i = 0; i < plan.names.size(); ++i) {
        const PastePlan::Name& name = plan.names[i];
        NameChange& change = changes[i];
        change.cls = cls;
        change.index = name.row;
        change.language = language;
        NameTableModel::Refused refused{};
        if (!model->bytesInto(name.row, name.text, change.text, &refused)) {
            // The names converted so far are dropped with the list. Positions count from 0, so a
            // refused first character is reported as character 1.
            return Translate(QT_TRANSLATE_NOOP("GridClipboard",
                                               "Nothing was pasted: line %1, character %2: %3"))
                .arg(name.line)
                .arg(refused.position + 1)
                .arg(RefusedCharacterHint(refused.character, game::CharacterRange::AnyButNul));
        }
        low = std::min(low, name.row);
        high = std::max(high, name.row);
    }
    history.changeNames(std::move(changes), Translate(QT_TRANSLATE_NOOP("GridClipboard", "Paste")));
    SelectPasted(grid, selection, low, high);
    if (note && plan.firstLineLeftOut) {
        // The cells are joined with bars, so a heading of ID and Name in two cells reads "ID |
        // Name" in the note.
        QStringList cells;
        for (QStringView cell : rows.row(0)) {
            cells << cell.toString();
        }
        *note =
            Translate(QT_TRANSLATE_NOOP(
                          "GridClipboard",
                          "The first line, \"%1\", was left out: it does not fit the lines below "
                          "it, as a heading does not. The other lines were pasted."))
                .arg(cells.join(QStringLiteral(" | ")));
    }
    return {};
}

}  // namespace app
