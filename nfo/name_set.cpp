// NameSet: fixed-size tables, out-of-range writes dropped.
#include "nfo/name_set.h"

namespace nfo {

namespace {
constexpr std::array<int, kClassCount> kTableSizes = {116, 88, 11, 41};
}

const char* ClimateText(Climate climate) {
    switch (climate) {
        case Climate::Temperate:
            return "Temperate";
        case Climate::Arctic:
            return "Arctic";
        case Climate::Tropical:
            return "Tropical";
        case Climate::Toyland:
            return "Toyland";
    }
    return "";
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

int NameSet::tableSize(VehicleClass cls) {
    int i = static_cast<int>(cls);
    return i >= 0 && i < kClassCount ? kTableSizes[static_cast<std::size_t>(i)] : 0;
}

const std::string& NameSet::name(VehicleClass cls, int index) const {
    static const std::string empty;
    if (index < 0 || index >= tableSize(cls)) {
        return empty;
    }
    return tables_[static_cast<std::size_t>(cls)][static_cast<std::size_t>(index)];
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
