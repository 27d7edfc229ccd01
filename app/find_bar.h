// Finding names across the four grids, and replacing a text in them: the bar below the grids
// and the searches it runs over the name set.
#pragma once

#include <QWidget>
#include <optional>
#include <span>
#include <vector>

#include "app/undo_commands.h"
#include "nfo/name_set.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace app {

inline constexpr nfo::LanguageId kJustAllLanguages[] = {nfo::kAllLanguages};

struct FoundName {
    nfo::VehicleClass cls;
    int row;
    bool operator==(const FoundName&) const = default;
};

// The vehicles whose name in one of the languages, or own name, holds the text, ignoring case;
// in the order of the tabs and rows. Nothing for an empty text.
std::vector<FoundName> FindNames(const nfo::NameSet& names, const QString& text,
                                 std::span<const nfo::LanguageId> languages = kJustAllLanguages);

// Every name of the classes in the languages that holds `find` (ignoring case), each
// occurrence replaced, as the bytes typing it would store.
std::vector<NameChange> ReplaceInNames(
    const nfo::NameSet& names, std::span<const nfo::VehicleClass> classes, const QString& find,
    const QString& replace, std::span<const nfo::LanguageId> languages = kJustAllLanguages);

// The chosen language, or every language that holds names (and the chosen one) for
// `everyLanguage`.
std::vector<nfo::LanguageId> SearchedLanguages(const nfo::NameSet& names, nfo::LanguageId chosen,
                                               bool everyLanguage);

// The next match after the vehicle at (cls, row), or the previous one before it, in the
// order FindNames gives; past either end it starts again at the other.
const FoundName* NextMatch(const std::vector<FoundName>& matches, FoundName from, bool backward);

// The bar: a find row, and a replace row that only "Replace" shows. Enter and F3 find the
// next match, Shift+Enter and Shift+F3 the previous one, Escape closes the bar. It only asks;
// the window finds, moves and replaces.
class FindBar : public QWidget {
    Q_OBJECT
  public:
    explicit FindBar(QWidget* parent = nullptr);

    // Shown with the find box focused and its text selected; the replace row as asked.
    void open(bool withReplace);
    bool replaceShown() const;
    // The height the bar needs as it is now.
    int barHeight() const;
    // "3 of 12", "5 matches", "No matches", or what the last replacement did.
    void setStatus(const QString& text);
    // Where replacing applies: nullopt for all tabs.
    std::optional<nfo::VehicleClass> replaceScope() const;
    // Whether finding and replacing look at the names of every language, not only the one
    // the grids show.
    bool everyLanguage() const;

    QLineEdit* edtFind;
    QLabel* lblFindStatus;
    QToolButton* btnFindPrevious;
    QToolButton* btnFindNext;
    QCheckBox* chkEveryLanguage;
    QToolButton* btnFindClose;
    QWidget* replaceRow;
    QLineEdit* edtReplace;
    QComboBox* cmbReplaceScope;
    QPushButton* btnReplaceAll;

  signals:
    void findNext();
    void findPrevious();
    void searchChanged();
    void replaceAll();
    void closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace app
