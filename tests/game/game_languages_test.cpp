// The game's language table, its rule for the name a player sees, and reading a language file.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/game_languages.h"
#include "game/language_file.h"
#include "game/vehicle_info.h"
#include "nfo/error.h"
#include "nfo/in_place_save.h"
#include "nfo/name_set.h"
#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"

namespace game {
namespace {

using nfo::kAllLanguages;
using nfo::LanguageId;
using nfo::VehicleClass;

// Strictly rising IDs rule out duplicates and fix the table's order. Both lookups are compared by
// address: they have to return the table's own entry, not an equal one.
TEST(GameLanguages, AreListedOnceEachByIdAndFoundByTheirFileName) {
    const auto languages = GameLanguages();
    ASSERT_FALSE(languages.empty());
    std::set<std::string_view> files;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        EXPECT_LT(languages[i].id, kAllLanguages) << languages[i].file;
        if (i > 0) {
            EXPECT_LT(languages[i - 1].id, languages[i].id) << languages[i].file;
        }
        // insert() reports false in second when the file name is already in the set.
        EXPECT_TRUE(files.insert(languages[i].file).second) << languages[i].file;
        EXPECT_EQ(FindGameLanguage(languages[i].id), &languages[i]);
        EXPECT_EQ(GameLanguageFromWord(languages[i].file), &languages[i]);
    }
    EXPECT_EQ(FindGameLanguage(kAllLanguages), nullptr);
    // 0x5B is an ID without an entry; the save test below uses it as a language the table does not
    // know.
    EXPECT_EQ(FindGameLanguage(0x5B), nullptr);

