// The game's own words in the interface's language, for every unit that puts one in a sentence:
// read at run time from the installed game's language files, never copied into Quorvane.
#pragma once

#include <QString>
#include <string>

#include "game/language_file.h"
#include "nfo/name_set.h"

namespace grfbuild {

// English (our own table) until UseGameWordsFor finds the game's file for the language.
const game::GameWords& InterfaceGameWords();

// The game's language file name ("german", "brazilian_portuguese") for an interface language
// ("de", "pt_BR"); "" for English and where the game has none by the language's English name.
QString GameLanguageFileFor(const QString& interfaceLanguage);
// From now on, the words of the game at gamePath ("" to look where the game is usually
// installed) in the interface's language, where the game has a language file for it; English
// otherwise. Returns whether that file was found.
bool UseGameWordsFor(const QString& interfaceLanguage, const std::string& gamePath);

// The game's name for the climate in the interface's language ("Subarktische Landschaft"),
// else ours ("Arctic"); UTF-8.
std::string GameClimateWord(nfo::Climate climate);

}  // namespace grfbuild
