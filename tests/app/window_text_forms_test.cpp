// Names in every script through the main window: typed Cyrillic saved in the game's Unicode
// form and shown again when loaded, a file holding each form (broken ones too) loaded and
// saved byte for byte, and the menu step between the forms, undone like any edit; all of it in
// a folder with a Cyrillic and CJK name.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <optional>
#include <string>

#include "app/fMain.h"
#include "app/name_table_model.h"
#include "app/nfo_file.h"
#include "app/vehicle_hints.h"
#include "tests/support/menu_choice.h"
#include "tests/support/message_log.h"
#include "tests/support/shown_window.h"
#include "tests/support/typing.h"
#include "tests/support/window_files.h"

namespace {

// The head of the header boxes' tooltips: what the game does with them.
const QString kDescriptionPurpose =
    QStringLiteral("The add-on's name in the game's list of NewGRFs.");
// The tests compare whole tooltips, with this text at the head, then a blank line and the line on
// the text's form, so a change of wording in the window has to be made here too.
const QString kCopyrightPurpose = QStringLiteral(
    "Shown as the add-on's description when it is chosen in the game's list of NewGRFs.");

using app::NameTableModel;
using app::TbtnSaveTemp;
using nfo::VehicleClass;
using quorvane::test::ReadAll;

// The name line of a vehicle in a saved file, without its line end; empty when there is none.
std::string NameLine(const QByteArray& file, int cls, int index) {
    // For class 0 and index 0 this gives " 04 00 1F 01 00 ". The spaces at both ends keep the
    // match on whole bytes, and toUpper is needed because arg writes hexadecimal digits in lower
    // case.
    const QByteArray tail = QStringLiteral(" 04 %1 1F 01 %2 ")
                                .arg(cls, 2, 16, QChar(u'0'))
                                .arg(index, 2, 16, QChar(u'0'))
                                .toUpper()
                                .toLatin1();
    for (const QByteArray& line : file.split('\n')) {
        // Trimming also drops the carriage return of a file with CRLF line ends, so the result can
        // be compared with a plain literal.
        const QByteArray trimmed = line.trimmed();
        const qsizetype at = trimmed.indexOf(tail);
        // The match has to begin near the start of the line, behind a number, the asterisk and the
        // length: in "3 * 20 04 00 ..." it is at 6. Without the upper bound, the same bytes
        // further along in another line's text could be taken for the name's head.
        if (at > 0 && at < 12 && trimmed.contains(" * ")) {
            return trimmed.toStdString();
        }
    }
    return {};
}

// Each test gets its own folder and a window that is already shown, with file dialogs answered
// from a queue. The order of the members matters: folder is built from dir, and log is there
// before the window is built and until after it is destroyed.
class WindowTextForms : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
        // Stands in for the file dialog, which would otherwise wait for a user. Each call is
        // answered from files, so a test has to queue a path before the click that asks for one.
        window.askForFile = [this](QFileDialog&) -> std::optional<QString> {
            return quorvane::test::NextFileAnswer(files);
        };
        // The window has to be active, since typeName sends its Return key to whichever widget has
        // the focus.
        ASSERT_TRUE(ShowActive(window));
    }

    QString path(const QString& name) const { return folder + u'/' + name; }
    void select(const QString& file) {
        // Queued before the click, because the click runs the window's handler at once and that
        // asks for the file.
        files.push_back(file);
        QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
    }
    void save() { QTest::mouseClick(window.btnNfoSave, Qt::LeftButton); }
    QModelIndex cell(VehicleClass cls, int row) {
        // The class's numeric value is its place in Grids, and column 1 holds the name.
        return window.Grids[static_cast<std::size_t>(cls)]->model()->index(row, 1);
    }
    // Types into the name cell and closes its editor, so that the grid has the focus again.
    void typeName(VehicleClass cls, int row, const QString& text) {
        TypeIntoNameCell(window, cls, row, text);
        // The cell's editor is still open and has the focus here, so Return goes to it and commits
        // the text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QTemporaryDir dir;
    const QString folder =
        dir.filePath(QStringLiteral("\u0418\u043C\u0435\u043D\u0430 \u540D\u524D"));
    MessageLog log;
    TbtnSaveTemp window;
    std::deque<std::optional<QString>> files;
};