    struct Case {
        const char* word;
        int id;  // -1: none
    };
    // Case is ignored and one ".lng" ending is dropped, then the whole name has to match.
    // "russia", "russian " with its space and "russian.lngx" therefore find nothing, and ".lng"
    // leaves no name at all. "all" is no entry of the table either.
    const Case cases[] = {
        {"russian", 0x07}, {"RUSSIAN", 0x07},    {"Russian.LNG", 0x07}, {"russian.lng", 0x07},
        {"english", 0x01}, {"english_US", 0x00}, {"english_us", 0x00},  {"german", 0x02},
        {"french", 0x03},  {"spanish", 0x04},    {"dutch", 0x1F},       {"", -1},
        {".lng", -1},      {"klingon", -1},      {"russian.lngx", -1},  {"russia", -1},
        {"all", -1},       {"russian ", -1},
    };
    for (const Case& c : cases) {
        const GameLanguage* found = GameLanguageFromWord(c.word);
        if (c.id < 0) {
            EXPECT_EQ(found, nullptr) << c.word;
        } else {
            // Has to end the test on null, as the next line reads through the pointer.
            ASSERT_NE(found, nullptr) << c.word;
            EXPECT_EQ(found->id, c.id) << c.word;
        }
    }
    const GameLanguage* russian = FindGameLanguage(0x07);
    ASSERT_NE(russian, nullptr);
    EXPECT_EQ(russian->ownName, "Русский");
    EXPECT_EQ(russian->englishName, "Russian");
}

// The game's choice: own language, all languages, English (US then UK), its own name.
TEST(NameShown, FollowsTheGamesFallbacks) {
    constexpr LanguageId kRussian = 0x07;
    constexpr LanguageId kGerman = 0x02;
    constexpr LanguageId kFrench = 0x03;
    // A name set without a language is held under kAllLanguages. Each train below leaves out a
    // different step of the fallback.
    nfo::NameSet names;
    // Train 0: all languages, Russian and German, as in the three-language set.
    names.setName(VehicleClass::Trains, 0, "Default Zero");
    names.setName(kRussian, VehicleClass::Trains, 0, "Ноль");
    names.setName(kGerman, VehicleClass::Trains, 0, "Null Deutsch");
    // Train 1: English (UK) alone; train 2: both Englishes; train 3: nothing; train 4: only
    // German.
    names.setName(kEnglishUk, VehicleClass::Trains, 1, "UK One");
    names.setName(kEnglishUk, VehicleClass::Trains, 2, "UK Two");
    names.setName(kEnglishUs, VehicleClass::Trains, 2, "US Two");
    names.setName(kGerman, VehicleClass::Trains, 4, "Vier");

    struct Case {
        LanguageId player;
        int index;
        std::string text;
        NameSource source;
        LanguageId from;
    };
    // Each row can be followed down the steps. A Russian player and train 1: no Russian name, none
    // for all languages, none in US English, so "UK One" with source English. For a UK player the
    // same text has source Language, as it is their own. Train 2 has both Englishes, and a German
    // gets the US one. Train 4 has only a German name, which nobody else is shown, so a French
    // player gets the game's own.
    const Case cases[] = {
        {kEnglishUk, 0, "Default Zero", NameSource::AllLanguages, kAllLanguages},
        {kRussian, 0, "Ноль", NameSource::Language, kRussian},
        {kGerman, 0, "Null Deutsch", NameSource::Language, kGerman},
        {kFrench, 0, "Default Zero", NameSource::AllLanguages, kAllLanguages},
        {kAllLanguages, 0, "Default Zero", NameSource::AllLanguages, kAllLanguages},
        {kFrench, 1, "UK One", NameSource::English, kEnglishUk},
        {kRussian, 1, "UK One", NameSource::English, kEnglishUk},
        {kEnglishUk, 1, "UK One", NameSource::Language, kEnglishUk},
        {kEnglishUs, 1, "UK One", NameSource::English, kEnglishUk},
        {kAllLanguages, 1, "UK One", NameSource::English, kEnglishUk},
        {kGerman, 2, "US Two", NameSource::English, kEnglishUs},
        {kEnglishUk, 2, "UK Two", NameSource::Language, kEnglishUk},
        {kRussian, 3, "Game Three", NameSource::Game, kAllLanguages},
        {kGerman, 4, "Vier", NameSource::Language, kGerman},
        {kFrench, 4, "Game Four", NameSource::Game, kAllLanguages},
        {kAllLanguages, 4, "Game Four", NameSource::Game, kAllLanguages},
    };
    const char* const gameNames[] = {"Game Zero", "Game One", "Game Two", "Game Three",
                                     "Game Four"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << int{c.player} << ", train " << c.index);
        const ShownName shown =
            NameShown(names, c.player, VehicleClass::Trains, c.index, gameNames[c.index]);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.source, c.source);
        EXPECT_EQ(shown.language, c.from);
    }
}

// A language file as the game lays it out, of our own making: the header's fields at their
// places, then the strings of each tab.
std::string MakeLanguageFile(const std::vector<std::vector<std::string>>& tabs, unsigned char id,
                             const std::string& name, const std::string& ownName) {
    // The header takes 0x23C bytes. Zero filling ends the texts at 8, 40 and 72, so the two names
    // passed in have to stay below 32 bytes each: a longer one would run into the next field.
    std::string bytes(0x23C, '\0');
    bytes.replace(0, 4, "LANG");
    bytes.replace(8, name.size(), name);
    bytes.replace(40, ownName.size(), ownName);
    bytes.replace(72, 5, "xx_XX");
    bytes[0xB6] = static_cast<char>(id);
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        // The count of each tab is two bytes, low byte first, in a row from offset 88.
        bytes[88 + 2 * tab] = static_cast<char>(tabs[tab].size() & 0xFF);
        bytes[89 + 2 * tab] = static_cast<char>(tabs[tab].size() >> 8);
        for (const std::string& text : tabs[tab]) {
            // A length below 0xC0 is one byte. A longer one is two bytes, high part first, with
            // the top two bits set as the mark: 300 is 0x12C and becomes C1 2C. That leaves 14
            // bits, so a text can have at most 0x3FFF bytes.
            if (text.size() < 0xC0) {
                bytes += static_cast<char>(text.size());
            } else {
                bytes += static_cast<char>(0xC0 | text.size() >> 8);
                bytes += static_cast<char>(text.size() & 0xFF);
            }
            bytes += text;
        }
    }
    // One zero byte follows the last string. The reader can do without it, as the test of
    // shortened files shows.
    return bytes + '\0';
}

