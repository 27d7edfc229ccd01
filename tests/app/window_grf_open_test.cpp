// Opening a GRF in the window: from the NFO dialog, the command line and a drop; the document
// without an NFO file until the first save, which proposes NAME.nfo beside the GRF and asks
// about real sprites first; a bad GRF leaves the window as it was.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>

#include "app/fMain.h"
#include "app/grf_report_dialog.h"
#include "app/nfo_file.h"
#include "grfbuild/grf_encoder.h"
#include "nfo/nfo_writer.h"
#include "tests/support/message_log.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/shown_window.h"
#include "tests/support/test_support.h"
#include "tests/support/window_files.h"

namespace {

using app::TbtnSaveTemp;
using nfo::VehicleClass;
using quorvane::test::ReadAll;
using quorvane::test::WriteAll;

// Writes GRF files into a temporary directory, opens them in a real window and checks what the
// window shows, asks and saves. File dialogs are answered from a queue and message boxes from the
// log, so a test must line up its answers before the click that needs them. Saved NFO files are
// mostly judged by encoding them again and comparing bytes with a GRF. Those bytes are carried
// with their length, because GRF data holds zero bytes that would end a plain C string.
QByteArray Bytes(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The worked example with an action 14 and a second action 04 for German among its sprites.
const std::string kOtherSprites = quorvane::test::CrLfText(
    {"// Hand-written", "// (Info version 4)",
     "// Format: spritenum pcxfile xpos ypos compression ysize xsize xrel yrel",
     "0 * 4 05 00 00 00", "1 * 6 07 83 01 03 01 00",
     "2 * 14 08 02 41 42 30 30 54 65 73 74 00 4D 65 00", "3 * 10 14 43 49 4E 46 4F 00 00 00 00",
     "4 * 12 04 00 1F 01 00 52 6F 63 6B 65 74 00", "5 * 11 04 02 1F 01 0A 46 65 72 72 79 00"});

// Gives each test its own directory, window and answers. The window starts without a document, and
// a test opens one by openFile, by a drop or through the NFO dialog.
class WindowGrfOpen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The ini file lies in the test's own directory, so nothing the window keeps there reaches
        // another test.
        window = std::make_unique<TbtnSaveTemp>(app::LocalPath(path("quorvane.ini")));
        // Stands in for showing a file dialog: it notes which dialog asked and what it had
        // selected, then gives the next queued answer. The proposal is read before the answer is
        // given, so it is the window's own.
        window->askForFile = [this](QFileDialog& dialog) -> std::optional<QString> {
            asked.push_back(dialog.objectName());
            // With nothing selected, value(0) gives an empty string, where first() would need a
            // list that is not empty.
            proposed = dialog.selectedFiles().value(0);
            return quorvane::test::NextFileAnswer(files);
        };
        ASSERT_TRUE(ShowActive(*window));
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // A GRF of the built-in encoder from the NFO text.
    QString grfFile(const QString& name, const std::string& nfoText) {
        const QString file = path(name);
        // The built-in encoder makes the file, so tests that use this helper run without grfcodec.
        WriteAll(file, Bytes(grfbuild::EncodeNfo(nfoText).bytes));
        return file;
    }

    // Plays a file drop as the two events a window gets for one: the drag entering, then the drop.
    // Both only point to the MIME data, which therefore has to outlive them on the stack.
    void drop(const QString& file) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint at = window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        // Leaves this helper only, not the calling test, which goes on and fails at its own
        // checks.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        // Lets anything the drop has queued run before the test looks at the window.
        QCoreApplication::processEvents();
    }

    // The members are destroyed from the last to the first, so the window goes before the queue,
    // the lists and the log it uses, and before the directory that holds its files.
    QTemporaryDir dir;
    MessageLog log;
    std::deque<std::optional<QString>> files;
    QStringList asked;  // the file dialogs' names, in turn
    QString proposed;   // the file the last dialog proposed
    std::unique_ptr<TbtnSaveTemp> window;
};

