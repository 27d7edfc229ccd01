// The real file dialogs of the main window: whatever they leave behind once closed must not
// take the user's next key or click.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "app/fMain.h"
#include "app/nfo_file.h"
#include "tests/support/message_log.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/shown_window.h"
#include "tests/support/test_support.h"

namespace {

using nfo::VehicleClass;

QString ActivePopup() {
    const QWidget* popup = QApplication::activePopupWidget();
    return popup ? QString::fromLatin1(popup->metaObject()->className()) : QString();
}

class WindowDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(ShowActive(window));
    }

    // Opens the dialog with the button, types the path into its name box in one go as a fast
    // typist does, and presses Enter; then waits until the folder's listing, and with it the
    // completion list, has arrived.
    void typeIntoDialog(QAbstractButton* button, QFileDialog* dialog, const QString& path) {
        dialog->setDirectory(dir.path());
        QFileSystemModel* listing = nullptr;
        const QPointer<QDialog> seen = DriveModal<QDialog>(
            [&] { QTest::mouseClick(button, Qt::LeftButton); },
            [&](QDialog* shown) {
                listing = shown->findChild<QFileSystemModel*>();
                auto* edit = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(edit, nullptr);
                ASSERT_TRUE(QTest::qWaitFor([&] { return shown->isActiveWindow(); }));
                ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }));
                QTest::keyClicks(edit, path);
                // As the platform sends it: to the completion list when one is open.
                QTest::keyClick(shown->windowHandle(), Qt::Key_Return);
            });
        ASSERT_EQ(seen, dialog);
        EXPECT_FALSE(dialog->isVisible());
        ASSERT_NE(listing, nullptr);
        const QModelIndex folder = listing->index(QFileInfo(path).path());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !listing->canFetchMore(folder) && listing->rowCount(folder) > 0;
        })) << "the listing of "
            << QFileInfo(path).path().toStdString() << " never came";
        QTest::qWait(50);
        // As a window manager gives the focus back to the window the dialog belonged to.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A Ctrl+S and a click on "Clear grids", sent as the platform sends them.
    void expectInputReachesTheWindow(const QString& nfoFile) {
        EXPECT_EQ(ActivePopup(), QString());
        window.names().setName(VehicleClass::Planes, 2, "Saved by Ctrl+S");
        QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        nfo::NameSet saved;
        app::LoadNfoFile(app::LocalPath(nfoFile), saved);
        EXPECT_EQ(saved.name(VehicleClass::Planes, 2), "Saved by Ctrl+S");

        window.names().setName(VehicleClass::Trains, 0, "Cleared by the click");
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          window.btnClear->geometry().center());
        EXPECT_EQ(window.names().name(VehicleClass::Trains, 0), "");
    }

    QTemporaryDir dir;
    MessageLog log;
    app::TbtnSaveTemp window;
};

TEST_F(WindowDialogs, NeitherFileDialogLeavesACompletionListThatTakesTheNextInput) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("names")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("tools/bin")));
    const QString nfoFile = dir.filePath(QStringLiteral("names/names.nfo"));
    for (const QString& file : {nfoFile, dir.filePath(QStringLiteral("names/names2.nfo"))}) {
        app::SaveNfoFile(app::LocalPath(file), quorvane::test::WorkedExample());
    }
    const QString codec = dir.filePath(QStringLiteral("tools/bin/grfcodec"));
    for (const QString& file : {codec, dir.filePath(QStringLiteral("tools/bin/grfcodec2"))}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }

    {
        SCOPED_TRACE("the NFO dialog");
        typeIntoDialog(window.btnNfoSelect, window.dlgNfoSelect(), nfoFile);
        EXPECT_EQ(window.edtNfoFile->text(), nfoFile);
        EXPECT_EQ(window.names().name(VehicleClass::Trains, 0), "Rocket");
        expectInputReachesTheWindow(nfoFile);
    }
    {
        SCOPED_TRACE("the GRFCodec dialog");
        typeIntoDialog(window.btnCodecPath, window.dlgCodecPath(), codec);
        EXPECT_EQ(window.edtCodecPath->text(), codec);
        expectInputReachesTheWindow(nfoFile);
    }
    {
        SCOPED_TRACE("the NFO dialog once more: it still completes while the user types");
        window.dlgNfoSelect()->setDirectory(dir.filePath(QStringLiteral("names")));
        DriveModal<QDialog>(
            [&] { QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton); },
            [&](QDialog* shown) {
                auto* edit = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }));
                edit->clear();
                QTest::keyClicks(edit, QStringLiteral("nam"));
                EXPECT_TRUE(
                    QTest::qWaitFor([] { return ActivePopup() == QStringLiteral("QListView"); }));
                shown->reject();
            });
        EXPECT_EQ(ActivePopup(), QString());
        EXPECT_EQ(window.edtNfoFile->text(), nfoFile);
    }
    EXPECT_TRUE(log.shown.empty());
}

}  // namespace
