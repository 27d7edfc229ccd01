// NameSet: fixed table sizes, names per language, dropped out-of-range writes, clearing names only.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "nfo/name_set.h"
#include "tests/support/test_support.h"

namespace nfo {
namespace {

using quorvane::test::Difference;

// These tests write names into sets by vehicle class, index and optional language, then check
// single names, counts, the list of languages and the set as a whole. Whole sets are compared
// through Difference, which returns an empty string for equal sets, so a stray write in another
// table or in the header fields shows up too. Expected sets are built through the same setters,
// which means a language emptied name by name has to equal one never used. The last tests check
// the climate texts and the list of climates a game check runs in.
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
        // Clearing empties the entries but does not shrink the tables, so each index valid before
        // stays valid.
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
    // Indices run from 0 to size - 1, so for trains 115 is stored and 116 is the first one
    // dropped.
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

        // The extreme values would overflow an int if an offset were added to them, or one taken
        // off, before the range check.
        for (int outside : {c.size, c.size + 1, -1, INT_MAX, INT_MIN}) {
            // A fresh set for each index ties a stray write to the index that caused it.
            NameSet untouched;
            untouched.setName(c.cls, outside, "Outside");
            EXPECT_EQ(Difference(NameSet(), untouched), "") << "index " << outside;
            // Reading outside the table gives an empty name, just as an unset entry does.
            EXPECT_EQ(untouched.name(c.cls, outside), "") << "index " << outside;
        }
    }
    // 116 + 88 + 11 + 41 = 256, so a change to one table size must be matched by another or this
    // total fails.
    EXPECT_EQ(total, 256);
}

TEST(NameSet, SwapGivesBackWhatItReplacesAndStoresNothingOutsideTheTable) {
    NameSet names;
    std::string first = "First";
    // Index 10 is the last of the 11 ships. The entry was unset, so the caller's string comes back
    // empty.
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
        // A refused swap leaves the caller's string as it was, so the text is not lost when the
        // index is wrong.
        EXPECT_EQ(kept, "Kept");
    }
    EXPECT_EQ(Difference(NameSet(), untouched), "");

    // In place, a long name and a short one alike.
    const std::string longName(100, 'L');
    // A hundred characters do not fit the small-string buffer of the common standard libraries, so
    // these swaps exchange a heap-held string with a short one, once in each direction.
    std::string text = longName;
    names.swapName(VehicleClass::Ships, 10, text);
    EXPECT_EQ(text, "Second");
    names.swapName(VehicleClass::Ships, 10, text);
    EXPECT_EQ(text, longName);
    EXPECT_EQ(names.name(VehicleClass::Ships, 10), "Second");
}