TEST_F(WindowGrfOpen, OpensFromTheDialogTheCommandLineAndADropWithoutAnNfoFile) {
    // Copied into a string at once, as the view looks into a temporary that is gone after this
    // statement.
    const std::string nfoText(nfo::BuildNfoText(quorvane::test::WorkedExample()).view());
    const struct {
        const char* how;
        std::function<void(const QString&)> open;
    } ways[] = {
        {"dialog",
         [this](const QString& file) {
             // Queued before the click, since the dialog asks for its answer while the click is
             // being handled.
             files.push_back(file);
             QTest::mouseClick(window->btnNfoSelect, Qt::LeftButton, {}, QPoint(20, 12));
         }},
        {"command line", [this](const QString& file) { window->openFile(file); }},
        {"drop", [this](const QString& file) { drop(file); }},
    };
    // One window serves all three ways and the names are the same each time, so it is the caption,
    // with a file name of its own per round, that shows the new file was opened.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        const QString grf = grfFile(QStringLiteral("%1.grf").arg(way.how), nfoText);
        way.open(grf);
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty log.
        EXPECT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
        EXPECT_EQ(window->names().name(VehicleClass::Trains, 0), "Rocket");
        EXPECT_EQ(window->names().name(VehicleClass::Ships, 10), "Ferry");
        EXPECT_EQ(window->names().climate(), nfo::Climate::Arctic);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("%1.grf - Quorvane").arg(way.how));
        // The names come from the GRF, so there is no NFO path to show, and the document does not
        // count as modified either.
        EXPECT_TRUE(window->edtNfoFile->text().isEmpty());
        EXPECT_FALSE(window->isModified());
    }
}

// The first save asks where, proposing NAME.nfo beside the GRF; the NFO holds every
// pseudo-sprite, so that it encodes to the GRF opened, and "Make GRF..." works from then on.
TEST_F(WindowGrfOpen, TheFirstSaveProposesTheNfoBesideTheGrfAndEncodesToTheSameGrf) {
    nfo::NameSet everywhere = quorvane::test::WorkedExample();
    everywhere.setClimate(nfo::Climate::All);
    // Three kinds of source: names for a single climate, the same names for all climates, and a
    // file with sprites besides the names.
    const std::pair<const char*, std::string> sources[] = {
        {"example", std::string(nfo::BuildNfoText(quorvane::test::WorkedExample()).view())},
        {"everywhere", std::string(nfo::BuildNfoText(everywhere).view())},
        {"others", kOtherSprites},
    };
    for (const auto& [name, source] : sources) {
        SCOPED_TRACE(name);
        const QString grf = grfFile(QStringLiteral("%1.grf").arg(name), source);
        // Read before the window opens the file, as the measure for both the saved NFO and the GRF
        // made later.
        const QByteArray original = ReadAll(grf);
        window->openFile(grf);
        ASSERT_EQ(window->names().name(VehicleClass::Trains, 0), "Rocket");

        const QString nfo = path(QStringLiteral("%1.nfo").arg(name));
        // The window is used again for the next source, so the dialogs of the round before are
        // cleared away.
        asked.clear();
        files.push_back(nfo);
        QTest::mouseClick(window->btnNfoSave, Qt::LeftButton);
        EXPECT_EQ(asked, QStringList{QStringLiteral("dlgNfoSaveAs")});
        // The same path was queued as the answer, but this one was noted from the dialog
        // beforehand, so it does test the proposal.
        EXPECT_EQ(proposed, nfo);
        EXPECT_EQ(window->edtNfoFile->text(), nfo);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("%1.nfo - Quorvane").arg(name));
        EXPECT_EQ(Bytes(grfbuild::EncodeNfo(ReadAll(nfo).toStdString()).bytes), original);

        // Set only inside the dialog's callback, so it stays false if the report never appears.
        bool reported = false;
        DriveModal<app::GrfReportDialog>(
            [this] { QTest::mouseClick(window->btnMakeGRF, Qt::LeftButton); },
            [&](app::GrfReportDialog* dialog) {
                reported = true;
                // The report is modal: the click on "Make GRF..." does not return until it is
                // closed.
                QTest::mouseClick(dialog->btnClose, Qt::LeftButton);
            });
        EXPECT_TRUE(reported);
        // "Make GRF..." has written to the path of the GRF opened, and the bytes are still the
        // same.
        EXPECT_EQ(ReadAll(grf), original);
        // Lists the messages one by one, as none is expected: a GRF without real sprites is saved
        // and made again without a question.
        for (const app::MessageRequest& shown : log.shown) {
            ADD_FAILURE() << shown.text.toStdString();
        }
    }
}

