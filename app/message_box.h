// Every message box of the program goes through ShowMessage, so that a test can answer it.
#pragma once

#include <QMap>
#include <QMessageBox>
#include <QString>
#include <functional>

namespace app {

struct MessageRequest {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    // Captions in place of a button's standard one, where that would not say what it does.
    QMap<QMessageBox::StandardButton, QString> buttonTexts;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

using MessageAnswerer = std::function<QMessageBox::StandardButton(const MessageRequest&)>;

// A modal box captioned with the application's title; returns the button pressed.
QMessageBox::StandardButton ShowMessage(
    QWidget* parent, QMessageBox::Icon icon, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
    const QMap<QMessageBox::StandardButton, QString>& buttonTexts = {});

// While alive, boxes go to the answerer instead of the screen; nests.
class ScopedMessageAnswerer {
  public:
    explicit ScopedMessageAnswerer(MessageAnswerer answerer);
    ~ScopedMessageAnswerer();
    ScopedMessageAnswerer(const ScopedMessageAnswerer&) = delete;
    ScopedMessageAnswerer& operator=(const ScopedMessageAnswerer&) = delete;

  private:
    MessageAnswerer previous_;
};

}  // namespace app
