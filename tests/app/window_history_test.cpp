// The window's undo history and its unsaved changes, driven through the controls and keys:
// every kind of change undone to a byte-identical save and redone, the caption, and the
// question before unsaved changes would be lost.
#include <gtest/gtest.h>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <filesystem>
#include <functional>

#include "app/fMain.h"
#include "app/nfo_file.h"
#include "app/split_button.h"
#include "tests/support/message_log.h"
#include "tests/support/shown_window.h"
#include "tests/support/typing.h"
#include "tests/support/window_files.h"

namespace {

using app::TbtnSaveTemp;
using nfo::VehicleClass;

// A shown window whose file dialogs are answered from a queue and whose messages are caught by the
// log. A test queues the answers first, in files for dialogs and in log.answers for message boxes,
// then clicks or presses keys, and afterwards reads asked, log.shown, the document and the saved
// file.
class WindowHistory : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Stands in for running the dialog. The dialog's object name is noted before the answer is
        // taken, so asked also shows a dialog that was cancelled; std::nullopt is the cancelled
        // answer.
        window.askForFile = [this](QFileDialog& dialog) -> std::optional<QString> {
            asked.push_back(dialog.objectName());
            return quorvane::test::NextFileAnswer(files);
        };
        // Qt reports no focus widget while no window of the application is active, and the keys in
        // these tests depend on the focus. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(ShowActive(window));
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A file with something in every part, chosen through "Create/Select NFO...".
    void openFilled(const QString& file) {
        // The positions matter to the cases below: train 3 is typed over and cut, and ship 10 is
        // deleted, so each of those changes meets a name that is really there.
        nfo::NameSet filled;
        filled.setClimate(nfo::Climate::Tropical);
        filled.setFileId("QV");
        filled.setDescription("Loaded");
        filled.setCopyright("(c) Ann");
        filled.setName(VehicleClass::Trains, 3, "Rocket");
        filled.setName(VehicleClass::Ships, 10, "Last ship");
        // The escape ends at the "l", which is no hex digit, so the name is the single byte C9
        // followed by "lan": a character outside ASCII that has to survive the saves too.
        filled.setName(VehicleClass::Planes, 0, "\xC9lan");
        app::SaveNfoFile(app::LocalPath(file), filled);
        // Queued before the click, because the click runs askForFile at once and that takes its
        // answer from this queue.
        files.push_back(file);
        QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
        ASSERT_EQ(window.edtNfoFile->text(), file);
    }

    // "Save NFO" pressed; the file's bytes.
    QByteArray save() {
        // Needs a chosen file: the path is read back from the box after the click, and without a
        // file the button would ask where to save.
        QTest::mouseClick(window.btnNfoSave, Qt::LeftButton);
        return quorvane::test::ReadAll(window.edtNfoFile->text());
    }

    // The focus on the grid of a class, on a cell, without an editor.
    void focusGrid(VehicleClass cls, int row) {
        // The value of the class serves both as the tab's index and as the index into Grids, so
        // the two must keep the same order.
        window.PageControl1->setCurrentIndex(static_cast<int>(cls));
        QTableView* grid = window.Grids[static_cast<std::size_t>(cls)];
        // Taking the focus out of a header box ends the typing there, which closes its history
        // step.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, 1));
    }

    // Members are built in this order and destroyed in reverse, so the directory and the log exist
    // before the window does and outlive it.
    QTemporaryDir dir;
    MessageLog log;
    TbtnSaveTemp window;
    std::deque<std::optional<QString>> files;  // answers of the file dialogs, in order
    std::vector<QString> asked;                // the dialogs shown
};

// Name cells from one row to another selected, the focus on their grid.
void SelectNames(TbtnSaveTemp& window, VehicleClass cls, int from, int to) {
    window.PageControl1->setCurrentIndex(static_cast<int>(cls));
    QTableView* grid = window.Grids[static_cast<std::size_t>(cls)];
    grid->setFocus();
    // Sets the current cell, where a paste or an editor would start; the range is selected after
    // it, because moving the current cell changes the selection as well.
    grid->setCurrentIndex(grid->model()->index(from, 1));
    // Both ends are included: from 2 to 4 selects three names. ClearAndSelect drops what was
    // selected before.
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(from, 1), grid->model()->index(to, 1)),
        QItemSelectionModel::ClearAndSelect);
}

// One way of changing the document. Whatever change does must alter the saved bytes and amount to
// exactly one step of the history, as the loop below checks both.
struct ChangeCase {
    const char* name;
    std::function<void(TbtnSaveTemp&)> change;
};

