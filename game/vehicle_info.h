// What the game itself calls each original vehicle, where it offers it, and which bytes of
// a name it will not print as themselves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nfo/name_set.h"

namespace game {

struct VehicleInfo {
    std::string name;   // the game's own English name
    unsigned climates;  // bits: temperate, arctic, tropical, toyland
};

// Empty name and no climates outside the tables.
const VehicleInfo& OriginalVehicle(nfo::VehicleClass cls, int index);
// For Climate::All: offered in at least one climate.
bool OfferedIn(const VehicleInfo& vehicle, nfo::Climate climate);
// "Temperate, Arctic and Tropical"
std::string ClimateList(const VehicleInfo& vehicle);

// Why the game shows this byte as something else; nullptr when it prints as itself.
const char* UnprintableReason(unsigned char byte);

struct UnprintableChar {
    std::size_t position;  // 0-based byte offset
    unsigned char byte;
    const char* reason;
};
std::vector<UnprintableChar> FindUnprintable(std::string_view text);

}  // namespace game
