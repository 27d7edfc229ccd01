// The binding of the name set's texts to the window: bytes shown and typed text stored by the
// game's rules (game/game_text.h), a QString's UTF-16 handed to the game or filled by it only
// here; input refused where it could not be stored; the step from one of the game's text forms
// to the other.
#pragma once

#include <QString>
#include <QValidator>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_text.h"

class QLineEdit;
class QMenu;

namespace app {

// Unicode form without its marker; every other text byte n as U+00nn.
QString ShownText(std::string_view bytes);
// The first `characters` characters (UTF-16 units) of ShownText at most, for bytes whose form
// is known: only as many bytes are read. `more` tells whether any characters follow.
QString ShownTextStart(std::string_view bytes, game::TextForm form, qsizetype characters,
                       bool* more);
// The bytes that store `typed` where `old` was. Only for text that FirstRefusedCharacter
// passes with CharacterRange::AnyButNul.
std::string StoredText(std::string_view old, QStringView typed);
// The same for any text, into `out`, whose storage is used again (`old` must not lie in it):
// false when FirstRefusedCharacter refuses one of its characters for names, and `out` then
// holds anything. The text is looked at and converted in one pass.
inline bool StoreTextInto(std::string_view old, QStringView typed, std::string& out) {
    return game::StoreTypedInto(
        old, std::u16string_view(typed.utf16(), static_cast<std::size_t>(typed.size())), out);
}
// The bytes of a text of one line, every character from U+0020 to U+00FF, where StoredText
// keeps it in 8-bit form; nullopt for any other text. Checked while it is converted, so that a
// caller need not look through megabytes for line breaks first.
std::optional<std::string> StoredPlainLine(std::string_view old, QStringView typed);

// The file ID: bytes the game does not show, always byte n as U+00nn. Only for text that
// FirstRefusedCharacter passes with CharacterRange::EightBit.
QString FileIdText(std::string_view bytes);
std::string FileIdBytes(const QString& text);

// The first character that the range cannot hold (a lone surrogate counts as one); nullopt
// when the text can be stored.
std::optional<char32_t> FirstRefusedCharacter(QStringView text, game::CharacterRange range);
// The visible hint that names a refused character.
QString RefusedCharacterHint(char32_t character, game::CharacterRange range);

// Refuses (never fixes up) any change that would bring in a refused character.
class CharacterValidator : public QValidator {
    Q_OBJECT
  public:
    CharacterValidator(game::CharacterRange range, QObject* parent);
    State validate(QString& input, int& pos) const override;

  signals:
    void refused(char32_t character);

  private:
    game::CharacterRange range_;
};

// Puts a CharacterValidator on the edit; a refused character shows its hint beside the edit
// and as its tooltip until the next change.
void RefuseUnstorable(QLineEdit* edit, game::CharacterRange range);

// "Store as Unicode text" for a text in 8-bit form, "Store as 8-bit text" for one in Unicode
// form whose characters all fit; nothing where neither applies. `store` gets the converted
// bytes and stores them as an ordinary edit.
void AddFormActions(QMenu* menu, const std::string& bytes,
                    const std::function<void(std::string)>& store);

}  // namespace app
