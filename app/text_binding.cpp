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

#include "app/wide_vectors.h"

namespace app {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("TextBinding", text);
}

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

QString ShownText(std::string_view bytes) {
    const game::ShownText shown = game::Shown(bytes);
    const auto size = static_cast<qsizetype>(shown.text.size());
    return shown.form == game::TextForm::Unicode ? QString::fromUtf8(shown.text.data(), size)
                                                 : QString::fromLatin1(shown.text.data(), size);
}

QString ShownTextStart(std::string_view bytes, game::TextForm form, qsizetype characters,
                       bool* more) {
    const auto limit = static_cast<std::size_t>(std::max<qsizetype>(characters, 0));
    if (form == game::TextForm::EightBit) {
        const std::size_t n = std::min(bytes.size(), limit);
        *more = n < bytes.size();
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(n));
    }
    const std::string_view text = bytes.substr(std::min(bytes.size(), game::kUnicodeMarker.size()));
    // A character takes at most four bytes and at least one UTF-16 unit; no sequence is cut.
    std::size_t n = std::min(text.size(), limit * 4);
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) {
        --n;
    }
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(n));
    bool cut = n < text.size();
    if (shown.size() > characters) {
        qsizetype keep = characters;
        if (keep > 0 && shown[keep - 1].isHighSurrogate()) {
            --keep;
        }
        shown.truncate(keep);
        cut = true;
    }
    *more = cut;
    return shown;
}

namespace {

// Narrows the characters to bytes; gives the OR and the least of them, without a branch per
// character.
QUORVANE_WIDE_VECTORS void Narrow(const char16_t* in, std::size_t size, char* out, char16_t& high,
                                  char16_t& low) {
    char16_t h = 0;
    char16_t l = 0xFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        const char16_t c = in[i];
        out[i] = static_cast<char>(c);
        h |= c;
        l = std::min(l, c);
    }
    high = h;
    low = l;
}

// The Latin-1 bytes of text whose characters all lie in U+0001 to U+00FF, where the game's
// rules store it so (StoreTyped's 8-bit case: neither the bytes nor the old text read as
// Unicode); nullopt for any other text, which takes the general way. Converted and checked in
// one pass, so that megabytes are read once.
std::optional<std::string> EightBitBytes(std::string_view old, QStringView typed,
                                         char16_t least = 1) {
    if (typed.isEmpty()) {
        return std::nullopt;
    }
    const char16_t* in = typed.utf16();
    const auto size = static_cast<std::size_t>(typed.size());
    constexpr std::size_t kBlock = 4096;
    std::string bytes;
    char16_t high = 0;
    char16_t low = 0xFFFF;
    if (size <= kBlock) {
        bytes.resize(size);
        Narrow(in, size, bytes.data(), high, low);
    } else {
        // Never cleared first: each block is narrowed where it is cached, then appended.
        bytes.reserve(size);
        char block[kBlock];
        for (std::size_t i = 0; i < size && high <= 0xFF && low >= least; i += kBlock) {
            const std::size_t n = std::min(kBlock, size - i);
            char16_t blockHigh = 0;
            char16_t blockLow = 0;
            Narrow(in + i, n, block, blockHigh, blockLow);
            high |= blockHigh;
            low = std::min(low, blockLow);
            bytes.append(block, n);
        }
    }
    if (high > 0xFF || low < least || game::FormOf(bytes) != game::TextForm::EightBit ||
        game::FormOf(old) != game::TextForm::EightBit) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::string StoredText(std::string_view old, QStringView typed) {
    if (std::optional<std::string> bytes = EightBitBytes(old, typed)) {
        return std::move(*bytes);
    }
    return game::StoreTyped(old, View(typed.toUtf8()));
}

std::optional<std::string> StoredPlainLine(std::string_view old, QStringView typed) {
    return EightBitBytes(old, typed, u' ');
}

std::optional<std::string> StoredTextIfStorable(std::string_view old, QStringView typed) {
    if (std::optional<std::string> bytes = EightBitBytes(old, typed)) {
        return bytes;
    }
    if (FirstRefusedCharacter(typed, game::CharacterRange::AnyButNul)) {
        return std::nullopt;
    }
    return game::StoreTyped(old, View(typed.toUtf8()));
}

QString FileIdText(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string FileIdBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

std::optional<char32_t> FirstRefusedCharacter(QStringView text, game::CharacterRange range) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The common case first: every character that both ranges take.
        if (c.unicode() - 1u < 0xFFu) {
            continue;
        }
        char32_t character = c.unicode();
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
    const QString code =
        QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QChar(u'0')).toUpper();
    if (character == 0) {
        return Tr("NUL (%1) cannot be stored in an NFO file.").arg(code);
    }
    if (character >= 0xD800 && character <= 0xDFFF) {
        return Tr("%1 is half of a character and cannot be stored in an NFO file.").arg(code);
    }
    const QString shown = QString::fromUcs4(&character, 1);
    if (range == game::CharacterRange::EightBit) {
        return Tr("\u201C%1\u201D (%2) cannot be part of the file ID; only Latin-1 characters "
                  "can.")
            .arg(shown, code);
    }
    return Tr("\u201C%1\u201D (%2) cannot be stored in an NFO file.").arg(shown, code);
}

CharacterValidator::CharacterValidator(game::CharacterRange range, QObject* parent)
    : QValidator(parent), range_(range) {}

QValidator::State CharacterValidator::validate(QString& input, int&) const {
    if (std::optional<char32_t> c = FirstRefusedCharacter(input, range_)) {
        // validate() is const by Qt's contract; the signal only reports.
        emit const_cast<CharacterValidator*>(this)->refused(*c);
        return Invalid;
    }
    return Acceptable;
}

void RefuseUnstorable(QLineEdit* edit, game::CharacterRange range) {
    auto* validator = new CharacterValidator(range, edit);
    edit->setValidator(validator);
    // While the hint shows, the edit's own tooltip waits here.
    auto own = std::make_shared<std::optional<QString>>();
    QObject::connect(validator, &CharacterValidator::refused, edit, [edit, range, own](char32_t c) {
        const QString hint = RefusedCharacterHint(c, range);
        if (!*own) {
            *own = edit->toolTip();
        }
        edit->setToolTip(hint);
        QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), hint, edit);
    });
    // The hint goes once the input is acceptable again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, own] {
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
        if (!to) {
            return;
        }
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        QObject::connect(action, &QAction::triggered, menu,
                         [store, converted = std::move(*to)] { store(converted); });
    };
    add(Tr("Store as Unicode text"), "storeAsUnicode", game::ToUnicodeForm(bytes));
    add(Tr("Store as 8-bit text"), "storeAsEightBit", game::ToEightBitForm(bytes));
}

}  // namespace app
