// ReadSpriteNames over sprites' bytes: names in every form the game reads, the climate skip and
// the counted ranges that a save must keep right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nfo/byte_text.h"
#include "nfo/name_sprites.h"

namespace nfo {
namespace {

// Sprites from hex pairs, sprite 0 first; "real" stands for a real sprite.
struct Sprites {
    // The byte strings are all stored before the first sprite is made from them, so later growth
    // of the vector cannot move a string a sprite may refer to. A real sprite gets empty bytes and
    // a false flag but keeps its place, which keeps the sprite numbers in the tests right.
    explicit Sprites(std::vector<std::string> hex) {
        for (const std::string& h : hex) {
            bytes.push_back(h == "real" ? std::string() : HexBytesToText(h));
            pseudo.push_back(h != "real");
        }
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            sprites.push_back({pseudo[i], bytes[i]});
        }
    }
    std::vector<std::string> bytes;
    std::vector<bool> pseudo;
    std::vector<GameSprite> sprites;
};

// Stands as sprite 0 in each list below, so the sprites under test start at 1.
const std::string kCount = "02 00 00 00";
// The fifth byte is the climate's number, here 1.
const std::string kClimate = "07 83 01 03 01 00";
std::string Header(const char* version) {
    return std::string("08 ") + version + " 41 42 43 44 44 65 00 43 6F 00";
}

// Each entry: class, ID, languages, text.
std::string Entries(const SpriteNames& read) {
    std::string out;
    for (const NameEntry& e : read.entries) {
        out += std::to_string(static_cast<int>(e.cls)) + ":" + std::to_string(e.id) + "[";
        for (LanguageId l : e.languages) {
            // Languages follow each other without a separator, two digits each, so 03 and 04 print
            // as 0304.
            out += HexDigits(l, 2);
        }
        out += "]" + e.text + "@" + std::to_string(e.sprite) + "." + std::to_string(e.slot) + " ";
    }
    return out;
}

TEST(ReadSpriteNames, ReadsNamesInEveryFormTheGameReads) {
    struct Case {
        const char* what;
        const char* version;
        std::vector<std::string> names;  // sprites after the climate and the header
        std::string entries;
    };
    // In versions 02 and 06 the third byte is a mask of languages: 04 is bit 2 and gives language
    // 02, 18 is bits 3 and 4 and gives 03 and 04. If bit 0 or 1 is set, the name is for all, 7F,
    // whatever else is set. From version 7 on the byte is one language, so 1F stays 1F. An ID
    // after FF is a low-byte-first word: 2C 01 is 300.
    const Case cases[] = {
        {"a mask for all", "02", {"04 00 1F 01 00 41 00"}, "0:0[7F]A@3.0 "},
        {"a mask with English among others", "06", {"04 02 06 01 0A 41 00"}, "2:10[7F]A@3.0 "},
        {"American alone", "02", {"04 03 01 01 05 41 00"}, "3:5[7F]A@3.0 "},
        {"German", "02", {"04 00 04 01 00 47 00"}, "0:0[02]G@3.0 "},
        {"French and Spanish", "02", {"04 00 18 01 00 46 00"}, "0:0[0304]F@3.0 "},
        {"no language", "02", {"04 00 00 01 00 4E 00"}, "0:0[]N@3.0 "},
        {"version 7: 1F is Dutch", "07", {"04 00 1F 01 00 44 00"}, "0:0[1F]D@3.0 "},
        {"version 8: any language", "08", {"04 01 7F 01 02 41 00"}, "1:2[7F]A@3.0 "},
        {"three names from one ID on",
         "08",
         {"04 00 7F 03 05 41 00 42 00 43 00"},
         "0:5[7F]A@3.0 0:6[7F]B@3.1 0:7[7F]C@3.2 "},
        {"fewer names than counted",
         "02",
         {"04 00 1F 03 05 41 00 42 00"},
         "0:5[7F]A@3.0 0:6[7F]B@3.1 "},
        {"a last name without its end", "02", {"04 00 1F 01 05 41 42"}, "0:5[7F]AB@3.0 "},
        {"an extended byte", "02", {"04 01 1F 01 FF 10 00 58 00"}, "1:16[7F]X@3.0 "},
        {"an extended byte beyond the originals",
         "02",
         {"04 01 1F 02 FF 2C 01 58 00 59 00"},
         "1:300[7F]X@3.0 1:301[7F]Y@3.1 "},
        {"a generic text with a word ID", "08", {"04 00 FF 01 00 D0 41 00"}, ""},
        {"a feature of no vehicle", "02", {"04 04 1F 01 00 41 00"}, ""},
        {"too short to read", "02", {"04 00 1F"}, ""},
        {"the Unicode form kept as bytes",
         "08",
         {"04 00 7F 01 00 C3 9E D0 A0 00"},
         "0:0[7F]\xC3\x9E\xD0\xA0@3.0 "},
        {"names between other sprites",
         "02",
         {"04 00 1F 01 00 41 00", "real", "00 00 01 01 00 00 00", "04 00 1F 01 01 42 00"},
         "0:0[7F]A@3.0 0:1[7F]B@6.0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three sprites go in front, so the first name sprite is number 3. Real sprites and other
        // actions count as well, which puts the last name of the final case at 6.
        std::vector<std::string> hex = {kCount, kClimate, Header(c.version)};
        hex.insert(hex.end(), c.names.begin(), c.names.end());
        const Sprites s(hex);
        const SpriteNames read = ReadSpriteNames(s.sprites);
        EXPECT_TRUE(read.headerRead);
        EXPECT_EQ(read.headerSprite, 2u);
        EXPECT_EQ(Entries(read), c.entries);
    }
}

TEST(ReadSpriteNames, ReadsTheHeaderWhereverItStandsAndItsVersionForEveryName) {
    // The name stands before the header, yet its 1F must be read by version 7 as one language and
    // not as a mask, so the version has to be known before names are decoded.
    const Sprites s({kCount, "04 00 1F 01 00 41 00", Header("07"), kClimate});
    const SpriteNames read = ReadSpriteNames(s.sprites);
    ASSERT_TRUE(read.headerRead);
    EXPECT_EQ(read.headerSprite, 2u);
    EXPECT_EQ(read.grfVersion, 7);
    EXPECT_EQ(read.fileId, "ABCD");
    EXPECT_EQ(read.description, "De");
    EXPECT_EQ(read.copyright, "Co");
    EXPECT_EQ(Entries(read), "0:0[1F]A@1.0 ");

    const SpriteNames none = ReadSpriteNames(Sprites({kCount, kClimate}).sprites);
    EXPECT_FALSE(none.headerRead);
}

TEST(ReadSpriteNames, FindsTheClimateSkipAndSaysWhetherItIsInTheWritersForm) {
    struct Case {
        std::vector<std::string> hex;
        bool found;
        int selects;  // -1 none
        bool writersForm;
    };
    // The skip is found by its variable, 83; with 84 it is not. It is in the writer's form only
    // with action 07, a last byte of 00 and a place before the header. Another comparison, 02, or
    // a value that is no climate, 07, leaves it found but selecting nothing.
    const Case cases[] = {
        {{kCount, "07 83 01 03 02 00", Header("02")}, true, 2, true},
        {{kCount, Header("02"), "07 83 01 03 02 00"}, true, 2, false},
        {{kCount, "09 83 01 03 03 00", Header("02")}, true, 3, false},
        {{kCount, "07 83 01 03 01 04", Header("02")}, true, 1, false},
        {{kCount, "07 83 01 02 01 00", Header("02")}, true, -1, false},
        {{kCount, "07 83 01 03 07 00", Header("02")}, true, -1, false},
        {{kCount, "07 84 01 03 01 00", Header("02")}, false, -1, false},
        {{kCount, Header("02")}, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex[1]);
        const SpriteNames read = ReadSpriteNames(Sprites(c.hex).sprites);
        // The checks below dereference the climate when one is expected, so a mismatch has to end
        // the test here.
        ASSERT_EQ(read.climate.has_value(), c.found);
        if (c.found) {
            EXPECT_EQ(read.climate->selects ? static_cast<int>(*read.climate->selects) : -1,
                      c.selects);
            EXPECT_EQ(read.climate->writersForm, c.writersForm);
        }
    }
}

TEST(ReadSpriteNames, KnowsTheCountedRangesAndTheLabels) {
    // Sprite 3 skips 2, and its count is byte 8, behind the four-byte label. Sprite 6 counts 2
    // sets of 3, so 6; sprite 7 has an extended count, FF 00 01, so 256; sprite 8 adds 3 and 1.
    // Skips with a count of 0, sprites 1 and 11, give no range.
    const Sprites s({kCount, kClimate, Header("02"), "07 88 04 06 41 42 43 44 02", "real", "real",
                     "01 00 02 03", "05 08 FF 00 01", "0A 02 03 00 00 01 00 00", "11 04 00",
                     "12 01 00 05 20 00", "09 83 01 02 00 00"});
    const SpriteNames read = ReadSpriteNames(s.sprites);
    struct Range {
        std::size_t sprite, count;
        bool skip;
        std::size_t countAt;
        bool operator==(const Range&) const = default;
    };
    std::vector<Range> ranges;
    for (const CountedRange& r : read.ranges) {
        // A range starts right behind the sprite that counts it, so inserting or removing a sprite
        // inside it would make the count wrong.
        EXPECT_EQ(r.first, r.sprite + 1);
        ranges.push_back({r.sprite, r.count, r.skip, r.countAt});
    }
    // The 256 reaches far past the twelve sprites given: the count is reported as written, not cut
    // to the list. Only the skip has a countAt other than 0.
    const std::vector<Range> expected = {{3, 2, true, 8},  {6, 6, false, 0}, {7, 256, false, 0},
                                         {8, 4, false, 0}, {9, 4, false, 0}, {10, 5, false, 0}};
    EXPECT_EQ(ranges, expected);
    EXPECT_FALSE(read.labels);
    EXPECT_TRUE(ReadSpriteNames(Sprites({kCount, Header("02"), "10 01 00"}).sprites).labels);
}

TEST(FillNameSet, ShowsTheNamesForEveryPlayerWithinTheTablesTheLaterWinning) {
    // Train 1 is first "B" and then "C" from a later sprite. Plane 41 (29 hex) is just past the
    // table of 41 and is dropped, while plane 40 (28 hex) is the last that fits.
    const Sprites s({kCount, kClimate, Header("08"), "04 00 7F 02 00 41 00 42 00",
                     "04 00 02 01 00 47 00", "04 00 7F 01 01 43 00", "04 03 7F 01 FF 29 00 5A 00",
                     "04 03 7F 01 FF 28 00 59 00"});
    NameSet names;
    // No sprite names this ship, so the old name shows whether filling leaves other entries alone;
    // a caller who wants only the names read must clear the set first.
    names.setName(VehicleClass::Ships, 1, "Old");
    FillNameSet(ReadSpriteNames(s.sprites), names);
    NameSet expected;
    expected.setFileId("ABCD");
    expected.setDescription("De");
    expected.setCopyright("Co");
    expected.setName(VehicleClass::Ships, 1, "Old");  // the names are not cleared here
    expected.setName(VehicleClass::Trains, 0, "A");
    expected.setName(VehicleClass::Trains, 1, "C");
    expected.setName(0x02, VehicleClass::Trains, 0, "G");
    expected.setName(VehicleClass::Planes, 40, "Y");
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace nfo
