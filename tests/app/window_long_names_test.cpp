// Names as long as a GRF can hold, and longer: the first edits in its cell whole, the second is
// shown, scrolled past, refused by the cell editor with the reason, cleared, typed over and
// pasted over, and saved byte for byte.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <random>
#include <string>

#include "app/fMain.h"
#include "app/name_cell_delegate.h"
#include "app/name_table_model.h"
#include "app/nfo_file.h"
#include "tests/support/message_log.h"
#include "tests/support/test_support.h"
#include "tests/support/typing.h"
#include "tests/support/window_files.h"

namespace {

using app::NameTableModel;
using app::TbtnSaveTemp;
using nfo::VehicleClass;
using quorvane::test::ReadAll;

constexpr VehicleClass kClass = VehicleClass::Trains;
constexpr int kRow = 4;

// Every byte value but NUL, in 8-bit form: printed, unprintable and Latin-1 letters alike.
std::string LongName(std::size_t length) {
    std::mt19937 random(static_cast<unsigned>(length));
    std::uniform_int_distribution<int> byte(1, 255);
    std::string name(length, ' ');
    for (char& c : name) {
        c = static_cast<char>(byte(random));
    }
    name[0] = 'A';  // not read as the Unicode marker
    return name;
}

// Exposes the delegate's option for a cell: what its paint hands the style.
class ShownCell : public app::NameCellDelegate {
  public:
    QString text(QTableView* grid, const QModelIndex& index) const {
        QStyleOptionViewItem option;
        option.initFrom(grid->viewport());
        option.rect = grid->visualRect(index);
        initStyleOption(&option, index);
        return option.text;
    }
};

class WindowLongNames : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        window.askForFile = [this](QFileDialog&) -> std::optional<QString> { return file; };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // A file holding the worked example and the name, saved and loaded as a user would.
    void load(const std::string& name) {
        nfo::NameSet names = quorvane::test::WorkedExample();
        names.setName(kClass, kRow, name);
        app::SaveNfoFile(app::LocalPath(file), names);
        saved = ReadAll(file);
        window.btnNfoSelect->click();
        ASSERT_EQ(window.names().name(kClass, kRow).size(), name.size());
    }

    QTableView* grid() const { return window.Grids[static_cast<std::size_t>(kClass)]; }
    QModelIndex cell() const { return grid()->model()->index(kRow, NameTableModel::NameColumn); }
    const std::string& name() const { return window.names().name(kClass, kRow); }

    // The cell made current with the grid focused, as a click on it leaves it.
    void focusCell() {
        window.PageControl1->setCurrentIndex(static_cast<int>(kClass));
        grid()->setFocus();
        grid()->setCurrentIndex(cell());
    }

    QLineEdit* openEditor() {
        focusCell();
        QTest::keyClick(grid()->viewport(), Qt::Key_F2);
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("long.nfo"));
    QByteArray saved;
    MessageLog log;
    TbtnSaveTemp window;
};

