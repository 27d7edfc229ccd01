// The game's own words in the interface's language: its vehicle names, climates and vehicle
// classes. They are the game's texts, never Quorvane's: read at run time from the installed
// game's language files where the game has one for the interface's language, else English.
#pragma once

#include <QString>
#include <string>

#include "nfo/name_set.h"

namespace game {
struct VehicleInfo;
}

namespace app {

// From now on, the words of the game at gamePath ("" to look where the game is usually
// installed) in the interface's language ("de", "pt_BR"; "" for English), where the game has
// a language file for it; English otherwise. Returns whether that file was found.
bool UseGameWordsFor(const QString& interfaceLanguage, const std::string& gamePath);
// The game's language file name ("german", "brazilian_portuguese") for an interface
// language; "" where the game has none by the language's English name.
QString GameLanguageFileFor(const QString& interfaceLanguage);

QString GameVehicleName(nfo::VehicleClass cls, int index);
QString GameClimateName(nfo::Climate climate);
QString GameClassName(nfo::VehicleClass cls);
// The climates the vehicle is offered in: "Temperate, Sub-arctic and Toyland".
QString GameClimateList(const game::VehicleInfo& vehicle);

}  // namespace app
