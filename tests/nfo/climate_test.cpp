// Toyland and all climates: a file holding either loads as it and saves unchanged, while a
// value the game does not know still leaves the climate as it was.
#include <gtest/gtest.h>

#include <string>

#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"
#include "tests/support/test_support.h"

namespace nfo {
namespace {

using quorvane::test::ReadBytes;

TEST(ToylandFile, LoadsAsToylandAndSavesByteIdentical) {
    const std::string fixture = ReadBytes(std::string(QUORVANE_FIXTURES) + "/toyland.nfo");
    NameSet names;
    LoadNfoText(fixture, names);
    EXPECT_EQ(names.climate(), Climate::Toyland);
    EXPECT_EQ(names.name(VehicleClass::Trains, 2), "Toyo");
    EXPECT_EQ(names.fileId(), "TOY1");

    EXPECT_EQ(BuildNfoText(names).view(), fixture);
}

// A file without a climate condition, whatever climate the set held before.
TEST(AllClimatesFile, LoadsAsAllClimatesAndSavesByteIdentical) {
    const std::string fixture = ReadBytes(std::string(QUORVANE_FIXTURES) + "/all_climates.nfo");
    for (const Climate before : kAllClimates) {
        SCOPED_TRACE(ClimateText(before));
        NameSet names;
        names.setClimate(before);
        LoadNfoText(fixture, names);
        EXPECT_EQ(names.climate(), Climate::All);
        EXPECT_EQ(names.fileId(), "ALL1");
        EXPECT_EQ(names.description(), "Every climate");
        EXPECT_EQ(names.name(VehicleClass::Trains, 0), "Kirby");
        EXPECT_EQ(names.name(VehicleClass::Trains, 2), "Toyo");
        EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 0), "Coach");

        EXPECT_EQ(BuildNfoText(names).view(), fixture);
    }
}

TEST(ToylandFile, ValuesBeyondToylandKeepThePreviousClimate) {
    for (const char* value : {"04", "05", "99"}) {
        SCOPED_TRACE(value);
        NameSet names;
        names.setClimate(Climate::Toyland);
        ParseNfoLines(
            {"1 * 6 07 83 01 03 " + std::string(value) + " 00", "2 * 8 08 02 41 42 43 44 00 00"},
            names);
        EXPECT_EQ(names.climate(), Climate::Toyland);
    }
}

}  // namespace
}  // namespace nfo