TEST(LanguageFile, ReadsTheHeaderAndEachStringByItsNumber) {
    // Long enough for the two-byte length, with a value in both bytes: D2 34.
    const std::string longText(0x1234, 'x');
    // The middle tab is empty and still takes up its range of numbers. "Vagó" stands behind a
    // three-byte code and that code's argument, 0x01, neither of which belongs to the text.
    const std::string file = MakeLanguageFile(
        {{"First", "", longText, "Sub-arctic landscape"}, {}, {"\xEE\x80\xB7\x01Vagó", "Last"}},
        0x22, "Catalan", "Català");
    const LanguageFile language(file);
    EXPECT_EQ(language.grfLanguage(), 0x22);
    EXPECT_EQ(language.englishName(), "Catalan");
    EXPECT_EQ(language.ownName(), "Català");
    EXPECT_EQ(language.isoCode(), "xx_XX");
    // Empty strings are counted too: 4 + 0 + 2.
    EXPECT_EQ(language.stringCount(), 6u);

    struct Case {
        StringNumber number;
        std::string text;
    };
    // A number is the tab times 2048 plus the place in the tab, so 4097 is the second string of
    // tab 2. A place past a tab's end (4, 4098), an empty tab (2048) and a tab beyond the header's
    // (1 << 20 is tab 512) give "" and no error.
    const Case cases[] = {
        {0, "First"}, {1, ""},        {2, longText},  {3, "Sub-arctic landscape"},
        {4, ""},      {2048, ""},     {4096, "Vagó"}, {4097, "Last"},
        {4098, ""},   {1u << 20, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(language.text(c.number), c.text) << c.number;
    }
    EXPECT_EQ(language.find("Sub-arctic landscape"), StringNumber{3});
    EXPECT_EQ(language.find("Last"), StringNumber{4097});
    // find() compares whole strings; the start of one is not enough.
    EXPECT_EQ(language.find("Sub-arctic"), std::nullopt);
}

// A string with forms for the grammatical cases shows its form for no case; one cut short
// has none.
TEST(LanguageFile, AStringWithCaseFormsGivesItsFormForNoCase) {
    const std::string cases = "\xEE\x80\xBA";
    const std::string genitive = "воздушного транспорта";
    // After the mark comes the number of forms, then for each its case, a two-byte length with the
    // high byte first, and the text with its zero, which the length includes: "ab" has 3. What
    // follows the last form is the text for no case. The zeros are added as single characters,
    // because one inside a literal would cut the literal short.
    const std::string two = cases + '\x02' + '\x06' + '\x00' +
                            static_cast<char>(genitive.size() + 1) + genitive + '\0' + '\x01' +
                            '\x00' + '\x03' + "ab" + '\0' + "Авиатранспорт";
    // Here a code with its argument stands before the mark, and both have to be skipped to reach
    // the forms.
    const std::string gendered =
        "\xEE\x80\xB7\x02" + cases + '\x01' + '\x02' + '\x00' + '\x02' + "x" + '\0' + "Zug";
    // Promises three forms but ends inside the first one's length.
    const std::string cut = cases + '\x03' + '\x01' + '\x00';
    const LanguageFile language(
        MakeLanguageFile({{two, gendered, cut, cases}}, 0x07, "Russian", "Русский"));
    EXPECT_EQ(language.text(0), "Авиатранспорт");
    EXPECT_EQ(language.text(1), "Zug");
    EXPECT_EQ(language.text(2), "");
    // The mark alone, without even a number of forms, comes back unchanged.
    EXPECT_EQ(language.text(3), cases);
}

// A label the game shows after codes of its own is found without them, the last one of its
// text winning, and is given without the language's codes.
TEST(GameWords, FindALabelBehindTheGamesCodes) {
    const std::string colour = "\xEE\x80\xBD";
    // Strings 0 and 2 are both "Trains" once the codes are gone, and the later one wins: its
    // German counterpart is "Züge", while the first would give "Zugkosten". "Trains of thought"
    // only begins with the label and does not count.
    const std::string english = MakeLanguageFile(
        {{colour + "Trains", "Trains of thought", colour + colour + "Trains", "Ships"}}, 0x01,
        "English (UK)", "English (UK)");
    const std::string german = MakeLanguageFile(
        {{"Zugkosten", "Gedankenzüge", colour + "Züge", ""}}, 0x02, "German", "Deutsch");
    // The English file comes first: a text is looked up there, and its number then picks the
    // string from the second.
    const GameWords words{LanguageFile(english), LanguageFile(german)};
    EXPECT_EQ(words.translateLabel("Trains"), "Züge");
    EXPECT_EQ(words.translateLabel("Ships"), "Ships");  // no German text: the English one
    EXPECT_EQ(words.translateLabel("Aircraft"), "Aircraft");
    EXPECT_EQ(words.translate("Trains"), "Trains");  // exactly: none is just "Trains"
    EXPECT_EQ(LanguageFile(english).findLabel("Trains"), StringNumber{2});
    // Without any files a label is its own translation.
    EXPECT_EQ(GameWords().translateLabel("Trains"), "Trains");
}

TEST(LanguageFile, RefusesWhatIsNoLanguageFileOrEndsEarly) {
    const std::string whole =
        MakeLanguageFile({{"One", std::string(300, 'y')}, {"Two"}}, 0x07, "Russian", "Русский");
    struct Case {
        std::string bytes;
        std::string message;
    };
    const std::string notOurs = "It is not one of the game's language files.";
    const std::string early = "The language file ends in the middle of its strings.";
    std::string wrongMagic = whole;
    wrongMagic[0] = 'X';
    // The cuts follow the layout. 0x23B is one byte short of a header. 0x23C has the header, whose
    // counts promise strings that are not there. Three bytes more end inside "One", which needs
    // four with its length. Five more leave half of the two-byte length of the 300 characters. The
    // last cut takes the closing zero and all of "Two" with its length byte, so a whole tab is
    // missing.
    const Case cases[] = {
        {"", notOurs},
        {whole.substr(0, 0x23B), notOurs},
        {wrongMagic, notOurs},
        {whole.substr(0, 0x23C), early},
        {whole.substr(0, 0x23C + 3), early},
        {whole.substr(0, 0x23C + 4 + 1), early},
        {whole.substr(0, whole.size() - 5), early},
    };
    for (const Case& c : cases) {
        try {
            // The constructor has to throw. An exception of another type is not caught here and
            // fails the test as well.
            LanguageFile{c.bytes};
            ADD_FAILURE() << "read " << c.bytes.size() << " bytes";
        } catch (const nfo::Error& error) {
            EXPECT_EQ(error.what(), c.message) << c.bytes.size() << " bytes";
        }
    }
    // Only the closing zero is missing, and each string is still whole.
    EXPECT_NO_THROW(LanguageFile{whole.substr(0, whole.size() - 1)});
}

// The vehicle names are found where the English file holds our 256 names in a row; anything
// else gives the English names of our table.
TEST(GameWords, TakeVehicleNamesFromTheLanguageWhereTheEnglishFileHoldsThemInARow) {
    // The two strings in front put the first vehicle name at number 2, so the run has to be
    // searched for and cannot be assumed to start at 0.
    std::vector<std::string> english = {"Some other text", "Sub-arctic landscape"};
    std::vector<std::string> russian = {"Другой текст", "Субарктический ландшафт"};
    for (nfo::VehicleClass cls : nfo::kAllClasses) {
        for (int index = 0; index < nfo::NameSet::tableSize(cls); ++index) {
            english.push_back(OriginalVehicle(cls, index).name);
            russian.push_back("RU " + std::to_string(static_cast<int>(cls)) + "/" +
                              std::to_string(index));
        }
    }
    // Two strings in front, 116 trains and 88 road vehicles lead to ship 3. Its empty text makes
    // vehicleName() fall back to the English name below.
    russian[2 + 116 + 88 + 3] = "";  // a string the language leaves out
    const LanguageFile englishFile(MakeLanguageFile({english}, 0x01, "English (UK)", "English"));
    const LanguageFile russianFile(MakeLanguageFile({russian}, 0x07, "Russian", "Русский"));

    const GameWords words(englishFile, russianFile);
    EXPECT_TRUE(words.hasLanguage());
    EXPECT_EQ(words.vehicleName(VehicleClass::Trains, 0), "RU 0/0");
    EXPECT_EQ(words.vehicleName(VehicleClass::RoadVehicles, 0), "RU 1/0");
    EXPECT_EQ(words.vehicleName(VehicleClass::Ships, 2), "RU 2/2");
    EXPECT_EQ(words.vehicleName(VehicleClass::Ships, 3),
              OriginalVehicle(VehicleClass::Ships, 3).name);
    EXPECT_EQ(words.vehicleName(VehicleClass::Planes, 40), "RU 3/40");
    // Planes end at 40. An index past the table gives "" and not a neighbour's text.
    EXPECT_EQ(words.vehicleName(VehicleClass::Planes, 41), "");
    EXPECT_EQ(words.translate("Sub-arctic landscape"), "Субарктический ландшафт");
    EXPECT_EQ(words.translate("Not a string of the game"), "Not a string of the game");

    // One English name out of place: the run is not ours, and nothing is taken from it.
    std::vector<std::string> shifted = english;
    // This is the name 200 places into the run, a road vehicle. Train 0 is still where it was, yet
    // it loses its Russian name too: the run is taken whole or not at all. translate() looks up
    // single strings and goes on working.
    shifted[2 + 200] = "Something else";
    const GameWords other(LanguageFile(MakeLanguageFile({shifted}, 0x01, "English", "English")),
                          russianFile);
    EXPECT_EQ(other.vehicleName(VehicleClass::Trains, 0),
              OriginalVehicle(VehicleClass::Trains, 0).name);
    EXPECT_EQ(other.translate("Sub-arctic landscape"), "Субарктический ландшафт");

    const GameWords none;
    EXPECT_FALSE(none.hasLanguage());
    EXPECT_EQ(none.vehicleName(VehicleClass::Planes, 40),
              OriginalVehicle(VehicleClass::Planes, 40).name);
    EXPECT_EQ(none.translate("Sub-arctic landscape"), "Sub-arctic landscape");
}

// Hand-written files of every form load by the game's rule and save back to the same names for
// every player: what a player of each language sees before the save, they see after it.
TEST(NameShown, EveryPlayerSeesAfterASaveWhatTheySawBefore) {
    const std::string head =
        "// hand-written\r\n// (Info version 7)\r\n// Format: spritenum\r\n0 * 4 06 00 00 00\r\n"
        "1 * 6 07 83 01 03 00 00\r\n";
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::pair<LanguageId, std::string>> train0;  // as loaded
    };
    // The third byte of a "04" line is the language. In version 02 it is a mask with a bit for
    // each ID from 0 to 4: 0C is German (04) and French (08), and 1F is all five. 16 contains the
    // bit of UK English, so its name is held for all languages and not for German or Spanish
    // singly; the 10 after it then gives Spanish its own. In version 08 the byte is the ID itself,
    // with 7F for all.
    const Case cases[] = {
        {"version 02, German alone",
         head + "2 * 8 08 02 51 51 30 30  00  00\r\n"
                "3 * 7 04 00 04 01 00 47 00\r\n",
         {{0x02, "G"}}},
        {"version 02, German and French in one mask, then a name for all five",
         head + "2 * 8 08 02 51 51 30 30  00  00\r\n3 * 7 04 00 0C 01 00 47 00\r\n"
                "4 * 7 04 00 1F 01 00 41 00\r\n",
         {{kAllLanguages, "A"}, {0x02, "G"}, {0x03, "G"}}},
        {"version 02, English bits with others: all languages only",
         head + "2 * 8 08 02 51 51 30 30  00  00\r\n3 * 7 04 00 16 01 00 45 00\r\n"
                "4 * 7 04 00 10 01 00 53 00\r\n",
         {{kAllLanguages, "E"}, {0x04, "S"}}},
        {"version 08, several languages and an ID the table does not know",
         head + "2 * 8 08 08 51 51 30 30  00  00\r\n3 * 7 04 00 7F 01 00 41 00\r\n"
                "4 * 7 04 00 07 01 00 52 00\r\n5 * 7 04 00 01 01 00 55 00\r\n"
                "6 * 7 04 00 5B 01 00 58 00\r\n",
         {{kAllLanguages, "A"}, {0x01, "U"}, {0x07, "R"}, {0x5B, "X"}}},
        {"version 08, English (UK) alone: every player's fallback",
         head + "2 * 8 08 08 51 51 30 30  00  00\r\n3 * 7 04 00 01 01 00 55 00\r\n",
         {{0x01, "U"}}},
    };
    // Players of every language in the table, and two cases outside it: no particular language,
    // and an unknown ID.
    std::vector<LanguageId> players = {kAllLanguages, 0x5B};
    for (const GameLanguage& language : GameLanguages()) {
        players.push_back(language.id);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nfo::NameSet loaded;
        nfo::LoadNfoText(c.file, loaded);
        for (const auto& [language, text] : c.train0) {
            EXPECT_EQ(loaded.name(language, VehicleClass::Trains, 0), text) << int{language};
        }
        // The loop above shows that the expected names are there; this count shows that no other
        // player's language holds one.
        std::size_t held = 0;
        for (LanguageId language : players) {
            held += loaded.name(language, VehicleClass::Trains, 0).empty() ? 0 : 1;
        }
        EXPECT_EQ(held, c.train0.size());

        const nfo::NfoText saved = nfo::BuildNfoText(loaded);
        nfo::NameSet again;
        nfo::LoadNfoText(saved.view(), again);
        for (LanguageId player : players) {
            // "own" stands for the game's name, so a name lost in the save would show up as "own".
            EXPECT_EQ(NameShown(again, player, VehicleClass::Trains, 0, "own").text,
                      NameShown(loaded, player, VehicleClass::Trains, 0, "own").text)
                << "player " << int{player};
        }
        // Stricter than the comparison of shown names: a name moved to another language could
        // still look the same to every player through the fallbacks.
        EXPECT_TRUE(again == loaded);

        // Saved in place with a Russian name for train 1 (a version 2 file becomes version 8):
        // train 0 shows every player what it showed; train 1 the Russian name to Russians.
        nfo::NameSet edited = loaded;
        // Works on a copy, as loaded is still needed for the comparison. Russian has no bit in the
        // five-language mask, which is why a version 02 file cannot keep its version.
        edited.setName(0x07, VehicleClass::Trains, 1, "R1");
        const std::optional<nfo::InPlaceSave> inPlace = nfo::SaveNfoInPlace(c.file, edited);
        // Ends the test when there is no result, because inPlace is read through right after.
        ASSERT_TRUE(inPlace);
        EXPECT_TRUE(inPlace->questions.empty());
        nfo::NameSet reread;
        nfo::LoadNfoText(inPlace->text, reread);
        for (LanguageId player : players) {
            EXPECT_EQ(NameShown(reread, player, VehicleClass::Trains, 0, "own").text,
                      NameShown(loaded, player, VehicleClass::Trains, 0, "own").text)
                << "player " << int{player};
            // Everyone but the Russians has to get "own": the new name must not spread to all
            // languages when the version changes.
            EXPECT_EQ(NameShown(reread, player, VehicleClass::Trains, 1, "own").text,
                      player == 0x07 ? "R1" : "own")
                << "player " << int{player};
        }
    }
}

}  // namespace
}  // namespace game
