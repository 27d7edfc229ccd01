// The game's own words in the interface's language: its vehicle names, climates and vehicle
// classes. They are the game's texts, never Quorvane's: read at run time from the installed
// game's language files where the game has one for the interface's language, else English.
#pragma once

#include <QString>

#include "nfo/name_set.h"

namespace game {
struct VehicleInfo;
}

namespace app {

QString GameVehicleName(nfo::VehicleClass cls, int index);
QString GameClimateName(nfo::Climate climate);
QString GameClassName(nfo::VehicleClass cls);
// The climates the vehicle is offered in: "Temperate, Sub-arctic and Toyland".
QString GameClimateList(const game::VehicleInfo& vehicle);

}  // namespace app
