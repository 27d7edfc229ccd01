// The installed game's language files: where they are, read into the game's words in a language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/language_file.h"
#include "nfo/name_set.h"

namespace grfbuild {

// The folders in which the game at gamePath (as FindGame gives it; "" when none was found) keeps
// its lang/*.lng files, in the order they are looked in: beside the program, the data folder of
// its installation prefix, then the system's.
std::vector<std::string> GameLanguageFolders(const std::string& gamePath);

// The file ("russian") from the first folder that holds a language file by that name; nullopt
// where none does, or the one found is not a language file.
std::optional<game::LanguageFile> ReadGameLanguageFile(const std::vector<std::string>& folders,
                                                       std::string_view file);

// The game's own words in a language: english.lng and that language's file; English from our
// own table where they are missing (and for kAllLanguages, the game's English).
game::GameWords ReadGameWords(const std::vector<std::string>& folders, nfo::LanguageId language);

}  // namespace grfbuild
