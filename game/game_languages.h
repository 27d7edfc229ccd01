// The game's languages (the IDs its add-ons file names under, its language files, their names)
// and the rule by which the game picks the name a player of a language sees.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "nfo/name_set.h"

namespace game {

struct GameLanguage {
    nfo::LanguageId id;
    std::string_view file;     // "russian": the game's lang/russian.lng, the command line's word
    std::string_view ownName;  // "Русский", as the game's own language list shows it
    std::string_view englishName;  // "Russian"
};

// Every language the game has, by ID.
std::span<const GameLanguage> GameLanguages();
// nullptr for an ID the table does not know (kAllLanguages included).
const GameLanguage* FindGameLanguage(nfo::LanguageId id);
// The language a file name or command-line word names, in any case, with or without ".lng";
// nullptr when none does.
const GameLanguage* GameLanguageFromWord(std::string_view word);

inline constexpr nfo::LanguageId kEnglishUk = 0x01;
inline constexpr nfo::LanguageId kEnglishUs = 0x00;

// Where the name a player sees comes from.
enum class NameSource {
    Language,      // the name typed for the player's own language
    AllLanguages,  // the name for all languages
    English,       // a name for English (UK) or English (US), the game's second fallback
    Game,          // no name in the add-on: the game's own
};

struct ShownName {
    std::string text;
    NameSource source;
    nfo::LanguageId language;  // the language the name is filed under; kAllLanguages for Game
};

// What a player whose interface language is `player` sees for the vehicle, as the game picks
// it: the name in the player's language, else the one for all languages, else one under English
// (US) or English (UK) (the US one first, as files list languages by ID), else gameName. For
// kAllLanguages, the name for all languages, else the English ones, else gameName.
ShownName NameShown(const nfo::NameSet& names, nfo::LanguageId player, nfo::VehicleClass cls,
                    int index, std::string_view gameName);

}  // namespace game
