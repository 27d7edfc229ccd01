// The main window and its NFO file written by another program while it is open: noticed, also
// where the size and the time stay the same, and asked about before anything is overwritten.
#include <gtest/gtest.h>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <filesystem>
#include <string>

#include "app/fMain.h"
#include "app/nfo_file.h"
#include "tests/support/message_log.h"
#include "tests/support/shown_window.h"
#include "tests/support/test_support.h"
#include "tests/support/window_files.h"

namespace {

namespace fs = std::filesystem;
using app::TbtnSaveTemp;
using nfo::VehicleClass;

// How the other program writes: into the file, or a new file renamed over it (as most editors
// save), which takes the file away from under a watch.
enum class Write { InPlace, Renamed };

class WindowOutsideChange : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        window.askForFile = [this](QFileDialog&) -> std::optional<QString> {
            return quorvane::test::NextFileAnswer(files);
        };
        ASSERT_TRUE(ShowActive(window));
        app::SaveNfoFile(local(), quorvane::test::WorkedExample());
        files.push_back(file);
        window.btnNfoSelect->click();
        ASSERT_EQ(window.edtNfoFile->text(), file);
        ASSERT_TRUE(log.shown.empty());
        ASSERT_TRUE(ours.addPath(file));
    }

    std::string local() const { return app::LocalPath(file); }

    // An edit the file does not have yet.
    void edit(const std::string& ship) {
        ASSERT_NE(window.names().name(VehicleClass::Ships, 4), ship);
        window.history().typeName(VehicleClass::Ships, 4, ship);
        window.history().endTyping();
    }

    // The other program renames train 0 to a name of the same length: the file keeps its size,
    // and its time is put back to what it was, as a write within the file system's tick leaves
    // it.
    void changeBehindTheBack(const std::string& train, Write how) {
        const fs::path path(local());
        const auto stamp = fs::last_write_time(path);
        const auto size = fs::file_size(path);
        std::string text = quorvane::test::ReadBytes(path);
        const std::string before = Hex(onDisk().name(VehicleClass::Trains, 0));
        const std::size_t at = text.find(before);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, before.size(), Hex(train));
        if (how == Write::InPlace) {
            quorvane::test::WriteBytes(path, text);
        } else {
            const fs::path temporary = path.parent_path() / "names.nfo.new";
            quorvane::test::WriteBytes(temporary, text);
            fs::rename(temporary, path);
        }
        fs::last_write_time(path, stamp);
        ASSERT_EQ(fs::file_size(path), size);
        ASSERT_EQ(onDisk().name(VehicleClass::Trains, 0), train);
    }

    // A name as the NFO file holds it: its bytes in hexadecimal, separated by spaces.
    static std::string Hex(const std::string& name) {
        std::string out;
        for (const char c : name) {
            out += QStringLiteral("%1 ")
                       .arg(static_cast<unsigned char>(c), 2, 16, QChar(u'0'))
                       .toUpper()
                       .toStdString();
        }
        out.pop_back();
        return out;
    }

    // Lets every notice of the change reach the window: the test's own watcher has had it.
    void letNoticesArrive() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return noticed.count() > 0; }, 10000));
        QCoreApplication::processEvents();
        noticed.clear();
        // Watched anew: a rename takes the file away from under the watch.
        if (!ours.files().isEmpty()) {
            ours.removePaths(ours.files());
        }
        ASSERT_TRUE(ours.addPath(file));
    }

    bool asked(std::size_t count) {
        return QTest::qWaitFor([&] { return log.shown.size() >= count; }, 10000) &&
               log.shown.size() == count;
    }

    nfo::NameSet onDisk() const {
        nfo::NameSet names;
        app::LoadNfoFile(local(), names);
        return names;
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("names.nfo"));
    MessageLog log;
    TbtnSaveTemp window;
    std::deque<std::optional<QString>> files;
    QFileSystemWatcher ours;
    QSignalSpy noticed{&ours, &QFileSystemWatcher::fileChanged};
};

struct AnswerCase {
    const char* what;
    bool bySave;  // asked by "Save NFO" before the watcher's notice has come
    QMessageBox::StandardButton answer;
};

