// Names per language in the window: the Language box, the grids showing and editing the chosen
// language, the hints of empty cells by the game's rule, and every command on names in it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QUndoStack>
#include <filesystem>

#include "app/fMain.h"
#include "app/find_bar.h"
#include "app/language_choice.h"
#include "app/name_table_model.h"
#include "game/game_languages.h"
#include "game/vehicle_info.h"
#include "tests/support/message_log.h"
#include "tests/support/shown_window.h"
#include "tests/support/typing.h"

namespace {

using app::NameTableModel;
using app::TbtnSaveTemp;
using nfo::kAllLanguages;
using nfo::LanguageId;
using nfo::VehicleClass;

// The IDs under which names are stored. Their numeric order matters to the tests: languages() is
// expected to give German before Russian, whichever was typed first.
constexpr LanguageId kRussian = 0x07;
constexpr LanguageId kGerman = 0x02;
constexpr LanguageId kFrench = 0x03;
// The two leading bytes, C3 9E, are the same prefix that the German name gets below when it is put
// into the other text form; the UTF-8 of the word follows. Typing the word in a cell is expected
// to store exactly these bytes.
const std::string kNol = "\xC3\x9E\xD0\x9D\xD0\xBE\xD0\xBB\xD1\x8C";  // "Ноль" in Unicode form

// A shown window without a file. Tests bring names in by typing or by load(), choose a language,
// and then compare two sides: name() reads the document in a language given outright, while cell()
// shows what the grid displays in the language chosen at that moment.
class WindowLanguages : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ShowActive(window));
        window.GridTrains->setFocus();
    }

    void type(VehicleClass cls, int index, const QString& text) {
        TypeIntoNameCell(window, cls, index, text);
        // Enter closes the editor, so each call makes one complete step of the history.
        PressKey(Qt::Key_Return);
    }
    QModelIndex cell(VehicleClass cls, int index) const {
        // The index is just a row and a column. The same cell gives different text after choose(),
        // so its data has to be read after the language is set.
        return window.gridModel(cls)->index(index, NameTableModel::NameColumn);
    }
    void choose(LanguageId language) { window.languageChoice().choose(language); }
    // Names put into the document as a file would bring them.
    void load(const nfo::NameSet& names) {
        // Assigned straight into the window's set, not made as an edit. The grids and the Language
        // box therefore have to be brought up to date by hand in the lines below, or they would go
        // on showing the previous names and counts.
        window.names() = names;
        for (VehicleClass cls : nfo::kAllClasses) {
            window.gridModel(cls)->reload();
        }
        window.languageChoice().showDocument();
    }
    const std::string& name(LanguageId language, VehicleClass cls, int index) {
        return window.names().name(language, cls, index);
    }

    // Declared before the window, so it exists while the window is built and is destroyed after
    // it.
    MessageLog log;
    TbtnSaveTemp window;
};

