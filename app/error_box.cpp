// The error box's text rule and the command guard.
#include "app/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringDecoder>
#include <exception>

#include "app/message_box.h"
#include "nfo/error.h"

namespace app {

// The full stop has code 46, so a closing bracket (41) or an exclamation mark (33) at the end gets
// nothing added, while a letter or digit does.
QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

QString MessageFromBytes(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode works lazily: storing its result in a QString does the conversion, so hasError has an
    // answer only after this line.
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError()) {
        return text;
    }
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    ShowMessage(parent, QMessageBox::Critical, ErrorBoxText(message));
}

// parent is used after the command has failed, so the command must not destroy it before throwing.
void RunGuarded(QWidget* parent, const std::function<void()>& command) {
    try {
        command();
    } catch (const nfo::Error& e) {
        ShowErrorBox(parent, MessageFromBytes(e.what()));
    } catch (const std::exception& e) {
        ShowErrorBox(parent, MessageFromBytes(e.what()));
    } catch (...) {
        ShowErrorBox(parent,
                     QCoreApplication::translate("ErrorBox", "An unexpected error occurred"));
    }
}

}  // namespace app
