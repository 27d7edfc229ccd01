// The game's words in the interface's language, from its installed language files.
#include "grfbuild/interface_game_words.h"

#include <QCoreApplication>
#include <QLocale>

#include "game/game_languages.h"
#include "grfbuild/game_language_files.h"

namespace grfbuild {

namespace {

game::GameWords& Words() {
    static game::GameWords words;
    return words;
}

// The game's English text that a climate's word in another language is found by.
const char* GameEnglishText(nfo::Climate climate) {
    switch (climate) {
        case nfo::Climate::Temperate:
            return "Temperate landscape";
        case nfo::Climate::Arctic:
            return "Sub-arctic landscape";
        case nfo::Climate::Tropical:
            return "Sub-tropical landscape";
        case nfo::Climate::Toyland:
            return "Toyland landscape";
        default:
            return nullptr;
    }
}

}  // namespace

const game::GameWords& InterfaceGameWords() {
    return Words();
}

QString GameLanguageFileFor(const QString& interfaceLanguage) {
    const QLocale locale(interfaceLanguage);
    // English is the game's base, which its words fall back to anyway.
    if (interfaceLanguage.isEmpty() || locale.language() == QLocale::English) {
        return {};
    }
    QString name;
    // The game's files are named after the language in English, a few with their variant.
    if (locale.language() == QLocale::Portuguese && locale.territory() == QLocale::Brazil) {
        name = QStringLiteral("brazilian_portuguese");
    } else if (locale.language() == QLocale::Chinese) {
        name = locale.script() == QLocale::TraditionalHanScript
                   ? QStringLiteral("traditional_chinese")
                   : QStringLiteral("simplified_chinese");
    } else {
        name = QLocale::languageToString(locale.language()).toLower().replace(u' ', u'_');
    }
    return game::GameLanguageFromWord(name.toStdString()) ? name : QString();
}

bool UseGameWordsFor(const QString& interfaceLanguage, const std::string& gamePath) {
    const QString file = GameLanguageFileFor(interfaceLanguage);
    const game::GameLanguage* language =
        file.isEmpty() ? nullptr : game::GameLanguageFromWord(file.toStdString());
    if (!language) {
        Words() = game::GameWords();
        return false;
    }
    Words() = ReadGameWords(GameLanguageFolders(gamePath), language->id);
    return Words().hasLanguage();
}

std::string GameClimateWord(nfo::Climate climate) {
    if (climate == nfo::Climate::All) {
        return QCoreApplication::translate("GameWords", "All climates").toStdString();
    }
    const char* english = GameEnglishText(climate);
    if (english && Words().hasLanguage()) {
        std::string word = Words().translateLabel(english);
        if (word != english) {
            return word;
        }
    }
    return nfo::ClimateText(climate);
}

}  // namespace grfbuild
