// ShowMessage and the answerer that tests put in front of it.
#include "app/message_box.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPushButton>
#include <QVariant>
#include <utility>

#include "app/fAbout.h"

namespace app {

namespace {
MessageAnswerer& CurrentAnswerer() {
    static MessageAnswerer answerer;
    return answerer;
}
}  // namespace

namespace {
// On a button made in place of a standard one: the standard button it answers as.
constexpr char kAnswersAs[] = "quorvaneAnswersAs";
}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const MessageRequest& request) {
    auto box = std::make_unique<QMessageBox>(request.icon, request.title, request.text,
                                             request.buttons, parent);
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->setIcon(OkGlyph());
    }
    for (auto it = request.buttonTexts.begin(); it != request.buttonTexts.end(); ++it) {
        QAbstractButton* standard = box->button(it.key());
        // A caption for a button the request did not ask for is ignored.
        if (!standard) {
            continue;
        }
        if (it.key() == QMessageBox::Discard) {
            // A button of its own keeps its place among the others by its role.
            box->removeButton(standard);
            // removeButton only detaches the button and leaves its deletion to the caller.
            delete standard;
            QPushButton* own = box->addButton(it.value(), QMessageBox::AcceptRole);
            own->setProperty(kAnswersAs, static_cast<int>(it.key()));
            continue;
        }
        standard->setText(it.value());
        // Runs after the tick is set above, so an OK button with its own caption loses it.
        standard->setIcon(QIcon());
    }
    if (request.defaultButton != QMessageBox::NoButton) {
        box->setDefaultButton(request.defaultButton);
    }
    return box;
}

QMessageBox::StandardButton AnswerOf(const QMessageBox& box) {
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked) {
        return QMessageBox::NoButton;
    }
    // Looked at first, because standardButton gives NoButton for a button added by text and role;
    // a replaced Discard thus still answers Discard.
    if (const QVariant own = clicked->property(kAnswersAs); own.isValid()) {
        return static_cast<QMessageBox::StandardButton>(own.toInt());
    }
    return box.standardButton(clicked);
}

QMessageBox::StandardButton ShowMessage(
    QWidget* parent, QMessageBox::Icon icon, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
    const QMap<QMessageBox::StandardButton, QString>& buttonTexts) {
    MessageRequest request{
        icon, QGuiApplication::applicationDisplayName(), text, buttons, buttonTexts, defaultButton};
    // With an answerer set, no box is made and the parent goes unused.
    if (const MessageAnswerer& answerer = CurrentAnswerer()) {
        return answerer(request);
    }
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(parent, request);
    box->exec();
    return AnswerOf(*box);
}

// With A set and then B, ending B puts A back, and ending A puts back the empty slot.
ScopedMessageAnswerer::ScopedMessageAnswerer(MessageAnswerer answerer)
    : previous_(std::exchange(CurrentAnswerer(), std::move(answerer))) {}

ScopedMessageAnswerer::~ScopedMessageAnswerer() {
    CurrentAnswerer() = std::move(previous_);
}

}  // namespace app
