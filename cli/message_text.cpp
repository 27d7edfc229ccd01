// The final "." of a message, a message's bytes as text, and a printed line.
#include "cli/message_text.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace cli {

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

QString MessageFromBytes(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError()) {
        return text;
    }
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void PrintLine(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
}

QString OutOfMemoryText() {
    return QCoreApplication::translate("ErrorBox",
                                       "There is not enough memory to complete this operation");
}

}  // namespace cli