// Each language keeps its own names; the calls without a language are those of kAllLanguages.
TEST(NameSetLanguages, EachLanguageHoldsItsOwnNames) {
    constexpr LanguageId kRussian = 0x07;
    constexpr LanguageId kGerman = 0x02;
    constexpr LanguageId kEnglishUs = 0x00;
    NameSet names;
    names.setName(VehicleClass::Trains, 0, "Default Zero");
    names.setName(kRussian, VehicleClass::Trains, 0, "\xC3\x9E\xD0\x9D\xD0\xBE\xD0\xBB\xD1\x8C");
    names.setName(kGerman, VehicleClass::Trains, 0, "Null Deutsch");
    names.setName(kEnglishUs, VehicleClass::Planes, 40, "Last US");
    names.setName(kAllLanguages, VehicleClass::Ships, 3, "Ship all");

    struct Case {
        LanguageId language;
        VehicleClass cls;
        int index;
        std::string expected;
    };
    // A language without a name of its own gives an empty string and does not fall back: 0x03 has
    // nothing at train 0, although the names for all languages hold "Default Zero" there.
    const Case cases[] = {
        {kAllLanguages, VehicleClass::Trains, 0, "Default Zero"},
        {kRussian, VehicleClass::Trains, 0, "\xC3\x9E\xD0\x9D\xD0\xBE\xD0\xBB\xD1\x8C"},
        {kGerman, VehicleClass::Trains, 0, "Null Deutsch"},
        {0x03, VehicleClass::Trains, 0, ""},
        {kEnglishUs, VehicleClass::Planes, 40, "Last US"},
        {kAllLanguages, VehicleClass::Planes, 40, ""},
        {kGerman, VehicleClass::Planes, 40, ""},
        {kAllLanguages, VehicleClass::Ships, 3, "Ship all"},
        {kRussian, VehicleClass::Ships, 3, ""},
        {kRussian, VehicleClass::Trains, 116, ""},
        {kRussian, VehicleClass::Trains, -1, ""},
    };
    for (const Case& c : cases) {
        // The conversion to int makes the stream print the language as a number and not as a
        // character.
        SCOPED_TRACE(testing::Message() << "language " << int{c.language} << " "
                                        << TabCaption(c.cls) << " " << c.index);
        EXPECT_EQ(names.name(c.language, c.cls, c.index), c.expected);
        // table() is indexed directly here, so the cases with 116 and -1 may only go through
        // name().
        if (c.index >= 0 && c.index < NameSet::tableSize(c.cls)) {
            EXPECT_EQ(names.table(c.language, c.cls)[static_cast<std::size_t>(c.index)],
                      c.expected);
        }
    }
    EXPECT_EQ(names.name(VehicleClass::Ships, 3), "Ship all");
    // Equal addresses show that both calls reach the same table, not two tables with equal
    // content.
    EXPECT_EQ(&names.table(VehicleClass::Trains),
              &names.table(kAllLanguages, VehicleClass::Trains));
    // The languages come back in ascending order, though they were added as 07, 02, 00, and
    // kAllLanguages is not listed among them.
    EXPECT_EQ(names.languages(), (std::vector<LanguageId>{kEnglishUs, kGerman, kRussian}));
    // The two are train 0 and ship 3; names held by single languages are not added in.
    EXPECT_EQ(names.nameCount(kAllLanguages), 2);
    EXPECT_EQ(names.nameCount(kRussian), 1);
    EXPECT_EQ(names.nameCount(kEnglishUs, VehicleClass::Planes), 1);
    EXPECT_EQ(names.nameCount(kEnglishUs, VehicleClass::Trains), 0);
    EXPECT_EQ(names.nameCount(0x5A), 0);
    // A language that holds no names still gives tables of full size, so callers can index them
    // without asking first.
    for (VehicleClass cls : kAllClasses) {
        EXPECT_EQ(names.table(0x5A, cls).size(), static_cast<std::size_t>(NameSet::tableSize(cls)));
    }
}

// Two sets differ by a name in one language alone; a language typed into and emptied again
// leaves the set as it was; bytes that are no language store nothing.
TEST(NameSetLanguages, EqualityIncludesLanguagesAndAnEmptiedLanguageIsGone) {
    NameSet russian;
    russian.setName(0x07, VehicleClass::RoadVehicles, 5, "Bus");
    EXPECT_FALSE(russian == NameSet());
    EXPECT_NE(Difference(NameSet(), russian), "");
    NameSet german;
    german.setName(0x02, VehicleClass::RoadVehicles, 5, "Bus");
    // The same text at the same class and index still differs when the language does.
    EXPECT_FALSE(russian == german);

    // The second name goes in before the first is emptied, so the language has to stay listed
    // until its last name goes. That happens in the swap below, which puts an empty string in the
    // place of "Tram".
    russian.setName(0x07, VehicleClass::RoadVehicles, 6, "Tram");
    russian.setName(0x07, VehicleClass::RoadVehicles, 5, "");
    EXPECT_EQ(russian.languages(), std::vector<LanguageId>{0x07});
    std::string replaced;
    russian.swapName(0x07, VehicleClass::RoadVehicles, 6, replaced);
    EXPECT_EQ(replaced, "Tram");
    EXPECT_TRUE(russian.languages().empty());
    EXPECT_TRUE(russian == NameSet());
    EXPECT_EQ(Difference(NameSet(), russian), "");

    NameSet untouched;
    for (int language : {0x80, 0xFE, 0xFF}) {
        untouched.setName(static_cast<LanguageId>(language), VehicleClass::Trains, 0, "X");
        std::string kept = "Kept";
        untouched.swapName(static_cast<LanguageId>(language), VehicleClass::Trains, 0, kept);
        // As with a bad index, a refused language leaves the caller's string alone.
        EXPECT_EQ(kept, "Kept");
        EXPECT_EQ(untouched.name(static_cast<LanguageId>(language), VehicleClass::Trains, 0), "");
    }
    std::string empty;
    // Swapping an empty name into an unused language must not leave an empty entry behind, or the
    // set would no longer equal a new one.
    untouched.swapName(0x12, VehicleClass::Trains, 0, empty);
    EXPECT_TRUE(untouched == NameSet());
    EXPECT_TRUE(untouched.languages().empty());
}

