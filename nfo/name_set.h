// The edited document: header fields of an add-on and one name table per vehicle class.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "nfo/message.h"

namespace nfo {

// Numeric values of the four climates are written into the NFO file; All writes no climate
// condition, so that the add-on applies in every climate.
enum class Climate : int { Temperate = 0, Arctic = 1, Tropical = 2, Toyland = 3, All = 4 };
// The game's four climates.
inline constexpr Climate kAllClimates[] = {Climate::Temperate, Climate::Arctic, Climate::Tropical,
                                           Climate::Toyland};
// The climate box's choices, in its order: each climate, then all of them.
inline constexpr Climate kClimateChoices[] = {Climate::Temperate, Climate::Arctic,
                                              Climate::Tropical, Climate::Toyland, Climate::All};

// Numeric value = NFO feature number; order = tab order = write order.
enum class VehicleClass : int { Trains = 0, RoadVehicles = 1, Ships = 2, Planes = 3 };

inline constexpr int kClassCount = 4;
inline constexpr std::array<VehicleClass, kClassCount> kAllClasses = {
    VehicleClass::Trains, VehicleClass::RoadVehicles, VehicleClass::Ships, VehicleClass::Planes};

// A language as the game numbers it from GRF version 7 on (action 04's language byte); the
// names filed under kAllLanguages are every player's fallback. Bytes with bit 7 set are no
// language of a vehicle name.
using LanguageId = std::uint8_t;
inline constexpr LanguageId kAllLanguages = 0x7F;

// Up to four characters as typed; padded with "0" only when written.
using GrfId = std::string;

// Entry i is the name of vehicle index i; empty keeps the game's own name.
using VehicleTable = std::vector<std::string>;

// The one table of climate names, by climate number: as the window, the messages and the
// command line name it (in any case there), and as the game's settings file does.
struct ClimateNames {
    const char* text;       // "Tropical"
    const char* landscape;  // "tropic", the game's `landscape` setting
};
// The texts are Quorvane's English words; in another language the game's own words stand in
// their place (its language files, read at run time).
inline constexpr std::array<ClimateNames, std::size(kClimateChoices)> kClimateNames = {{
    {"Temperate", "temperate"},
    {"Arctic", "arctic"},
    {"Tropical", "tropic"},
    {"Toyland", "toyland"},
    {"All climates", ""},
}};

// The entry of kClimateNames; an empty one for a value that is no climate.
const ClimateNames& NamesOf(Climate climate);
const char* ClimateText(Climate climate);
// The game's climates in which a set of this choice renames: all four for Climate::All.
std::vector<Climate> GameClimates(Climate choice);
const char* TabCaption(VehicleClass cls);

class NameSet {
  public:
    NameSet();

    Climate climate() const { return climate_; }
    void setClimate(Climate climate) { climate_ = climate; }
    const GrfId& fileId() const { return fileId_; }
    void setFileId(GrfId id) { fileId_ = std::move(id); }
    const std::string& description() const { return description_; }
    void setDescription(std::string text) { description_ = std::move(text); }
    const std::string& copyright() const { return copyright_; }
    void setCopyright(std::string text) { copyright_ = std::move(text); }

    static constexpr int tableSize(VehicleClass cls) {
        const auto i = static_cast<int>(cls);
        return i >= 0 && i < kClassCount ? kTableSizes[static_cast<std::size_t>(i)] : 0;
    }
    static constexpr bool isLanguage(LanguageId language) { return language <= kAllLanguages; }

    // Without a language: the names for all languages.
    const VehicleTable& table(VehicleClass cls) const { return tables_[static_cast<int>(cls)]; }
    const VehicleTable& table(LanguageId language, VehicleClass cls) const;

    // Out-of-range indices read as empty and are never stored. Here, not out of line: a paste
    // asks for every name it replaces.
    const std::string& name(VehicleClass cls, int index) const {
        if (index < 0 || index >= tableSize(cls)) {
            return kNoName;
        }
        return tables_[static_cast<std::size_t>(cls)][static_cast<std::size_t>(index)];
    }
    const std::string& name(LanguageId language, VehicleClass cls, int index) const;
    void setName(VehicleClass cls, int index, std::string text);
    void setName(LanguageId language, VehicleClass cls, int index, std::string text);
    // Stores text and gives back in it the name it replaces, without copying either: the two
    // change places.
    void swapName(VehicleClass cls, int index, std::string& text);
    void swapName(LanguageId language, VehicleClass cls, int index, std::string& text);

    // Header fields stay. Without a language: the names of every language.
    void clearNames();
    void clearNames(LanguageId language);

    // The languages other than kAllLanguages that hold at least one name, by ID.
    std::vector<LanguageId> languages() const;
    int nameCount(LanguageId language) const;
    int nameCount(LanguageId language, VehicleClass cls) const;

    bool operator==(const NameSet&) const = default;

  private:
    static constexpr std::array<int, kClassCount> kTableSizes = {116, 88, 11, 41};
    // Defined once, out of line: an inline one would be initialised at start in every file
    // that includes this header, spreading start-up work over the whole program.
    static const std::string kNoName;

    using Tables = std::array<VehicleTable, kClassCount>;
    // Lookups by language for kAllLanguages too; null where a language holds no table.
    const Tables* tablesOf(LanguageId language) const;
    // Makes the tables of a language; null for a byte that is no language.
    Tables* tablesFor(LanguageId language);
    // A language whose last name went is dropped, so that equality does not see a language
    // that was typed into and emptied again.
    void dropIfEmpty(LanguageId language);

    Climate climate_ = Climate::Temperate;
    GrfId fileId_;
    std::string description_;
    std::string copyright_;
    // The names for all languages (as before there were languages), and the others apart.
    Tables tables_;
    std::map<LanguageId, Tables> languageTables_;
};

}  // namespace nfo
