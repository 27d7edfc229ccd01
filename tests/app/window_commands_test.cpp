// "Make GRF..." with a GRFCodec path and "About..." pressed in the main window: the real
// GRFCodec run through a stand-in terminal, the error when there is no terminal, and the About
// box's life cycle.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/fAbout.h"
#include "app/fMain.h"
#include "app/nfo_file.h"
#include "tests/support/grf_stand_ins.h"
#include "tests/support/message_log.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/test_support.h"
#include "tests/support/typing.h"

namespace {

namespace fs = std::filesystem;
using app::TAboutForm;
using app::TbtnSaveTemp;
using nfo::VehicleClass;

const fs::path kGrfCodec(quorvane::test::kGrfCodec);

class WindowCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fs::create_directories(bin());
        fs::create_directories(record());
        // Only what the test puts in bin/ can be found as a terminal.
        ::setenv("PATH", bin().c_str(), 1);
        // Each answer is used once: the exchange empties `nextFile`, so a further dialog without a
        // new answer gets none.
        window.askForFile = [this](QFileDialog&) -> std::optional<QString> {
            return std::exchange(nextFile, std::nullopt);
        };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    fs::path root() const { return fs::path(dir.path().toStdString()); }
    fs::path bin() const { return root() / "bin"; }
    fs::path record() const { return root() / "record"; }

    void typeName(VehicleClass cls, int index, const QString& text) {
        TypeIntoNameCell(window, cls, index, text);
    }

    QTemporaryDir dir;
    MessageLog log;
    // The settings file lies in the test's own folder, so `dir` must be declared, and therefore
    // constructed, before the window.
    TbtnSaveTemp window{app::LocalPath(dir.filePath(QStringLiteral("quorvane.ini")))};
    std::optional<QString> nextFile;  // the answer of the next file dialog

  private:
    // Built with the fixture, before SetUp changes PATH, and as the last member destroyed before
    // all the others.
    grftest::SavedLaunchState saved_;
};

TEST_F(WindowCommands, MakeGrfHasTheRealGrfcodecEncodeTheNfoFileAsSaved) {
    ASSERT_TRUE(quorvane::test::HaveGrfCodec())
        << "grfcodec was not found when the build was configured";
    grftest::WriteStandInTerminal(bin(), record(), "x-terminal-emulator", {{"-e"}});
    // The space in the folder name checks that the path stays one argument on its way through the
    // terminal to GRFCodec.
    const fs::path folder = root() / "my names";
    fs::create_directories(folder);
    const fs::path nfoFile = folder / "names.nfo";
    // An NFO file without names, so that the dialog has an existing file to choose.
    app::SaveNfoFile(nfoFile.string(), nfo::NameSet());
    nextFile = QString::fromStdString(nfoFile.string());
    QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
    ASSERT_EQ(window.edtNfoFile->text(), QString::fromStdString(nfoFile.string()));

    // Filled in and saved through the window.
    window.cmbClimate->setFocus();
    QTest::keyClick(window.cmbClimate, Qt::Key_Down);
    TypeText(window.edtID, QStringLiteral("QV"));
    TypeText(window.edtDescr, QStringLiteral("Test names"));
    TypeText(window.edtCopyright, QStringLiteral("(c) Ann"));
    typeName(VehicleClass::Trains, 0, QStringLiteral("Rocket"));
    typeName(VehicleClass::Planes, 40, QStringLiteral("Zeppelin"));
    QTest::mouseClick(window.btnNfoSave, Qt::LeftButton);
    // Kept as the reference: the file must still have these bytes after the launch, and the
    // decoded GRF must give these sprites.
    const std::string saved = quorvane::test::ReadBytes(nfoFile);
    const std::vector<std::string> sprites = grftest::SpriteLines(saved);
    ASSERT_EQ(sprites.size(), 5u) << saved;  // sprite count, climate skip, 08, two names

    // Typed after saving and not saved when asked: GRFCodec encodes the file as saved.
    typeName(VehicleClass::Ships, 3, QStringLiteral("Unsaved"));
    TypeText(window.edtCodecPath, QString::fromStdString(kGrfCodec.string()));
    // The answer must be waiting before the click, because the question comes up during it.
    // Discard here means going on without saving, not cancelling the launch.
    log.answers = {QMessageBox::Discard};
    QTest::mouseClick(window.btnMakeGRF, Qt::LeftButton);

    // The terminal runs as a process of its own, so the click returns before GRFCodec has
    // finished; the file "done" marks the end.
    ASSERT_TRUE(QTest::qWaitFor([this] { return fs::exists(record() / "done"); }, 60000))
        << "the terminal never finished";
    EXPECT_EQ(quorvane::test::ReadBytesIfAny(record() / "fault"), "");
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text, QStringLiteral("Save changes to names.nfo first?"));
    EXPECT_EQ(log.shown[0].buttonTexts.value(QMessageBox::Discard),
              QStringLiteral("Continue without saving"));
    // The typed ship name must not have reached the file.
    EXPECT_EQ(quorvane::test::ReadBytes(nfoFile), saved);
    std::string failure;
    // Had the unsaved ship name been encoded, the decoded GRF would have a line more than
    // `sprites`.
    EXPECT_EQ(
        grftest::DecodedSpriteLines(kGrfCodec, folder / "names.grf", root() / "decoded", failure),
        sprites)
        << failure << quorvane::test::ReadBytesIfAny(record() / "console");
}

