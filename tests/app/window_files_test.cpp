// The main window with files it cannot read, files it reads only in part, and what a failed
// load leaves on the screen.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <deque>
#include <string>
#include <string_view>

#include "app/fMain.h"
#include "app/language_choice.h"
#include "app/name_table_model.h"
#include "app/nfo_file.h"
#include "app/text_binding.h"
#include "nfo/byte_text.h"
#include "storage/replace_file.h"
#include "tests/support/message_log.h"
#include "tests/support/test_support.h"
#include "tests/support/typing.h"
#include "tests/support/window_files.h"

namespace {

using app::TbtnSaveTemp;
using nfo::VehicleClass;
using quorvane::test::ReadAll;
using quorvane::test::WriteAll;

// The screen as a save would write it: every header input and every name cell, compared
// with the document.
std::string ScreenDifference(TbtnSaveTemp& window) {
    const nfo::NameSet& names = window.names();
    std::string out;
    // As the window shows the bytes held, in either of the game's text forms.
    auto check = [&](const char* what, const QString& shown, const std::string& held) {
        const QString expected =
            std::string_view(what) == "file ID" ? app::FileIdText(held) : app::ShownText(held);
        if (shown != expected) {
            out += std::string(what) + " shows '" + shown.toStdString() + "'; ";
        }
    };
    if (window.cmbClimate->currentIndex() != static_cast<int>(names.climate())) {
        out += "climate; ";
    }
    check("file ID", window.edtID->text(), names.fileId());
    check("description", window.edtDescr->text(), names.description());
    check("copyright", window.edtCopyright->text(), names.copyright());
    for (VehicleClass cls : nfo::kAllClasses) {
        const QAbstractItemModel* model = window.Grids[static_cast<std::size_t>(cls)]->model();
        for (int i = 0; i < nfo::NameSet::tableSize(cls); ++i) {
            check(nfo::TabCaption(cls), model->index(i, 1).data(Qt::EditRole).toString(),
                  names.name(cls, i));
        }
    }
    return out;
}

class WindowFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        window.askForFile = [this](QFileDialog&) -> std::optional<QString> {
            return quorvane::test::NextFileAnswer(files);
        };
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    void select(const QString& file) {
        files.push_back(file);
        window.btnNfoSelect->click();
    }

    // A document on the screen that a load must either keep or replace.
    void edit() {
        TypeText(window.edtDescr, QStringLiteral("typed"));
        window.names().setName(VehicleClass::Ships, 3, "Typed ship");
        window.gridModel(VehicleClass::Ships)->reload();
    }

    QTemporaryDir dir;
    MessageLog log;
    TbtnSaveTemp window;
    std::deque<std::optional<QString>> files;
};

// A file that cannot be read, chosen where an NFO file was loaded: the box names it and the
// system's reason, and the path box, the inputs and the grids stay as they were.
TEST_F(WindowFiles, AFileThatCannotBeReadChangesNothing) {
    const QString loaded = path("loaded.nfo");
    nfo::NameSet before = quorvane::test::WorkedExample();
    app::SaveNfoFile(app::LocalPath(loaded), before);
    select(loaded);
    edit();
    before = window.names();
    log.shown.clear();

    const QString folder = path("folder.nfo");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString link = path("link.nfo");
    ASSERT_TRUE(QFile::link(folder, link));
    const QString fifo = path("fifo.nfo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString device = path("zero.nfo");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    for (const QString& chosen : {folder, link, fifo, device}) {
        SCOPED_TRACE(chosen.toStdString());
        log.shown.clear();
        log.answers = {QMessageBox::Discard};  // the edits, if the file could be read
        select(chosen);
        ASSERT_EQ(log.shown.size(), 2u);
        EXPECT_EQ(log.shown[0].text, QStringLiteral("Save changes to loaded.nfo?"));
        const QString prefix = QStringLiteral("Cannot open file \"%1\". ").arg(chosen);
        const QString& text = log.shown[1].text;
        EXPECT_TRUE(text.startsWith(prefix)) << text.toStdString();
        EXPECT_GT(text.size(), prefix.size() + 1);  // the reason
        EXPECT_TRUE(text.endsWith(u'.'));
        EXPECT_EQ(log.shown[1].icon, QMessageBox::Critical);
        EXPECT_TRUE(window.isModified());
        EXPECT_EQ(window.edtNfoFile->text(), loaded);
        EXPECT_EQ(quorvane::test::Difference(before, window.names()), "");
        EXPECT_EQ(ScreenDifference(window), "");
        EXPECT_EQ(window.edtDescr->text(), QStringLiteral("Testtyped"));
    }
}

