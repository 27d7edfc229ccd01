// Every set the writer writes reads back equal from its bytes; writing is repeatable.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"
#include "tests/support/test_support.h"

namespace nfo {
namespace {

using quorvane::test::Difference;
using quorvane::test::ErrorOf;

std::string Bytes(const NameSet& names) {
    return std::string(BuildNfoText(names).view());
}

std::string RandomText(std::mt19937& random, std::size_t length) {
    std::uniform_int_distribution<int> byte(1, 255);
    std::string text(length, '\0');
    for (char& c : text) {
        c = static_cast<char>(byte(random));
    }
    return text;
}

// Mostly short texts, some long enough to push a name line's head past eleven characters.
std::size_t RandomLength(std::mt19937& random) {
    const auto kind = random() % 100;
    if (kind < 60) {
        return random() % 21;
    }
    if (kind < 95) {
        return random() % 400;
    }
    return 9990 + random() % 3000;
}

NameSet RandomSet(std::uint32_t seed) {
    std::mt19937 random(seed);
    NameSet names;
    names.setClimate(static_cast<Climate>(random() % 3));
    names.setFileId(RandomText(random, random() % 5));
    names.setDescription(RandomText(random, RandomLength(random)));
    names.setCopyright(RandomText(random, RandomLength(random)));
    const auto density = random() % 101;
    for (VehicleClass cls : kAllClasses) {
        for (int i = 0; i < NameSet::tableSize(cls); ++i) {
            if (random() % 100 < density) {
                names.setName(cls, i, RandomText(random, RandomLength(random)));
            }
        }
    }
    return names;
}

// What a load must give back: the same set with the file ID padded as it was written.
NameSet AsWritten(NameSet names) {
    names.setFileId((names.fileId() + "0000").substr(0, 4));
    return names;
}

// True when a name of 9994 bytes or more is written at sprite 100 or later.
bool HasLongNameLate(const NameSet& names) {
    int sprite = 3;
    for (VehicleClass cls : kAllClasses) {
        for (const std::string& name : names.table(cls)) {
            if (!name.empty()) {
                if (sprite >= 100 && name.size() >= 9994) {
                    return true;
                }
                ++sprite;
            }
        }
    }
    return false;
}

TEST(RoundTrip, EveryWrittenSetReadsBackEqual) {
    bool sawLongNameLate = false;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const NameSet names = RandomSet(seed);
        sawLongNameLate = sawLongNameLate || HasLongNameLate(names);
        const std::string first = Bytes(names);
        EXPECT_EQ(Bytes(names), first) << "writing twice differs";

        // Leftovers of an earlier set must not survive the load.
        NameSet loaded = RandomSet(seed + 100000);
        ReadReport report;
        ASSERT_EQ(ErrorOf([&] { LoadNfoText(first, loaded, &report); }), "");
        EXPECT_EQ(Difference(AsWritten(names), loaded), "");
        EXPECT_EQ(report.linesNotKept, 0u) << "a written file counts as read in part";

        EXPECT_EQ(Bytes(loaded), first) << "the loaded set writes differently";
    }
    EXPECT_TRUE(sawLongNameLate) << "the seeds no longer reach the long-name case";
}

// Names in several languages: German, French and Spanish alone beside all languages (version 02
// masks), or any language IDs (version 08); both read back equal and write the same bytes.
NameSet RandomLanguageSet(std::uint32_t seed, bool oldLanguages) {
    std::mt19937 random(seed);
    NameSet names;
    names.setClimate(static_cast<Climate>(random() % 4));
    names.setFileId(RandomText(random, 4));
    const std::vector<LanguageId> pool =
        oldLanguages ? std::vector<LanguageId>{kAllLanguages, 0x02, 0x03, 0x04}
                     : std::vector<LanguageId>{
                           kAllLanguages, 0x00, 0x01,
                           0x02,          0x07, 0x1F,
                           0x5B,          0x7E, static_cast<LanguageId>(random() % 0x7F)};
    for (VehicleClass cls : kAllClasses) {
        for (int i = 0; i < NameSet::tableSize(cls); ++i) {
            for (LanguageId language : pool) {
                if (random() % 100 < 15) {
                    names.setName(language, cls, i, RandomText(random, 1 + random() % 30));
                }
            }
        }
    }
    return names;
}

TEST(RoundTrip, SetsWithNamesPerLanguageReadBackEqualInBothForms) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const bool oldLanguages = seed % 2 == 1;
        SCOPED_TRACE("seed " + std::to_string(seed));
        const NameSet names = RandomLanguageSet(seed, oldLanguages);
        ASSERT_FALSE(names.languages().empty());
        const std::string first = Bytes(names);
        EXPECT_NE(first.find(oldLanguages ? " 08 02 " : " 08 08 "), std::string::npos);
        NameSet loaded = RandomSet(seed);
        ReadReport report;
        ASSERT_EQ(ErrorOf([&] { LoadNfoText(first, loaded, &report); }), "");
        EXPECT_EQ(Difference(AsWritten(names), loaded), "");
        EXPECT_EQ(report.linesNotKept, 0u);
        EXPECT_EQ(Bytes(loaded), first);
    }
}

}  // namespace
}  // namespace nfo
