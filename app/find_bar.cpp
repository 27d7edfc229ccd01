// FindBar and the searches behind it.
#include "app/find_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "app/game_words.h"
#include "app/text_binding.h"
#include "game/vehicle_info.h"

namespace app {

// Searches a name set for a text, works out replacements in it, and provides the bar where the
// user asks for both. The searches are free functions that read the names and return results by
// value; a replacement comes back as a list of changes for the caller to apply. The bar itself
// holds no matches: it turns clicks, Enter and edits into signals, and offers its settings and a
// status label to whoever answers them. Matches are built in class and row order, and stepping
// through them depends on that order.
std::vector<FoundName> FindNames(const nfo::NameSet& names, const QString& text,
                                 std::span<const nfo::LanguageId> languages) {
    std::vector<FoundName> found;
    if (text.isEmpty()) {
        return found;
    }
    for (nfo::VehicleClass cls : nfo::kAllClasses) {
        for (int row = 0; row < nfo::NameSet::tableSize(cls); ++row) {
            // A row goes in once however many languages match, since any_of stops at the first.
            // The game's own name is tried after them, so a row can be found by it even when no
            // stored name holds the text.
            if (std::any_of(languages.begin(), languages.end(),
                            [&](nfo::LanguageId language) {
                                return ShownText(names.name(language, cls, row))
                                    .contains(text, Qt::CaseInsensitive);
                            }) ||
                GameVehicleName(cls, row).contains(text, Qt::CaseInsensitive)) {
                found.push_back({cls, row});
            }
        }
    }
    return found;
}

std::vector<NameChange> ReplaceInNames(const nfo::NameSet& names,
                                       std::span<const nfo::VehicleClass> classes,
                                       const QString& find, const QString& replace,
                                       std::span<const nfo::LanguageId> languages) {
    std::vector<NameChange> changes;
    if (find.isEmpty()) {
        return changes;
    }
    for (nfo::LanguageId language : languages) {
        for (nfo::VehicleClass cls : classes) {
            for (int row = 0; row < nfo::NameSet::tableSize(cls); ++row) {
                const std::string& old = names.name(language, cls, row);
                QString text = ShownText(old);
                // Tested before replacing so that a name without the text is skipped and never
                // goes through StoredText, whose result might differ from the old bytes for other
                // reasons.
                if (!text.contains(find, Qt::CaseInsensitive)) {
                    continue;
                }
                text.replace(find, replace, Qt::CaseInsensitive);
                // The bytes are compared, not the texts: a replacement that stores what was there
                // already, such as a text replaced by itself, yields no change.
                if (std::string bytes = StoredText(old, text); bytes != old) {
                    changes.push_back({cls, row, std::move(bytes), language});
                }
            }
        }
    }
    return changes;
}

std::vector<nfo::LanguageId> SearchedLanguages(const nfo::NameSet& names, nfo::LanguageId chosen,
                                               bool everyLanguage) {
    if (!everyLanguage) {
        return {chosen};
    }
    std::vector<nfo::LanguageId> languages = names.languages();
    // The entry for all languages goes in front, and the chosen one is added below only when
    // absent. A language listed twice would make ReplaceInNames return each of its changes twice.
    languages.insert(languages.begin(), nfo::kAllLanguages);
    if (std::find(languages.begin(), languages.end(), chosen) == languages.end()) {
        languages.push_back(chosen);
    }
    return languages;
}

// Works by binary search, so the matches must be sorted by class value, then row. With rows 2, 5
// and 9 of one class, going on from 5 gives 9 and going back gives 2; from 9 the next is 2 again.
// The starting cell need not be a match itself. The result points into the vector and lasts no
// longer than it does.
const FoundName* NextMatch(const std::vector<FoundName>& matches, FoundName from, bool backward) {
    if (matches.empty()) {
        return nullptr;
    }
    auto before = [](const FoundName& a, const FoundName& b) {
        return std::pair(static_cast<int>(a.cls), a.row) <
               std::pair(static_cast<int>(b.cls), b.row);
    };
    if (backward) {
        // lower_bound stops at the first match not before the start, so the element ahead of it is
        // strictly earlier. If there is none, the last match is taken.
        auto it = std::lower_bound(matches.begin(), matches.end(), from, before);
        return it == matches.begin() ? &matches.back() : &*(it - 1);
    }
    // upper_bound passes over a match at the start itself; with lower_bound here, "next" would
    // stay on the same cell. A sole match is still reached again by wrapping round.
    auto it = std::upper_bound(matches.begin(), matches.end(), from, before);
    return it == matches.end() ? &matches.front() : &*it;
}

namespace {

constexpr int kFindRowHeight = 26;

QToolButton* BarButton(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    // Tool buttons take the focus by Tab alone unless told otherwise. Taking it on a click as well
    // keeps the keyboard in the bar, where Escape closes it.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace

FindBar::FindBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("findBar"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 1, 0, 1);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);

    auto* findLabel = new QLabel(tr("Find:"), this);
    edtFind = new QLineEdit(this);
    edtFind->setObjectName(QStringLiteral("edtFind"));
    findLabel->setBuddy(edtFind);
    lblFindStatus = new QLabel(this);
    lblFindStatus->setObjectName(QStringLiteral("lblFindStatus"));
    lblFindStatus->setMinimumWidth(110);
    btnFindPrevious =
        BarButton(this, "btnFindPrevious", tr("Previous"), tr("Previous match (Shift+F3)"));
    btnFindNext = BarButton(this, "btnFindNext", tr("Next"), tr("Next match (F3)"));
    btnFindClose = BarButton(this, "btnFindClose", QStringLiteral("\u2715"), tr("Close (Esc)"));
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(edtFind, 0, 1);
    grid->addWidget(lblFindStatus, 0, 2);
    grid->addWidget(btnFindPrevious, 0, 3);
    grid->addWidget(btnFindNext, 0, 4);
    chkEveryLanguage = new QCheckBox(tr("Every language"), this);
    chkEveryLanguage->setObjectName(QStringLiteral("chkEveryLanguage"));
    chkEveryLanguage->setToolTip(
        tr("Find and replace in the names of every language, not only in the one shown"));
    grid->addWidget(chkEveryLanguage, 0, 5);
    grid->addWidget(btnFindClose, 0, 6);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 0);