TEST_F(WindowLanguages, TheBoxListsAllLanguagesFirstThenEachLanguageWithItsCount) {
    QComboBox* box = window.cmbLanguage;
    ASSERT_EQ(box->count(), 1 + static_cast<int>(game::GameLanguages().size()));
    EXPECT_EQ(box->itemText(0), QStringLiteral("All languages"));
    EXPECT_EQ(box->itemData(0).toInt(), kAllLanguages);
    EXPECT_EQ(box->currentIndex(), 0);
    // Starts at 2 because each item is compared with the one before it, and item 0, "All
    // languages", is no language of the game and has no place in the alphabet.
    for (int item = 2; item < box->count(); ++item) {
        const auto* before =
            game::FindGameLanguage(static_cast<LanguageId>(box->itemData(item - 1).toInt()));
        const auto* after =
            game::FindGameLanguage(static_cast<LanguageId>(box->itemData(item).toInt()));
        // Fatal, since the next line reads through both pointers.
        ASSERT_TRUE(before && after);
        // The order is by the English name, although the item's text may begin with the language's
        // own name.
        EXPECT_LT(before->englishName, after->englishName);
    }
    const int russian = box->findData(int{kRussian});
    ASSERT_GE(russian, 0);
    EXPECT_EQ(box->itemText(russian), QStringLiteral("Русский — Russian"));
    EXPECT_EQ(box->itemText(box->findData(0x42)), QStringLiteral("Thai"));

    nfo::NameSet names;
    names.setName(VehicleClass::Trains, 0, "Default Zero");
    names.setName(VehicleClass::Ships, 1, "Ship");
    names.setName(kRussian, VehicleClass::Trains, 0, kNol);
    names.setName(0x5A, VehicleClass::Planes, 3, "Bahasa");   // Indonesian: known
    // The one extra item in the box: 0x5A is already listed as a language of the game, so it gets
    // a count but no new line.
    names.setName(0x5B, VehicleClass::Planes, 4, "Unknown");  // no language of the game
    load(names);
    ASSERT_EQ(box->count(), 2 + static_cast<int>(game::GameLanguages().size()));
    // The default names of train 0 and ship 1, counted over all vehicle classes. The names in
    // Russian and the other languages are not included.
    EXPECT_EQ(box->itemText(0), QStringLiteral("All languages (2)"));
    EXPECT_EQ(box->itemText(box->findData(int{kRussian})), QStringLiteral("Русский — Russian (1)"));
    EXPECT_EQ(box->itemText(box->count() - 1), QStringLiteral("Language 0x5B (1)"));
    // A language without names shows no count at all, not "(0)".
    EXPECT_EQ(box->itemText(box->findData(int{kGerman})), QStringLiteral("Deutsch — German"));

    // The counts follow the edits; the header's count is the language's.
    choose(kRussian);
    // A second Russian name beside train 0: the Russian count goes from 1 to 2, while that of "All
    // languages" stays at 2.
    type(VehicleClass::Trains, 7, QStringLiteral("Семь"));
    EXPECT_EQ(box->itemText(box->currentIndex()), QStringLiteral("Русский — Russian (2)"));
    EXPECT_EQ(box->itemText(0), QStringLiteral("All languages (2)"));
    // The tooltip counts within one class and one language: Russian trains 0 and 7.
    EXPECT_EQ(window.gridModel(VehicleClass::Trains)
                  ->headerData(1, Qt::Horizontal, Qt::ToolTipRole)
                  .toString(),
              QStringLiteral("2 of 116 names entered"));

    // The unknown ID is shown and edited like any other.
    choose(0x5B);
    EXPECT_EQ(box->currentText(), QStringLiteral("Language 0x5B (1)"));
    EXPECT_EQ(cell(VehicleClass::Planes, 4).data().toString(), QStringLiteral("Unknown"));
}