// Files that root could read: the window runs as a user without the right to.
TEST_F(WindowFiles, AFileThatMayNotBeReadChangesNothing) {
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString writeOnly = path("write-only.nfo");
    const QString othersFile = path("root-only.nfo");
    for (const QString& file : {writeOnly, othersFile}) {
        app::SaveNfoFile(app::LocalPath(file), quorvane::test::WorkedExample());
    }
    ASSERT_EQ(::chmod(QFile::encodeName(writeOnly).constData(), 0222), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(othersFile).constData(), 0600), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(writeOnly).constData(), 65534, 65534), 0);
    }
    edit();
    const nfo::NameSet before = window.names();

    for (const QString& file : {writeOnly, othersFile}) {
        SCOPED_TRACE(file.toStdString());
        if (file == othersFile && ::geteuid() != 0) {
            continue;  // a file of another user needs root to make
        }
        const std::string outcome = quorvane::test::AsUnprivileged([&] {
            log.shown.clear();
            log.answers = {QMessageBox::Discard};
            select(file);
            std::string result;
            result += "path '" + window.edtNfoFile->text().toStdString() + "'";
            result += ", names " + quorvane::test::Difference(before, window.names());
            result += ", screen " + ScreenDifference(window);
            for (const app::MessageRequest& shown : log.shown) {
                result += ", box '" + shown.text.toStdString() + "'";
            }
            return result;
        });
        const std::string box =
            "Cannot open file \"" + file.toStdString() + "\". Permission denied.";
        EXPECT_EQ(outcome, "path '', names , screen , box 'Save changes?', box '" + box + "'");
    }
}

// The address space this process holds now, in bytes, from the kernel's VmSize.
std::size_t AddressSpaceInUse() {
    const std::string status = quorvane::test::ReadBytes("/proc/self/status");
    const std::size_t at = status.find("VmSize:");
    return at == std::string::npos ? 0 : std::stoull(status.substr(at + 7)) * 1024;
}

// Whether the dialog's model has listed its folder, waited for up to a minute: the listing is
// done in a thread of the model's own, whose stack and memory come out of the process's
// address space whenever that thread gets to run.
bool FolderListed(QFileDialog& dialog) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model) {
        return false;
    }
    bool listed = false;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, model,
                     [&listed] { listed = true; });
    const QDeadlineTimer deadline(60000);
    while (!listed && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return listed;
}

