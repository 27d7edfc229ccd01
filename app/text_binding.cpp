// Conversion between the name set's bytes and QString, the validator that keeps unstorable
// characters out, and the form conversions of the context menus.
#include "app/text_binding.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>
#include <algorithm>
#include <memory>

namespace app {

namespace {

QString Tr(const char* text) {
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the translations are
    // not found.
    return QCoreApplication::translate("TextBinding", text);
}

// The game's UTF-16 goes straight into the QString, and the QString's straight to the game.
std::u16string_view Utf16(QStringView text) {
    // Only a view: the text must outlive its use.
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

}  // namespace

QString ShownText(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    // Room for the most units the bytes can show; the game fills them in one pass.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    const std::size_t size = game::ShowUtf16(bytes, reinterpret_cast<char16_t*>(text.data()));
    // Fewer units than bytes came out, so the unfilled rest is cut off; for the form marker alone
    // nothing remains.
    if (size != bytes.size()) {
        text.truncate(static_cast<qsizetype>(size));
    }
    return text;
}

QString ShownTextStart(std::string_view bytes, game::TextForm form, qsizetype characters,
                       bool* more) {
    // No byte shows as more than one unit.
    const std::size_t limit =
        std::min(bytes.size(), static_cast<std::size_t>(std::max<qsizetype>(characters, 0)));
    // 20 characters of a 5000-byte name need room for 20 units; a negative count becomes 0. The
    // form is passed in, as finding it would mean reading the whole name.
    QString start(static_cast<qsizetype>(limit), Qt::Uninitialized);
    const game::ShownPrefix shown =
        game::ShowUtf16Prefix(bytes, form, limit, reinterpret_cast<char16_t*>(start.data()));
    start.truncate(static_cast<qsizetype>(shown.size));
    *more = !shown.whole;
    return start;
}

std::string StoredText(std::string_view old, QStringView typed) {
    return game::StoreTyped(old, Utf16(typed));
}

std::optional<std::string> StoredPlainLine(std::string_view old, QStringView typed) {
    return game::StoreTypedIfPlainEightBit(old, Utf16(typed));
}

QString FileIdText(std::string_view bytes) {
    // In Latin-1 each byte is one character, so FileIdBytes() gives back the same bytes.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string FileIdBytes(const QString& text) {
    // Characters beyond Latin-1 would be lost here, so the text must have passed the EightBit
    // range first.
    return text.toLatin1().toStdString();
}

std::optional<char32_t> FirstRefusedCharacter(QStringView text, game::CharacterRange range) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The common case first: every character that both ranges take.
        if (c.unicode() - 1u < 0xFFu) {
            // The subtraction is unsigned: 1 to 0xFF become 0 to 0xFE and pass, while NUL wraps
            // round to a huge value and goes on to the full check, as does 0x100.
            continue;
        }
        char32_t character = c.unicode();
        // A pair is joined and its second half skipped; a lone half keeps its own value and is
        // judged as such.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(c, text[++i]);
        }
        if (!game::CanStore(character, range)) {
            return character;
        }
    }
    return std::nullopt;
}

QString RefusedCharacterHint(char32_t character, game::CharacterRange range) {
    // At least four digits: 0xE9 gives U+00E9 and 0x1F600 gives U+1F600.
    const QString code =
        QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QChar(u'0')).toUpper();
    if (character == 0) {
        return Tr(QT_TRANSLATE_NOOP("TextBinding", "NUL (%1) cannot be stored in an NFO file."))
            .arg(code);
    }
    // A lone surrogate, like NUL, has no character to display, so the message gives only its code.
    if (character >= 0xD800 && character <= 0xDFFF) {
        return Tr(QT_TRANSLATE_NOOP(
                      "TextBinding",
                      "%1 is half of a character and cannot be stored in an NFO file."))
            .arg(code);
    }
    const QString shown = QString::fromUcs4(&character, 1);
    if (range == game::CharacterRange::EightBit) {
        return Tr(QT_TRANSLATE_NOOP(
                      "TextBinding",
                      "\u201C%1\u201D (%2) cannot be part of the file ID; only Latin-1 characters "
                      "can."))
            .arg(shown, code);
    }
    return Tr(QT_TRANSLATE_NOOP("TextBinding",
                                "\u201C%1\u201D (%2) cannot be stored in an NFO file."))
        .arg(shown, code);
}

CharacterValidator::CharacterValidator(game::CharacterRange range, QObject* parent)
    : QValidator(parent), range_(range) {}

QValidator::State CharacterValidator::validate(QString& input, int&) const {
    if (std::optional<char32_t> c = FirstRefusedCharacter(input, range_)) {
        // validate() is const by Qt's contract; the signal only reports.
        emit const_cast<CharacterValidator*>(this)->refused(*c);
        // Invalid, not Intermediate, makes the line edit turn the input down and keep its former
        // text; text without a refused character, even empty, is acceptable.
        return Invalid;
    }
    return Acceptable;
}

void RefuseUnstorable(QLineEdit* edit, game::CharacterRange range) {
    // The edit is the validator's parent and deletes it.
    auto* validator = new CharacterValidator(range, edit);
    edit->setValidator(validator);
    // While the hint shows, the edit's own tooltip waits here.
    auto own = std::make_shared<std::optional<QString>>();
    QObject::connect(validator, &CharacterValidator::refused, edit, [edit, range, own](char32_t c) {
        const QString hint = RefusedCharacterHint(c, range);
        // Saved at the first refusal only: at a second one in a row the edit's tooltip is already
        // a hint, which would then be restored as its own. Being optional, it tells an empty
        // tooltip from none saved.
        if (!*own) {
            *own = edit->toolTip();
        }
        edit->setToolTip(hint);
        QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), hint, edit);
    });
    // The hint goes once the input is acceptable again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, own] {
        // textEdited comes only with changes by the user that got through, so a refused key leaves
        // the hint standing.
        if (*own) {
            edit->setToolTip(**own);
            own->reset();
            QToolTip::hideText();
        }
    });
}

void AddFormActions(QMenu* menu, const std::string& bytes,
                    const std::function<void(std::string)>& store) {
    const auto add = [&](const QString& text, const char* name, std::optional<std::string> to) {
        // No conversion to that form, no menu entry.
        if (!to) {
            return;
        }
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        // The action holds copies of the converted name and of store, as it may be triggered after
        // this function has returned. What it stores is the conversion of the bytes as they were
        // when the menu was built.
        QObject::connect(action, &QAction::triggered, menu,
                         [store, converted = std::move(*to)] { store(converted); });
    };
    add(Tr(QT_TRANSLATE_NOOP("TextBinding", "Store as Unicode text")), "storeAsUnicode",
        game::ToUnicodeForm(bytes));
    add(Tr(QT_TRANSLATE_NOOP("TextBinding", "Store as 8-bit text")), "storeAsEightBit",
        game::ToEightBitForm(bytes));
}

}  // namespace app
