// NameSet: fixed-size tables, out-of-range writes dropped.
#include "nfo/name_set.h"

namespace nfo {

const std::string NameSet::kNoName;

const ClimateNames& NamesOf(Climate climate) {
    static constexpr ClimateNames kNone = {"", ""};
    const auto i = static_cast<std::size_t>(climate);
    return i < kClimateNames.size() ? kClimateNames[i] : kNone;
}

const char* ClimateText(Climate climate) {
    return NamesOf(climate).text;
}

const char* TabCaption(VehicleClass cls) {
    switch (cls) {
        case VehicleClass::Trains:
            return "Trains";
        case VehicleClass::RoadVehicles:
            return "Road Vehicles";
        case VehicleClass::Ships:
            return "Ships";
        case VehicleClass::Planes:
            return "Planes";
    }
    return "";
}

NameSet::NameSet() {
    for (VehicleClass cls : kAllClasses) {
        tables_[static_cast<int>(cls)].resize(static_cast<std::size_t>(tableSize(cls)));
    }
}

void NameSet::setName(VehicleClass cls, int index, std::string text) {
    if (index < 0 || index >= tableSize(cls)) {
        return;
    }
    tables_[static_cast<std::size_t>(cls)][static_cast<std::size_t>(index)] = std::move(text);
}

void NameSet::swapName(VehicleClass cls, int index, std::string& text) {
    if (index < 0 || index >= tableSize(cls)) {
        return;
    }
    tables_[static_cast<std::size_t>(cls)][static_cast<std::size_t>(index)].swap(text);
}

void NameSet::clearNames() {
    for (VehicleTable& table : tables_) {
        for (std::string& name : table) {
            name.clear();
        }
    }
}

}  // namespace nfo
