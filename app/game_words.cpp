// The game's words, in English until the game's language files give them in another language.
#include "app/game_words.h"

#include <QCoreApplication>
#include <QStringList>

#include "game/vehicle_info.h"

namespace app {

QString GameVehicleName(nfo::VehicleClass cls, int index) {
    return QString::fromUtf8(game::OriginalVehicle(cls, index).name);
}

QString GameClimateName(nfo::Climate climate) {
    return QString::fromUtf8(nfo::ClimateText(climate));
}

QString GameClassName(nfo::VehicleClass cls) {
    return QString::fromUtf8(nfo::TabCaption(cls));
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