// A file too large for the memory left, chosen in a child held to an address-space limit:
// where the file itself does not fit, the box says how large it is and nothing is taken; where
// it fits but reading it does not (the reader takes its one long line apart), the box says that
// memory ran out, and what was read stays, as after any line the reader stops at. No abort.
TEST_F(WindowFiles, AFileTooLargeForTheMemoryLeftGetsABoxNotAnAbort) {
    if (quorvane::test::kAddressSanitizer) {
        GTEST_SKIP() << quorvane::test::kAddressSanitizerSkip;
    }
    constexpr std::size_t kLine = std::size_t{64} << 20;
    const QString big = path("big.nfo");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray pairs;
        for (int i = 0; i < (1 << 20) / 3; ++i) {
            pairs += "41 ";
        }
        bool written = file.write("1 * 6 07 83 01 03 02 00\r\n2 * 9 08 02 ") > 0;
        for (std::size_t done = 0; written && done < kLine; done += pairs.size()) {
            written = file.write(pairs) == pairs.size();
        }
        ASSERT_TRUE(written && file.flush());
    }
    const std::string size = std::to_string(QFileInfo(big).size());
    struct Case {
        std::size_t room;  // address space left for the work
        std::string outcome;
    };
    const Case cases[] = {
        {kLine / 2, "box 'Cannot open file \"" + big.toStdString() + "\". It holds " + size +
                        " bytes, too many to load into memory.'; path ''; climate 0"},
        // Its action 08 is what could not be read: the window stays as it was.
        {kLine * 5 / 2,
         "box 'There is not enough memory to complete this operation.'; path ''; climate 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        const std::string outcome = quorvane::test::InChild([&] {
            // The dialog the button opens, made as the button makes it and its folder listed
            // before the room is measured, so that the room is the file's and the reader's
            // alone, however the dialog's listing thread is scheduled.
            if (!FolderListed(*window.dlgNfoSelect())) {
                return std::string("the file dialog's folder was not listed");
            }
            const rlim_t limit = AddressSpaceInUse() + c.room;
            const rlimit space{limit, limit};
            if (::setrlimit(RLIMIT_AS, &space) != 0) {
                return std::string("no limit set");
            }
            log.shown.clear();
            select(big);
            std::string result;
            for (const app::MessageRequest& shown : log.shown) {
                result += "box '" + shown.text.toStdString() + "'; ";
            }
            return result + "path '" + window.edtNfoFile->text().toStdString() + "'; climate " +
                   std::to_string(static_cast<int>(window.names().climate()));
        });
        EXPECT_EQ(outcome, c.outcome);
    }
}

// ".." after a symbolic link is the kernel's: "link/../new/names.nfo" is in the folder beside
// the link's target, which exists, so the window offers to create the file there.
TEST_F(WindowFiles, APathWithDotDotAfterALinkIsWhereTheKernelTakesIt) {
    ASSERT_TRUE(QDir().mkpath(path("real/inner")));
    ASSERT_TRUE(QDir().mkpath(path("real/new")));
    ASSERT_TRUE(QFile::link(path("real/inner"), path("link")));
    const QString chosen = path("link") + QStringLiteral("/../new/names.nfo");
    log.answers = {QMessageBox::Yes};
    select(chosen);
    ASSERT_FALSE(log.shown.empty());
    EXPECT_EQ(log.shown[0].text,
              QStringLiteral("%1\nThis file does not exist.\nDo you want to create it?")
                  .arg(QDir::toNativeSeparators(chosen)));
    EXPECT_TRUE(QFileInfo::exists(path("real/new/names.nfo")));
    EXPECT_FALSE(QFileInfo::exists(path("new")));
}

struct PartCase {
    const char* what;
    QByteArray text;
    std::size_t notKept;
    QString error;  // the box after loading, empty when none
};

