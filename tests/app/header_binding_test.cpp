// The header boxes bound to a history, without the window: typing as steps, the history keys
// taken from the boxes, and the history's changes shown.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "app/header_binding.h"
#include "tests/support/shown_window.h"
#include "tests/support/typing.h"

namespace {

using app::EditHistory;
using app::HeaderBinding;

// Types and clicks in four header boxes and compares three views of each value: what the box
// shows, what the NameSet holds and what the undo stack counts. The fixture owns the names, a
// history over them, a form with the boxes and the binding that joins all of these. SetUp lays out
// the boxes and shows the form as the active window first, since the tests depend on keyboard
// focus.
class HeaderBoxes : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&form);
        for (QWidget* box :
             std::initializer_list<QWidget*>{climate, fileId, description, copyright}) {
            layout->addWidget(box);
        }
        for (const char* name : {"Temperate", "Arctic", "Tropical", "Toyland"}) {
            climate->addItem(QString::fromLatin1(name));
        }
        ASSERT_TRUE(ShowActive(form));
    }

    // The order of these members matters: history is built on names, the boxes take form as their
    // parent, and binding is given the boxes and history, so it comes last and is destroyed first.
    nfo::NameSet names;
    EditHistory history{names};
    QWidget form;
    QComboBox* climate = new QComboBox(&form);
    QLineEdit* fileId = new QLineEdit(&form);
    QLineEdit* description = new QLineEdit(&form);
    QLineEdit* copyright = new QLineEdit(&form);
    HeaderBinding binding{climate, fileId, description, copyright, history};
};

TEST_F(HeaderBoxes, WhatIsTypedIsStoredAtOnceAndIsOneStepOnceTheFocusLeaves) {
    description->setFocus();
    TypeText(description, QStringLiteral("Caf\u00e9 names"));
    EXPECT_EQ(names.description(), "Caf\xE9 names");  // the 8-bit form, byte for byte
    // Ten typed characters count as one step, which is still open while the focus stays in the
    // box.
    EXPECT_EQ(history.stack().count(), 1);
    copyright->setFocus();
    TypeText(copyright, QStringLiteral("Me"));
    EXPECT_EQ(names.copyright(), "Me");
    EXPECT_EQ(history.stack().count(), 2);  // the description's typing ended as a step

    history.undo();
    EXPECT_EQ(copyright->text(), QString());
    history.undo();
    EXPECT_EQ(description->text(), QString());
    EXPECT_EQ(names.description(), "");
    history.redo();
    EXPECT_EQ(description->text(), QStringLiteral("Caf\u00e9 names"));
}

TEST_F(HeaderBoxes, TheHistoryKeysInABoxAreNotTheBoxsOwnUndo) {
    fileId->setFocus();
    TypeText(fileId, QStringLiteral("AB"));
    for (QKeyCombination key :
         {QKeyCombination(Qt::CTRL, Qt::Key_Z), QKeyCombination(Qt::CTRL, Qt::Key_Y),
          QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)}) {
        // "AB" leaves something to undo, so a box that handled Ctrl+Z itself would lose its text
        // here.
        QTest::keyClick(fileId, key.key(), key.keyboardModifiers());
        EXPECT_EQ(fileId->text(), QStringLiteral("AB"));
    }
    EXPECT_EQ(names.fileId(), "AB");
    EXPECT_TRUE(history.stack().canUndo());
}

TEST_F(HeaderBoxes, TheClimateChosenIsAStepAndTheBoxesShowADocumentAnew) {
    climate->setFocus();
    QTest::keyClick(climate, Qt::Key_End);
    EXPECT_EQ(names.climate(), nfo::Climate::Toyland);
    history.undo();
    // The climate's numeric value serves as the index in the box, so SetUp must add the items in
    // the order of the enum.
    EXPECT_EQ(climate->currentIndex(), static_cast<int>(nfo::Climate::Temperate));

    // These calls change the names directly, past the history and the boxes; showDocument() then
    // has to bring all four boxes up to date.
    names.setClimate(nfo::Climate::Arctic);
    names.setFileId("QV01");
    names.setDescription("Set behind the boxes");
    names.setCopyright("\xA9 Them");
    binding.showDocument();
    EXPECT_EQ(climate->currentText(), QStringLiteral("Arctic"));
    EXPECT_EQ(fileId->text(), QStringLiteral("QV01"));
    EXPECT_EQ(description->text(), QStringLiteral("Set behind the boxes"));
    EXPECT_EQ(copyright->text(), QStringLiteral("\u00a9 Them"));
}

}  // namespace