    replaceRow = new QWidget(this);
    replaceRow->setObjectName(QStringLiteral("replaceRow"));
    auto* row = new QHBoxLayout(replaceRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* replaceLabel = new QLabel(tr("Replace with:"), replaceRow);
    edtReplace = new QLineEdit(replaceRow);
    edtReplace->setObjectName(QStringLiteral("edtReplace"));
    RefuseUnstorable(edtReplace, game::CharacterRange::AnyButNul);
    replaceLabel->setBuddy(edtReplace);
    auto* scopeLabel = new QLabel(tr("in"), replaceRow);
    cmbReplaceScope = new QComboBox(replaceRow);
    cmbReplaceScope->setObjectName(QStringLiteral("cmbReplaceScope"));
    // This must stay the first entry: replaceScope reads index 0 as no restriction and takes the
    // class at index - 1 for the others, which are added in the order of kAllClasses.
    cmbReplaceScope->addItem(tr("All tabs"));
    for (nfo::VehicleClass cls : nfo::kAllClasses) {
        cmbReplaceScope->addItem(GameClassName(cls));
    }
    scopeLabel->setBuddy(cmbReplaceScope);
    btnReplaceAll = new QPushButton(tr("Replace all"), replaceRow);
    btnReplaceAll->setObjectName(QStringLiteral("btnReplaceAll"));
    btnReplaceAll->setAutoDefault(false);
    row->addWidget(replaceLabel);
    row->addWidget(edtReplace, 1);
    row->addWidget(scopeLabel);
    row->addWidget(cmbReplaceScope);
    row->addWidget(btnReplaceAll);
    grid->addWidget(replaceRow, 1, 0, 1, 7);

    // The two boxes first, so that Tab after the search text goes where the replacement is
    // typed; then the buttons as they stand, row by row.
    setTabOrder(edtFind, edtReplace);
    setTabOrder(edtReplace, cmbReplaceScope);
    setTabOrder(cmbReplaceScope, btnFindPrevious);
    setTabOrder(btnFindPrevious, btnFindNext);
    setTabOrder(btnFindNext, chkEveryLanguage);
    setTabOrder(chkEveryLanguage, btnFindClose);
    setTabOrder(btnFindClose, btnReplaceAll);

    // Both boxes share one filter, which tells them apart by the watched object to give Enter its
    // meaning.
    edtFind->installEventFilter(this);
    edtReplace->installEventFilter(this);
    connect(edtFind, &QLineEdit::textChanged, this, &FindBar::searchChanged);
    connect(chkEveryLanguage, &QCheckBox::toggled, this, &FindBar::searchChanged);
    connect(btnFindNext, &QToolButton::clicked, this, &FindBar::findNext);
    connect(btnFindPrevious, &QToolButton::clicked, this, &FindBar::findPrevious);
    // Signals joined to signals: a click makes the same request that Enter makes through
    // eventFilter, so a listener needs one connection for both.
    connect(btnReplaceAll, &QPushButton::clicked, this, &FindBar::replaceAll);
    connect(btnFindClose, &QToolButton::clicked, this, [this] {
        hide();
        emit closed();
    });
    replaceRow->hide();
    hide();
}

void FindBar::open(bool withReplace) {
    // Given when first shown: the style's clear icon is a picture file whose reading loads
    // every image plug-in, which the start of the program can do without.
    edtFind->setClearButtonEnabled(true);
    replaceRow->setVisible(withReplace);
    show();
    edtFind->setFocus(Qt::ShortcutFocusReason);
    edtFind->selectAll();
}

// Asks whether the row itself is hidden. isVisible would also be false while the bar or its window
// is not on screen, and barHeight would then leave out a row that is due to appear.
bool FindBar::replaceShown() const {
    return !replaceRow->isHidden();
}

// 26 for the find row alone, 52 with the replace row; it has to be read again after open, which
// may change the row.
int FindBar::barHeight() const {
    return replaceShown() ? 2 * kFindRowHeight : kFindRowHeight;
}

void FindBar::setStatus(const QString& text) {
    lblFindStatus->setText(text);
}

// With nothing selected the index is -1, which counts as all tabs too. Index 2, for example, gives
// kAllClasses[1].
std::optional<nfo::VehicleClass> FindBar::replaceScope() const {
    const int index = cmbReplaceScope->currentIndex();
    if (index <= 0) {
        return std::nullopt;
    }
    return nfo::kAllClasses[static_cast<std::size_t>(index - 1)];
}

bool FindBar::everyLanguage() const {
    return chkEveryLanguage->isChecked();
}

// Enter on the main keys and on the keypad are handled alike. In the replace box Shift makes no
// difference: Enter replaces all either way. Returning true ends the key press here, so neither
// the line edit nor a parent acts on it again.
bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == edtReplace) {
                emit replaceAll();
            } else if (key->modifiers() & Qt::ShiftModifier) {
                emit findPrevious();
            } else {
                emit findNext();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Gets the Escape presses that the focused child has not used. The bar is hidden before the signal
// goes out, so that a listener laying out the window already finds it gone; the close button keeps
// the same order.
void FindBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hide();
        emit closed();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace app
