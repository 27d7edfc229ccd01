// NameSet: fixed table sizes, dropped out-of-range writes, clearing names only.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "nfo/name_set.h"
#include "tests/support/test_support.h"

namespace nfo {
namespace {

using quorvane::test::Difference;

TEST(NameSet, ClearNamesEmptiesEveryTableAndKeepsTheHeader) {
    NameSet names;
    names.setClimate(Climate::Arctic);
    names.setFileId("AB");
    names.setDescription("Desc");
    names.setCopyright("Copy");
    for (VehicleClass cls : kAllClasses) {
        for (int i = 0; i < NameSet::tableSize(cls); ++i) {
            names.setName(cls, i, "N" + std::to_string(i));
        }
    }
    names.clearNames();

    NameSet expected;
    expected.setClimate(Climate::Arctic);
    expected.setFileId("AB");
    expected.setDescription("Desc");
    expected.setCopyright("Copy");
    EXPECT_EQ(Difference(expected, names), "");
    for (VehicleClass cls : kAllClasses) {
        EXPECT_EQ(names.table(cls).size(), static_cast<std::size_t>(NameSet::tableSize(cls)));
    }
}

// The last index of each table is stored; the next one and negative ones change nothing,
// in particular not the first entry of the following table.
TEST(NameSet, SetNameStoresOnlyIndicesInsideTheTable) {
    struct Case {
        VehicleClass cls;
        int size;
    };
    const Case cases[] = {
        {VehicleClass::Trains, 116},
        {VehicleClass::RoadVehicles, 88},
        {VehicleClass::Ships, 11},
        {VehicleClass::Planes, 41},
    };
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(TabCaption(c.cls));
        EXPECT_EQ(NameSet::tableSize(c.cls), c.size);
        total += c.size;

        NameSet names;
        names.setName(c.cls, c.size - 1, "Last");
        EXPECT_EQ(names.name(c.cls, c.size - 1), "Last");

        for (int outside : {c.size, c.size + 1, -1, INT_MAX, INT_MIN}) {
            NameSet untouched;
            untouched.setName(c.cls, outside, "Outside");
            EXPECT_EQ(Difference(NameSet(), untouched), "") << "index " << outside;
            EXPECT_EQ(untouched.name(c.cls, outside), "") << "index " << outside;
        }
    }
    EXPECT_EQ(total, 256);
}

TEST(NameSet, SwapGivesBackWhatItReplacesAndStoresNothingOutsideTheTable) {
    NameSet names;
    std::string first = "First";
    names.swapName(VehicleClass::Ships, 10, first);
    EXPECT_EQ(first, "");
    std::string second = "Second";
    names.swapName(VehicleClass::Ships, 10, second);
    EXPECT_EQ(second, "First");
    EXPECT_EQ(names.name(VehicleClass::Ships, 10), "Second");
    NameSet untouched;
    for (int outside : {11, -1, INT_MAX}) {
        std::string kept = "Kept";
        untouched.swapName(VehicleClass::Ships, outside, kept);
        EXPECT_EQ(kept, "Kept");
    }
    EXPECT_EQ(Difference(NameSet(), untouched), "");

    // In place, a long name and a short one alike.
    const std::string longName(100, 'L');
    std::string text = longName;
    names.swapName(VehicleClass::Ships, 10, text);
    EXPECT_EQ(text, "Second");
    names.swapName(VehicleClass::Ships, 10, text);
    EXPECT_EQ(text, longName);
    EXPECT_EQ(names.name(VehicleClass::Ships, 10), "Second");
}

// The one table of climate names, read by the window, the messages and the game check.
TEST(ClimateNames, NameEachClimateByItsNumberAndNothingElse) {
    const char* const texts[] = {"Temperate", "Arctic", "Tropical", "Toyland"};
    const char* const landscapes[] = {"temperate", "arctic", "tropic", "toyland"};
    for (const Climate climate : kAllClimates) {
        const auto i = static_cast<std::size_t>(climate);
        EXPECT_STREQ(ClimateText(climate), texts[i]);
        EXPECT_STREQ(NamesOf(climate).landscape, landscapes[i]);
    }
    EXPECT_STREQ(ClimateText(static_cast<Climate>(4)), "");
    EXPECT_STREQ(NamesOf(static_cast<Climate>(-1)).landscape, "");
}

}  // namespace
}  // namespace nfo