TEST_F(WindowHistory, UndoAfterEachKindOfChangeRestoresAByteIdenticalSaveAndRedoReturnsIt) {
    const ChangeCase cases[] = {
        {"a cell typed and left with Enter",
         [](TbtnSaveTemp& w) {
             TypeIntoNameCell(w, VehicleClass::Trains, 3, QStringLiteral("Arrow"));
             PressKey(Qt::Key_Return);
         }},
        {"an empty cell typed and left by clicking another",
         [](TbtnSaveTemp& w) {
             TypeIntoNameCell(w, VehicleClass::Planes, 40, QStringLiteral("Zeppelin"));
             // Moving the current cell closes the editor as a click on another cell would, so the
             // name has to be kept without Enter.
             w.GridPlanes->setCurrentIndex(w.GridPlanes->model()->index(1, 1));
         }},
        {"Clear grids", [](TbtnSaveTemp& w) { QTest::mouseClick(w.btnClear, Qt::LeftButton); }},
        {"a paste of two lines",
         [](TbtnSaveTemp& w) {
             // Two lines arrive in one paste, yet the loop expects a single step, so one Ctrl+Z
             // has to take back both.
             QGuiApplication::clipboard()->setText(QStringLiteral("Pasted\nlines\n"));
             SelectNames(w, VehicleClass::Trains, 2, 2);
             PressKey(Qt::Key_V, Qt::ControlModifier);
         }},
        {"a cut of names",
         [](TbtnSaveTemp& w) {
             // Train 3 is the only filled one of the three rows, so the cut runs over empty cells
             // on both sides of it.
             SelectNames(w, VehicleClass::Trains, 2, 4);
             PressKey(Qt::Key_X, Qt::ControlModifier);
         }},
        {"a delete of names",
         [](TbtnSaveTemp& w) {
             SelectNames(w, VehicleClass::Ships, 9, 10);
             PressKey(Qt::Key_Delete);
         }},
        {"the climate",
         [](TbtnSaveTemp& w) {
             w.cmbClimate->setFocus();
             // Up moves to the entry above the loaded Tropical. Were that the first entry, the box
             // would stay put and the check that the bytes changed would fail.
             PressKey(Qt::Key_Up);
         }},
        {"the file ID typed",
         [](TbtnSaveTemp& w) {
             w.edtID->setFocus();
             // With everything selected the typing replaces "QV" instead of adding to it.
             w.edtID->selectAll();
             TypeText(w.edtID, QStringLiteral("ZZ9"));
         }},
        {"the description typed",
         [](TbtnSaveTemp& w) {
             w.edtDescr->setFocus();
             // Moves the cursor to the end without selecting, so the text becomes "Loaded and
             // changed".
             w.edtDescr->end(false);
             TypeText(w.edtDescr, QStringLiteral(" and changed"));
         }},
        {"the copyright emptied",
         [](TbtnSaveTemp& w) {
             w.edtCopyright->setFocus();
             w.edtCopyright->selectAll();
             PressKey(Qt::Key_Delete);
         }},
    };
    openFilled(path("names.nfo"));
    // The baseline is what the window itself writes after loading, so the later comparisons are
    // between two saves made by the same path.
    const QByteArray loaded = save();
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(window);
        focusGrid(VehicleClass::Ships, 0);  // the typing ends where the focus leaves
        const QByteArray changed = save();
        // Fatal, because a change that left the bytes alone would let the undo checks below pass
        // without proving anything.
        ASSERT_NE(changed, loaded);
        // Typing several letters must count as one step, not one per letter; saving must not add a
        // step either.
        EXPECT_EQ(window.history().stack().count(), 1) << "not one step";

        PressKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(save(), loaded);
        PressKey(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(save(), changed);
        // Undone once more so that there is something to redo with the second redo key,
        // Ctrl+Shift+Z.
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(save(), changed);
        // Back to the file as loaded for the next case, with a fresh history.
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(save(), loaded);
        // The same file is chosen again. The save just before left nothing unsaved, so no question
        // comes up and the queued answer goes straight to the file dialog.
        files.push_back(window.edtNfoFile->text());
        QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
        EXPECT_FALSE(window.history().stack().canUndo()) << "loading keeps a history";
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
}

TEST_F(WindowHistory, TheKeysUndoWithinAnOpenCellButTheHistoryInAHeaderBox) {
    TypeIntoNameCell(window, VehicleClass::Trains, 0, QStringLiteral("Ab"));
    // Sent to the open editor: "Ab" becomes "A", and the "c" typed next makes it "Ac".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    TypeText(window.GridTrains->viewport(), QStringLiteral("c"));
    // Within the cell: the editor's own undo, which the cell stores as it does typing.
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Only the difference from "Ac" is checked, because how much one undo takes back is decided by
    // QLineEdit's own grouping of edits.
    EXPECT_NE(editor->text(), QStringLiteral("Ac"));
    // The document follows the editor letter by letter, also when the letters change through the
    // editor's undo.
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 0), editor->text().toStdString());
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), QStringLiteral("Ac"));
    PressKey(Qt::Key_Return);
    // Typing, Backspace, undo and redo inside one cell end up as a single step once Enter closes
    // it.
    EXPECT_EQ(window.history().stack().count(), 1);

    // In a header box the keys take back the typing, now a step of the history, and then
    // the cell before it.
    window.edtDescr->setFocus();
    TypeText(window.edtDescr, QStringLiteral("typed"));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.edtDescr->text(), QString());
    EXPECT_EQ(window.names().description(), "");
    // The description's step is gone from the top of the stack, so the same key, pressed in the
    // same box, now reaches the cell's step below it.
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 0), "");
    // Redone in the original order, with each of the two redo keys once: first the cell, then the
    // description.
    PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window.edtDescr->text(), QStringLiteral("typed"));
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 0), "Ac");
    EXPECT_EQ(window.GridTrains->model()->index(0, 1).data().toString(), QStringLiteral("Ac"));
}

