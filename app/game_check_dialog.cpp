// The game check's dialog: a runner in the background, then its result as a table.
#include "app/game_check_dialog.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/game_words.h"
#include "app/vehicle_hints.h"

namespace app {

namespace {

// Runs the game over the requested climates in the background, then shows how its names compare
// with the typed ones. start() keeps what the comparison needs, resets the widgets and hands the
// request to the runner, whose callbacks drive the progress bar and finally queue showOutcome().
// That compares the runs climate by climate, builds the summary and verdict, and passes the checks
// to the table model before the columns are fitted. The model owns the checks, and its rows only
// point into them.
QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The rows hold addresses inside checks_, so they are rebuilt from the member after the move,
// never from the parameter. Both change between the begin and end of the reset, so that no view
// reads a row whose check is gone.
void GameCheckModel::setChecks(std::vector<grfbuild::ClimateCheck> checks) {
    beginResetModel();
    checks_ = std::move(checks);
    rows_.clear();
    for (const grfbuild::ClimateCheck& check : checks_) {
        for (const grfbuild::CheckLine& line : check.lines) {
            rows_.push_back({&check, &line});
        }
    }
    // Stable, so climates and vehicles keep their order within both groups: lines A, B, C, D with
    // mismatches in B and D become B, D, A, C.
    std::stable_partition(rows_.begin(), rows_.end(),
                          [](const Row& row) { return row.line->mismatch(); });
    endResetModel();
}

int GameCheckModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GameCheckModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant GameCheckModel::data(const QModelIndex& index, int role) const {
    // The subscript below is unchecked, so this test is what keeps it within rows_.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const grfbuild::CheckLine& line = *row.line;
    // Answers for any column, so a caller can ask whichever cell of the row it has at hand.
    if (role == MismatchRole) {
        return line.mismatch();
    }
    // The icon goes to the first column alone, one to a row, while the bold font and the tooltip
    // below cover the whole row.
    if (role == Qt::DecorationRole && index.column() == ClimateColumn && line.mismatch()) {
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    }
    if (role == Qt::FontRole && line.mismatch()) {
        QFont font;
        font.setBold(true);
        return font;
    }
    if (role == Qt::ToolTipRole && line.mismatch()) {
        return tr("The game shows something else than was typed");
    }
    // The roles with an answer of their own are done with; from here on there is only text.
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
        case ClimateColumn:
            return GameClimateName(row.check->climate);
        case ClassColumn:
            return GameClassName(line.cls);
        case IdColumn:
            return line.index;
        case TypedColumn:
            return Utf8(line.typed);
        case ShownColumn:
            return Utf8(line.shown);
        case OfferedColumn:
            return line.offered ? tr("yes") : tr("no");
        case StatusColumn:
            return Utf8(grfbuild::LineStatus(line, row.check->climate));
        default:
            return {};
    }
}

QVariant GameCheckModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case ClimateColumn:
            return tr("Climate");
        case ClassColumn:
            return tr("Class");
        case IdColumn:
            return tr("ID");
        case TypedColumn:
            return tr("Name typed");
        case ShownColumn:
            return tr("Name in the game");
        case OfferedColumn:
            return tr("Offered");
        case StatusColumn:
            return tr("Result");
        default:
            return {};
    }
}

