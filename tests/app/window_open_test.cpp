// Opening NFO files the usual ways: named on the command line, dropped on the window, chosen
// from the recent files, which the settings file keeps.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <deque>
#include <memory>

#include "app/fMain.h"
#include "app/file_drop.h"
#include "app/find_bar.h"
#include "app/nfo_file.h"
#include "app/split_button.h"
#include "settings/settings_file.h"
#include "tests/support/message_log.h"
#include "tests/support/shown_window.h"
#include "tests/support/typing.h"
#include "tests/support/window_files.h"

namespace {

using app::TbtnSaveTemp;
using nfo::VehicleClass;

TEST(DroppedFile, TakesOneLocalNfoOrGrfFileOnly) {
    struct Case {
        QList<QUrl> urls;
        std::optional<QString> file;
    };
    const Case cases[] = {
        {{QUrl::fromLocalFile("/x/names.nfo")}, QStringLiteral("/x/names.nfo")},
        {{QUrl::fromLocalFile("/x/NAMES.NFO")}, QStringLiteral("/x/NAMES.NFO")},
        {{QUrl::fromLocalFile("/x/names.grf")}, QStringLiteral("/x/names.grf")},
        {{QUrl::fromLocalFile("/x/NAMES.GRF")}, QStringLiteral("/x/NAMES.GRF")},
        {{QUrl::fromLocalFile("/x/names.txt")}, std::nullopt},
        {{QUrl::fromLocalFile("/x/names.grf.png")}, std::nullopt},
        {{QUrl::fromLocalFile("/x/a.nfo"), QUrl::fromLocalFile("/x/b.nfo")}, std::nullopt},
        {{QUrl("https://example.org/names.nfo")}, std::nullopt},
    };
    for (const Case& c : cases) {
        QMimeData data;
        data.setUrls(c.urls);
        EXPECT_EQ(app::DroppedFile(&data), c.file);
    }
    QMimeData text;
    text.setText(QStringLiteral("/x/names.nfo"));
    EXPECT_EQ(app::DroppedFile(&text), std::nullopt);
}

class WindowOpen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        window = makeWindow();
    }

    std::unique_ptr<TbtnSaveTemp> makeWindow() {
        auto made = std::make_unique<TbtnSaveTemp>(app::LocalPath(path("quorvane.ini")));
        made->askForFile = [this](QFileDialog&) -> std::optional<QString> {
            return quorvane::test::NextFileAnswer(files);
        };
        EXPECT_TRUE(ShowActive(*made));
        return made;
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // An NFO file that names Trains 0 after itself.
    QString nfoFile(const QString& name) {
        const QString file = path(name);
        nfo::NameSet names;
        names.setName(VehicleClass::Trains, 0, name.toStdString());
        app::SaveNfoFile(app::LocalPath(file), names);
        return file;
    }

    void choose(const QString& file) {
        // The answer has to be queued before the click, because the click is what asks for it.
        files.push_back(file);
        QTest::mouseClick(window->btnNfoSelect, Qt::LeftButton, {}, QPoint(20, 12));
    }

    // Drags the file over the widget and drops it there, as a file manager does.
    static void drop(QWidget* widget, const QString& file) {
        // The events keep only a pointer to this data, so it must outlive both of them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        // The path goes along as text too, so a text box would have something to insert if it
        // handled the drop itself.
        data.setText(file);
        const QPoint at = widget->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(enter.isAccepted()) << widget->objectName().toStdString();
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        // Work the drop has posted runs here, so the caller can check the result at once. An
        // answer to a question about changes must therefore be in log.answers before drop() is
        // called.
        QCoreApplication::processEvents();
    }

    // The recent files' menu as the button opens it: made when first asked for.
    QList<QAction*> recentActions() const {
        auto* button = qobject_cast<app::SplitButton*>(window->btnNfoSelect);
        // Without a split button or its menu the list is empty, so check the size before indexing
        // where that could happen.
        return button && button->dropDown() ? button->dropDown()->actions() : QList<QAction*>();
    }

    QStringList recentMenu() const {
        QStringList entries;
        for (const QAction* action : recentActions()) {
            entries << action->text();
        }
        return entries;
    }

    std::string trainName() const { return window->names().name(VehicleClass::Trains, 0); }

    QTemporaryDir dir;
    MessageLog log;
    std::deque<std::optional<QString>> files;
    // Declared last and so destroyed first, while the queue, the message log and the folder that
    // the window uses still exist.
    std::unique_ptr<TbtnSaveTemp> window;
};