// An empty file ID or description is saved as it stands, and a warning mark in its box says
// what the file holds instead; typing into the box takes the mark away.
TEST_F(WindowTextForms, AnEmptyFileIdOrDescriptionIsSavedWithAWarningInItsBox) {
    const QString file = path(QStringLiteral("empty.nfo"));
    // A file without names gives the window something to open and later save over.
    app::SaveNfoFile(app::LocalPath(file), nfo::NameSet());
    select(file);
    // Returns the mark's tooltip, or an empty string when the mark is missing or hidden, so that
    // one value tells both whether it is shown and what it says.
    const auto markShown = [](const QLineEdit* box) {
        const auto* mark = box->findChild<QAction*>(QStringLiteral("emptyFieldMark"));
        return mark && mark->isVisible() ? mark->toolTip() : QString();
    };
    // Goes through key events, not setText, because QLineEdit emits textEdited only for a user's
    // edits.
    const auto fill = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        TypeText(box, text);
    };
    struct Case {
        QString id;
        QString description;
    };
    // The cases run in one window, so each also starts from the marks the one before left: the
    // ID's mark comes with the first, goes with "QV01", returns with the third and goes again with
    // "QV02".
    const Case cases[] = {{QString(), QString()},
                          {QStringLiteral("QV01"), QString()},
                          {QString(), QStringLiteral("Rocket set")},
                          {QStringLiteral("QV02"), QStringLiteral("Rocket set")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString() + "/" + c.description.toStdString());
        fill(window.edtID, c.id);
        fill(window.edtDescr, c.description);
        save();
        EXPECT_FALSE(window.isModified());
        nfo::NameSet saved;
        app::LoadNfoFile(app::LocalPath(file), saved);
        // An empty ID does not read back empty: the file holds "0000" in its place, while an empty
        // description stays empty.
        EXPECT_EQ(saved.fileId(), c.id.isEmpty() ? "0000" : c.id.toStdString());
        EXPECT_EQ(saved.description(), c.description.toStdString());
        const QString idWarning = markShown(window.edtID);
        const QString descriptionWarning = markShown(window.edtDescr);
        // A warning has to be there exactly when the box was saved empty, so this fails for a
        // missing mark as well as for a needless one.
        EXPECT_EQ(idWarning.isEmpty(), !c.id.isEmpty());
        EXPECT_EQ(descriptionWarning.isEmpty(), !c.description.isEmpty());
        if (!idWarning.isEmpty()) {
            EXPECT_TRUE(idWarning.contains(QStringLiteral("\"0000\""))) << idWarning.toStdString();
            EXPECT_TRUE(idWarning.contains(QStringLiteral("cannot be used together")));
        }
        if (!descriptionWarning.isEmpty()) {
            EXPECT_TRUE(descriptionWarning.contains(QStringLiteral("list of NewGRFs")));
        }
    }
    // Cleared and saved again: the marks come back; typing takes each away.
    fill(window.edtID, QString());
    fill(window.edtDescr, QString());
    save();
    ASSERT_FALSE(markShown(window.edtID).isEmpty());
    // Only the ID is typed into, which shows that each box's mark goes by itself: the
    // description's has to stay.
    TypeText(window.edtID, QStringLiteral("Q"));
    EXPECT_TRUE(markShown(window.edtID).isEmpty());
    EXPECT_FALSE(markShown(window.edtDescr).isEmpty());
    // The part after << is evaluated only when the check fails, that is when shown holds a
    // message, so front() is not called on an empty list.
    EXPECT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
}

TEST_F(WindowTextForms, TypedCyrillicIsSavedInUnicodeFormAndShownAgainWhenLoaded) {
    const QString file = path(QStringLiteral("\u0440\u0430\u043A\u0435\u0442\u0430.nfo"));
    app::SaveNfoFile(app::LocalPath(file), nfo::NameSet());
    select(file);
    ASSERT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
    const QString rocket = QStringLiteral("\u0420\u0430\u043A\u0435\u0442\u0430");
    typeName(VehicleClass::Trains, 0, rocket);
    save();
    ASSERT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
    // The length 20 is 5 bytes of head (04 00 1F 01 00), the 2 bytes C3 9E that open the Unicode
    // form, 6 letters of 2 bytes each and the closing 00.
    EXPECT_EQ(NameLine(ReadAll(file), 0, 0),
              "3 * 20 04 00 1F 01 00 C3 9E D0 A0 D0 B0 D0 BA D0 B5 D1 82 D0 B0 00");

    // A second window has nothing of what was typed in the first, so the name it shows can only
    // come from the file.
    TbtnSaveTemp reader;
    reader.askForFile = [&](QFileDialog&) -> std::optional<QString> { return file; };
    QTest::mouseClick(reader.btnNfoSelect, Qt::LeftButton);
    ASSERT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
    const QModelIndex loaded = reader.Grids[0]->model()->index(0, 1);
    EXPECT_EQ(loaded.data().toString(), rocket);
    // The 14 bytes are C3 9E and the 12 of the letters; the closing 00 is not counted.
    EXPECT_TRUE(
        loaded.data(Qt::ToolTipRole).toString().contains(QStringLiteral("Unicode text, 14 bytes")));
    EXPECT_FALSE(loaded.data(NameTableModel::UnprintableRole).toBool());
}