TEST_F(WindowHistory, TheCaptionMarksUnsavedChangesUntilSavedOrUndone) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quorvane"));
    window.cmbClimate->setFocus();
    PressKey(Qt::Key_Down);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Untitled* - Quorvane"));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    // Undoing back to the untouched start counts as unmodified, so both the star and "Untitled"
    // go.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quorvane"));

    openFilled(path("names.nfo"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("names.nfo - Quorvane"));
    TypeIntoNameCell(window, VehicleClass::Ships, 1, QStringLiteral("S"));
    // The star appears while the editor is still open, before Enter.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("names.nfo* - Quorvane"));
    // Saves "S" with the editor open and leaves it open, so the next letter goes into the same
    // cell.
    PressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("names.nfo - Quorvane"));
    TypeText(window.GridShips->viewport(), QStringLiteral("x"));  // the same editor, typing on
    EXPECT_EQ(window.names().name(VehicleClass::Ships, 1), "Sx");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("names.nfo* - Quorvane"));
    PressKey(Qt::Key_Return);
    // The save splits the typing in two steps, "S" and then "Sx". One undo therefore lands exactly
    // on the saved "S" and the star goes.
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("names.nfo - Quorvane"));
    EXPECT_EQ(window.names().name(VehicleClass::Ships, 1), "S");
    PressKey(Qt::Key_Z, Qt::ControlModifier);  // back beyond the save
    EXPECT_EQ(window.windowTitle(), QStringLiteral("names.nfo* - Quorvane"));
    EXPECT_EQ(window.names().name(VehicleClass::Ships, 1), "");

    // A file that was not read completely counts as changed until it is saved.
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    window.history().setIncomplete(true);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("names.nfo* - Quorvane"));
    save();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("names.nfo - Quorvane"));
}

