// The installed game's language files: our table against their headers, and the game's words
// read from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/game_languages.h"
#include "game/vehicle_info.h"
#include "grfbuild/game_language_files.h"
#include "tests/support/test_support.h"

namespace grfbuild {
namespace {

using nfo::VehicleClass;
using quorvane::test::TempDir;
using quorvane::test::WriteBytes;

// Debian's openttd-data, where the tests look for the game's own files.
const std::string kDebianLang = "/usr/share/games/openttd/lang";

#define REQUIRE_LANGUAGE_FILES()                                   \
    if (!std::filesystem::exists(kDebianLang + "/english.lng")) {  \
        GTEST_SKIP() << "needs openttd-data (scripts/setup test)"; \
    }

// Every installed language file is in our table with the ID, names and file name its header
// states, and the table holds nothing the game lacks.
TEST(GameLanguageFiles, OurTableIsTheGamesOwn) {
    REQUIRE_LANGUAGE_FILES();
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kDebianLang)) {
        if (entry.path().extension() != ".lng") {
            continue;
        }
        ++files;
        const std::string stem = entry.path().stem().string();
        SCOPED_TRACE(stem);
        const std::optional<game::LanguageFile> file = ReadGameLanguageFile({kDebianLang}, stem);
        ASSERT_TRUE(file.has_value());
        const game::GameLanguage* known = game::GameLanguageFromWord(stem);
        ASSERT_NE(known, nullptr);
        EXPECT_EQ(known->file, stem);
        EXPECT_EQ(known->id, file->grfLanguage());
        EXPECT_EQ(known->englishName, file->englishName());
        EXPECT_EQ(known->ownName, file->ownName());
        EXPECT_GT(file->stringCount(), 1000u);
    }
    EXPECT_EQ(files, game::GameLanguages().size());
}

// The game's own names and words in a language, from its files; a language without its file
// falls back to English.
TEST(GameLanguageFiles, GiveTheGamesOwnWordsInALanguage) {
    REQUIRE_LANGUAGE_FILES();
    const std::vector<std::string> folders = GameLanguageFolders("/usr/games/openttd");
    EXPECT_NE(std::find(folders.begin(), folders.end(), kDebianLang), folders.end());

    struct Case {
        nfo::LanguageId language;
        VehicleClass cls;
        int index;
        std::string name;
    };
    const Case cases[] = {
        {0x07, VehicleClass::Trains, 0, "Паровоз Kirby Paul Tank"},
        {0x02, VehicleClass::RoadVehicles, 0, "MPS-Regal-Bus"},
        {0x03, VehicleClass::Planes, 40, "Hélicoptère Powernaut"},
        {0x22, VehicleClass::Trains, 27, "Vagó de passatgers"},  // after its gender mark
        {0x01, VehicleClass::Trains, 0, "Kirby Paul Tank (Steam)"},
        {nfo::kAllLanguages, VehicleClass::Ships, 0, "MPS Oil Tanker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.language});
        const game::GameWords words = ReadGameWords(folders, c.language);
        EXPECT_EQ(words.vehicleName(c.cls, c.index), c.name);
    }
    EXPECT_EQ(ReadGameWords(folders, 0x07).translate("Sub-arctic landscape"),
              "Субарктический ландшафт");
    EXPECT_EQ(game::OriginalVehicle(VehicleClass::Ships, 0).name, "MPS Oil Tanker");

    // A folder with a broken russian.lng before the game's: the next one is read. A folder
    // with none: English.
    TempDir dir;
    WriteBytes(dir / "russian.lng", "LANG but nothing more");
    EXPECT_EQ(ReadGameWords({dir.path(), kDebianLang}, 0x07).vehicleName(VehicleClass::Trains, 0),
              "Паровоз Kirby Paul Tank");
    EXPECT_FALSE(ReadGameLanguageFile({dir.path()}, "russian").has_value());
    const game::GameWords none = ReadGameWords({dir.path()}, 0x07);
    EXPECT_FALSE(none.hasLanguage());
    EXPECT_EQ(none.vehicleName(VehicleClass::Trains, 0), "Kirby Paul Tank (Steam)");
}

}  // namespace
}  // namespace grfbuild