// A file read in part: the lines the window does not keep make it count as modified and the
// first save ask, naming the first of them; Cancel writes nothing, Save writes and is not asked
// again.
TEST_F(WindowFiles, SavingOverAFileNotReadWholeAsksFirst) {
    const QByteArray header =
        "// Automatically generated by GRFCODEC. Do not modify!\r\n// (Info version 4)\r\n"
        "// Format: spritenum pcxfile xpos ypos compression ysize xsize xrel yrel\r\n"
        "1 * 6 07 83 01 03 01 00\r\n2 * 14 08 02 41 42 30 30 54 65 73 74 00 4D 65 00\r\n";
    struct Case {
        const char* what;
        QByteArray text;
        std::size_t notKept;
        std::size_t first;
        QString firstText;
    };
    const Case cases[] = {
        {"reading stopped at a bad pair",
         header + "3 * 7 04 00 1F 01 00 41 00\r\n4 * 7 04 00 1F 01 01 4Z 00\r\n"
                  "5 * 7 04 00 1F 01 02 43 00\r\n",
         2, 7, QStringLiteral("4 * 7 04 00 1F 01 01 4Z 00")},
        {"other sprites and a comment before it",
         header + "3 * 4 01 00 01 01\r\n// mine\r\n4 * 1 ZZ\r\n", 3, 6,
         QStringLiteral("3 * 4 01 00 01 01")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path("part.nfo");
        WriteAll(file, c.text);
        log.shown.clear();
        QSignalSpy modified(&window, &TbtnSaveTemp::modifiedChanged);
        select(file);
        ASSERT_EQ(log.shown.size(), 1u);
        EXPECT_TRUE(log.shown[0].text.startsWith(QStringLiteral("Line ")))
            << log.shown[0].text.toStdString();
        EXPECT_TRUE(window.isModified());
        EXPECT_EQ(modified.count(), 1);
        EXPECT_EQ(window.linesNotKept(), c.notKept);

        log.shown.clear();
        log.answers = {QMessageBox::Cancel};
        window.btnNfoSave->click();
        ASSERT_EQ(log.shown.size(), 1u);
        EXPECT_EQ(log.shown[0].text,
                  QStringLiteral("part.nfo was not read completely: saving replaces %1 lines "
                                 "that Quorvane does not keep, the first of them line %2: "
                                 "\"%3\". Save anyway?")
                      .arg(c.notKept)
                      .arg(c.first)
                      .arg(c.firstText));
        EXPECT_EQ(log.shown[0].buttons, QMessageBox::Save | QMessageBox::Cancel);
        EXPECT_EQ(ReadAll(file), c.text);
        EXPECT_TRUE(window.isModified());

        log.answers = {QMessageBox::Save};
        window.btnNfoSave->click();
        EXPECT_EQ(log.shown.size(), 2u);
        const QByteArray saved = ReadAll(file);
        EXPECT_NE(saved, c.text);
        nfo::NameSet read;
        app::LoadNfoFile(app::LocalPath(file), read);
        EXPECT_EQ(quorvane::test::Difference(window.names(), read), "");
        EXPECT_FALSE(window.isModified());
        EXPECT_EQ(modified.count(), 2);

        window.btnNfoSave->click();  // over its own file now
        EXPECT_EQ(log.shown.size(), 2u);
        EXPECT_EQ(ReadAll(file), saved);
    }
}

// A hand-written file read whole loses nothing: it opens unmodified, and a save after an edit
// asks nothing and rewrites only the edited line.
TEST_F(WindowFiles, AHandWrittenFileReadWholeKeepsEveryOtherLine) {
    const QByteArray text =
        "// Made by hand\n// (Info version 4)\n// Format: spritenum pcxfile xpos ypos compression "
        "ysize xsize xrel yrel\n0 * 4 05 00 00 00\n1 * 6 07 83 01 03 01 00\n"
        "2 * 14 08 02 41 42 30 30 54 65 73 74 00 4D 65 00\n3 * 4 01 00 01 01\n"
        "4 * 7 04 00 04 01 00 41 00\n// mine\n5 * 12 04 00 1F 01 00 52 6F 63 6B 65 74 00\n";
    const QString file = path("hand.nfo");
    WriteAll(file, text);
    log.shown.clear();
    select(file);
    EXPECT_TRUE(log.shown.empty());
    EXPECT_FALSE(window.isModified());
    EXPECT_EQ(window.linesNotKept(), 0u);
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 0), "Rocket");

    TypeText(window.edtDescr, QStringLiteral("X"));
    ASSERT_TRUE(window.isModified());
    const std::string description = window.names().description();
    window.btnNfoSave->click();
    EXPECT_TRUE(log.shown.empty());
    EXPECT_FALSE(window.isModified());
    QByteArray expected = text;
    const QByteArray oldLine = "2 * 14 08 02 41 42 30 30 54 65 73 74 00 4D 65 00";
    const QByteArray newLine =
        QByteArray("2 * ") + QByteArray::number(qsizetype(description.size() + 10)) +
        " 08 02 41 42 30 30 " + QByteArray::fromStdString(nfo::TextToHexBytes(description)) +
        " 00 4D 65 00";
    expected.replace(oldLine, newLine);
    EXPECT_EQ(ReadAll(file), expected);
}