// The three-language train 0, made as a user makes it: type, choose the language, type. Each
// step remembers its language; choosing a language is no step.
TEST_F(WindowLanguages, TypingUndoAndRedoAreInTheChosenLanguage) {
    type(VehicleClass::Trains, 0, QStringLiteral("Default Zero"));
    // Down in the box chooses the next language of the list, as a user picks it.
    window.cmbLanguage->setFocus();
    PressKey(Qt::Key_Down);
    const auto first = static_cast<LanguageId>(window.cmbLanguage->itemData(1).toInt());
    // Asked of the ships' grid, though the trains' is the one in use, to show that the choice
    // reaches the other grids too.
    EXPECT_EQ(window.gridModel(VehicleClass::Ships)->language(), first);
    EXPECT_EQ(window.languageChoice().language(), first);
    choose(kRussian);
    // The default name is not shown as the cell's text in another language; the cell counts as
    // empty.
    EXPECT_EQ(cell(VehicleClass::Trains, 0).data().toString(), QString());
    type(VehicleClass::Trains, 0, QStringLiteral("Ноль"));
    choose(kGerman);
    type(VehicleClass::Trains, 0, QStringLiteral("Null Deutsch"));
    // Three typed names and three steps. The changes of language in between added none.
    EXPECT_EQ(window.history().stack().count(), 3);

    EXPECT_EQ(name(kAllLanguages, VehicleClass::Trains, 0), "Default Zero");
    EXPECT_EQ(name(kRussian, VehicleClass::Trains, 0), kNol);
    EXPECT_EQ(name(kGerman, VehicleClass::Trains, 0), "Null Deutsch");
    // In order of ID, 2 before 7, although Russian was typed first; the names for all languages
    // are not listed.
    EXPECT_EQ(window.names().languages(), (std::vector<LanguageId>{kGerman, kRussian}));
    EXPECT_EQ(cell(VehicleClass::Trains, 0).data().toString(), QStringLiteral("Null Deutsch"));
    choose(kRussian);
    EXPECT_EQ(cell(VehicleClass::Trains, 0).data().toString(), QStringLiteral("Ноль"));
    choose(kAllLanguages);
    EXPECT_EQ(cell(VehicleClass::Trains, 0).data().toString(), QStringLiteral("Default Zero"));

    // Undone from another language, each step in its own.
    choose(kFrench);
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name(kGerman, VehicleClass::Trains, 0), "");
    EXPECT_EQ(name(kRussian, VehicleClass::Trains, 0), kNol);
    // The steps come off in reverse, first the German and now the Russian one, leaving the default
    // name on the stack's first step.
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name(kRussian, VehicleClass::Trains, 0), "");
    EXPECT_EQ(name(kAllLanguages, VehicleClass::Trains, 0), "Default Zero");
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(name(kRussian, VehicleClass::Trains, 0), kNol);
    EXPECT_EQ(name(kGerman, VehicleClass::Trains, 0), "Null Deutsch");
    EXPECT_EQ(window.history().stack().count(), 3);

    // The step to the other text form is in the chosen language too.
    choose(kGerman);
    // Sets the stored bytes directly instead of text to be converted, which is how the prefixed
    // form can be given exactly.
    ASSERT_TRUE(window.gridModel(VehicleClass::Trains)
                    ->setData(cell(VehicleClass::Trains, 0), QByteArray("\xC3\x9ENull Deutsch"),
                              NameTableModel::StoredBytesRole));
    EXPECT_EQ(name(kGerman, VehicleClass::Trains, 0), "\xC3\x9ENull Deutsch");
    EXPECT_EQ(name(kAllLanguages, VehicleClass::Trains, 0), "Default Zero");
    EXPECT_EQ(name(kRussian, VehicleClass::Trains, 0), kNol);
}