// The longest name a GRF can hold opens whole; a key typed at its end and one in its middle
// are stored, one more key is refused with the reason, and the save holds all of it.
TEST_F(WindowLongNames, ANameAsLongAsAGrfCanHoldEditsInItsCellAndSavesWhole) {
    std::string expected = LongName(NameTableModel::kLongestGrfName);
    load(expected);
    QLineEdit* edit = openEditor();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text().size(), static_cast<qsizetype>(expected.size()));

    // At its end: the last character taken back, another typed.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    TypeText(edit, QStringLiteral("E"));
    expected.back() = 'E';
    EXPECT_EQ(name(), expected);

    // In its middle.
    edit->setCursorPosition(30'000);
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeText(edit, QStringLiteral("M"));
    expected[30'000] = 'M';
    EXPECT_EQ(name(), expected);

    // One more would be longer than any GRF holds: refused, and the edit says why.
    TypeText(edit, QStringLiteral("Z"));
    EXPECT_EQ(name(), expected);
    EXPECT_TRUE(edit->toolTip().contains(QStringLiteral("no GRF can hold a longer one")))
        << edit->toolTip().toStdString();

    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(name(), expected);
    EXPECT_FALSE(cell().data(NameTableModel::TooLongRole).toBool());
    window.btnNfoSave->click();
    nfo::NameSet read;
    app::LoadNfoFile(app::LocalPath(file), read);
    EXPECT_EQ(read.name(kClass, kRow), expected);
}

TEST_F(WindowLongNames, ANameNoGrfCanHoldIsShownMarkedAndSavedButNotOpenedInItsCell) {
    const std::string longName = LongName(10 * 1024 * 1024);
    load(longName);
    focusCell();

    // Shown: its beginning, as much as the cell can show, and a sign that more follows.
    const QString shown = ShownCell().text(grid(), cell());
    EXPECT_TRUE(shown.startsWith(QString::fromLatin1(longName.data(), 40)));
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_LE(shown.size(), grid()->visualRect(cell()).width() + 17);
    EXPECT_FALSE(grid()->viewport()->grab().isNull());
    // Marked: the mark's tooltip says why.
    EXPECT_TRUE(cell().data(NameTableModel::TooLongRole).toBool());
    const QString tip = cell().data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains(QStringLiteral("no GRF can hold a name this long")))
        << tip.toStdString();

    // Scrolled past, down and sideways, and back.
    const int lastRow = grid()->model()->rowCount() - 1;
    grid()->scrollTo(grid()->model()->index(lastRow, NameTableModel::NameColumn));
    grid()->horizontalScrollBar()->setValue(grid()->horizontalScrollBar()->maximum());
    EXPECT_FALSE(grid()->viewport()->grab().isNull());
    EXPECT_TRUE(grid()->viewport()->rect().intersects(
        grid()->visualRect(grid()->model()->index(lastRow, NameTableModel::NameColumn))));
    grid()->scrollTo(cell());
    EXPECT_TRUE(grid()->viewport()->rect().intersects(grid()->visualRect(cell())));

    // F2 and a double click open no editor; the box says why, and nothing changes.
    EXPECT_EQ(openEditor(), nullptr);
    const QPoint centre = grid()->visualRect(cell()).center();
    QTest::mousePress(grid()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(grid()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    ASSERT_EQ(log.shown.size(), 2u);
    for (const app::MessageRequest& box : log.shown) {
        EXPECT_TRUE(box.text.contains(QStringLiteral("no GRF can hold a name this long")))
            << box.text.toStdString();
    }
    EXPECT_EQ(name(), longName);

    // Otherwise saved byte for byte, and read back.
    window.btnNfoSave->click();
    EXPECT_EQ(ReadAll(file), saved);
    window.btnNfoSelect->click();
    EXPECT_EQ(name(), longName);

    // Cleared, and back.
    focusCell();
    window.actDelete->trigger();
    EXPECT_EQ(name(), "");
    window.actUndo->trigger();
    EXPECT_EQ(name(), longName);

    // Typed over: the first key replaces it, in an editor that starts empty.
    focusCell();
    TypeText(grid()->viewport(), QStringLiteral("Ne"));
    EXPECT_EQ(name(), "Ne");
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr);
    EXPECT_EQ(name(), "Ne");
    for (int step = 0; step < 3 && name() != longName; ++step) {
        window.actUndo->trigger();
    }
    EXPECT_EQ(name(), longName);

    // Pasted over.
    focusCell();
    QGuiApplication::clipboard()->setText(QStringLiteral("Pasted"));
    window.actPaste->trigger();
    EXPECT_EQ(name(), "Pasted");
}

}  // namespace

// A description and a copyright longer than a line edit takes by default (32,767 characters)
// show whole, and a key typed at their end stores every byte before it.
TEST_F(WindowLongNames, ALongDescriptionAndCopyrightShowWholeAndKeepEveryByteWhenTyped) {
    const std::string description(40'000, 'd');
    const std::string copyright(50'000, 'c');
    nfo::NameSet names = quorvane::test::WorkedExample();
    names.setDescription(description);
    names.setCopyright(copyright);
    app::SaveNfoFile(app::LocalPath(file), names);
    window.btnNfoSelect->click();

    struct Box {
        QLineEdit* edit;
        std::string expected;
        const std::string& (nfo::NameSet::*stored)() const;
    };
    for (Box box : {Box{window.edtDescr, description, &nfo::NameSet::description},
                    Box{window.edtCopyright, copyright, &nfo::NameSet::copyright}}) {
        SCOPED_TRACE(box.edit->objectName().toStdString());
        EXPECT_EQ(box.edit->text().size(), static_cast<qsizetype>(box.expected.size()));
        box.edit->setFocus();
        QTest::keyClick(box.edit, Qt::Key_End);
        TypeText(box.edit, QStringLiteral("!"));
        box.expected += '!';
        const std::string& stored = (window.names().*box.stored)();
        EXPECT_EQ(stored.size(), box.expected.size());
        EXPECT_TRUE(stored == box.expected) << "the stored text differs from the typed one";
    }
}