// A Russian name typed into a hand-written version 2 file that holds another sprite: the save
// asks first, since version 8 may read that sprite otherwise; Cancel writes nothing, Save makes
// it version 8 with every other line kept.
TEST_F(WindowFiles, ANameOnlyVersion8HoldsAsksBeforeAHandWrittenFileIsRaised) {
    const QByteArray text =
        "// Made by hand\n// (Info version 4)\n// Format: spritenum pcxfile xpos ypos compression "
        "ysize xsize xrel yrel\n0 * 4 04 00 00 00\n1 * 6 07 83 01 03 00 00\n"
        "2 * 8 08 02 41 42 30 30 00 00\n3 * 3 0C 41 42\n4 * 7 04 00 1F 01 00 41 00\n";
    const QString file = path("hand.nfo");
    WriteAll(file, text);
    select(file);
    ASSERT_FALSE(window.isModified());
    window.languageChoice().choose(0x07);
    app::NameTableModel* trains = window.gridModel(VehicleClass::Trains);
    ASSERT_TRUE(trains->setData(trains->index(0, app::NameTableModel::NameColumn),
                                QStringLiteral("Ракета")));
    window.history().endTyping();
    log.shown.clear();
    log.answers = {QMessageBox::Cancel};
    window.btnNfoSave->click();
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text,
              QStringLiteral("Saving hand.nfo:\nNames in a language that only GRF version 8 "
                             "holds make the file one of version 8: every player sees the same "
                             "names, but the file's other sprites may mean something else to the "
                             "game in that version.\nSave anyway?"));
    EXPECT_EQ(ReadAll(file), text);
    log.answers = {QMessageBox::Save};
    window.btnNfoSave->click();
    EXPECT_EQ(ReadAll(file),
              QByteArray("// Made by hand\n// (Info version 4)\n// Format: spritenum pcxfile xpos "
                         "ypos compression ysize xsize xrel yrel\n0 * 4 05 00 00 00\n"
                         "1 * 6 07 83 01 03 00 00\n2 * 8 08 08 41 42 30 30 00 00\n"
                         "3 * 3 0C 41 42\n4 * 7 04 00 7F 01 00 41 00\n"
                         "5 * 20 04 00 07 01 00 C3 9E D0 A0 D0 B0 D0 BA D0 B5 D1 82 D0 B0 00\n"));
    EXPECT_FALSE(window.isModified());
}

// Where a save cannot tell how a count changes (here: labels, so a skip's count may be one),
// it says why and asks; Cancel writes nothing, Save writes with the count left as it was.
TEST_F(WindowFiles, ASaveThatCannotTellACountAsksWhy) {
    const QByteArray text =
        "// Made by hand\n0 * 4 05 00 00 00\n1 * 10 08 02 41 42 43 44 00 00\n2 * 3 10 02 00\n"
        "3 * 6 07 83 01 03 00 02\n4 * 7 04 00 1F 01 00 41 00\n5 * 3 10 02 00\n";
    const QString file = path("labels.nfo");
    WriteAll(file, text);
    select(file);
    ASSERT_FALSE(window.isModified());
    app::NameTableModel* trains = window.gridModel(VehicleClass::Trains);
    ASSERT_TRUE(
        trains->setData(trains->index(1, app::NameTableModel::NameColumn), QStringLiteral("B")));
    window.history().endTyping();
    log.shown.clear();
    log.answers = {QMessageBox::Cancel};
    window.btnNfoSave->click();
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text,
              QStringLiteral("Saving labels.nfo:\nThe file has labels (action 10), so the count "
                             "of a skip may be a label's number: Quorvane leaves the counts of "
                             "its skips as they are.\nSave anyway?"));
    EXPECT_EQ(log.shown[0].buttons, QMessageBox::Save | QMessageBox::Cancel);
    EXPECT_EQ(ReadAll(file), text);
    EXPECT_TRUE(window.isModified());

    log.answers = {QMessageBox::Save};
    window.btnNfoSave->click();
    EXPECT_EQ(ReadAll(file),
              QByteArray("// Made by hand\n0 * 4 06 00 00 00\n1 * 10 08 02 41 42 43 44 00 00\n"
                         "2 * 3 10 02 00\n3 * 6 07 83 01 03 00 02\n4 * 7 04 00 1F 01 00 41 00\n"
                         "5 * 7 04 00 1F 01 01 42 00\n6 * 3 10 02 00\n"));
    EXPECT_FALSE(window.isModified());
}

