// "Make GRF..." with an empty GRFCodec path: the built-in encoder, its report, the question
// about unsaved changes, and the copy into the game's NewGRF folder of a scratch home.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/fMain.h"
#include "app/grf_report_dialog.h"
#include "app/nfo_file.h"
#include "grfbuild/grf_encoder.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "tests/support/grf_stand_ins.h"
#include "tests/support/message_log.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/shown_window.h"
#include "tests/support/test_support.h"
#include "tests/support/typing.h"

namespace {

namespace fs = std::filesystem;
using app::GrfReportDialog;
using app::TbtnSaveTemp;
using quorvane::test::ReadBytes;
using quorvane::test::ScopedEnv;
using quorvane::test::WriteBytes;

// Clicks the main window's "Make GRF..." button and checks the outcome in three places: the texts
// of the modal report, the message boxes recorded in the log, and the bytes on disk. The fixture
// keeps the settings file in a temporary directory and points PATH, HOME and XDG_DATA_HOME into
// it. A test puts an NFO file there, opens it in the window and calls makeGrf, whose callback
// works on the report while it is open and ends by closing it. Answers to message boxes and the
// next file to pick must be set before the click that needs them.
QString Native(const fs::path& path) {
    return QString::fromStdString(path.string());
}

class WindowGrf : public ::testing::Test {
  protected:
    // A fatal failure here, also one inside startWindow, makes GoogleTest skip the test body, so
    // tests may use the window without checking it. The data folder is left unmade on purpose:
    // tests rely on the game's folder not existing until something is copied.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fs::create_directories(root() / "bin");
        fs::create_directories(home());
        startWindow();
    }

    // A run of the program: the window made and shown.
    void startWindow() { ASSERT_TRUE(StartWindow(window, settingsPath(), nextFile)); }

    // The path is the same on every call, so a second startWindow in one test reads the settings
    // the first window kept.
    std::string settingsPath() const {
        return app::LocalPath(dir.filePath(QStringLiteral("quorvane.ini")));
    }

    fs::path root() const { return fs::path(dir.path().toStdString()); }
    fs::path home() const { return root() / "home"; }
    fs::path dataHome() const { return root() / "data"; }
    fs::path nfoFile() const { return root() / "set" / "names.nfo"; }
    // Same folder and stem as the NFO file: set/names.nfo is expected to give set/names.grf.
    fs::path grfFile() const { return root() / "set" / "names.grf"; }
    // Follows from XDG_DATA_HOME, which data_ sets to dataHome(): the game's folder is then
    // data/openttd/newgrf.
    fs::path gameFolder() const { return dataHome() / "openttd" / "newgrf"; }

    // Saves the names as the NFO file and opens it in the window->
    void openSaved(const nfo::NameSet& names) {
        // SetUp does not make the "set" folder, so it has to exist before the save.
        fs::create_directories(nfoFile().parent_path());
        app::SaveNfoFile(nfoFile().string(), names);
        openFile();
    }
    // Also used alone when the NFO file is already on disk, as after a restart. The assertion at
    // the end leaves only this helper; the calling test goes on.
    void openFile() {
        nextFile = Native(nfoFile());
        QTest::mouseClick(window->btnNfoSelect, Qt::LeftButton);
        ASSERT_EQ(window->edtNfoFile->text(), Native(nfoFile()));
    }

    // Clicks "Make GRF..." and hands the report to drive; false when none was shown.
    bool makeGrf(const std::function<void(GrfReportDialog*)>& drive) {
        // When no report appears, drive never runs and its expectations are skipped without a
        // failure. A test that depends on them has to check the return value, or something on disk
        // or in the log that shows the same.
        bool shown = false;
        // Both callbacks must have run by the time DriveModal returns: they capture by reference,
        // and shown is read straight after.
        DriveModal<GrfReportDialog>(
            [this] { QTest::mouseClick(window->btnMakeGRF, Qt::LeftButton); },
            [&](GrfReportDialog* dialog) {
                shown = true;
                drive(dialog);
            });
        return shown;
    }

