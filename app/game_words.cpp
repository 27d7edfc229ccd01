// The game's words, from its language file for the interface's language where installed.
#include "app/game_words.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "game/game_languages.h"
#include "game/language_file.h"
#include "game/vehicle_info.h"
#include "grfbuild/game_language_files.h"

namespace app {

namespace {

game::GameWords& Words() {
    static game::GameWords words;  // English until UseGameWordsFor finds the game's
    return words;
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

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
    Words() = grfbuild::ReadGameWords(grfbuild::GameLanguageFolders(gamePath), language->id);
    return Words().hasLanguage();
}

QString GameVehicleName(nfo::VehicleClass cls, int index) {
    return FromUtf8(Words().vehicleName(cls, index));
}

// The game's English texts the other languages' words are found by: its landscapes and its
// vehicle lists. In English the window keeps its own words.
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

const char* GameEnglishText(nfo::VehicleClass cls) {
    switch (cls) {
        case nfo::VehicleClass::Trains:
            return "Trains";
        case nfo::VehicleClass::RoadVehicles:
            return "Road Vehicles";
        case nfo::VehicleClass::Ships:
            return "Ships";
        case nfo::VehicleClass::Planes:
            return "Aircraft";
    }
    return nullptr;
}

// The game's word for it in the interface's language, or ours in English.
template <class Thing>
QString GameWord(Thing thing, const char* ours) {
    const char* english = GameEnglishText(thing);
    if (english && Words().hasLanguage()) {
        const std::string word = Words().translateLabel(english);
        if (word != english) {
            return FromUtf8(word);
        }
    }
    return QString::fromUtf8(ours);
}

QString GameClimateName(nfo::Climate climate) {
    if (climate == nfo::Climate::All) {
        return QCoreApplication::translate("GameWords", "All climates");
    }
    return GameWord(climate, nfo::ClimateText(climate));
}

QString GameClassName(nfo::VehicleClass cls) {
    return GameWord(cls, nfo::TabCaption(cls));
}

QString GameClimateList(const game::VehicleInfo& vehicle) {
    QStringList names;
    for (const nfo::Climate climate : nfo::kAllClimates) {
        if (game::OfferedIn(vehicle, climate)) {
            names << GameClimateName(climate);
        }
    }
    if (names.isEmpty()) {
        return {};
    }
    QString list = names.takeFirst();
    while (names.size() > 1) {
        //: Two or more of the game's climates in a list, before the last one.
        list = QCoreApplication::translate("GameWords", "%1, %2").arg(list, names.takeFirst());
    }
    if (!names.isEmpty()) {
        //: The last of the game's climates in a list.
        list = QCoreApplication::translate("GameWords", "%1 and %2").arg(list, names.takeFirst());
    }
    return list;
}

}  // namespace app