// A climate condition of the file's own: the box shows the climate it selects, or "As in the
// file", an entry of its own shown only then. Choosing a climate asks first, with the reason;
// No keeps the box and the document as they were, Yes rewrites the line at the save, which
// does not ask again; undone, the box shows the file's own condition again.
TEST_F(WindowFiles, AClimateConditionOfTheFilesOwnIsAskedAboutWhenAClimateIsChosen) {
    const QByteArray text =
        "// Made by hand\n0 * 4 03 00 00 00\n1 * 10 08 02 41 42 43 44 00 00\n"
        "2 * 6 07 83 01 02 01 00\n3 * 7 04 00 1F 01 00 41 00\n";
    const QString asInFile = QStringLiteral("As in the file");
    const QString file = path("own.nfo");
    WriteAll(file, text);
    select(file);
    ASSERT_FALSE(window.isModified());
    ASSERT_EQ(window.cmbClimate->count(), 6);
    EXPECT_EQ(window.cmbClimate->currentText(), asInFile);

    log.shown.clear();
    log.answers = {QMessageBox::No};
    QTest::keyClick(window.cmbClimate, Qt::Key_Home);
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text,
              QStringLiteral("The climate condition in line 4 is in a form of the file's own, "
                             "which Quorvane keeps as it is. Choosing a climate rewrites it as "
                             "Quorvane writes it when the file is saved. Choose \"Temperate\"?"));
    EXPECT_EQ(log.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(window.cmbClimate->currentText(), asInFile);
    EXPECT_FALSE(window.isModified());

    log.answers = {QMessageBox::Yes};
    QTest::keyClick(window.cmbClimate, Qt::Key_Home);
    ASSERT_EQ(log.shown.size(), 2u);
    EXPECT_EQ(window.cmbClimate->currentText(), QStringLiteral("Temperate"));
    EXPECT_EQ(window.cmbClimate->count(), 5);
    EXPECT_TRUE(window.isModified());
    window.history().undo();
    EXPECT_EQ(window.cmbClimate->currentText(), asInFile);
    EXPECT_FALSE(window.isModified());
    window.history().redo();
    EXPECT_EQ(window.cmbClimate->currentText(), QStringLiteral("Temperate"));

    window.btnNfoSave->click();
    EXPECT_EQ(log.shown.size(), 2u);
    EXPECT_EQ(ReadAll(file),
              QByteArray("// Made by hand\n0 * 4 03 00 00 00\n1 * 10 08 02 41 42 43 44 00 00\n"
                         "2 * 6 07 83 01 03 00 00\n3 * 7 04 00 1F 01 00 41 00\n"));
    EXPECT_FALSE(window.isModified());
    EXPECT_EQ(window.cmbClimate->count(), 5);

    // One that selects a climate shows it, and is asked about too.
    const QString selecting = path("selecting.nfo");
    WriteAll(selecting,
             "// Made by hand\n0 * 4 03 00 00 00\n1 * 6 07 83 01 04 03 00\n"
             "2 * 10 08 02 41 42 43 44 00 00\n3 * 7 04 00 1F 01 00 41 00\n");
    select(selecting);
    ASSERT_EQ(window.cmbClimate->count(), 5);
    EXPECT_EQ(window.cmbClimate->currentText(), QStringLiteral("Toyland"));
    log.shown.clear();
    log.answers = {QMessageBox::No};
    QTest::keyClick(window.cmbClimate, Qt::Key_Up);
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_TRUE(log.shown[0].text.startsWith(QStringLiteral("The climate condition in line 3 ")))
        << log.shown[0].text.toStdString();
    EXPECT_EQ(window.cmbClimate->currentText(), QStringLiteral("Toyland"));
    EXPECT_EQ(window.names().climate(), nfo::Climate::Toyland);
    EXPECT_FALSE(window.isModified());
}

