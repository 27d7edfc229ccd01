// Toyland and all climates: a file holding either loads as it and saves unchanged, while a
// value the game does not know still leaves the climate as it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "nfo/in_place_save.h"
#include "nfo/name_sprites.h"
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

// Each condition an action 07 or 09 can put on the climate: the one climate left, All where
// it skips in none, none where two or three climates are left or none is.
TEST(SelectedClimate, GivesTheOneClimateEachConditionLeaves) {
    struct Case {
        int condition;
        long long value;
        std::optional<Climate> selects;
    };
    const Case cases[] = {
        {0x03, 0, Climate::Temperate},  // skip unless Temperate
        {0x03, 3, Climate::Toyland},
        {0x03, 4, std::nullopt},      // skips in every climate
        {0x02, 1, std::nullopt},      // skip in Arctic: three are left
        {0x02, 7, Climate::All},      // skips in none
        {0x04, 3, Climate::Toyland},  // skip below Toyland
        {0x04, 2, std::nullopt},
        {0x04, 0, Climate::All},
        {0x05, 0, Climate::Temperate},  // skip above Temperate
        {0x05, 1, std::nullopt},
        {0x05, 3, Climate::All},
        {0x00, 0, std::nullopt},  // skip where bit 0 is set: Temperate and Tropical left
        {0x00, 2, Climate::All},
        {0x01, 1, std::nullopt},  // skip where bit 1 is clear: Tropical and Toyland left
        {0x01, 5, std::nullopt},
        {0x06, 0, std::nullopt},  // a condition on GRFs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.condition) + " " + std::to_string(c.value));
        EXPECT_EQ(SelectedClimate(c.condition, c.value), c.selects);
    }
}

// What a read gives of a climate condition: the climate it selects, and where it is in a form
// of the file's own, its line, which a save keeps as it is unless a climate is chosen.
TEST(OwnClimateCondition, IsReadWithTheClimateItSelectsAndItsLine) {
    struct Case {
        const char* what;
        std::string before;  // the line before the action 08 (empty: none)
        std::string after;   // the line after it
        Climate climate;     // as read into a set of Arctic
        std::size_t line;
        std::optional<Climate> selects;
    };
    const Case cases[] = {
        {"the writer's form", "1 * 6 07 83 01 03 02 00", "", Climate::Tropical, 0, std::nullopt},
        {"the writer's form after the action 08", "", "2 * 6 07 83 01 03 02 00", Climate::Tropical,
         4, Climate::Tropical},
        {"a count of one", "1 * 6 07 83 01 03 03 01", "", Climate::Toyland, 3, Climate::Toyland},
        {"an action 09", "1 * 6 09 83 01 03 03 00", "", Climate::Toyland, 3, Climate::Toyland},
        {"a value of four bytes", "1 * 9 07 83 04 03 01 00 00 00 00", "", Climate::Arctic, 3,
         Climate::Arctic},
        {"skip above Temperate", "1 * 6 07 83 01 05 00 00", "", Climate::Temperate, 3,
         Climate::Temperate},
        {"skip in none", "1 * 6 07 83 01 02 09 00", "", Climate::All, 3, Climate::All},
        {"two climates left", "1 * 6 07 83 01 04 02 00", "", Climate::Arctic, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = "// x\n0 * 4 02 00 00 00\n";
        if (!c.before.empty()) {
            text += c.before + "\n";
        }
        text += "2 * 8 08 02 41 42 43 44 00 00\n";
        if (!c.after.empty()) {
            text += c.after + "\n";
        }
        NameSet names;
        names.setClimate(Climate::Arctic);
        ReadReport report;
        LoadNfoText(text, names, &report);
        EXPECT_EQ(names.climate(), c.climate);
        EXPECT_EQ(report.ownClimateLine, c.line);
        EXPECT_EQ(report.ownClimateSelects, c.selects);
    }
}

// A condition of the file's own is kept until a climate is chosen for it; then it is
// rewritten as the writer writes it (its count kept), or taken out for all climates.
TEST(OwnClimateCondition, IsRewrittenOnlyOnceAClimateIsChosen) {
    struct Case {
        const char* what;
        std::string condition;
        Climate chosen;
        std::string written;  // empty: taken out
    };
    const Case cases[] = {
        {"none selected, Temperate chosen", "1 * 6 07 83 01 02 01 00", Climate::Temperate,
         "1 * 6 07 83 01 03 00 00"},
        {"none selected, all chosen", "1 * 6 07 83 01 02 01 00", Climate::All, ""},
        {"skip above Temperate, Arctic chosen: the condition too", "1 * 6 07 83 01 05 00 00",
         Climate::Arctic, "1 * 6 07 83 01 03 01 00"},
        {"a count kept", "1 * 6 09 83 01 04 02 01", Climate::Toyland, "1 * 6 07 83 01 03 03 01"},
        {"the value alone where the condition is the writer's", "1 * 6 09 83 01 03 02 01",
         Climate::Arctic, "1 * 6 09 83 01 03 01 01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string head = "// x\n0 * 4 03 00 00 00\n";
        const std::string rest = "2 * 8 08 02 41 42 43 44 00 00\n3 * 7 04 00 1F 01 00 41 00\n";
        const std::string text = head + c.condition + "\n" + rest;
        NameSet names;
        LoadNfoText(text, names);
        // Not chosen: kept whatever the set holds.
        const std::optional<InPlaceSave> kept = SaveNfoInPlace(text, names);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->text, text);

        names.setClimate(c.chosen);
        const std::optional<InPlaceSave> saved = SaveNfoInPlace(text, names, true);
        ASSERT_TRUE(saved);
        const std::string expected =
            // In GRFCodec's header lines an empty line stands in for the sprite taken out.
            c.written.empty() ? "// x\n0 * 4 02 00 00 00\n\n1 * 8 08 02 41 42 43 44 00 00\n"
                                "2 * 7 04 00 1F 01 00 41 00\n"
                              : head + c.written + "\n" + rest;
        EXPECT_EQ(saved->text, expected);
        const SaveQuestion asked{SaveQuestion::Kind::ClimateRewritten, 3, 0};
        EXPECT_EQ(saved->questions, std::vector<SaveQuestion>{asked});
        NameSet back;
        LoadNfoText(saved->text, back);
        EXPECT_EQ(back.climate(), c.chosen);
        EXPECT_EQ(back.name(VehicleClass::Trains, 0), "A");
    }
}

}  // namespace
}  // namespace nfo