TEST(NameSetLanguages, SwapInALanguageGivesBackWhatItReplaces) {
    NameSet names;
    names.setName(VehicleClass::Ships, 10, "All");
    std::string first = "Erste";
    names.swapName(0x02, VehicleClass::Ships, 10, first);
    EXPECT_EQ(first, "");
    std::string second = "Zweite";
    names.swapName(0x02, VehicleClass::Ships, 10, second);
    EXPECT_EQ(second, "Erste");
    EXPECT_EQ(names.name(0x02, VehicleClass::Ships, 10), "Zweite");
    // The two swaps in language 0x02 used the same class and index, yet the name for all languages
    // is untouched.
    EXPECT_EQ(names.name(VehicleClass::Ships, 10), "All");
    std::string all = "Every";
    names.swapName(kAllLanguages, VehicleClass::Ships, 10, all);
    EXPECT_EQ(all, "All");
    EXPECT_EQ(names.name(VehicleClass::Ships, 10), "Every");
}

// Clearing one language leaves the others; clearing without a language empties all of them.
TEST(NameSetLanguages, ClearNamesOfOneLanguageOrOfAll) {
    // Each call builds the same set anew, so clearing one copy cannot affect the next check.
    auto filled = [] {
        NameSet names;
        names.setFileId("AB");
        names.setClimate(Climate::Toyland);
        names.setName(VehicleClass::Trains, 1, "All");
        names.setName(0x02, VehicleClass::Trains, 1, "Deutsch");
        names.setName(0x07, VehicleClass::Planes, 2, "Russian");
        return names;
    };
    NameSet header;
    header.setFileId("AB");
    header.setClimate(Climate::Toyland);

    NameSet german = filled();
    german.clearNames(0x02);
    NameSet expected = filled();
    // Emptying the only name of 0x02 by hand has to give the same set as clearing that language.
    expected.setName(0x02, VehicleClass::Trains, 1, "");
    EXPECT_EQ(Difference(expected, german), "");
    EXPECT_EQ(german.languages(), std::vector<LanguageId>{0x07});

    NameSet all = filled();
    // Passing kAllLanguages is not the same as passing nothing: it clears only the names stored
    // for all languages, and 0x02 and 0x07 keep theirs.
    all.clearNames(kAllLanguages);
    expected = filled();
    expected.setName(VehicleClass::Trains, 1, "");
    EXPECT_EQ(Difference(expected, all), "");
    EXPECT_EQ(all.languages(), (std::vector<LanguageId>{0x02, 0x07}));

    NameSet every = filled();
    every.clearNames();
    EXPECT_EQ(Difference(header, every), "");
    EXPECT_TRUE(every == header);
}

// The one table of climate names, read by the window, the messages and the game check.
TEST(ClimateNames, NameEachClimateByItsNumberAndNothingElse) {
    // Both arrays are indexed by the number of the climate, so their order must follow the enum's
    // values.
    const char* const texts[] = {"Temperate", "Arctic", "Tropical", "Toyland", "All climates"};
    // All climates is no setting of the game's: a game runs in one of the four.
    const char* const landscapes[] = {"temperate", "arctic", "tropic", "toyland", ""};
    // This has to stop the test on a mismatch, because the loop uses the climate's number as an
    // index into the arrays.
    ASSERT_EQ(std::size(kClimateChoices), std::size(texts));
    for (const Climate climate : kClimateChoices) {
        const auto i = static_cast<std::size_t>(climate);
        EXPECT_STREQ(ClimateText(climate), texts[i]);
        EXPECT_STREQ(NamesOf(climate).landscape, landscapes[i]);
    }
    EXPECT_EQ(kClimateChoices[4], Climate::All);
    // Numbers outside the enum, 5 and -1 here, give an empty text. EXPECT_STREQ tells a null
    // pointer from an empty string, so null would fail.
    EXPECT_STREQ(ClimateText(static_cast<Climate>(5)), "");
    EXPECT_STREQ(NamesOf(static_cast<Climate>(-1)).landscape, "");
}

// The climates a game check runs in for each choice.
TEST(ClimateNames, AllClimatesRenamesInEachOfTheGamesFourClimates) {
    for (const Climate climate : kAllClimates) {
        EXPECT_EQ(GameClimates(climate), std::vector<Climate>{climate}) << ClimateText(climate);
    }
    // The order is checked as well, since vectors compare element by element.
    EXPECT_EQ(GameClimates(Climate::All),
              (std::vector<Climate>{Climate::Temperate, Climate::Arctic, Climate::Tropical,
                                    Climate::Toyland}));
}

}  // namespace
}  // namespace nfo