// An edit before the first save changes that name alone: the other sprites are saved as the
// GRF holds them.
TEST_F(WindowGrfOpen, AnEditedGrfKeepsItsOtherSpritesInTheNfo) {
    const QString grf = grfFile(QStringLiteral("edited.grf"), kOtherSprites);
    window->openFile(grf);
    // Goes through the history, as typing in the window does, so the document counts as modified
    // and the caption gets its star.
    window->history().typeName(VehicleClass::Trains, 0, "Comet");
    window->history().endTyping();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("edited.grf* - Quorvane"));
    const QString nfo = path(QStringLiteral("edited.nfo"));
    files.push_back(nfo);
    QTest::mouseClick(window->btnNfoSave, Qt::LeftButton);
    EXPECT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
    // Only sprite 4 differs from the source: "Comet" is one letter shorter than "Rocket", so its
    // length falls from 12 to 11 bytes. The first line differs as well, because comments are not
    // part of a GRF and the "Hand-written" of the source cannot come back.
    const std::string expected = quorvane::test::CrLfText(
        {"// Automatically generated by GRFCODEC. Do not modify!", "// (Info version 4)",
         "// Format: spritenum pcxfile xpos ypos compression ysize xsize xrel yrel", "",
         "0 * 4 05 00 00 00", "1 * 6 07 83 01 03 01 00",
         "2 * 14 08 02 41 42 30 30 54 65 73 74 00 4D 65 00", "3 * 10 14 43 49 4E 46 4F 00 00 00 00",
         "4 * 11 04 00 1F 01 00 43 6F 6D 65 74 00", "5 * 11 04 02 1F 01 0A 46 65 72 72 79 00"});
    EXPECT_EQ(ReadAll(nfo).toStdString(), expected);
}

// Bad input: the message names the file, the offset and what was expected there; the window
// keeps the file it had, its names and its caption.
TEST_F(WindowGrfOpen, ABadGrfLeavesTheWindowAsItWas) {
    const QString nfo = path(QStringLiteral("kept.nfo"));
    nfo::NameSet kept;
    kept.setName(VehicleClass::Trains, 0, "Kept");
    // Saved and then opened from disk, so the window has an NFO path and a caption that a bad file
    // could disturb.
    app::SaveNfoFile(app::LocalPath(nfo), kept);
    window->openFile(nfo);
    const std::string good = grfbuild::EncodeNfo(nfo::BuildNfoText(kept).view()).bytes;
    // Cut to 12 bytes, the file breaks off inside the sprite at offset 10: its 6 bytes would reach
    // to offset 16, but only two are there. The second case fails at the very first sprite. The
    // third is a well-formed GRF that lacks a needed line, so its message gives no offset.
    const struct {
        const char* what;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"cut short", Bytes(good.substr(0, 12)),
         QStringLiteral("The GRF file is cut short: at offset 10 (0xA) expected a pseudo-sprite of "
                        "6 bytes, but the file ends at offset 12 (0xC)")},
        {"not a GRF", QByteArray("GIF89a"),
         QStringLiteral("This is not a GRF file: at offset 0 expected sprite 0")},
        {"no action 08",
         Bytes(grfbuild::EncodeNfo(quorvane::test::CrLfText({"// x", "// (Info version 4)",
                                                             "// Format: x", "0 * 4 00 00 00 00"}))
                   .bytes),
         QStringLiteral("Version/Copyright line not found")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString grf = path(QStringLiteral("bad.grf"));
        WriteAll(grf, c.bytes);
        // Each round expects exactly one message, so the one from the round before has to go.
        log.shown.clear();
        window->openFile(grf);
        ASSERT_EQ(log.shown.size(), 1u);
        // Only the beginning is compared: the path as the platform writes it, a line break, then
        // the reason.
        EXPECT_TRUE(log.shown[0].text.startsWith(QDir::toNativeSeparators(grf) + u'\n' + c.message))
            << log.shown[0].text.toStdString();
        EXPECT_EQ(window->edtNfoFile->text(), nfo);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("kept.nfo - Quorvane"));
        EXPECT_EQ(window->names().name(VehicleClass::Trains, 0), "Kept");
        EXPECT_EQ(ReadAll(grf), c.bytes);
    }
}