TEST_F(WindowTextForms, AFileHoldingEachFormLoadsAndSavesByteForByte) {
    const QString file = path(QStringLiteral("\u5F62.nfo"));
    // The window saves over the file it opened, so the test works on a copy and the fixture stays
    // as it is.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVANE_FIXTURES "/text_forms.nfo"), file));
    const QByteArray before = ReadAll(file);
    select(file);
    ASSERT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();

    struct Shown {
        VehicleClass cls;
        int row;
        QString text;
        // What UnprintableRole has to return for the cell.
        bool marked;
        const char* tooltipPart;
    };
    // Byte counts include the opening C3 9E: two CJK characters of 3 bytes make 2 + 6 = 8. The
    // road vehicles have that opening but no valid UTF-8 after it: a lead byte D0 with nothing
    // following, the overlong C0 AF, the surrogate ED A0 80 and a lone continuation byte 9F. Such
    // a name is shown byte by byte, its opening included, and marked.
    const Shown shown[] = {
        {VehicleClass::Trains, 0, QStringLiteral("\u0420\u0430\u043A\u0435\u0442\u0430"), false,
         "Unicode text, 14 bytes"},
        {VehicleClass::Trains, 1, QStringLiteral("Caf\u00E9 {A}"), true, "(0x7B)"},
        {VehicleClass::Trains, 2, QStringLiteral("\u65E5\u672C"), false, "Unicode text, 8 bytes"},
        {VehicleClass::Trains, 3, QStringLiteral("\u20ACuro \u201CQuote\u201D \u0141\u00F3d\u017A"),
         false, "Unicode text"},
        {VehicleClass::Trains, 4, QStringLiteral("Tank \U0001F682"), false, "Unicode text"},
        {VehicleClass::Trains, 5, QString(), true, "the game shows an empty name here"},
        {VehicleClass::RoadVehicles, 0, QStringLiteral("\u00C3\u009EBus \u00D0"), true,
         "the game will show a broken text here"},
        {VehicleClass::RoadVehicles, 1, QStringLiteral("\u00C3\u009E\u00C0\u00AF"), true,
         "the game will show a broken text here"},
        {VehicleClass::RoadVehicles, 2, QStringLiteral("\u00C3\u009E\u00ED\u00A0\u0080"), true,
         "the game will show a broken text here"},
        {VehicleClass::RoadVehicles, 3, QStringLiteral("\u00C3\u009EA\u009FB"), true,
         "the game will show a broken text here"},
        {VehicleClass::Ships, 0, QStringLiteral("{Ferry} \uE001"), true, "U+E001"},
        {VehicleClass::Planes, 0, QString(), true, "the game shows an empty name here"},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.tooltipPart);
        const QModelIndex index = cell(s.cls, s.row);
        EXPECT_EQ(index.data().toString(), s.text);
        EXPECT_EQ(index.data(NameTableModel::UnprintableRole).toBool(), s.marked);
        const QString tooltip = index.data(Qt::ToolTipRole).toString();
        EXPECT_TRUE(tooltip.contains(QString::fromUtf8(s.tooltipPart))) << tooltip.toStdString();
        // An empty name held by the file has to look empty, with no placeholder text in its cell.
        if (s.text.isEmpty()) {
            EXPECT_TRUE(index.data(NameTableModel::PlaceholderRole).toString().isEmpty());
        }
    }
    // In Unicode text braces are ordinary characters, so only U+E001 may be named here; in the
    // 8-bit "Café {A}" above, the brace is what gets reported, as 0x7B.
    EXPECT_FALSE(cell(VehicleClass::Ships, 0).data(Qt::ToolTipRole).toString().contains(u'{'));
    EXPECT_EQ(window.edtDescr->text(),
              QStringLiteral("\u0418\u043C\u0435\u043D\u0430 {\u65E5\u672C}"));
    // What the box is for, then the text's form, then what the game's font makes of it.
    EXPECT_EQ(window.edtDescr->toolTip(), kDescriptionPurpose +
                                              QStringLiteral("\n\nUnicode text, 21 bytes\n\n") +
                                              app::FontHint(window.names().description()));
    // Without this, an empty hint would satisfy the comparison above and leave the hint's place in
    // the tooltip untested.
    EXPECT_FALSE(app::FontHint(window.names().description()).isEmpty());
    EXPECT_EQ(window.edtCopyright->text(), QStringLiteral("\u00A9 2026 {red}"));
    EXPECT_EQ(window.edtCopyright->toolTip(),
              kCopyrightPurpose + QStringLiteral("\n\n8-bit text, 12 bytes"));

    save();
    EXPECT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
    EXPECT_EQ(ReadAll(file), before);

    // Entered again as shown (pasted: keys do not bring control characters), every text
    // comes back as the same bytes, in the same form.
    for (const Shown& s : shown) {
        if (s.text.isEmpty()) {
            continue;
        }
        QTableView* grid = window.Grids[static_cast<std::size_t>(s.cls)];
        // A grid on a hidden page cannot take the focus, and the editor that F2 opens is found
        // below through the focus.
        window.PageControl1->setCurrentIndex(static_cast<int>(s.cls));
        grid->setFocus();
        grid->setCurrentIndex(cell(s.cls, s.row));
        QTest::keyClick(grid->viewport(), Qt::Key_F2);
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QGuiApplication::clipboard()->setText(s.text);
        edit->paste();
        // Checked before Return, so that a character lost in pasting is reported here and not only
        // as a difference in the saved bytes at the end.
        EXPECT_EQ(edit->text(), s.text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    window.edtDescr->selectAll();
    // The text is read before the first key replaces the selection, so the box gets its own
    // content typed anew.
    TypeText(window.edtDescr, window.edtDescr->text());
    save();
    EXPECT_EQ(ReadAll(file), before);
}

TEST_F(WindowTextForms, StoreAsUnicodeTextIsAnEditThatUndoTakesBack) {
    const QString file = path(QStringLiteral("forms.nfo"));
    app::SaveNfoFile(app::LocalPath(file), nfo::NameSet());
    select(file);
    typeName(VehicleClass::Trains, 0, QStringLiteral("{A}"));
    QTableView* grid = window.Grids[0];
    const QModelIndex index = cell(VehicleClass::Trains, 0);
    // Emits the signal a right click would lead to, at the cell's centre in the viewport's
    // coordinates, so no mouse event is needed.
    const auto openCellMenu = [&] {
        emit grid->customContextMenuRequested(grid->visualRect(index).center());
    };
    // The list has to be exactly this one entry for the cell; the description's menu further down
    // only has to contain it.
    EXPECT_EQ(ChooseFromMenu(openCellMenu, QStringLiteral("Store as Unicode text")),
              QStringList{QStringLiteral("Store as Unicode text")});
    // The step changes the stored bytes and not the text shown; the mark goes because braces are
    // printable in the Unicode form.
    EXPECT_EQ(index.data().toString(), QStringLiteral("{A}"));
    EXPECT_FALSE(index.data(NameTableModel::UnprintableRole).toBool());
    save();
    // 5 bytes of head, C3 9E, the 3 characters and the closing 00 make 11.
    EXPECT_EQ(NameLine(ReadAll(file), 0, 0), "3 * 11 04 00 1F 01 00 C3 9E 7B 41 7D 00");

    // The save in between does not clear the undo history, and one undo takes back the change of
    // form but leaves the typed name.
    window.actUndo->trigger();
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 0), "{A}");
    EXPECT_TRUE(index.data(NameTableModel::UnprintableRole).toBool());
    window.actRedo->trigger();
    EXPECT_EQ(window.names().name(VehicleClass::Trains, 0), "\xC3\x9E{A}");

    // The description's menu does the same, and its mark follows undo and redo.
    TypeText(window.edtDescr, QStringLiteral("{d}"));
    auto* mark = window.edtDescr->findChild<QAction*>(QStringLiteral("unprintableMark"));
    // The pointer is used again after the menu step and the undo, so the box has to keep this one
    // action and only show or hide it.
    ASSERT_TRUE(mark && mark->isVisible());
    const auto openDescrMenu = [&] {
        emit window.edtDescr->customContextMenuRequested(QPoint(2, 2));
    };
    EXPECT_TRUE(ChooseFromMenu(openDescrMenu, QStringLiteral("Store as Unicode text"))
                    .contains(QStringLiteral("Store as Unicode text")));
    EXPECT_EQ(window.names().description(), "\xC3\x9E{d}");
    EXPECT_FALSE(mark->isVisible());
    // The same three characters count 5 bytes with C3 9E in front, and 3 again once undone.
    EXPECT_EQ(window.edtDescr->toolTip(),
              kDescriptionPurpose + QStringLiteral("\n\nUnicode text, 5 bytes"));
    window.actUndo->trigger();
    EXPECT_EQ(window.names().description(), "{d}");
    EXPECT_EQ(window.edtDescr->text(), QStringLiteral("{d}"));
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(window.edtDescr->toolTip(),
              kDescriptionPurpose + QStringLiteral("\n\n8-bit text, 3 bytes"));
    // One undo empties the description, so the three keys typed count as a single step, apart from
    // the change of form.
    window.actUndo->trigger();  // the typing
    EXPECT_EQ(window.names().description(), "");
    EXPECT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
}

}  // namespace
