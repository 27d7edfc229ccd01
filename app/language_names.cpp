// The names of the languages of the names, from the game's table.
#include "app/language_names.h"

#include <QCoreApplication>

#include "game/game_languages.h"

namespace app {
namespace {

// Turns a language ID into text for the window, in a long form for titles and a short one for
// running text. Both test for kAllLanguages before the table lookup and fall back to the ID in
// hexadecimal when the lookup finds nothing.
QString Tr(const char* text) {
    return QCoreApplication::translate("LanguageNames", text);
}

// A string_view need not end in NUL, so its length is passed along.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString UnknownLanguage(nfo::LanguageId language) {
    // Padded to two digits: 10 becomes "a", then "A", then "0A". Only the digits are upper-cased,
    // not the "0x".
    return Tr(QT_TRANSLATE_NOOP("LanguageNames", "Language 0x%1"))
        .arg(QString::number(language, 16).toUpper().rightJustified(2, QLatin1Char('0')));
}

}  // namespace

QString LanguageTitle(nfo::LanguageId language) {
    if (language == nfo::kAllLanguages) {
        return Tr(QT_TRANSLATE_NOOP("LanguageNames", "All languages"));
    }
    const game::GameLanguage* known = game::FindGameLanguage(language);
    if (!known) {
        return UnknownLanguage(language);
    }
    if (known->ownName == known->englishName) {
        return FromView(known->englishName);
    }
    // Both names go in with one arg call, so a "%1" inside a name would not be replaced in turn.
    return Tr(QT_TRANSLATE_NOOP("LanguageNames", "%1 — %2"))
        .arg(FromView(known->ownName), FromView(known->englishName));
}

QString LanguageName(nfo::LanguageId language) {
    if (language == nfo::kAllLanguages) {
        return Tr(QT_TRANSLATE_NOOP("LanguageNames", "all languages"));
    }
    const game::GameLanguage* known = game::FindGameLanguage(language);
    return known ? FromView(known->englishName) : UnknownLanguage(language);
}

}  // namespace app