GameCheckDialog::GameCheckDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgGameCheck"));
    setWindowTitle(tr("Check in game"));
    auto* layout = new QVBoxLayout(this);

    lblProgress = new QLabel(this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    barProgress = new QProgressBar(this);
    barProgress->setObjectName(QStringLiteral("barProgress"));
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    model_ = new GameCheckModel(this);
    gridResult = new QTableView(this);
    gridResult->setObjectName(QStringLiteral("gridResult"));
    gridResult->setModel(model_);
    gridResult->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridResult->verticalHeader()->hide();
    gridResult->horizontalHeader()->setStretchLastSection(true);

    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnClose);

    layout->addWidget(lblProgress);
    layout->addWidget(barProgress);
    layout->addWidget(lblSummary);
    layout->addWidget(gridResult, 1);
    layout->addLayout(buttons);

    connect(btnCancel, &QPushButton::clicked, this, [this] {
        // There is no runner until start(). Cancelling leaves the dialog open, and the outcome
        // then arrives the usual way.
        if (runner_) {
            runner_->cancel();
        }
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // The table and Close belong to the finished state; showOutcome() brings them out.
    gridResult->hide();
    btnClose->hide();
    resize(760, 420);
}

GameCheckDialog::~GameCheckDialog() = default;

// False before start() as well, when there is no runner to ask.
bool GameCheckDialog::running() const {
    return runner_ && runner_->outcome().status == grfbuild::GameCheckOutcome::Status::Running;
}

void GameCheckDialog::start(grfbuild::GameCheckRequest request, std::optional<nfo::NameSet> names) {
    // Kept in members because showOutcome() runs from the event loop, long after this call's
    // arguments are gone. Whatever is needed from the request is read before it is moved into the
    // runner.
    names_ = std::move(names);
    grfClimate_ = grfbuild::GrfClimate(request.grfBytes);
    language_ = request.language;
    const int total = static_cast<int>(request.climates.size());
    // One step per climate.
    barProgress->setRange(0, total);
    barProgress->setValue(0);
    barProgress->show();
    lblProgress->show();
    lblSummary->clear();
    gridResult->hide();
    btnClose->hide();
    btnCancel->show();
    runner_ = std::make_unique<grfbuild::GameCheckRunner>(std::move(request));
    runner_->start(
        [this](int done, int all, nfo::Climate next) {
            // done counts the climates finished, while the text names the one now running: with 0
            // of 4 done it says "1 of 4".
            barProgress->setValue(done);
            lblProgress->setText(tr("Running the game in %1 (%2 of %3)...")
                                     .arg(GameClimateName(next))
                                     .arg(done + 1)
                                     .arg(all));
        },
        // Queued: the runner finishes inside its own callbacks and must not be replaced there.
        [this] {
            // With the dialog as context, a call still waiting is dropped when the dialog is
            // destroyed. The runner's outcome is read when the call runs, not when it is queued.
            QMetaObject::invokeMethod(
                this, [this] { showOutcome(runner_->outcome(), names_, grfClimate_, language_); },
                Qt::QueuedConnection);
        });
}

void GameCheckDialog::showOutcome(const grfbuild::GameCheckOutcome& outcome,
                                  const std::optional<nfo::NameSet>& names,
                                  std::optional<nfo::Climate> grfClimate,
                                  nfo::LanguageId language) {
    using Status = grfbuild::GameCheckOutcome::Status;
    // Only the bar goes: lblProgress stays and carries the verdict set below.
    barProgress->hide();
    btnCancel->hide();
    btnClose->show();
    btnClose->setDefault(true);
    // The typed names' climate wins over the GRF's own; with neither, this stays empty.
    const std::optional<nfo::Climate> madeFor =
        names ? std::optional<nfo::Climate>(names->climate()) : grfClimate;
    std::vector<grfbuild::ClimateCheck> checks;
    QStringList summary;
    QStringList disabledAsMade;
    for (const grfbuild::ClimateRun& run : outcome.runs) {
        // A null pointer stands for no typed names, as with a GRF.
        grfbuild::ClimateCheck check =
            grfbuild::CompareWithGame(names ? &*names : nullptr, run.run, run.climate, language);
        // Its names cannot show there, so they are no warnings.
        if (grfbuild::DisabledAsMade(check, madeFor)) {
            disabledAsMade << Utf8(grfbuild::DisabledAsMadeSummary(check, *madeFor));
            continue;
        }
        // Taken before the check is moved away on the next line.
        summary << Utf8(grfbuild::CheckSummary(check));
        checks.push_back(std::move(check));
    }
    summary << disabledAsMade;
    // Said once for all names, as advice: the check itself cannot see the letters drawn.
    const bool needFont = std::any_of(checks.begin(), checks.end(), [](const auto& check) {
        // Lines the game does not offer do not bring up the font advice.
        return std::any_of(check.lines.begin(), check.lines.end(), [](const auto& line) {
            return line.offered && grfbuild::NeedsGameFont(line.typed);
        });
    });
    if (needFont) {
        summary << FontHintForNames();
    }
    if (outcome.status == Status::Cancelled) {
        lblProgress->setText(tr("The check was cancelled."));
    } else if (outcome.status == Status::Failed) {
        lblProgress->setText(tr("The check could not be finished."));
        summary << Utf8(outcome.message);
    } else {
        // all_of is true for an empty list, so without the first test a run that compared nothing
        // would pass.
        const bool passed = !checks.empty() &&
                            std::all_of(checks.begin(), checks.end(),
                                        [](const grfbuild::ClimateCheck& c) { return c.passed(); });
        lblProgress->setText(passed ? tr("The game shows the names as typed.")
                                    : tr("The game does not show every name as typed."));
    }
    lblSummary->setText(summary.join(QLatin1Char('\n')));
    // Moves the checks away, so it has to follow the font advice and the verdict, which read them,
    // and precede the row count and the fitting, which need the filled model.
    model_->setChecks(std::move(checks));
    // Hidden before the fitting, which leaves hidden columns out of the width.
    gridResult->setColumnHidden(GameCheckModel::TypedColumn, !names.has_value());
    gridResult->setVisible(model_->rowCount() > 0);
    fitResultColumns();
}

void GameCheckDialog::fitResultColumns() {
    // Measured unstretched: a stretched last column is as wide as the room left, not its text.
    QHeaderView* columns = gridResult->horizontalHeader();
    columns->setStretchLastSection(false);
    gridResult->resizeColumnsToContents();
    // A long name would push the result off the side: its columns stop at a width of their own,
    // and a wider dialog or a drag of the column's edge shows it whole.
    for (int column : {GameCheckModel::TypedColumn, GameCheckModel::ShownColumn}) {
        // A column 300 wide is cut to 240; one of 90 stays.
        gridResult->setColumnWidth(column, std::min(gridResult->columnWidth(column), 240));
    }
    // Room for the scroll bar is counted whether or not it shows.
    int wanted = 2 * gridResult->frameWidth() + gridResult->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < GameCheckModel::ColumnCount; ++column) {
        if (!gridResult->isColumnHidden(column)) {
            wanted += gridResult->columnWidth(column);
        }
    }
    const QMargins margins = layout()->contentsMargins();
    wanted += margins.left() + margins.right();
    // The screen's room has to hold the window's frame too, but resize() sets the size without it.
    const int frame = frameGeometry().width() - geometry().width();
    const int room = screen() ? screen()->availableGeometry().width() - frame : wanted;
    // Never narrower than now. From 760 with 1000 wanted, a room of 1900 gives 1000 and a room of
    // 900 gives 900.
    const int width = std::max(this->width(), std::min(wanted, room));
    // Where the screen is too narrow, the names give up the rest, down to a few letters each.
    int excess = (wanted - width + 1) / 2;
    // Each column gives up half of what is missing, rounded up: 1000 wanted in 900 takes 50 from
    // each, so 240 becomes 190. Where everything fits, excess is zero or less and nothing changes.
    for (int column : {GameCheckModel::TypedColumn, GameCheckModel::ShownColumn}) {
        if (excess > 0 && !gridResult->isColumnHidden(column)) {
            gridResult->setColumnWidth(column,
                                       std::max(80, gridResult->columnWidth(column) - excess));
        }
    }
    // Back on after the measuring, so the last column takes up any width left over.
    columns->setStretchLastSection(true);
    if (width > this->width()) {
        resize(width, height());
    }
}

// Escape and the window's close button come here too, unlike Cancel, which waits for the outcome.
void GameCheckDialog::reject() {
    // Closing while the game runs stops it first.
    if (running()) {
        runner_->cancel();
    }
    QDialog::reject();
}

}  // namespace app