// Folders named in Cyrillic and CJK for the NFO file and for GRFCodec itself, and names in
// the game's Unicode form: GRFCodec encodes what was saved, and decodes it to the same bytes.
TEST_F(WindowCommands, MakeGrfWorksInFoldersOfAnyScriptWithNamesInUnicodeForm) {
    ASSERT_TRUE(quorvane::test::HaveGrfCodec())
        << "grfcodec was not found when the build was configured";
    grftest::WriteStandInTerminal(bin(), record(), "x-terminal-emulator", {{"-e"}});
    const QString folderName = QStringLiteral("\u0418\u043C\u0435\u043D\u0430 \u540D\u524D");
    const fs::path folder = root() / app::LocalPath(folderName);
    fs::create_directories(folder);
    const fs::path codecFolder =
        root() / app::LocalPath(QStringLiteral("\u5DE5\u5177 \u30C4\u30FC\u30EB"));
    fs::create_directories(codecFolder);
    const fs::path codec = codecFolder / "grfcodec";
    // The copy keeps the permissions of the original, so it can be run from the new folder.
    fs::copy_file(kGrfCodec, codec);
    const QString nfoPath =
        dir.filePath(folderName + QStringLiteral("/\u0440\u0430\u043A\u0435\u0442\u0430.nfo"));
    app::SaveNfoFile(app::LocalPath(nfoPath), nfo::NameSet());
    nextFile = nfoPath;
    QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
    ASSERT_EQ(window.edtNfoFile->text(), nfoPath);

    TypeText(window.edtDescr, QStringLiteral("\u0418\u043C\u0435\u043D\u0430 \u65E5\u672C"));
    typeName(VehicleClass::Trains, 0, QStringLiteral("\u0420\u0430\u043A\u0435\u0442\u0430"));
    typeName(VehicleClass::Trains, 1, QStringLiteral("\u65E5\u672C \U0001F682"));
    typeName(VehicleClass::Ships, 2, QStringLiteral("Caf\u00E9 {A}"));
    QTest::mouseClick(window.btnNfoSave, Qt::LeftButton);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
    const fs::path nfoFile(app::LocalPath(nfoPath));
    const std::string saved = quorvane::test::ReadBytes(nfoFile);
    const std::vector<std::string> sprites = grftest::SpriteLines(saved);
    // Three sprites come before the names, as in the test above, and each of the three names adds
    // one: trains 0 and 1 are not merged although their IDs are neighbours.
    ASSERT_EQ(sprites.size(), 6u) << saved;
    // The name of train 1 in UTF-8: three bytes for each of the two CJK characters, 20 for the
    // space, four bytes for the emoji, and 00 at the end.
    EXPECT_NE(saved.find("04 00 1F 01 01 C3 9E E6 97 A5 E6 9C AC 20 F0 9F 9A 82 00"),
              std::string::npos)
        << saved;

    TypeText(window.edtCodecPath, QString::fromStdString(codec.string()));
    QTest::mouseClick(window.btnMakeGRF, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return fs::exists(record() / "done"); }, 60000))
        << "the terminal never finished";
    EXPECT_EQ(quorvane::test::ReadBytesIfAny(record() / "fault"), "");
    // No answer was queued, and none is needed: the names were saved just before, so the launch
    // asks nothing.
    EXPECT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
    // The GRF is expected beside the NFO file, with the same base name.
    const fs::path grf =
        folder / app::LocalPath(QStringLiteral("\u0440\u0430\u043A\u0435\u0442\u0430.grf"));
    ASSERT_TRUE(fs::exists(grf)) << quorvane::test::ReadBytesIfAny(record() / "console");
    std::string failure;
    EXPECT_EQ(grftest::DecodedSpriteLines(kGrfCodec, grf, root() / "decoded", failure), sprites)
        << failure << quorvane::test::ReadBytesIfAny(record() / "console");
}

