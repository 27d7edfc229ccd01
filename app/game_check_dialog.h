// "Check in game": the game's run with progress and Cancel, then a line per vehicle with what
// the game shows, mismatches first, and a summary per climate.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "grfbuild/game_check.h"
#include "grfbuild/game_run.h"
#include "nfo/name_set.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

namespace app {

// The checks of all climates as one table; lines the game shows otherwise than typed first.
class GameCheckModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column {
        ClimateColumn,
        ClassColumn,
        IdColumn,
        TypedColumn,
        ShownColumn,
        OfferedColumn,
        StatusColumn,
        ColumnCount
    };
    // True on the lines that are marked: typed, offered, and shown otherwise.
    static constexpr int MismatchRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;
    void setChecks(std::vector<grfbuild::ClimateCheck> checks);
    const std::vector<grfbuild::ClimateCheck>& checks() const { return checks_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    struct Row {
        const grfbuild::ClimateCheck* check;
        const grfbuild::CheckLine* line;
    };
    std::vector<grfbuild::ClimateCheck> checks_;
    std::vector<Row> rows_;
};

class GameCheckDialog : public QDialog {
    Q_OBJECT
  public:
    explicit GameCheckDialog(QWidget* parent = nullptr);
    ~GameCheckDialog() override;

    // Starts the game; names are the typed ones (none for a GRF). Returns at once.
    void start(grfbuild::GameCheckRequest request, std::optional<nfo::NameSet> names);
    // What the dialog shows once the game has finished; a test gives a recorded outcome. The
    // add-on is made for the names' climate, or for a GRF's own (grfClimate); climates in which
    // it is disabled for that reason are said so, apart from the names, and count as no fault.
    // The names are compared as a player of the language sees them.
    void showOutcome(const grfbuild::GameCheckOutcome& outcome,
                     const std::optional<nfo::NameSet>& names,
                     std::optional<nfo::Climate> grfClimate = std::nullopt,
                     nfo::LanguageId language = nfo::kAllLanguages);
    bool running() const;

    QLabel* lblProgress;
    QProgressBar* barProgress;
    QLabel* lblSummary;
    QTableView* gridResult;
    QPushButton* btnCancel;
    QPushButton* btnClose;
    GameCheckModel* model() const { return model_; }

  public slots:
    void reject() override;

  private:
    GameCheckModel* model_;
    std::unique_ptr<grfbuild::GameCheckRunner> runner_;
    std::optional<nfo::NameSet> names_;
    std::optional<nfo::Climate> grfClimate_;
    nfo::LanguageId language_ = nfo::kAllLanguages;
    // Widens the dialog, as far as the screen allows, so that every column shows whole.
    void fitResultColumns();
};

}  // namespace app
