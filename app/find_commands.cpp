// FindCommands: moving to the matches, their count in the bar, and replacing them all.
#include "app/find_commands.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <span>
#include <vector>

#include "app/anchor_layout.h"
#include "app/error_box.h"
#include "app/fMain.h"
#include "app/find_bar.h"
#include "app/grid_commands.h"
#include "app/name_table_model.h"
#include "app/undo_commands.h"

namespace app {

namespace {

// Answers the bar's requests: it looks up the matches, moves the tabs and grids to one of them,
// and writes the outcome back into the bar. No match list is kept between calls; each search reads
// the names, the search text and the current cell afresh, so edits in between need no bookkeeping.
// Tab indexes, grid indexes and class values are used interchangeably, so their orders must agree.
// A grid without a current cell counts as row -1, which puts a forward search at the start of that
// tab.
FoundName CurrentCell(const QTabWidget* pages, const QTableView* grid) {
    const QModelIndex current = grid->currentIndex();
    return {static_cast<nfo::VehicleClass>(pages->currentIndex()),
            current.isValid() ? current.row() : -1};
}

}  // namespace

FindCommands::FindCommands(TbtnSaveTemp& window, EditHistory& history, GridCommands& grids)
    : QObject(&window), window_(window), history_(history), grids_(grids) {}

// Wraps the three commands in RunGuarded with the window as its parent. A changed search starts
// from the current cell itself, so typing further letters stays on a name that still matches
// instead of jumping ahead.
void FindCommands::connectBar(FindBar* bar) {
    auto guarded = [this](void (FindCommands::*command)()) {
        return [this, command] { RunGuarded(&window_, [&] { (this->*command)(); }); };
    };
    connect(bar, &FindBar::findNext, this, guarded(&FindCommands::findNext));
    connect(bar, &FindBar::findPrevious, this, guarded(&FindCommands::findPrevious));
    connect(bar, &FindBar::replaceAll, this, guarded(&FindCommands::replaceAll));
    connect(bar, &FindBar::searchChanged, this, [this] { findFrom(false, true); });
    connect(bar, &FindBar::closed, this, [this] {
        // The grids get the bar's space back first; then the focus goes to the current grid, as
        // the widget that had it may just have been hidden.
        placeBar();
        grids_.currentGrid()->setFocus();
    });
}

// The bar has to be shown first: until then placeBar gives it no height and updateStatus returns
// at once.
void FindCommands::open(bool withReplace) {
    window_.findBar->open(withReplace);
    placeBar();
    updateStatus();
}

void FindCommands::findNext() {
    // A bar already shown is left alone, since open(false) would hide its replace row and take the
    // focus.
    if (!window_.findBar.shown()) {
        open(false);
    }
    findFrom(false, false);
}

void FindCommands::findPrevious() {
    if (!window_.findBar.shown()) {
        open(false);
    }
    findFrom(true, false);
}

// Shares a fixed area ending at 459 between tabs and bar, with a gap of 3. For a bar of 26 the
// tabs are 331 - 29 = 302 high and end at 430, and the bar starts at 433. Without a bar the tabs
// take all 331.
void FindCommands::placeBar() {
    const int height = window_.findBar.shown() ? window_.findBar->barHeight() : 0;
    auto* anchors = static_cast<AnchorLayout*>(window_.layout());
    anchors->setDesigned(window_.PageControl1, QRect(8, 128, 713, 331 - (height ? height + 3 : 0)));
    anchors->setDesigned(window_.findBar, QRect(8, 459 - height, 713, height));
}

void FindCommands::findFrom(bool backward, bool fromCurrent) {
    const std::vector<FoundName> matches =
        FindNames(history_.names(), window_.findBar->edtFind->text(), searchedLanguages());
    FoundName from = CurrentCell(window_.PageControl1, grids_.currentGrid());
    if (fromCurrent) {
        // From row 4 this searches after row 3, which finds row 4 first. Going below zero does no
        // harm, as such a row merely sorts before row 0 of its tab.
        --from.row;  // the current cell itself counts as the next match
    }
    if (const FoundName* match = NextMatch(matches, from, backward)) {
        window_.PageControl1->setCurrentIndex(static_cast<int>(match->cls));
        QTableView* grid = window_.Grids[static_cast<std::size_t>(match->cls)];
        const QModelIndex cell = grid->model()->index(match->row, NameTableModel::NameColumn);
        grid->setCurrentIndex(cell);
        grid->scrollTo(cell);
    }
    updateStatus();
}

// The trains grid speaks for all the grids here, whichever tab is open, so they must show the same
// language.
std::vector<nfo::LanguageId> FindCommands::searchedLanguages() const {
    return SearchedLanguages(history_.names(),
                             window_.gridModel(nfo::VehicleClass::Trains)->language(),
                             window_.findBar->everyLanguage());
}

void FindCommands::updateStatus() {
    if (!window_.findBar.shown()) {
        return;
    }
    FindBar* bar = window_.findBar;
    const QString text = bar->edtFind->text();
    const std::vector<FoundName> matches = FindNames(history_.names(), text, searchedLanguages());
    // The position counts from 0, hence the + 1 below: the third of twelve matches reads "3 of
    // 12". When the current cell is no match, just the total is shown.
    const auto at = std::find(matches.begin(), matches.end(),
                              CurrentCell(window_.PageControl1, grids_.currentGrid()));
    if (text.isEmpty()) {
        bar->setStatus(QString());
    } else if (matches.empty()) {
        bar->setStatus(tr("No matches"));
    } else if (at != matches.end()) {
        bar->setStatus(tr("%1 of %2").arg(at - matches.begin() + 1).arg(matches.size()));
    } else {
        bar->setStatus(matches.size() == 1 ? tr("1 match") : tr("%1 matches").arg(matches.size()));
    }
}

void FindCommands::replaceAll() {
    FindBar* bar = window_.findBar;
    const std::optional<nfo::VehicleClass> scope = bar->replaceScope();
    // For a single tab the span points at the local scope, so it must not outlive this call.
    const std::span<const nfo::VehicleClass> classes =
        scope ? std::span<const nfo::VehicleClass>(&*scope, 1)
              : std::span<const nfo::VehicleClass>(nfo::kAllClasses);
    std::vector<NameChange> changes =
        ReplaceInNames(history_.names(), classes, bar->edtFind->text(), bar->edtReplace->text(),
                       searchedLanguages());
    // Counted before the list is moved away. A vehicle whose name changes in two languages counts
    // twice.
    const std::size_t count = changes.size();
    history_.changeNames(std::move(changes), tr("Replace"));
    bar->setStatus(count == 0   ? tr("No name changed")
                   : count == 1 ? tr("1 name changed")
                                : tr("%1 names changed").arg(count));
}

}  // namespace app