// Named on the command line: a file that cannot be read gets the error box and leaves the
// window empty.
TEST_F(WindowOpen, AFileNamedThatCannotBeReadLeavesAnEmptyWindow) {
    QDir(dir.path()).mkdir(QStringLiteral("folder.nfo"));
    const QString folder = path(QStringLiteral("folder.nfo"));
    window->openFile(folder);
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_TRUE(log.shown[0].text.startsWith(
        QStringLiteral("Cannot open file \"%1\". ").arg(QDir::toNativeSeparators(folder))))
        << log.shown[0].text.toStdString();
    EXPECT_EQ(log.shown[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(window->edtNfoFile->text().isEmpty());
    EXPECT_EQ(window->names(), nfo::NameSet());
    EXPECT_TRUE(window->recentFiles().isEmpty());
    EXPECT_TRUE(window->isVisible());
}

// Named on the command line, a file that does not exist starts a new set of that name, made by
// the first save; unsaved changes are asked about first, as for any other file.
TEST_F(WindowOpen, AFileNamedThatDoesNotExistStartsANewSetOfThatName) {
    struct Case {
        const char* what;
        QMessageBox::StandardButton answer;  // NoButton: nothing unsaved
        bool started;
    };
    const Case cases[] = {
        {"nothing unsaved", QMessageBox::NoButton, true},
        {"changes let go", QMessageBox::Discard, true},
        {"cancelled", QMessageBox::Cancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window = makeWindow();
        log.shown.clear();
        if (c.answer != QMessageBox::NoButton) {
            window->names().setFileId("UN");
            window->history().typeName(VehicleClass::Trains, 0, "Unsaved");
            window->history().endTyping();
        }
        const QString before = window->edtNfoFile->text();
        const QString missing = path(QStringLiteral("missing.nfo"));
        log.answers = {c.answer};
        window->openFile(missing);
        ASSERT_EQ(log.shown.size(), c.answer == QMessageBox::NoButton ? 0u : 1u);
        EXPECT_FALSE(QFileInfo::exists(missing));
        EXPECT_TRUE(window->recentFiles().isEmpty());
        EXPECT_EQ(window->edtNfoFile->text(), c.started ? missing : before);
        EXPECT_EQ(trainName(), c.started || c.answer == QMessageBox::NoButton ? "" : "Unsaved");
        EXPECT_EQ(window->isModified(), !c.started);
        if (c.answer != QMessageBox::NoButton) {
            EXPECT_EQ(window->names().fileId(), "UN");  // the header stays either way
        }
    }
}

TEST_F(WindowOpen, AFileDroppedAnywhereOnTheWindowOpensAfterTheQuestionAboutChanges) {
    drop(window.get(), nfoFile(QStringLiteral("first.nfo")));
    EXPECT_EQ(trainName(), "first.nfo");

    // On a box that would take text, and with a change that is let go.
    TypeText(window->edtDescr, QStringLiteral("typed"));
    log.answers = {QMessageBox::Discard};
    drop(window->edtDescr, nfoFile(QStringLiteral("second.nfo")));
    EXPECT_EQ(trainName(), "second.nfo");
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text, QStringLiteral("Save changes to first.nfo?"));
    EXPECT_EQ(window->edtDescr->text(), QString());

    // Cancel keeps everything.
    TypeText(window->edtCopyright, QStringLiteral("kept"));
    log.answers = {QMessageBox::Cancel};
    drop(window->GridShips->viewport(), nfoFile(QStringLiteral("third.nfo")));
    EXPECT_EQ(trainName(), "second.nfo");
    EXPECT_EQ(window->names().copyright(), "kept");

    // On the find box too, which is made only when first asked for.
    window->actFind->trigger();
    log.answers = {QMessageBox::Discard};
    drop(window->findBar->edtFind, nfoFile(QStringLiteral("fourth.nfo")));
    EXPECT_EQ(trainName(), "fourth.nfo");
    EXPECT_EQ(window->findBar->edtFind->text(), QString());

    // Anything but an NFO or GRF file is not taken.
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(path(QStringLiteral("names.txt")))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// After a file is opened, typing goes to the first name of the tab shown, not to the button
// that opened it.
TEST_F(WindowOpen, AFileOpenedPutsTheFocusOnTheFirstNameOfTheGridShown) {
    struct Case {
        int tab;
        VehicleClass cls;
    };
    const Case cases[] = {{0, VehicleClass::Trains}, {2, VehicleClass::Ships}};
    for (const Case& c : cases) {
        window = makeWindow();
        window->PageControl1->setCurrentIndex(c.tab);
        QTableView* grid = window->Grids[static_cast<std::size_t>(c.tab)];
        grid->setCurrentIndex(grid->model()->index(5, 1));
        choose(nfoFile(QStringLiteral("focus%1.nfo").arg(c.tab)));
        EXPECT_EQ(QApplication::focusWidget(), grid) << c.tab;
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 1)) << c.tab;
        TypeText(QApplication::focusWidget(), QStringLiteral("Typed"));
        EXPECT_EQ(window->names().name(c.cls, 0), "Typed") << c.tab;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        window->history().markSaved();
    }
    EXPECT_TRUE(log.shown.empty());
}

TEST_F(WindowOpen, TheFiveFilesUsedLastAreOfferedKeptInTheSettingsAndChosenFromTheMenu) {
    auto* button = qobject_cast<app::SplitButton*>(window->btnNfoSelect);
    ASSERT_NE(button, nullptr);
    QMenu* menu = button->dropDown();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, window->mnuRecentFiles);
    // With nothing to offer, the menu still holds one entry that says so.
    EXPECT_EQ(recentMenu(), QStringList{"No recent files"});

    QStringList opened;
    for (int i = 1; i <= 6; ++i) {
        opened.prepend(nfoFile(QStringLiteral("file%1.nfo").arg(i)));
        choose(opened.front());
    }
    choose(opened[2]);  // used again: to the front, not twice
    opened.move(2, 0);
    // After the loop the order is 6, 5, 4, 3, 2, 1. Choosing opened[2], file4, again makes it 4,
    // 6, 5, 3, 2, 1, and the cut to five drops file1.
    const QStringList expected = opened.mid(0, 5);
    EXPECT_EQ(window->recentFiles(), expected);
    ASSERT_EQ(recentMenu().size(), 5);
    EXPECT_EQ(recentMenu()[0], QStringLiteral("&1 ") + QDir::toNativeSeparators(expected[0]));

    // Saved as another file: that one is the newest.
    const QString copy = path(QStringLiteral("copy.nfo"));
    // Save As takes its file name from the same queue as opening does.
    files.push_back(copy);
    window->actNfoSaveAs->trigger();
    EXPECT_EQ(window->recentFiles().front(), copy);

    // Kept in a section of its own, and read again by the next window.
    EXPECT_TRUE(window->close());
    const settings::SettingsFile settings(app::LocalPath(path(QStringLiteral("quorvane.ini"))));
    EXPECT_EQ(settings.ReadTextSetting("RecentFiles", "File1", ""), app::LocalPath(copy));
    // The copy in front pushes the rest down by one: copy, 4, 6, 5, 3. The fifth is file3, which
    // is expected[3], and file2 has dropped off.
    EXPECT_EQ(settings.ReadTextSetting("RecentFiles", "File5", ""), app::LocalPath(expected[3]));
    auto next = makeWindow();
    // The helpers work on the member window, so the new one has to take its place; the closed one
    // lives on in next until the test ends.
    window.swap(next);
    EXPECT_EQ(window->recentFiles(), QStringList{copy} + expected.mid(0, 4));

    // Chosen from the menu, through the question about changes.
    TypeText(window->edtDescr, QStringLiteral("typed"));
    log.answers = {QMessageBox::Cancel};
    // With the copy first, entry 2 is file6, which is expected[1].
    recentActions()[2]->trigger();
    // This window has opened nothing yet, so after Cancel the file box is still empty.
    EXPECT_EQ(window->edtNfoFile->text(), QString());
    log.answers = {QMessageBox::Discard};
    // The typed description survived the Cancel, so the same entry asks again. The actions are
    // fetched afresh, not kept from before.
    recentActions()[2]->trigger();
    EXPECT_EQ(window->edtNfoFile->text(), expected[1]);
    EXPECT_EQ(window->recentFiles().front(), expected[1]);
}

TEST_F(WindowOpen, ARecentFileThatHasGoneIsTakenOffTheListWithAMessage) {
    const QString kept = nfoFile(QStringLiteral("kept.nfo"));
    const QString gone = nfoFile(QStringLiteral("gone.nfo"));
    choose(kept);
    choose(gone);
    // Opened last, this file is both the first entry in the menu and the one now in the window.
    QFile::remove(gone);
    // Only boxes shown from here on are counted.
    log.shown.clear();
    recentActions()[0]->trigger();
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text,
              QDir::toNativeSeparators(gone) +
                  QStringLiteral("\nThis file no longer exists; it has been taken off the recent "
                                 "files."));
    // A warning, unlike the critical box that openFile shows for a missing file.
    EXPECT_EQ(log.shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(window->recentFiles(), QStringList{kept});
    EXPECT_EQ(recentMenu(), QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(kept)});
    EXPECT_EQ(trainName(), "gone.nfo");  // what was open stays
    // Choosing the entry must not create the file again.
    EXPECT_FALSE(QFile::exists(gone));
}

}  // namespace
