// ShowMessage and the answerer that tests put in front of it.
#include "app/message_box.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <utility>

namespace app {

namespace {
MessageAnswerer& CurrentAnswerer() {
    static MessageAnswerer answerer;
    return answerer;
}
}  // namespace

QMessageBox::StandardButton ShowMessage(
    QWidget* parent, QMessageBox::Icon icon, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
    const QMap<QMessageBox::StandardButton, QString>& buttonTexts) {
    MessageRequest request{
        icon, QGuiApplication::applicationDisplayName(), text, buttons, buttonTexts, defaultButton};
    if (const MessageAnswerer& answerer = CurrentAnswerer()) {
        return answerer(request);
    }
    QMessageBox box(icon, request.title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    }
    for (auto it = buttonTexts.begin(); it != buttonTexts.end(); ++it) {
        if (QAbstractButton* button = box.button(it.key())) {
            button->setText(it.value());
        }
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

ScopedMessageAnswerer::ScopedMessageAnswerer(MessageAnswerer answerer)
    : previous_(std::exchange(CurrentAnswerer(), std::move(answerer))) {}

ScopedMessageAnswerer::~ScopedMessageAnswerer() {
    CurrentAnswerer() = std::move(previous_);
}

}  // namespace app
