// The game's words, from its language file for the interface's language where installed.
#include "app/game_words.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "game/game_languages.h"
#include "game/language_file.h"
#include "game/vehicle_info.h"
#include "grfbuild/interface_game_words.h"

namespace app {

namespace {

const game::GameWords& Words() {
    return grfbuild::InterfaceGameWords();
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString GameLanguageFileFor(const QString& interfaceLanguage) {
    return grfbuild::GameLanguageFileFor(interfaceLanguage);
}

bool UseGameWordsFor(const QString& interfaceLanguage, const std::string& gamePath) {
    return grfbuild::UseGameWordsFor(interfaceLanguage, gamePath);
}

QString GameVehicleName(nfo::VehicleClass cls, int index) {
    return FromUtf8(Words().vehicleName(cls, index));
}

// The game's English texts the other languages' words are found by: its vehicle lists. In
// English the window keeps its own words.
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
    return FromUtf8(grfbuild::GameClimateWord(climate));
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