// bin/ stays empty here, so the search through PATH finds none of the terminals it tries.
TEST_F(WindowCommands, MakeGrfWithoutATerminalSaysSoAndStartsNothing) {
    const fs::path nfoFile = root() / "names.nfo";
    app::SaveNfoFile(nfoFile.string(), nfo::NameSet());
    nextFile = QString::fromStdString(nfoFile.string());
    QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
    TypeText(window.edtCodecPath, QString::fromStdString(kGrfCodec.string()));

    QTest::mouseClick(window.btnMakeGRF, Qt::LeftButton);

    ASSERT_EQ(log.shown.size(), 1u);
    const QString& text = log.shown[0].text;
    // Only the beginning and the end of the message are compared, so the terminals listed between
    // the first and the last are left open.
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "No terminal program found to run GRFCodec in (looked for x-terminal-emulator, ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(", xterm)."))) << text.toStdString();
    EXPECT_EQ(log.shown[0].icon, QMessageBox::Critical);
    // Nothing was encoded beside the NFO file, and the window stays open after the error.
    EXPECT_FALSE(fs::exists(root() / "names.grf"));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowCommands, AboutOpensAModalBoxOwnedByTheWindowAndANewOneEachTime) {
    auto clickAbout = [this] { QTest::mouseClick(window.btnAbout, Qt::LeftButton); };
    // Runs while the box is open; the click on OK closes it and so lets DriveModal return.
    const auto closeWithOk = [this](TAboutForm* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("About this program"));
        EXPECT_TRUE(form->isModal());
        EXPECT_EQ(form->parentWidget(), &window);
        QTest::mouseClick(form->btnOk, Qt::LeftButton);
    };

    // A QPointer turns null when its object is deleted. It must still be set here: the closed box
    // is deleted later through the event queue, not at once.
    const QPointer<TAboutForm> first = DriveModal<TAboutForm>(clickAbout, closeWithOk);
    ASSERT_FALSE(first.isNull()) << "\"About...\" showed no About box";
    // Qt holds deferred deletions until control is back in the event loop, which does not happen
    // inside a test body, so they are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the closed box was not released";

    // The first box is gone by now, so a box that appears here must be a new one.
    const QPointer<TAboutForm> second = DriveModal<TAboutForm>(clickAbout, closeWithOk);
    EXPECT_FALSE(second.isNull()) << "the second click showed no About box";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(log.shown.empty());
}

}  // namespace