// A file Quorvane wrote, and one made new, are neither modified nor asked about.
TEST_F(WindowFiles, AFileQuorvaneWroteIsSavedWithoutAsking) {
    const QString written = path("written.nfo");
    app::SaveNfoFile(app::LocalPath(written), quorvane::test::WorkedExample());
    select(written);
    EXPECT_TRUE(log.shown.empty());
    EXPECT_FALSE(window.isModified());
    window.btnNfoSave->click();
    EXPECT_TRUE(log.shown.empty());

    const QString fresh = path("fresh.nfo");
    log.answers = {QMessageBox::Yes};
    select(fresh);
    ASSERT_EQ(log.shown.size(), 1u);  // create it?
    EXPECT_FALSE(window.isModified());
    window.btnNfoSave->click();
    EXPECT_EQ(log.shown.size(), 1u);
    nfo::NameSet read;
    app::LoadNfoFile(app::LocalPath(fresh), read);
    EXPECT_EQ(quorvane::test::Difference(window.names(), read), "");
    EXPECT_EQ(read.fileId(), "AB00");
}

// A save of the file killed half-way through writing it in place (a hard link keeps it from
// being replaced), as the file-size limit's signal kills it.
bool KillASaveOf(const QString& file) {
    return quorvane::test::KilledAtFileSize(
        4096, [&] { storage::SaveBytes(app::LocalPath(file), std::string(44000, 'x')); });
}

struct CopyCase {
    const char* what;
    bool saving;
    QMessageBox::StandardButton answer;
};