// The question, wherever it comes from, and what each answer does: reload the file (the
// unsaved edit let go), overwrite it with the window's names, or leave both as they are.
TEST_F(WindowOutsideChange, AChangeIsAskedAboutAndEachAnswerDoesWhatItSays) {
    const AnswerCase cases[] = {
        {"noticed, reloaded", false, QMessageBox::Retry},
        {"noticed, overwritten", false, QMessageBox::Save},
        {"noticed, cancelled", false, QMessageBox::Cancel},
        {"saving, reloaded", true, QMessageBox::Retry},
        {"saving, overwritten", true, QMessageBox::Save},
        {"saving, cancelled", true, QMessageBox::Cancel},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the file as the window holds it.
        window.btnNfoSave->click();
        letNoticesArrive();
        ASSERT_EQ(log.shown.size(), 0u);
        const std::string mine = std::string("Mine, ") + c.what;
        edit(mine);

        const std::string theirs =
            window.names().name(VehicleClass::Trains, 0) == "Pocket" ? "Locket" : "Pocket";
        log.answers = {c.answer};
        changeBehindTheBack(theirs, Write::InPlace);
        if (c.bySave) {
            window.btnNfoSave->click();  // at once: no event has been handled since the write
            ASSERT_EQ(log.shown.size(), 1u);
        } else {
            ASSERT_TRUE(asked(1));
        }
        const app::MessageRequest question = log.shown[0];
        EXPECT_EQ(question.text,
                  QStringLiteral(
                      "names.nfo was changed by another program. Reload it, or overwrite it?"));
        EXPECT_EQ(question.icon, QMessageBox::Warning);
        EXPECT_EQ(question.buttons, QMessageBox::Retry | QMessageBox::Save | QMessageBox::Cancel);
        EXPECT_EQ(question.buttonTexts.value(QMessageBox::Retry), QStringLiteral("Reload"));
        EXPECT_EQ(question.buttonTexts.value(QMessageBox::Save), QStringLiteral("Overwrite"));
        EXPECT_EQ(question.defaultButton, QMessageBox::Cancel);

        const std::string shown = window.names().name(VehicleClass::Trains, 0);
        switch (c.answer) {
            case QMessageBox::Retry:
                EXPECT_EQ(shown, theirs);
                EXPECT_NE(window.names().name(VehicleClass::Ships, 4), mine);
                EXPECT_FALSE(window.isModified());
                EXPECT_EQ(quorvane::test::Difference(onDisk(), window.names()), "");
                break;
            case QMessageBox::Save:
                EXPECT_NE(shown, theirs);
                EXPECT_FALSE(window.isModified());
                EXPECT_EQ(quorvane::test::Difference(window.names(), onDisk()), "");
                EXPECT_EQ(onDisk().name(VehicleClass::Ships, 4), mine);
                break;
            default:
                EXPECT_NE(shown, theirs);
                EXPECT_EQ(window.names().name(VehicleClass::Ships, 4), mine);
                EXPECT_TRUE(window.isModified());
                EXPECT_EQ(onDisk().name(VehicleClass::Trains, 0), theirs);
                EXPECT_NE(onDisk().name(VehicleClass::Ships, 4), mine);
        }
        // Asked once: the watcher's notice of the same change does not ask again.
        letNoticesArrive();
        EXPECT_EQ(log.shown.size(), 1u);
        if (c.answer == QMessageBox::Cancel) {
            // The next save asks again, and overwrites when told to.
            log.answers = {QMessageBox::Save};
            window.btnNfoSave->click();
            ASSERT_EQ(log.shown.size(), 2u);
            EXPECT_EQ(log.shown[1].text, question.text);
            EXPECT_EQ(onDisk().name(VehicleClass::Ships, 4), mine);
        }
        log.shown.clear();
    }
}

// A save that replaces the file by renaming drops the watch on it, and so does another
// program's: the watch is set again each time, also where the file is neither saved nor
// reloaded in between, and the window's own saves are not asked about.
TEST_F(WindowOutsideChange, EveryChangeIsNoticedAfterSavesAndRenamesOfTheFile) {
    const struct {
        const char* train;
        Write how;
        bool savedBefore;
        QMessageBox::StandardButton answer;
    } changes[] = {
        {"Pocket", Write::InPlace, true, QMessageBox::Retry},
        {"Locket", Write::Renamed, true, QMessageBox::Retry},
        {"Socket", Write::Renamed, false, QMessageBox::Cancel},
        {"Rocket", Write::Renamed, false, QMessageBox::Cancel},
        {"Docket", Write::InPlace, false, QMessageBox::Cancel},
        {"Pocket", Write::Renamed, false, QMessageBox::Cancel},
    };
    std::size_t questions = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(change.train);
        if (change.savedBefore) {
            window.btnNfoSave->click();  // renamed over the file
            letNoticesArrive();
            EXPECT_EQ(log.shown.size(), questions) << "its own save was asked about";
        }
        log.answers = {change.answer};
        changeBehindTheBack(change.train, change.how);
        ASSERT_TRUE(asked(++questions));
        letNoticesArrive();
        EXPECT_EQ(log.shown.size(), questions);
    }
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 0), "Locket");  // the last reloaded
    EXPECT_EQ(onDisk().name(VehicleClass::Trains, 0), "Pocket");
}

// While the user is in another window, the question waits until this one is active again.
TEST_F(WindowOutsideChange, TheQuestionWaitsForTheWindowToBeActive) {
    QWidget other;
    ASSERT_TRUE(ShowActive(other));
    ASSERT_FALSE(window.isActiveWindow());
    changeBehindTheBack("Pocket", Write::InPlace);
    letNoticesArrive();
    EXPECT_TRUE(log.shown.empty());

    log.answers = {QMessageBox::Retry};
    ASSERT_TRUE(ShowActive(window));
    ASSERT_TRUE(asked(1));
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 0), "Pocket");
}

}  // namespace
