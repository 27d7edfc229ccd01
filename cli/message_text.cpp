// The final "." of a message, a message's bytes as text, a printed line, and the game commands'
// texts and words.
#include "cli/message_text.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>

namespace cli {

QString ErrorBoxText(const QString& message) {
    //: The mark added to end an error message that has none of its own; in a language that
    //: ends a sentence otherwise (Chinese and Japanese "。"), that mark.
    const QString stop = QCoreApplication::translate("ErrorBox", ".");
    if (message.isEmpty() || message.back().unicode() <= u'.' || message.endsWith(stop)) {
        return message;
    }
    // A sentence a translation ends in its own way: full stops, exclamation and question marks.
    static const QString kOtherEnds = QStringLiteral("\u3002\uFF0E\uFF01\uFF1F\u2026");
    if (kOtherEnds.contains(message.back())) {
        return message;
    }
    return message + stop;
}

QString MessageText(const nfo::Message& message) {
    if (message.isPlain()) {
        return MessageFromBytes(message.plain());
    }
    const QString text = QCoreApplication::translate(message.id().context, message.id().source);
    const std::vector<nfo::Message>& args = message.args();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            const auto n = static_cast<std::size_t>(text[i + 1].unicode() - u'1');
            if (n < args.size()) {
                out += MessageText(args[n]);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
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

std::string AppText(const char* text, const std::string& argument) {
    QString message = QCoreApplication::translate("app", text);
    if (message.contains(QLatin1String("%1"))) {
        message = message.arg(
            QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size())));
    }
    return message.toStdString();
}

std::string Lower(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

}  // namespace cli