TEST_F(WindowHistory, SaveAsSavesToTheNewFileAddsTheExtensionAndMakesItTheChosenFile) {
    openFilled(path("names.nfo"));
    const QByteArray original = save();
    TypeIntoNameCell(window, VehicleClass::Trains, 5, QStringLiteral("Copy only"));
    const QString copy = path("copy");  // typed without an extension
    files.push_back(copy);
    // The editor of train 5 is still open here; its text has to be part of what is saved.
    PressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

    // The first entry comes from openFilled, the second from the keys; the plain save in between
    // asked nothing, as a file was already chosen.
    ASSERT_EQ(asked, (std::vector<QString>{"dlgNfoSelect", "dlgNfoSaveAs"}));
    EXPECT_EQ(window.dlgNfoSaveAs->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(window.dlgNfoSaveAs->nameFilters(), QStringList{QStringLiteral("TTD NFO (*.nfo)")});
    EXPECT_EQ(window.edtNfoFile->text(), copy + QStringLiteral(".nfo"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("copy.nfo - Quorvane"));
    nfo::NameSet read;
    app::LoadNfoFile(app::LocalPath(copy + QStringLiteral(".nfo")), read);
    EXPECT_EQ(read, window.names());
    QFile old(path("names.nfo"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The old file keeps its bytes: the name typed after its last save went to the copy alone.
    EXPECT_EQ(old.readAll(), original);

    // Cancelled: nothing changes.
    TypeText(window.GridTrains->viewport(), QStringLiteral("!"));
    files.push_back(std::nullopt);
    window.actNfoSaveAs->trigger();
    EXPECT_EQ(window.edtNfoFile->text(), copy + QStringLiteral(".nfo"));
    EXPECT_TRUE(window.isModified());
    EXPECT_TRUE(log.shown.empty());
}

TEST_F(WindowHistory, SaveAsIsInTheDropDownPartOfSaveNfo) {
    auto* button = qobject_cast<app::SplitButton*>(window.btnNfoSave);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->dropDown(), nullptr);
    EXPECT_TRUE(button->dropDown()->actions().contains(window.actNfoSaveAs));
    EXPECT_EQ(window.actNfoSaveAs->text(), QStringLiteral("Save NFO As..."));

    // A click on the arrow opens the menu and is no click of the button; Alt+Down too.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 6, 12));
    EXPECT_EQ(QApplication::activePopupWidget(), button->dropDown());
    // Closed before going on, since an open popup would take the next keys and clicks.
    button->dropDown()->close();
    // No file is chosen in this test, so a save would have shown itself by asking where.
    EXPECT_TRUE(log.shown.empty() && asked.empty()) << "the arrow saved";
    button->setFocus();
    PressKey(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), button->dropDown());
    button->dropDown()->close();
    EXPECT_TRUE(asked.empty()) << "Alt+Down saved";
    // Elsewhere it is "Save NFO": with no file that asks where.
    files.push_back(std::nullopt);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_EQ(asked, std::vector<QString>{"dlgNfoSaveAs"});
    EXPECT_TRUE(log.shown.empty());
}

// What the question before losing changes is answered, and what then happens.
struct AnswerCase {
    const char* name;
    std::deque<QMessageBox::StandardButton> answers;
    // Whether the window closes, or the other file is opened.
    bool goesAhead;
    // Whether the file left behind holds the change afterwards.
    bool savedFirst;
};

// Each answer, on closing and on choosing another file alike.
const AnswerCase kAnswerCases[] = {
    {"Cancel", {QMessageBox::Cancel}, false, false},
    {"Discard", {QMessageBox::Discard}, true, false},
    {"Save", {QMessageBox::Save}, true, true},
};

TEST_F(WindowHistory, ClosingWithUnsavedChangesAsksAndEachAnswerDoesWhatItSays) {
    for (const AnswerCase& c : kAnswerCases) {
        SCOPED_TRACE(c.name);
        TbtnSaveTemp other(app::LocalPath(path("other.ini")));
        // The copied function still refers to the fixture, so both windows share the queue of
        // answers and the list of dialogs.
        other.askForFile = window.askForFile;
        const QString file = path("closing.nfo");
        // Written empty in each round, so ship 4 on disk is filled only if this round saved it.
        app::SaveNfoFile(app::LocalPath(file), nfo::NameSet());
        files.push_back(file);
        QTest::mouseClick(other.btnNfoSelect, Qt::LeftButton);
        ASSERT_TRUE(ShowActive(other));
        TypeIntoNameCell(other, VehicleClass::Ships, 4, QStringLiteral("Unsaved"));
        log.shown.clear();
        log.answers = c.answers;

        // close() returns false when the window refuses to close, which is what Cancel has to
        // bring about.
        EXPECT_EQ(other.close(), c.goesAhead);
        ASSERT_EQ(log.shown.size(), 1u);
        EXPECT_EQ(log.shown[0].text, QStringLiteral("Save changes to closing.nfo?"));
        EXPECT_EQ(log.shown[0].buttons,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        EXPECT_EQ(other.isVisible(), !c.goesAhead);
        EXPECT_EQ(other.names().name(VehicleClass::Ships, 4), "Unsaved");
        nfo::NameSet onDisk;
        app::LoadNfoFile(app::LocalPath(file), onDisk);
        EXPECT_EQ(onDisk.name(VehicleClass::Ships, 4), c.savedFirst ? "Unsaved" : "");
    }

    // Nothing unsaved: nothing asked.
    log.shown.clear();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(log.shown.empty());
}

TEST_F(WindowHistory, WithoutAFileSaveAsksWhereAndCancellingThatKeepsTheWindow) {
    TypeIntoNameCell(window, VehicleClass::Trains, 1, QStringLiteral("Untitled name"));
    PressKey(Qt::Key_Return);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Untitled* - Quorvane"));

    log.answers = {QMessageBox::Save};
    // The question is answered with Save, but the dialog that follows is cancelled. Nothing has
    // been saved then, so closing has to be called off as well.
    files.push_back(std::nullopt);
    EXPECT_FALSE(window.close());
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text, QStringLiteral("Save changes?"));
    EXPECT_EQ(asked, std::vector<QString>{"dlgNfoSaveAs"});
    EXPECT_TRUE(window.isVisible());

    const QString file = path("named.nfo");
    log.answers = {QMessageBox::Save};
    files.push_back(file);
    EXPECT_TRUE(window.close());
    nfo::NameSet onDisk;
    app::LoadNfoFile(app::LocalPath(file), onDisk);
    EXPECT_EQ(onDisk.name(VehicleClass::Trains, 1), "Untitled name");
    EXPECT_EQ(window.edtNfoFile->text(), file);
}

TEST_F(WindowHistory, AFailingSaveShowsTheErrorAndKeepsTheWindowAndTheNames) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(app::LocalPath(path("gone")));
    fs::create_directories(folder);
    const QString file = QString::fromStdString((folder / "names.nfo").string());
    // The file has to exist for loading; its folder is removed later, with the window still
    // pointing at it, so that the save fails.
    app::SaveNfoFile(app::LocalPath(file), nfo::NameSet());
    files.push_back(file);
    QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
    TypeIntoNameCell(window, VehicleClass::Planes, 2, QStringLiteral("Kept"));
    PressKey(Qt::Key_Return);
    fs::remove_all(folder);
    log.shown.clear();

    // On closing, and on choosing another file.
    log.answers = {QMessageBox::Save, QMessageBox::Ok};
    EXPECT_FALSE(window.close());
    const QString other = path("other.nfo");
    app::SaveNfoFile(app::LocalPath(other), nfo::NameSet());
    files.push_back(other);
    log.answers = {QMessageBox::Save, QMessageBox::Ok};
    QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);

    ASSERT_EQ(log.shown.size(), 4u);
    // Two attempts make four messages: 0 and 2 are the questions, 1 and 3 the errors.
    for (int i : {1, 3}) {
        EXPECT_EQ(log.shown[i].icon, QMessageBox::Critical);
        EXPECT_TRUE(log.shown[i].text.startsWith(QStringLiteral("Cannot create file")))
            << log.shown[i].text.toStdString();
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.edtNfoFile->text(), file);
    EXPECT_EQ(window.names().name(VehicleClass::Planes, 2), "Kept");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("names.nfo* - Quorvane"));
}

