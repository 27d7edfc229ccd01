// The message boxes as shown: their title bar, their OK button's tick, and a button captioned
// for what it does instead of its standard caption.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <memory>

#include "app/fAbout.h"
#include "app/fMain.h"
#include "app/message_box.h"
#include "tests/support/message_log.h"

namespace {

using app::MessageRequest;

// Draws the icon at one fixed size, 16 by 16, so that the icons of different buttons can be
// compared pixel by pixel. An empty icon gives a null image.
QImage Picture(const QIcon& icon) {
    return icon.pixmap(QSize(16, 16)).toImage();
}

// What "Check in game" asks with unsaved changes, as the window asks it.
MessageRequest ContinueWithoutSavingQuestion() {
    MessageLog log;
    // Queued before the click, since the log answers at the moment a box is asked for; with an
    // empty queue it would say Ok. The log is also declared before the window, so it outlives it.
    log.answers = {QMessageBox::Cancel};
    app::TbtnSaveTemp window;
    window.history().changeNames({{nfo::VehicleClass::Trains, 3, "Rocket"}}, "typing");
    window.actCheckInGameClick();
    EXPECT_EQ(log.shown.size(), 1u);
    // The check above records a failure but does not return, so an empty log still gets here,
    // where front() would be undefined. An empty request goes back instead.
    return log.shown.empty() ? MessageRequest{} : log.shown.front();
}

// Matches the whole text exactly and gives null when no button has it, so callers must test the
// result before they use it.
QAbstractButton* ButtonCaptioned(const QMessageBox& box, const QString& caption) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == caption) {
            return button;
        }
    }
    return nullptr;
}

TEST(MessageBoxes, HaveNoMinimiseOrMaximiseAndTheAboutBoxsTickOnOk) {
    const QImage aboutTick = Picture(app::TAboutForm(nullptr).btnOk->icon());
    ASSERT_FALSE(aboutTick.isNull());
    // The requests span four icons and several sets of buttons; the last is recorded from the
    // window itself, so its real captions are built too.
    const MessageRequest requests[] = {
        {QMessageBox::Critical, "Quorvane", "Cannot create file.", QMessageBox::Ok, {}, {}},
        {QMessageBox::Warning, "Quorvane", "Nothing was pasted.", QMessageBox::Ok, {}, {}},
        {QMessageBox::Information, "Quorvane", "Long name.", QMessageBox::Ok, {}, {}},
        {QMessageBox::Question,
         "Quorvane",
         "Save changes?",
         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
         {},
         QMessageBox::Save},
        {QMessageBox::Question,
         "Quorvane",
         "Choose the game?",
         QMessageBox::Open | QMessageBox::Cancel,
         {},
         QMessageBox::Open},
        ContinueWithoutSavingQuestion(),
    };
    for (const MessageRequest& request : requests) {
        const std::unique_ptr<QMessageBox> box = app::MakeMessageBox(nullptr, request);
        const Qt::WindowFlags flags = box->windowFlags();
        // Only a window that customises its title bar keeps the window manager's own buttons
        // off it.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << request.text.toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << request.text.toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << request.text.toStdString();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << request.text.toStdString();
        // Null for a box without an OK button, such as the Save and Open questions, which then
        // skip the comparison of ticks.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            EXPECT_EQ(Picture(ok->icon()), aboutTick) << request.text.toStdString();
        }
        if (request.defaultButton != QMessageBox::NoButton) {
            EXPECT_EQ(box->defaultButton(), box->button(request.defaultButton));
        }
    }
}

TEST(MessageBoxes, ContinueWithoutSavingGoesOnWithoutTheWasteBinAndAnswersAsBefore) {
    const MessageRequest question = ContinueWithoutSavingQuestion();
    ASSERT_TRUE(question.buttonTexts.contains(QMessageBox::Discard));
    const std::unique_ptr<QMessageBox> box = app::MakeMessageBox(nullptr, question);
    QAbstractButton* go = ButtonCaptioned(*box, QStringLiteral("Continue without saving"));
    ASSERT_NE(go, nullptr);
    // The standard Discard button has the destructive role; the renamed one must be an accepting
    // button with no icon.
    EXPECT_EQ(box->buttonRole(go), QMessageBox::AcceptRole);
    EXPECT_TRUE(go->icon().isNull());
    EXPECT_EQ(box->buttons().size(), 3);
    // Pressed, it answers as the button it stands for.
    QTimer::singleShot(0, go, [go] { go->click(); });
    box->exec();
    EXPECT_EQ(app::AnswerOf(*box), QMessageBox::Discard);

    // The other buttons keep their standard answers.
    const std::unique_ptr<QMessageBox> again = app::MakeMessageBox(nullptr, question);
    QAbstractButton* cancel = again->button(QMessageBox::Cancel);
    ASSERT_NE(cancel, nullptr);
    // The click is queued first because exec() blocks in its own event loop and returns only when
    // the box closes. The button is the timer's context, so no click comes once it is deleted.
    QTimer::singleShot(0, cancel, [cancel] { cancel->click(); });
    again->exec();
    EXPECT_EQ(app::AnswerOf(*again), QMessageBox::Cancel);
}

}  // namespace