// A GRF with real sprites opens with its names; before the first save a question names the
// real sprites, and only going on without them saves.
TEST_F(WindowGrfOpen, RealSpritesAreNamedInTheQuestionBeforeTheFirstSave) {
    // The real sprites are encoded from an image file by grfcodec; without it there is no such GRF
    // to open.
    if (!quorvane::test::HaveGrfCodec()) {
        GTEST_SKIP() << "grfcodec was not found when the build was configured";
    }
    const QString grf = path(QStringLiteral("pictures.grf"));
    WriteAll(grf,
             Bytes(quorvane::test::GrfcodecGrf(quorvane::test::CrLfText(
                 {"// Hand-written", "// (Info version 4)",
                  "// Format: spritenum pcxfile xpos ypos compression ysize xsize xrel yrel",
                  "0 * 4 04 00 00 00", "1 * 8 08 02 50 49 43 54 00 00",
                  "2 sprites/image.pcx 0 0 01 8 16 -1 -2", "3 * 10 04 00 1F 01 00 54 61 6E 6B 00",
                  "4 sprites/image.pcx 0 0 03 8 16 0 0"}))));
    window->openFile(grf);
    ASSERT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
    EXPECT_EQ(window->names().name(VehicleClass::Trains, 0), "Tank");
    // Nothing in this GRF limits it to one climate.
    EXPECT_EQ(window->names().climate(), nfo::Climate::All);

    // The count is of sprites 2 and 4, the two taken from the image file. The question gives the
    // file's name without its directory.
    const QString question = QStringLiteral(
        "An NFO without their image files cannot hold the real sprites of pictures.grf (2 real "
        "sprites). Go on without them?");
    log.answers = {QMessageBox::Cancel};
    QTest::mouseClick(window->btnNfoSave, Qt::LeftButton);
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text, question);
    // The button keeps its Save role, which is what the test answers with, and only its text is
    // changed.
    EXPECT_EQ(log.shown[0].buttonTexts.value(QMessageBox::Save),
              QStringLiteral("Go on without them"));
    // The question comes before the file dialog, so Cancel means that no place to save is asked
    // for.
    EXPECT_TRUE(asked.isEmpty()) << "the save went on";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("pictures.grf - Quorvane"));

    log.shown.clear();
    log.answers = {QMessageBox::Save};
    const QString nfo = path(QStringLiteral("pictures.nfo"));
    files.push_back(nfo);
    QTest::mouseClick(window->btnNfoSave, Qt::LeftButton);
    ASSERT_EQ(log.shown.size(), 1u);
    // Asked again in full: the earlier Cancel is not remembered as an answer.
    EXPECT_EQ(log.shown[0].text, question);
    EXPECT_EQ(proposed, nfo);
    EXPECT_EQ(window->edtNfoFile->text(), nfo);
    // Read back from disk into a new set, to test the file and not the names the window still
    // holds.
    nfo::NameSet saved;
    app::LoadNfoFile(app::LocalPath(nfo), saved);
    EXPECT_EQ(saved.name(VehicleClass::Trains, 0), "Tank");

    // "Make GRF..." would write over the GRF and its pictures: it asks, and Cancel keeps it.
    const QByteArray pictures = ReadAll(grf);
    log.shown.clear();
    log.answers = {QMessageBox::Cancel};
    QTest::mouseClick(window->btnMakeGRF, Qt::LeftButton);
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text,
              QStringLiteral("%1 holds 2 real sprites, which the NFO does not hold: making the "
                             "GRF replaces it without them. Replace it?")
                  .arg(QDir::toNativeSeparators(grf)));
    EXPECT_EQ(ReadAll(grf), pictures);

    log.shown.clear();
    log.answers = {QMessageBox::Yes};
    bool reported = false;
    DriveModal<app::GrfReportDialog>(
        [this] { QTest::mouseClick(window->btnMakeGRF, Qt::LeftButton); },
        [&](app::GrfReportDialog* dialog) {
            reported = true;
            QTest::mouseClick(dialog->btnClose, Qt::LeftButton);
        });
    EXPECT_TRUE(reported);
    // After Yes the GRF is just what the saved NFO encodes to, so the real sprites are gone from
    // it.
    EXPECT_EQ(ReadAll(grf), Bytes(grfbuild::EncodeNfo(ReadAll(nfo).toStdString()).bytes));
}