    // Declared first because the three environment members below build their values from its path,
    // and members are initialised in declaration order. Destruction runs the other way, so the
    // window is gone before the environment members and the directory are.
    QTemporaryDir dir;
    // Only what the test puts in bin/ could start as a terminal: none does.
    ScopedEnv path_{"PATH", (fs::path(dir.path().toStdString()) / "bin").string()};
    ScopedEnv home_{"HOME", (fs::path(dir.path().toStdString()) / "home").string()};
    ScopedEnv data_{"XDG_DATA_HOME", (fs::path(dir.path().toStdString()) / "data").string()};
    // Declared before the window so that it outlives it. Tests queue replies in answers and read
    // the boxes back from shown, in order.
    MessageLog log;
    // A pointer, so that a test can call startWindow again to stand for another run of the
    // program.
    std::unique_ptr<TbtnSaveTemp> window;
    std::optional<QString> nextFile;

  private:
    grftest::SavedLaunchState saved_;
};

TEST_F(WindowGrf, WithAnEmptyGrfcodecPathWritesNameDotGrfAndReportsItWithoutAConsole) {
    openSaved(quorvane::test::WorkedExample());
    // The empty path is what selects the built-in encoder, so the rest of the test means nothing
    // without it.
    ASSERT_TRUE(window->edtCodecPath->text().isEmpty());

    const bool shown = makeGrf([&](GrfReportDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Make GRF"));
        EXPECT_EQ(dialog->lblWritten->text(),
                  QStringLiteral("GRF file written: %1\n5 sprites, 2 names, 68 bytes.")
                      .arg(Native(grfFile())));
        // With nothing to warn about, both warning widgets are hidden, not just left empty.
        EXPECT_FALSE(dialog->lblWarnings->isVisible());
        EXPECT_FALSE(dialog->memWarnings->isVisible());
        // Neither of the two possible game folders exists here, so there is no choice to offer;
        // the test with several folders sees this button.
        EXPECT_FALSE(dialog->btnChangeFolder->isVisible());
        EXPECT_EQ(dialog->lblFolder->text(),
                  QStringLiteral("The game's NewGRF folder: %1").arg(Native(gameFolder())));
        EXPECT_EQ(dialog->btnCopyToGame->text(),
                  QStringLiteral("Copy to the game's NewGRF folder"));
        QTest::mouseClick(dialog->btnClose, Qt::LeftButton);
    });
    // Without this, a missing report would pass unnoticed, as every check above sits in the
    // callback.
    ASSERT_TRUE(shown) << "no report was shown";
    EXPECT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
    // Encoding the same text directly must give the same bytes, so the window neither adds nor
    // drops any. The fixed size below also pins the encoder, which this comparison cannot do,
    // having it on both sides.
    EXPECT_EQ(ReadBytes(grfFile()), grfbuild::EncodeNfo(ReadBytes(nfoFile())).bytes);
    EXPECT_EQ(ReadBytes(grfFile()).size(), 68u);
    EXPECT_FALSE(fs::exists(gameFolder())) << "copied without being asked to";
}

TEST_F(WindowGrf, WarningsAreListedWithTheirLines) {
    openSaved(quorvane::test::WorkedExample());
    // Changed on disk since: "Make GRF..." encodes the file as it is there.
    std::string text =
        "// x\r\n// (Info version 4)\r\n// Format\r\n0 * 4 02 00 00 00\r\n1 * 2 01 02 03\r\n";
    // Sprite number 2 is left out, so the numbers run from 3 to 122 while the positions run from 2
    // to 121. That gives 120 warnings, and the wrong length of sprite 1 makes 121.
    for (int sprite = 3; sprite < 3 + 120; ++sprite) {
        text += std::to_string(sprite) + " * 1 05\r\n";  // each one out of sequence
    }
    WriteBytes(nfoFile(), text);
    makeGrf([&](GrfReportDialog* dialog) {
        EXPECT_EQ(dialog->lblWarnings->text(),
                  QStringLiteral("121 warnings; the bytes found are encoded:"));
        const QStringList lines = dialog->memWarnings->toPlainText().split(QLatin1Char('\n'));
        // The list stops at 100 warnings and adds one closing line: 121 - 100 = 21 are left for
        // "... and 21 more." at index 100.
        ASSERT_EQ(lines.size(), 101);
        EXPECT_EQ(
            lines[0],
            QStringLiteral("Line 5: sprite 1 says 2 bytes but has 3; the 3 bytes are encoded."));
        EXPECT_EQ(lines[1], QStringLiteral("Line 6: sprite number 3 where 2 was expected; it is "
                                           "encoded as sprite 2."));
        EXPECT_EQ(lines[100], QStringLiteral("... and 21 more."));
        dialog->accept();
    });
    // Warnings do not stop the GRF from being written.
    EXPECT_TRUE(fs::exists(grfFile()));
}