// The safety copy a killed save left is offered the next time the file is opened or saved
// over: put back, kept and not offered again in this run, or the command cancelled.
TEST_F(WindowFiles, ACopyLeftByAKilledSaveIsOfferedOnOpenAndOnSave) {
    const CopyCase cases[] = {
        {"open, put back", false, QMessageBox::Yes},
        {"open, kept", false, QMessageBox::No},
        {"open, cancelled", false, QMessageBox::Cancel},
        {"save, put back instead", true, QMessageBox::Yes},
        {"save, kept", true, QMessageBox::No},
        {"save, cancelled", true, QMessageBox::Cancel},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        auto in = [&](const char* name) { return scratch.filePath(QString::fromLatin1(name)); };
        quorvane::test::ScopedEnv cache("XDG_CACHE_HOME", app::LocalPath(in("cache")));
        const QString file = in("names.nfo");
        app::SaveNfoFile(app::LocalPath(file), quorvane::test::WorkedExample());
        const QByteArray before = ReadAll(file);
        ASSERT_EQ(::link(QFile::encodeName(file).constData(),
                         QFile::encodeName(in("link.nfo")).constData()),
                  0);
        // An unmodified document: the file itself where it is saved over, another one else.
        const QString start = c.saving ? file : in("start.nfo");
        app::SaveNfoFile(app::LocalPath(in("start.nfo")), nfo::NameSet());
        log.answers = {QMessageBox::Discard};
        select(start);
        ASSERT_FALSE(window.isModified());
        window.names().setName(VehicleClass::Planes, 0, "Edited");

        ASSERT_TRUE(KillASaveOf(file));
        const QByteArray damaged = ReadAll(file);
        ASSERT_NE(damaged, before);
        const std::optional<storage::SafetyCopy> copy =
            storage::FindSafetyCopy(app::LocalPath(file));
        ASSERT_TRUE(copy);

        log.shown.clear();
        log.answers = {c.answer};
        if (c.saving) {
            window.btnNfoSave->click();
        } else {
            select(file);
        }
        ASSERT_FALSE(log.shown.empty());
        EXPECT_EQ(log.shown[0].text,
                  QStringLiteral("A save of names.nfo started %1 did not finish. What the file "
                                 "held before it is kept in \"%2\".\nPut that back into the "
                                 "file %3?")
                      .arg(QDateTime::fromSecsSinceEpoch(copy->madeAt)
                               .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                           QString::fromStdString(copy->copyPath),
                           c.saving ? QStringLiteral("instead of saving")
                                    : QStringLiteral("before opening it")));
        EXPECT_EQ(log.shown[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(log.shown[0].defaultButton, QMessageBox::Cancel);
        const bool restored = c.answer == QMessageBox::Yes;
        // Put back, or saved over whole: the file needs its copy no longer.
        const bool savedOver = c.saving && c.answer == QMessageBox::No;
        EXPECT_EQ(storage::FindSafetyCopy(app::LocalPath(file)).has_value(),
                  !restored && !savedOver);
        if (c.answer == QMessageBox::Cancel) {
            EXPECT_EQ(window.edtNfoFile->text(), start);
            EXPECT_EQ(ReadAll(file), damaged);
            EXPECT_EQ(window.names().name(VehicleClass::Planes, 0), "Edited");
        } else if (c.saving && restored) {
            EXPECT_EQ(ReadAll(file), before);  // put back, not saved over
            EXPECT_EQ(window.names().name(VehicleClass::Planes, 0), "Edited");
        } else if (c.saving) {
            nfo::NameSet saved;
            app::LoadNfoFile(app::LocalPath(file), saved);
            EXPECT_EQ(quorvane::test::Difference(window.names(), saved), "");
            EXPECT_EQ(saved.name(VehicleClass::Planes, 0), "Edited");
        } else {
            // A file cut short before its action 08 is no add-on: opening it changes nothing.
            nfo::NameSet cut;
            nfo::ReadReport report;
            quorvane::test::ErrorOf([&] { nfo::LoadNfoText(damaged.toStdString(), cut, &report); });
            const bool taken = restored || report.headerRead;
            EXPECT_EQ(window.edtNfoFile->text(), taken ? file : start);
            EXPECT_EQ(ReadAll(file), restored ? before : damaged);
            EXPECT_EQ(window.names().name(VehicleClass::Trains, 0), restored ? "Rocket" : "");
            EXPECT_EQ(window.names().name(VehicleClass::Planes, 0), taken ? "" : "Edited");
        }

        if (c.answer == QMessageBox::No) {
            log.shown.clear();
            log.answers = {QMessageBox::Discard, QMessageBox::Save};
            select(file);
            for (const app::MessageRequest& shown : log.shown) {
                EXPECT_FALSE(shown.text.startsWith(QStringLiteral("A save of")))
                    << shown.text.toStdString();
            }
        }
    }
}

// A load that fails after the file's action 08 keeps what was read before the failure, that
// file's alone; one that fails before it (here in it) changes nothing. Either way the screen
// shows exactly what the document holds, as a save would write it.
TEST_F(WindowFiles, AFailedLoadShowsWhatTheDocumentHolds) {
    struct Case {
        QByteArray text;
        bool taken;
    };
    const Case cases[] = {
        {"1 * 6 07 83 01 03 02 00\r\n2 * 10 08 02 41 42 43 44 64 00 Q1 00\r\n", false},
        {"2 * 14 08 02 41 42 30 30 54 65 73 74 00 4D 65 00\r\n3 * 7 04 00 1F 01 00 4Q 00\r\n",
         true},
        {"1 * 6 07 83 01 03 01 00\r\n2 * 8 08 02 58 30 30 30  00  00\r\n"
         "3 * 7 04 01 1F 01 00 41 00\r\n4 * 7 04 01 1F 01 01 4X 00\r\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        edit();
        const QString before = window.edtNfoFile->text();
        const QString file = path("failing.nfo");
        WriteAll(file, c.text);
        log.shown.clear();
        log.answers = {QMessageBox::Discard};  // the typing is let go
        select(file);
        ASSERT_EQ(log.shown.size(), 2u);
        EXPECT_EQ(log.shown[0].buttons,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        EXPECT_EQ(window.edtNfoFile->text(), c.taken ? file : before);
        EXPECT_EQ(window.names().name(VehicleClass::Ships, 3), c.taken ? "" : "Typed ship");
        EXPECT_EQ(ScreenDifference(window), "");
    }
}

}  // namespace
