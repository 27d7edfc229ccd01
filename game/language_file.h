// The game's compiled language files (lang/*.lng): their header and their strings, by number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nfo/name_set.h"

namespace game {

// A string's number in the game: its tab times 2048 plus its place in the tab.
using StringNumber = std::uint32_t;

// One language file read from its bytes. The files carry no string names, only numbers, which
// differ between the game's versions; find() gives the number of an English text.
class LanguageFile {
  public:
    // Throws nfo::Error "It is not one of the game's language files." (or why it ends early).
    explicit LanguageFile(std::string_view bytes);

    nfo::LanguageId grfLanguage() const { return grfLanguage_; }
    const std::string& englishName() const { return englishName_; }  // "Russian"
    const std::string& ownName() const { return ownName_; }          // "Русский"
    const std::string& isoCode() const { return isoCode_; }          // "ru_RU"
    std::size_t stringCount() const { return count_; }

    // The string as the game shows it where it takes no arguments (UTF-8, a gender mark before
    // it left out); "" for a number the file does not hold.
    std::string text(StringNumber number) const;
    // The first string whose text is exactly this.
    std::optional<StringNumber> find(std::string_view text) const;
    // The last string whose text is this once the game's codes before it (a colour, a font
    // size: U+E000 to U+E0FF) are left out.
    std::optional<StringNumber> findLabel(std::string_view text) const;

  private:
    nfo::LanguageId grfLanguage_ = 0;
    std::string englishName_;
    std::string ownName_;
    std::string isoCode_;
    std::size_t count_ = 0;
    std::vector<std::vector<std::string>> tabs_;
};

// The game's own words in one language, with English (the game's english.lng and our table of
// vehicle names) wherever that language has none.
class GameWords {
  public:
    GameWords() = default;  // English only, from our own table
    GameWords(std::optional<LanguageFile> english, std::optional<LanguageFile> language);

    // The game's own name for an original vehicle in the language.
    std::string vehicleName(nfo::VehicleClass cls, int index) const;
    // The language's text of the string the English file holds as englishText; englishText
    // itself where either file is missing or holds no such string.
    std::string translate(std::string_view englishText) const;
    // The same for a label the game shows after codes of its own (its vehicle lists' "Trains"),
    // found as findLabel finds it and given without those codes.
    std::string translateLabel(std::string_view englishText) const;
    bool hasLanguage() const { return language_.has_value(); }

  private:
    std::optional<LanguageFile> english_;
    std::optional<LanguageFile> language_;
    // The number of the first original vehicle's name, when the English file holds the 256 names
    // of our table one after another there.
    std::optional<StringNumber> firstVehicle_;
};

}  // namespace game
