// Latin-1 conversion and the validator that keeps other characters out of the name set.
#include "app/latin1.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolTip>

namespace app {

// Converts names between Latin-1 bytes and QString, and keeps characters without such a byte out
// of line edits. FirstRefusedCharacter holds the rule; the validator applies it and emits refused,
// which BindLatin1 turns into a tool tip worded by RefusedCharacterHint.
QString FromLatin1Bytes(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The result is undefined for characters above U+00FF, so the text must have passed
// FirstRefusedCharacter.
std::string ToLatin1Bytes(const QString& text) {
    return text.toLatin1().toStdString();
}

std::optional<char32_t> FirstRefusedCharacter(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() == 0) {
            return U'\0';
        }
        if (c.unicode() > 0xFF) {
            // A surrogate pair is reported as one character: D83D DE00 gives U+1F600. A lone
            // surrogate is reported as it stands.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                return QChar::surrogateToUcs4(c, text[i + 1]);
            }
            return c.unicode();
        }
    }
    return std::nullopt;
}

QString RefusedCharacterHint(char32_t character) {
    // At least four digits, padded with zeros: 0 gives "U+0000".
    const QString code =
        QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QChar(u'0')).toUpper();
    if (character == 0) {
        return QCoreApplication::translate("Latin1", "NUL (%1) cannot be stored in an NFO file.")
            .arg(code);
    }
    const QString shown = QString::fromUcs4(&character, 1);
    return QCoreApplication::translate(
               "Latin1",
               "\u201C%1\u201D (%2) cannot be stored in an NFO file; only Latin-1 characters can.")
        .arg(shown, code);
}

QValidator::State Latin1Validator::validate(QString& input, int&) const {
    if (std::optional<char32_t> c = FirstRefusedCharacter(input)) {
        // validate() is const by Qt's contract; the signal only reports.
        emit const_cast<Latin1Validator*>(this)->refused(*c);
        // Invalid makes the line edit drop the change and keep its earlier text.
        return Invalid;
    }
    return Acceptable;
}

void BindLatin1(QLineEdit* edit) {
    auto* validator = new Latin1Validator(edit);
    edit->setValidator(validator);
    QObject::connect(validator, &Latin1Validator::refused, edit, [edit](char32_t c) {
        const QString hint = RefusedCharacterHint(c);
        edit->setToolTip(hint);
        QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), hint, edit);
    });
    // The hint goes once the input is acceptable again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] {
        if (!edit->toolTip().isEmpty()) {
            edit->setToolTip(QString());
            QToolTip::hideText();
        }
    });
}

}  // namespace app
