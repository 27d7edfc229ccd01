// The code-page binding: name-set bytes shown as Latin-1, and input refused where it would
// not survive the way back.
#pragma once

#include <QString>
#include <QValidator>
#include <optional>
#include <string>

class QLineEdit;

namespace app {

// Byte n is U+00nn, so every byte 1 to 255 maps to one character and back.
QString FromLatin1Bytes(const std::string& bytes);
// Only for text that FirstRefusedCharacter passes; anything else would be replaced.
std::string ToLatin1Bytes(const QString& text);

// The first character above U+00FF, or NUL; nullopt when the text can be stored.
std::optional<char32_t> FirstRefusedCharacter(QStringView text);
// The visible hint that names a refused character.
QString RefusedCharacterHint(char32_t character);

// Refuses (never fixes up) any change that would bring in a refused character.
class Latin1Validator : public QValidator {
    Q_OBJECT
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;

  signals:
    void refused(char32_t character);
};

// Puts a Latin1Validator on the edit; a refused character shows its hint beside the edit.
void BindLatin1(QLineEdit* edit);

}  // namespace app
