// The raw rows of the original-vehicle table, as generated at build time.
#pragma once

#include <array>

namespace game {

inline constexpr unsigned ktemperate = 1u << 0;
inline constexpr unsigned karctic = 1u << 1;
inline constexpr unsigned ktropical = 1u << 2;
inline constexpr unsigned ktoyland = 1u << 3;

struct TableRow {
    int cls;
    int index;
    const char* name;
    unsigned climates;
};

extern const std::array<TableRow, 256> kOriginalVehicleRows;

}  // namespace game