// One real sprite is named as one in both questions, not as "1 real sprites".
TEST_F(WindowGrfOpen, OneRealSpriteIsNamedInTheSingular) {
    if (!quorvane::test::HaveGrfCodec()) {
        GTEST_SKIP() << "grfcodec was not found when the build was configured";
    }
    const QString grf = path(QStringLiteral("picture.grf"));
    WriteAll(
        grf,
        Bytes(quorvane::test::GrfcodecGrf(quorvane::test::CrLfText(
            {"// Hand-written", "// (Info version 4)",
             "// Format: spritenum pcxfile xpos ypos compression ysize xsize xrel yrel",
             "0 * 4 03 00 00 00", "1 * 8 08 02 50 49 43 54 00 00",
             "2 sprites/image.pcx 0 0 01 8 16 -1 -2", "3 * 10 04 00 1F 01 00 54 61 6E 6B 00"}))));
    window->openFile(grf);
    ASSERT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();

    const QString nfo = path(QStringLiteral("picture.nfo"));
    files.push_back(nfo);
    log.answers = {QMessageBox::Save};
    QTest::mouseClick(window->btnNfoSave, Qt::LeftButton);
    ASSERT_EQ(log.shown.size(), 1u);
    // More than the count changes with a single sprite: "its image file", "the real sprite" and
    // "without it" are singular too, and so is the button's text below.
    EXPECT_EQ(log.shown[0].text,
              QStringLiteral("An NFO without its image file cannot hold the real sprite of "
                             "picture.grf (1 real sprite). Go on without it?"));
    EXPECT_EQ(log.shown[0].buttonTexts.value(QMessageBox::Save),
              QStringLiteral("Go on without it"));
    EXPECT_EQ(window->edtNfoFile->text(), nfo);

    log.shown.clear();
    // Cancel is enough here, as only the wording of the question is tested; the test above covers
    // the answer Yes.
    log.answers = {QMessageBox::Cancel};
    QTest::mouseClick(window->btnMakeGRF, Qt::LeftButton);
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text,
              QStringLiteral("%1 holds 1 real sprite, which the NFO does not hold: making the GRF "
                             "replaces it without it. Replace it?")
                  .arg(QDir::toNativeSeparators(grf)));
}

}  // namespace