// An empty cell shows, dimmed, what a player of the language sees, and the tooltip says why.
TEST_F(WindowLanguages, EmptyCellsHintWhatThePlayersOfTheLanguageSee) {
    // Each train tries one source of the hint: 0 has no name, 1 a default name, 2 one in UK
    // English, and 3 one in Russian alone, which is of no use to French players.
    nfo::NameSet names;
    names.setName(VehicleClass::Trains, 1, "Default One");
    names.setName(game::kEnglishUk, VehicleClass::Trains, 2, "UK Two");
    names.setName(kRussian, VehicleClass::Trains, 3, "Three");
    load(names);
    const QString own0 = QString::fromUtf8(game::OriginalVehicle(VehicleClass::Trains, 0).name);
    const QString own1 = QString::fromUtf8(game::OriginalVehicle(VehicleClass::Trains, 1).name);
    // All languages: the game's own English names, as before there were languages.
    EXPECT_EQ(cell(VehicleClass::Trains, 0).data(NameTableModel::PlaceholderRole).toString(), own0);

    choose(kFrench);
    struct Case {
        int index;
        QString placeholder;
        QString tooltip;
    };
    // The game's own name in French where its language file is installed.
    const bool haveFiles = std::filesystem::exists("/usr/share/games/openttd/lang/french.lng");
    const Case cases[] = {
        {0, haveFiles ? QStringLiteral("Kirby Paul Tank (Vapeur)") : own0,
         QStringLiteral("No name in French: its players see the game's own name.")},
        {1, QStringLiteral("Default One"),
         QStringLiteral("No name in French: its players see the name for all languages.")},
        {2, QStringLiteral("UK Two"),
         QStringLiteral("No name in French: its players see the name in English (UK).")},
        {3, QString::fromUtf8(game::OriginalVehicle(VehicleClass::Trains, 3).name),
         QStringLiteral("No name in French: its players see the game's own name.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The hint comes through a role of its own. The cell's text stays empty, so a hint cannot
        // be mistaken for an entered name.
        EXPECT_EQ(cell(VehicleClass::Trains, c.index).data().toString(), QString());
        EXPECT_EQ(
            cell(VehicleClass::Trains, c.index).data(NameTableModel::PlaceholderRole).toString(),
            c.placeholder);
        const QString tooltip =
            cell(VehicleClass::Trains, c.index).data(Qt::ToolTipRole).toString();
        // Only the beginning is compared, which leaves room for further text in the tooltip.
        EXPECT_TRUE(tooltip.startsWith(c.tooltip)) << tooltip.toStdString();
    }
    // A name typed in the language takes the hint's place.
    choose(kRussian);
    EXPECT_EQ(cell(VehicleClass::Trains, 3).data().toString(), QStringLiteral("Three"));
    // An invalid value, not an empty string, means that there is no hint.
    EXPECT_FALSE(cell(VehicleClass::Trains, 3).data(NameTableModel::PlaceholderRole).isValid());
    // The hints follow edits in other languages.
    choose(kAllLanguages);
    QTableView* grid = window.GridTrains;
    // Delete acts on the grid with the focus and on its current cell, so both are set before the
    // action is triggered.
    grid->setFocus();
    grid->setCurrentIndex(cell(VehicleClass::Trains, 1));
    window.actDelete->trigger();
    EXPECT_EQ(name(kAllLanguages, VehicleClass::Trains, 1), "");
    EXPECT_EQ(cell(VehicleClass::Trains, 1).data(NameTableModel::PlaceholderRole).toString(), own1);
    choose(kFrench);
    // Checked as "no longer the default name" because the game's own name may be French or English
    // here, depending on the installed files.
    EXPECT_NE(cell(VehicleClass::Trains, 1).data(NameTableModel::PlaceholderRole).toString(),
              QStringLiteral("Default One"));
    // Undo restores the name for all languages while French is chosen, and the French hint has to
    // follow it.
    window.actUndo->trigger();
    EXPECT_EQ(cell(VehicleClass::Trains, 1).data(NameTableModel::PlaceholderRole).toString(),
              QStringLiteral("Default One"));
}

// Copy, cut, paste (by ID too) and Delete act on the chosen language's names only.
TEST_F(WindowLanguages, ClipboardCommandsAndDeleteWorkInTheChosenLanguage) {
    nfo::NameSet names;
    names.setName(VehicleClass::Trains, 0, "All Zero");
    names.setName(VehicleClass::Trains, 1, "All One");
    names.setName(kGerman, VehicleClass::Trains, 0, "Null");
    names.setName(kGerman, VehicleClass::Trains, 1, "Eins");
    load(names);
    choose(kGerman);
    QTableView* grid = window.GridTrains;
    grid->setFocus();
    grid->setCurrentIndex(cell(VehicleClass::Trains, 0));
    window.actCopy->trigger();
    // A copied name ends with a newline, even when it is a single one.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Null\n"));
    window.actCut->trigger();
    EXPECT_EQ(name(kGerman, VehicleClass::Trains, 0), "");
    EXPECT_EQ(name(kAllLanguages, VehicleClass::Trains, 0), "All Zero");

    // Each line begins with an ID and a tab, so the names go to trains 5 and 6, although the
    // current cell is still train 0.
    QGuiApplication::clipboard()->setText(QStringLiteral("5\tFünf\n6\tSechs\n"));
    window.actPaste->trigger();
    // Stored as the single byte FC for the "ü", without the prefix that the Cyrillic name needs.
    EXPECT_EQ(name(kGerman, VehicleClass::Trains, 5), "F\xFCnf");
    EXPECT_EQ(name(kGerman, VehicleClass::Trains, 6), "Sechs");
    EXPECT_EQ(name(kAllLanguages, VehicleClass::Trains, 5), "");
    QGuiApplication::clipboard()->setText(QStringLiteral("Zwei"));
    // Text without an ID goes to the current cell, which therefore has to be set first.
    grid->setCurrentIndex(cell(VehicleClass::Trains, 2));
    window.actPaste->trigger();
    EXPECT_EQ(name(kGerman, VehicleClass::Trains, 2), "Zwei");

    grid->setCurrentIndex(cell(VehicleClass::Trains, 1));
    window.actDelete->trigger();
    EXPECT_EQ(name(kGerman, VehicleClass::Trains, 1), "");
    // Train 1 has a name in both languages, so deleting in the wrong one would show here.
    EXPECT_EQ(name(kAllLanguages, VehicleClass::Trains, 1), "All One");
    window.actUndo->trigger();
    EXPECT_EQ(name(kGerman, VehicleClass::Trains, 1), "Eins");
}

// Find and replace look at the chosen language, or at every language with the box ticked.
TEST_F(WindowLanguages, FindAndReplaceInTheChosenLanguageOrInEveryLanguage) {
    nfo::NameSet names;
    names.setName(VehicleClass::Trains, 10, "Zqx all");
    names.setName(kGerman, VehicleClass::Trains, 20, "Zqx Deutsch");
    names.setName(kRussian, VehicleClass::Ships, 3, "Zqx russian");
    const LanguageId german[] = {kGerman};
    // Upper and lower case are not told apart: "zqx" finds "Zqx Deutsch". The default and the
    // Russian names match too but lie outside the given language.
    EXPECT_EQ(app::FindNames(names, QStringLiteral("zqx"), german),
              (std::vector<app::FoundName>{{VehicleClass::Trains, 20}}));
    // Without a list of languages the search covers the names for all languages alone, so just
    // train 10 is found.
    EXPECT_EQ(app::FindNames(names, QStringLiteral("zqx")),
              (std::vector<app::FoundName>{{VehicleClass::Trains, 10}}));
    const std::vector<LanguageId> every = app::SearchedLanguages(names, kFrench, true);
    // The names for all languages come first, then the languages that hold names, and last the
    // chosen French, which is searched although it has none yet.
    EXPECT_EQ(every, (std::vector<LanguageId>{kAllLanguages, kGerman, kRussian, kFrench}));
    EXPECT_EQ(
        app::FindNames(names, QStringLiteral("zqx"), every),
        (std::vector<app::FoundName>{
            {VehicleClass::Trains, 10}, {VehicleClass::Trains, 20}, {VehicleClass::Ships, 3}}));
    EXPECT_EQ(app::SearchedLanguages(names, kFrench, false), std::vector<LanguageId>{kFrench});

    load(names);
    choose(kGerman);
    PressKey(Qt::Key_H, Qt::ControlModifier);
    app::FindBar* bar = window.findBar;
    bar->edtFind->setText(QStringLiteral("zqx"));
    bar->edtReplace->setText(QStringLiteral("Abc"));
    // The box for every language is not ticked yet, so this changes the German name alone and
    // makes a first step.
    QTest::mouseClick(bar->btnReplaceAll, Qt::LeftButton);
    EXPECT_EQ(name(kGerman, VehicleClass::Trains, 20), "Abc Deutsch");
    EXPECT_EQ(name(kAllLanguages, VehicleClass::Trains, 10), "Zqx all");
    EXPECT_EQ(name(kRussian, VehicleClass::Ships, 3), "Zqx russian");
    bar->chkEveryLanguage->setChecked(true);
    QTest::mouseClick(bar->btnReplaceAll, Qt::LeftButton);
    EXPECT_EQ(name(kAllLanguages, VehicleClass::Trains, 10), "Abc all");
    EXPECT_EQ(name(kRussian, VehicleClass::Ships, 3), "Abc russian");
    // Two and not three: the German name already reads "Abc" and no longer matches.
    EXPECT_EQ(bar->lblFindStatus->text(), QStringLiteral("2 names changed"));
    // One step, undone as one.
    window.actUndo->trigger();
    EXPECT_EQ(name(kAllLanguages, VehicleClass::Trains, 10), "Zqx all");
    EXPECT_EQ(name(kRussian, VehicleClass::Ships, 3), "Zqx russian");
    // The German name was replaced by the earlier step, which this single undo leaves in place.
    EXPECT_EQ(name(kGerman, VehicleClass::Trains, 20), "Abc Deutsch");
}

// "Clear grids" asks whether to clear the chosen language or every one, where other languages
// hold names; without them it clears as before, without asking.
TEST_F(WindowLanguages, ClearGridsAsksForTheChosenLanguageOrEveryLanguage) {
    nfo::NameSet names;
    names.setName(VehicleClass::Trains, 0, "All");
    names.setName(kRussian, VehicleClass::Trains, 0, kNol);
    names.setName(kGerman, VehicleClass::Planes, 1, "Deutsch");
    struct Case {
        LanguageId chosen;
        QMessageBox::StandardButton answer;
        std::vector<LanguageId> left;  // languages that keep their names
        bool allLeft;                  // the names for all languages kept
    };
    // Yes clears the chosen language, YesToAll clears them all and Cancel none. In the fourth row
    // the choice is "All languages", so Yes removes the default name and keeps German and Russian.
    // French in the last row has no names, yet the question still comes, because other languages
    // have some.
    const Case cases[] = {
        {kRussian, QMessageBox::Yes, {kGerman}, true},
        {kRussian, QMessageBox::YesToAll, {}, false},
        {kRussian, QMessageBox::Cancel, {kGerman, kRussian}, true},
        {kAllLanguages, QMessageBox::Yes, {kGerman, kRussian}, false},
        {kFrench, QMessageBox::YesToAll, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.chosen} << " " << c.answer);
        // Restores all three names, as the round before may have cleared them.
        load(names);
        choose(c.chosen);
        log.shown.clear();
        log.answers = {c.answer};
        QTest::mouseClick(window.btnClear, Qt::LeftButton);
        ASSERT_EQ(log.shown.size(), 1u);
        EXPECT_EQ(log.shown[0].icon, QMessageBox::Question);
        EXPECT_EQ(window.names().languages(), c.left);
        // The set holds exactly one name for all languages, so a count of 1 means kept and 0 means
        // cleared.
        EXPECT_EQ(window.names().nameCount(kAllLanguages) == 1, c.allLeft);
    }
    // Taken from the last round, where French is chosen; both the question and the button name the
    // language.
    EXPECT_EQ(log.shown.back().text,
              QStringLiteral("Clear only the names in French, or the names in every language?"));
    EXPECT_EQ(log.shown.back().buttonTexts.value(QMessageBox::Yes), QStringLiteral("Only French"));
    EXPECT_EQ(log.shown.back().buttonTexts.value(QMessageBox::YesToAll),
              QStringLiteral("Every language"));

    nfo::NameSet allOnly;
    allOnly.setName(VehicleClass::Ships, 2, "Ship");
    // Replaces the whole document, so the Russian and German names are gone and there is nothing
    // left to choose between.
    load(allOnly);
    choose(kAllLanguages);
    log.shown.clear();
    QTest::mouseClick(window.btnClear, Qt::LeftButton);
    EXPECT_TRUE(log.shown.empty());
    EXPECT_EQ(window.names().nameCount(kAllLanguages), 0);
}

}  // namespace
