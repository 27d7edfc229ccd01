// LanguageChoice: the Language box's items, counts and the grids' language.
#include "app/language_choice.h"

#include <QComboBox>
#include <algorithm>
#include <vector>

#include "app/language_names.h"
#include "app/name_table_model.h"
#include "app/undo_commands.h"
#include "game/game_languages.h"
#include "grfbuild/game_language_files.h"

namespace app {

// Keeps three things in step: the items of the box, the language in language_ and the language of
// the grid models. A pick by the user and a call of choose() both end in apply(), which alone
// changes the language and hands the models the game's words for it. fill() rebuilds the item
// list, while a change of names only renews the captions through showCounts().
LanguageChoice::LanguageChoice(QComboBox* box, EditHistory& history,
                               std::array<NameTableModel*, nfo::kClassCount> models,
                               std::function<std::string()> gamePath, QObject* parent)
    : QObject(parent),
      box_(box),
      history_(history),
      models_(models),
      gamePath_(std::move(gamePath)) {
    fill();
    connect(box_, &QComboBox::activated, this, [this](int item) {
        apply(static_cast<nfo::LanguageId>(box_->itemData(item).toInt()));
    });
    connect(&history_, &EditHistory::namesChanged, this, &LanguageChoice::showCounts);
}

LanguageChoice::~LanguageChoice() = default;

void LanguageChoice::fill() {
    std::vector<nfo::LanguageId> ids;
    for (const game::GameLanguage& known : game::GameLanguages()) {
        ids.push_back(known.id);
    }
    // The comparison dereferences the lookup unchecked, so kAllLanguages and the IDs the table
    // lacks join only after the sort.
    std::sort(ids.begin(), ids.end(), [](nfo::LanguageId a, nfo::LanguageId b) {
        return game::FindGameLanguage(a)->englishName < game::FindGameLanguage(b)->englishName;
    });
    ids.insert(ids.begin(), nfo::kAllLanguages);
    for (nfo::LanguageId held : history_.names().languages()) {
        if (!game::FindGameLanguage(held)) {
            ids.push_back(held);
        }
    }
    // The language in use keeps its item even when the document has no names in it; otherwise
    // findData below would give -1 and the box would show no choice.
    if (language_ != nfo::kAllLanguages &&
        std::find(ids.begin(), ids.end(), language_) == ids.end()) {
        ids.push_back(language_);
    }
    const QSignalBlocker quiet(box_);
    box_->clear();
    for (nfo::LanguageId id : ids) {
        box_->addItem(LanguageTitle(id), int{id});
    }
    box_->setCurrentIndex(box_->findData(int{language_}));
    showCounts();
}

void LanguageChoice::showCounts() {
    const nfo::NameSet& names = history_.names();
    for (int item = 0; item < box_->count(); ++item) {
        const auto id = static_cast<nfo::LanguageId>(box_->itemData(item).toInt());
        const int count = names.nameCount(id);
        const QString text =
            count == 0 ? LanguageTitle(id) : tr("%1 (%2)").arg(LanguageTitle(id)).arg(count);
        // This runs at every change of names, so only captions that differ are set: going from no
        // names to 3 turns "X" into "X (3)".
        if (box_->itemText(item) != text) {
            box_->setItemText(item, text);
        }
    }
}

void LanguageChoice::showDocument() {
    fill();
}

void LanguageChoice::choose(nfo::LanguageId language) {
    int item = box_->findData(int{language});
    if (item < 0) {
        box_->addItem(LanguageTitle(language), int{language});
        item = box_->count() - 1;
    }
    // Setting the index from code does not emit activated, so apply must be called here as well.
    box_->setCurrentIndex(item);
    apply(language);
}

const game::GameWords* LanguageChoice::wordsOf(nfo::LanguageId language) {
    if (language == nfo::kAllLanguages) {
        return nullptr;
    }
    // The first request leaves an empty pointer in the map, which is then filled; later requests
    // reuse it without asking for the game's path again. The map keeps ownership of what is
    // returned.
    std::unique_ptr<game::GameWords>& words = words_[language];
    if (!words) {
        words = std::make_unique<game::GameWords>(grfbuild::ReadGameWords(
            grfbuild::GameLanguageFolders(gamePath_ ? gamePath_() : std::string()), language));
    }
    return words.get();
}

void LanguageChoice::apply(nfo::LanguageId language) {
    if (language == language_) {
        return;
    }
    // Typing is ended while the models still have the old language, so that one step does not span
    // two languages.
    history_.endTyping();
    language_ = language;
    const game::GameWords* words = wordsOf(language);
    for (NameTableModel* model : models_) {
        model->setLanguage(language, words);
    }
    // Sent last, when language() and the models already agree on the new language.
    emit languageChanged(language);
}

}  // namespace app
