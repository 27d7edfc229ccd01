// Lookup over the generated vehicle table, and the game's 8-bit character set rules.
#include "game/vehicle_info.h"

#include <array>

#include "game/vehicle_info_table.h"
#include "nfo/message.h"

namespace game {

namespace {

using Tables = std::array<std::vector<VehicleInfo>, nfo::kClassCount>;

// Turns the flat generated rows into one vector for each class, so that a lookup is two
// subscripts. The tables are built on the first call and stay unchanged afterwards, so references
// into them remain valid.
const Tables& AllTables() {
    static const Tables tables = [] {
        Tables t;
        for (nfo::VehicleClass cls : nfo::kAllClasses) {
            // Sizing comes first because the rows are then assigned by class and index, in
            // whatever order they stand. Those subscripts are unchecked, so each row must lie
            // within these sizes; a slot without a row keeps an empty name and no climates.
            t[static_cast<std::size_t>(cls)].resize(
                static_cast<std::size_t>(nfo::NameSet::tableSize(cls)));
        }
        for (const TableRow& row : kOriginalVehicleRows) {
            t[static_cast<std::size_t>(row.cls)][static_cast<std::size_t>(row.index)] = {
                row.name, row.climates};
        }
        return t;
    }();
    return tables;
}

}  // namespace

const VehicleInfo& OriginalVehicle(nfo::VehicleClass cls, int index) {
    // Static because the function returns a reference, which must outlive the call.
    static const VehicleInfo none{"", 0};
    const auto c = static_cast<std::size_t>(cls);
    // The class is tested first, so tableSize is asked only about a real one; a negative class
    // becomes a huge value in the cast and fails here too.
    if (c >= nfo::kClassCount || index < 0 || index >= nfo::NameSet::tableSize(cls)) {
        return none;
    }
    return AllTables()[c][static_cast<std::size_t>(index)];
}

bool OfferedIn(const VehicleInfo& vehicle, nfo::Climate climate) {
    if (climate == nfo::Climate::All) {
        return vehicle.climates != 0;
    }
    // The climate's value is the bit's number: climates 5 (bits 0 and 2) holds for values 0 and 2
    // but not for 1. All names no single bit and is answered above.
    return (vehicle.climates & (1u << static_cast<unsigned>(climate))) != 0;
}

std::string ClimateList(const VehicleInfo& vehicle) {
    std::vector<const char*> names;
    for (const nfo::Climate climate : nfo::kAllClimates) {
        if (OfferedIn(vehicle, climate)) {
            names.push_back(nfo::ClimateText(climate));
        }
    }
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // Only the last name gets " and ": of three names, the second follows ", " and the
            // third " and "; of two, the second follows " and ".
            out += i + 1 == names.size() ? " and " : ", ";
        }
        out += names[i];
    }
    return out;
}

// The reasons are string literals, so callers may keep the pointer, as FindUnprintable does in its
// results.
const char* UnprintableReason(unsigned char byte) {
    if (byte < 0x20) {
        return QV_NOOP("game", "a control character, which the game does not draw");
    }
    // The range begins inside ASCII, so the typed characters { | } ~ are reported as well.
    if (byte >= 0x7B && byte <= 0x9D) {
        return QV_NOOP("game", "a control code in the game (colours and text substitutions)");
    }
    switch (byte) {
        case 0x9E:
            return QV_NOOP("game", "shown by the game as the euro sign");
        case 0x9F:
            return QV_NOOP("game", "shown by the game as Y with diaeresis");
        case 0xA0:
        case 0xAA:
        case 0xAC:
        case 0xAD:
        case 0xAF:
        case 0xB4:
        case 0xB5:
        case 0xB6:
        case 0xB7:
        case 0xB8:
        case 0xB9:
        case 0xBC:
        case 0xBD:
            return QV_NOOP("game",
                           "drawn by the game as a symbol (an arrow, tick, cross or vehicle sign)");
        default:
            return nullptr;
    }
}

// Judges each byte by itself, which suits only a text in 8-bit form; the bytes of a UTF-8 sequence
// would be reported one by one.
std::vector<UnprintableChar> FindUnprintable(std::string_view text) {
    std::vector<UnprintableChar> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (const char* reason = UnprintableReason(byte)) {
            found.push_back({i, byte, reason});
        }
    }
    return found;
}

}  // namespace game
