// LanguageChoice: the window's Language box, which chooses the language the grids show and
// edit, and tells how many names each language has.
#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/language_file.h"
#include "nfo/name_set.h"

class QComboBox;

namespace app {

class EditHistory;
class NameTableModel;

// Choosing is no step of the history and changes nothing that is saved. The box lists "All
// languages" first, then the game's languages by English name, then IDs the document holds
// that the game's table does not know; an item shows its count of names where it has any.
class LanguageChoice : public QObject {
    Q_OBJECT
  public:
    // gamePath gives the installed game's program ("" for none), whose language files hold its
    // own vehicle names in each language.
    LanguageChoice(QComboBox* box, EditHistory& history,
                   std::array<NameTableModel*, nfo::kClassCount> models,
                   std::function<std::string()> gamePath, QObject* parent = nullptr);
    ~LanguageChoice() override;

    nfo::LanguageId language() const { return language_; }
    // Shows and edits the language from now on, as choosing it in the box does.
    void choose(nfo::LanguageId language);
    // The document holds other names now (a file opened): the list and counts anew.
    void showDocument();

  signals:
    void languageChanged(nfo::LanguageId language);

  private:
    void fill();
    void showCounts();
    void apply(nfo::LanguageId language);
    const game::GameWords* wordsOf(nfo::LanguageId language);

    QComboBox* box_;
    EditHistory& history_;
    std::array<NameTableModel*, nfo::kClassCount> models_;
    std::function<std::string()> gamePath_;
    nfo::LanguageId language_ = nfo::kAllLanguages;
    // Read from the game's files when a language is first chosen.
    std::map<nfo::LanguageId, std::unique_ptr<game::GameWords>> words_;
};

}  // namespace app