TEST_F(WindowGrf, ALineItCannotEncodeGoesToTheErrorBoxAndNoGrfIsWritten) {
    openSaved(quorvane::test::WorkedExample());
    WriteBytes(nfoFile(),
               "// x\r\n// (Info version 4)\r\n// Format\r\n0 * 4 02 00 00 00\r\n"
               "1 sprites/a.pcx 66 8 01 18 8 -3 -10\r\n");
    // Known old content shows whether a failed run touches the file: emptying, deleting or partly
    // writing it would all change what is read back at the end.
    WriteBytes(grfFile(), "previous");
    // The callback closes a report that should not appear, so that case ends as a failed
    // expectation and not as a dialog left open.
    EXPECT_FALSE(makeGrf([](GrfReportDialog* dialog) { dialog->accept(); }));
    ASSERT_EQ(log.shown.size(), 1u) << log.shown[0].text.toStdString();
    EXPECT_EQ(log.shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(log.shown[0].text,
              QStringLiteral("Cannot encode \"%1\". Line 5: \"1 sprites/a.pcx 66 8 01 18 8 -3 "
                             "-10\" is a real sprite (a picture from a file), which the built-in "
                             "encoder cannot encode; set the GRFCodec path to encode this file.")
                  .arg(Native(nfoFile())));
    EXPECT_EQ(ReadBytes(grfFile()), "previous");
}

TEST_F(WindowGrf, UnsavedChangesAreAskedAboutFirst) {
    openSaved(quorvane::test::WorkedExample());
    // Worked out from the names and not from a file: the NFO lines are joined with CRLF and
    // encoded. It stands for the set without the unsaved name and is compared after "Continue
    // without saving".
    const std::string savedGrf = [] {
        nfo::NameSet names = quorvane::test::WorkedExample();
        return grfbuild::EncodeNfo([&] {
                   std::string text;
                   for (const std::string& line : nfo::BuildNfoLines(names)) {
                       text += line + "\r\n";
                   }
                   return text;
               }())
            .bytes;
    }();
    TypeIntoNameCell(*window, nfo::VehicleClass::Ships, 3, QStringLiteral("Unsaved"));
    // The cell's editor has the focus after typing, so Return goes there and commits the name; the
    // window counts as modified from then on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(window->isModified());

    // Cancel: nothing is encoded.
    log.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(makeGrf([](GrfReportDialog* dialog) { dialog->accept(); }));
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text, QStringLiteral("Save changes to names.nfo first?"));
    EXPECT_EQ(log.shown[0].icon, QMessageBox::Question);
    EXPECT_EQ(log.shown[0].buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_EQ(log.shown[0].buttonTexts.value(QMessageBox::Discard),
              QStringLiteral("Continue without saving"));
    // Nothing has written a GRF so far in this test, so its absence proves that Cancel stopped
    // before encoding.
    EXPECT_FALSE(fs::exists(grfFile()));

    // Continue without saving: the file on disk is encoded, the changes stay unsaved.
    log.answers = {QMessageBox::Discard};
    EXPECT_TRUE(makeGrf([](GrfReportDialog* dialog) { dialog->accept(); }));
    EXPECT_EQ(ReadBytes(grfFile()), savedGrf);
    // Still modified, which the Save step below needs in order to be asked again.
    EXPECT_TRUE(window->isModified());

    // Save: saved first, then encoded with the new name.
    log.answers = {QMessageBox::Save};
    makeGrf([](GrfReportDialog* dialog) {
        // One more name is one more sprite: 5 becomes 6, 2 names become 3 and 68 bytes become 84.
        // Of the 16 added bytes, 7 are the letters of "Unsaved".
        EXPECT_TRUE(
            dialog->lblWritten->text().endsWith(QStringLiteral("6 sprites, 3 names, 84 bytes.")))
            << dialog->lblWritten->text().toStdString();
        dialog->accept();
    });
    EXPECT_FALSE(window->isModified());
    // The NFO file holds the name as hex pairs, so the search is for 55 for "U", 6E for "n" and so
    // on.
    EXPECT_NE(ReadBytes(nfoFile()).find("55 6E 73 61 76 65 64"), std::string::npos);  // "Unsaved"
    EXPECT_EQ(ReadBytes(grfFile()), grfbuild::EncodeNfo(ReadBytes(nfoFile())).bytes);
    // The log is not cleared in this test: one question for each of the three attempts and no
    // other box.
    EXPECT_EQ(log.shown.size(), 3u);
}

TEST_F(WindowGrf, CopyToTheGamesFolderMakesItAndAsksBeforeReplacing) {
    openSaved(quorvane::test::WorkedExample());
    const fs::path copy = gameFolder() / "names.grf";
    makeGrf([&](GrfReportDialog* dialog) {
        // The game's folder does not exist yet, so this click has to create it as well as copy.
        QTest::mouseClick(dialog->btnCopyToGame, Qt::LeftButton);
        EXPECT_EQ(dialog->lblFolder->text(), QStringLiteral("Copied to %1.").arg(Native(copy)));
        dialog->accept();
    });
    EXPECT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
    EXPECT_EQ(ReadBytes(copy), ReadBytes(grfFile()));

    // A file of that name is there: replaced only once the user agrees.
    WriteBytes(copy, "the player's own");
    // Taken in order: the first copy click gets No, the second gets Yes.
    log.answers = {QMessageBox::No, QMessageBox::Yes};
    makeGrf([&](GrfReportDialog* dialog) {
        QTest::mouseClick(dialog->btnCopyToGame, Qt::LeftButton);
        // Has to be checked between the two clicks, since the Yes that follows overwrites the
        // file.
        EXPECT_EQ(ReadBytes(copy), "the player's own");
        EXPECT_EQ(dialog->lblFolder->text(),
                  QStringLiteral("The game's NewGRF folder: %1").arg(Native(gameFolder())));
        QTest::mouseClick(dialog->btnCopyToGame, Qt::LeftButton);
        EXPECT_EQ(dialog->lblFolder->text(), QStringLiteral("Copied to %1.").arg(Native(copy)));
        dialog->accept();
    });
    // Exactly two boxes, though this run also overwrote the names.grf beside the NFO file:
    // replacing that one asks nothing.
    ASSERT_EQ(log.shown.size(), 2u);
    EXPECT_EQ(log.shown[0].text,
              QStringLiteral("names.grf is already in %1. Replace it?").arg(Native(gameFolder())));
    EXPECT_EQ(log.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(ReadBytes(copy), ReadBytes(grfFile()));
}

// A link of that name in the game's folder: the question says where it leads, No leaves it,
// Yes puts the GRF in the link's place; the file it led to, or where a dangling one led, is
// never written.
TEST_F(WindowGrf, CopyToTheGamesFolderSaysWhereALinkThereLeadsAndReplacesTheLinkItself) {
    openSaved(quorvane::test::WorkedExample());
    fs::create_directories(gameFolder());
    const fs::path copy = gameFolder() / "names.grf";
    const fs::path elsewhere = home() / "elsewhere";
    fs::create_directories(elsewhere);
    WriteBytes(elsewhere / "real.grf", "the player's own");
    // The first pass has a link to an existing file, the second a dangling one.
    for (const fs::path& leadsTo : {elsewhere / "real.grf", elsewhere / "missing.grf"}) {
        SCOPED_TRACE(leadsTo.string());
        // Removes the entry itself and never a link's target; on the first pass there is nothing
        // to remove, which is no error. On the second it clears the plain file left by the Yes
        // before, as create_symlink fails on a path that exists.
        fs::remove(copy);
        fs::create_symlink(leadsTo, copy);
        // Cleared on each pass so that the count and index 0 below refer to this link only.
        log.shown.clear();
        log.answers = {QMessageBox::No, QMessageBox::Yes};
        makeGrf([&](GrfReportDialog* dialog) {
            QTest::mouseClick(dialog->btnCopyToGame, Qt::LeftButton);
            EXPECT_TRUE(fs::is_symlink(copy));
            QTest::mouseClick(dialog->btnCopyToGame, Qt::LeftButton);
            EXPECT_EQ(dialog->lblFolder->text(), QStringLiteral("Copied to %1.").arg(Native(copy)));
            dialog->accept();
        });
        ASSERT_EQ(log.shown.size(), 2u);
        EXPECT_EQ(log.shown[0].text,
                  QStringLiteral("names.grf in %1 is a link to %2. Replace the link with the new "
                                 "GRF?")
                      .arg(Native(gameFolder()), Native(leadsTo)));
        EXPECT_EQ(log.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
        // No is the default, so pressing Enter in a hurry keeps the link.
        EXPECT_EQ(log.shown[0].defaultButton, QMessageBox::No);
        // Needed beside the content check below, because reading through a link would give the
        // same bytes if the GRF had been written to its target.
        EXPECT_FALSE(fs::is_symlink(copy));
        EXPECT_EQ(ReadBytes(copy), ReadBytes(grfFile()));
        EXPECT_EQ(ReadBytes(elsewhere / "real.grf"), "the player's own");
        // Writing through the dangling link would have created this file.
        EXPECT_FALSE(fs::exists(elsewhere / "missing.grf"));
    }
}

TEST_F(WindowGrf, WhereSeveralFoldersExistTheUserPicksOneAndTheChoiceIsKept) {
    // Only the parents are made, not the newgrf folders in them; that is enough for both to count
    // as places the game reads from.
    fs::create_directories(dataHome() / "openttd");
    fs::create_directories(home() / ".openttd");
    openSaved(quorvane::test::WorkedExample());
    const fs::path older = home() / ".openttd" / "newgrf";

    makeGrf([&](GrfReportDialog* dialog) {
        EXPECT_EQ(
            dialog->lblFolder->text(),
            QStringLiteral("The game reads add-ons from 2 folders; the copy asks which one."));
        EXPECT_TRUE(dialog->btnChangeFolder->isVisible());
        bool asked = false;
        // The folder question opens on top of the report, so this inner drive runs while the outer
        // callback is still in progress.
        DriveModal<QInputDialog>(
            [&] { QTest::mouseClick(dialog->btnCopyToGame, Qt::LeftButton); },
            [&](QInputDialog* input) {
                asked = true;
                EXPECT_EQ(input->comboBoxItems(),
                          (QStringList{Native(gameFolder()),
                                       Native(older) + QStringLiteral(" (older versions)")}));
                // The item's text includes the "(older versions)" note, but the path copied to and
                // the one kept in the settings must come without it.
                input->setTextValue(input->comboBoxItems()[1]);
                input->accept();
            });
        EXPECT_TRUE(asked);
        EXPECT_EQ(dialog->lblFolder->text(),
                  QStringLiteral("Copied to %1.").arg(Native(older / "names.grf")));
        dialog->accept();
    });
    EXPECT_EQ(ReadBytes(older / "names.grf"), ReadBytes(grfFile()));
    EXPECT_FALSE(fs::exists(gameFolder()));
    // Kept as the window closes; the next run's window copies there, and can change it.
    ASSERT_TRUE(window->close());
    // Read through a separate SettingsFile, so it is the stored value that is checked and not the
    // window's memory.
    EXPECT_EQ(settings::SettingsFile(settingsPath()).ReadTextSetting(settings::kNewGrfFolder),
              older.string());
    startWindow();
    openFile();
    makeGrf([&](GrfReportDialog* dialog) {
        // With a folder kept from the last run, the report names it at once instead of saying that
        // the copy will ask.
        EXPECT_EQ(dialog->lblFolder->text(),
                  QStringLiteral("The game's NewGRF folder: %1").arg(Native(older)));
        DriveModal<QInputDialog>(
            [&] { QTest::mouseClick(dialog->btnChangeFolder, Qt::LeftButton); },
            [&](QInputDialog* input) {
                // The question starts on the folder in use, here the second item.
                EXPECT_EQ(input->textValue(), input->comboBoxItems()[1]);
                input->setTextValue(input->comboBoxItems()[0]);
                input->accept();
            });
        EXPECT_EQ(dialog->lblFolder->text(),
                  QStringLiteral("The game's NewGRF folder: %1").arg(Native(gameFolder())));
        dialog->accept();
    });
    ASSERT_TRUE(window->close());
    // A folder picked with the change button is kept too, though nothing was copied after it.
    EXPECT_EQ(settings::SettingsFile(settingsPath()).ReadTextSetting(settings::kNewGrfFolder),
              gameFolder().string());
}

TEST_F(WindowGrf, AFileNamedOnTheCommandLineOpensAsIfChosen) {
    fs::create_directories(nfoFile().parent_path());
    app::SaveNfoFile(nfoFile().string(), quorvane::test::WorkedExample());
    // Takes the path directly, without nextFile or the select button.
    window->openFile(Native(nfoFile()));
    EXPECT_EQ(window->edtNfoFile->text(), Native(nfoFile()));
    EXPECT_EQ(window->names().name(nfo::VehicleClass::Trains, 0), "Rocket");

    // A name that does not exist starts a new set of that name, as in a text editor: nothing
    // is made up until it is saved.
    const fs::path fresh = nfoFile().parent_path() / "new.nfo";
    window->openFile(Native(fresh));
    EXPECT_TRUE(log.shown.empty()) << log.shown[0].text.toStdString();
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_EQ(window->edtNfoFile->text(), Native(fresh));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("new.nfo - Quorvane"));
    EXPECT_EQ(window->names().name(nfo::VehicleClass::Trains, 0), "");
    // Comes from the set opened before: starting a new file empties the names but keeps the
    // description.
    EXPECT_EQ(window->names().description(), "Test");  // the header stays
    EXPECT_FALSE(window->isModified());
    // The new file is not listed while it exists only in the window; saving it puts it first, as
    // the last check shows.
    EXPECT_EQ(window->recentFiles(), QStringList{Native(nfoFile())});
    // Nothing to encode until it is saved: said so, and nothing made.
    EXPECT_FALSE(makeGrf([](GrfReportDialog* dialog) { dialog->accept(); }));
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text, QStringLiteral("There is no NFO file to encode yet: create or "
                                                "select one, then save the names."));
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_FALSE(fs::exists(nfoFile().parent_path() / "new.grf"));
    log.shown.clear();
    // Nor is GRFCodec started on it: no terminal is looked for, where none could be found.
    window->edtCodecPath->setText(QStringLiteral("/usr/bin/grfcodec"));
    const QByteArray path = qgetenv("PATH");
    // PATH is narrowed to the folder with the NFO file, which holds no programs, and put back by
    // hand because the test goes on afterwards.
    qputenv("PATH", QByteArray(nfoFile().parent_path().string().c_str()));
    // Clicked directly and not through makeGrf, since a set GRFCodec path does not lead to the
    // built-in encoder's report.
    QTest::mouseClick(window->btnMakeGRF, Qt::LeftButton);
    qputenv("PATH", path);
    window->edtCodecPath->clear();
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text, QStringLiteral("There is no NFO file to encode yet: create or "
                                                "select one, then save the names."));
    log.shown.clear();

    TypeIntoNameCell(*window, nfo::VehicleClass::Trains, 0, QStringLiteral("Fresh"));
    // No Return is sent after typing this time, so saving has to take in the text of the cell
    // still being edited; the loaded file below proves it did.
    QTest::keyClick(window->btnNfoSave, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(log.shown.empty()) << log.shown[0].text.toStdString();
    nfo::NameSet saved;
    // Loaded into a fresh set, so the name and description can only come from the file.
    app::LoadNfoFile(fresh.string(), saved);
    EXPECT_EQ(saved.name(nfo::VehicleClass::Trains, 0), "Fresh");
    EXPECT_EQ(saved.description(), "Test");
    EXPECT_EQ(window->recentFiles(), (QStringList{Native(fresh), Native(nfoFile())}));
}

}  // namespace
