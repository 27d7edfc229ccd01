// The compiled-in vehicle table against its source file, and the game's unprintable bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/vehicle_info.h"

namespace game {
namespace {

using nfo::Climate;
using nfo::VehicleClass;

TEST(VehicleInfo, KnowsTheGamesOwnNamesAndClimates) {
    struct Case {
        VehicleClass cls;
        // Counted from 0 within the class, not across all vehicles.
        int index;
        const char* name;
        const char* climates;
    };
    const Case cases[] = {
        {VehicleClass::Trains, 0, "Kirby Paul Tank (Steam)", "Temperate"},
        {VehicleClass::Trains, 1, "MJS 250 (Diesel)", "Arctic and Tropical"},
        {VehicleClass::Trains, 8, "Chaney 'Jubilee' (Steam)", "Temperate"},
    };
    for (const Case& c : cases) {
        // A reference into the table, not a copy.
        const VehicleInfo& v = OriginalVehicle(c.cls, c.index);
        EXPECT_EQ(v.name, c.name);
        EXPECT_EQ(ClimateList(v), c.climates);
    }
    EXPECT_TRUE(OfferedIn(OriginalVehicle(VehicleClass::Trains, 0), Climate::Temperate));
    EXPECT_FALSE(OfferedIn(OriginalVehicle(VehicleClass::Trains, 0), Climate::Arctic));
    // An index outside the class, past the last ship or negative, gives an entry with an empty
    // name and no climates, so callers need not check the range first.
    EXPECT_EQ(OriginalVehicle(VehicleClass::Ships, 11).name, "");
    EXPECT_EQ(OriginalVehicle(VehicleClass::Planes, -1).climates, 0u);
}

// Every row of the data file must reach the program unchanged.
TEST(VehicleInfo, EveryRowOfTheDataFileIsCompiledIn) {
    std::ifstream in(QUORVANE_VEHICLE_TSV);
    // Stops at once when the file cannot be opened; the path is printed to show which file was
    // meant.
    ASSERT_TRUE(in) << QUORVANE_VEHICLE_TSV;
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        // Skips blank lines, comments and the heading. rfind from position 0 matches only at the
        // start of the line, so a row with that word further on is still read.
        if (line.empty() || line[0] == '#' || line.rfind("class\t", 0) == 0) {
            continue;
        }
        std::istringstream fields(line);
        std::string cls, index, name, climates;
        // Split at tabs because names contain spaces.
        std::getline(fields, cls, '\t');
        std::getline(fields, index, '\t');
        std::getline(fields, name, '\t');
        std::getline(fields, climates, '\t');
        // Class and index are numbers in the file; std::stoi throws on anything else, which fails
        // the test.
        const VehicleInfo& v =
            OriginalVehicle(static_cast<VehicleClass>(std::stoi(cls)), std::stoi(index));
        EXPECT_EQ(v.name, name) << line;
        // Bit 2 stands for arctic, and bit 8 in the next check for toyland. Both sides are truth
        // values, so a bit set without the word fails as much as the reverse.
        EXPECT_EQ(climates.find("arctic") != std::string::npos, (v.climates & 2u) != 0) << line;
        EXPECT_EQ(climates.find("toyland") != std::string::npos, (v.climates & 8u) != 0) << line;
        ++rows;
    }
    // Without the count, a file that lost rows would still pass.
    EXPECT_EQ(rows, 256);
}

TEST(VehicleInfo, MarksExactlyTheBytesTheGameDoesNotPrint) {
    std::string unprintable;
    for (int b = 1; b < 256; ++b) {
        if (UnprintableReason(static_cast<unsigned char>(b)) != nullptr) {
            unprintable += static_cast<char>(b);
        }
    }
    std::string expected;
    for (int b = 1; b < 0x20; ++b)
        expected += static_cast<char>(b);
    for (int b = 0x7B; b <= 0x9F; ++b)
        expected += static_cast<char>(b);
    for (int b : {0xA0, 0xAA, 0xAC, 0xAD, 0xAF, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBC, 0xBD}) {
        expected += static_cast<char>(b);
    }
    // Both strings are built in ascending byte order, so one comparison finds missing and surplus
    // bytes alike.
    EXPECT_EQ(unprintable, expected);

    const auto found = FindUnprintable("Red {Arrow} \xA9");
    // The braces stand at 4 and 10; the byte A9 between A0 and AA is printable and must not be
    // reported.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].position, 4u);
    EXPECT_EQ(found[0].byte, '{');
    EXPECT_EQ(found[1].byte, '}');
}

}  // namespace
}  // namespace game