TEST_F(WindowHistory, ChoosingAnotherFileWithUnsavedChangesAsksAndEachAnswerDoesWhatItSays) {
    const QString first = path("first.nfo");
    const QString second = path("second.nfo");
    nfo::NameSet secondNames;
    secondNames.setName(VehicleClass::Trains, 0, "Second");
    app::SaveNfoFile(app::LocalPath(second), secondNames);
    for (const AnswerCase& c : kAnswerCases) {
        SCOPED_TRACE(c.name);
        app::SaveNfoFile(app::LocalPath(first), nfo::NameSet());
        files.push_back(first);
        // Must ask nothing, so the window has to be unmodified here: the answers that go ahead
        // leave it with the second file freshly loaded, and Cancel is followed by an undo.
        QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
        TypeIntoNameCell(window, VehicleClass::Ships, 4, QStringLiteral("Unsaved"));
        PressKey(Qt::Key_Return);
        log.shown.clear();

        files.push_back(second);
        log.answers = c.answers;
        QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
        ASSERT_GE(log.shown.size(), 1u);
        EXPECT_EQ(log.shown[0].text, QStringLiteral("Save changes to first.nfo?"));
        EXPECT_EQ(window.edtNfoFile->text(), c.goesAhead ? second : first);
        // Train 0 is named only in the second file and ship 4 only in the edited first one, so
        // together these two lines tell which document the window holds.
        EXPECT_EQ(window.names().name(VehicleClass::Trains, 0), c.goesAhead ? "Second" : "");
        EXPECT_EQ(window.names().name(VehicleClass::Ships, 4), c.goesAhead ? "" : "Unsaved");
        EXPECT_EQ(window.isModified(), !c.goesAhead);
        nfo::NameSet onDisk;
        app::LoadNfoFile(app::LocalPath(first), onDisk);
        EXPECT_EQ(onDisk.name(VehicleClass::Ships, 4), c.savedFirst ? "Unsaved" : "");
        if (!c.goesAhead) {
            PressKey(Qt::Key_Z, Qt::ControlModifier);  // so that the next case starts unmodified
        }
    }
}

}  // namespace
