// Every message box of the program goes through ShowMessage, so that a test can answer it.
#pragma once

#include <QMap>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>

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

// The box ShowMessage shows for the request, not yet shown: a dialog's title bar without
// minimise and maximise; every OK button with the same tick (OkGlyph); a button given a caption
// of its own without the standard one's icon, which would speak of the standard caption, and
// Discard given one (as "Continue without saving", which keeps the changes) in the role of
// going on rather than of throwing away. AnswerOf gives the button pressed in it.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const MessageRequest& request);
QMessageBox::StandardButton AnswerOf(const QMessageBox& box);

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
