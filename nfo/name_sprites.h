// What the game reads from an add-on's sprites for the names: its action 08, its climate skip
// and every name of every action 04, with where each one stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nfo/name_set.h"

namespace nfo {

// One sprite as the game meets it: a pseudo-sprite's bytes, or none (a real sprite, an include).
struct GameSprite {
    bool pseudo = true;
    std::string_view bytes;
};

// Where a sprite stands in the text: its lines (0-based) and its number as written.
struct SpritePlace {
    std::size_t firstLine = 0;
    std::size_t lineCount = 1;
    long long number = -1;  // -1 where none is written
};

// One name of an action 04.
struct NameEntry {
    std::size_t sprite = 0;  // the action 04's place among the sprites, 0 for sprite 0
    std::size_t slot = 0;    // its place in the action's list of names
    VehicleClass cls = VehicleClass::Trains;
    int id = 0;  // the vehicle's ID; at or beyond the table's size a vehicle of no table of ours
    // The languages the game files it under: one ID, or (from a version 6 or older mask
    // without English) each of German, French and Spanish it holds; none for a mask of none.
    std::vector<LanguageId> languages;
    std::string text;
};

// An action 04 as the game reads it.
struct NameAction {
    std::size_t sprite = 0;
    int feature = 0;
    std::uint8_t language = 0;  // the byte as it stands
    bool wordId = false;        // bit 7: a generic text with a word ID, not a vehicle's name
    bool extendedId = false;    // the ID written as FF and a word
    int firstId = 0;
    std::size_t count = 0;  // as the action says
    std::size_t texts = 0;  // as found (fewer where the sprite ends early)
    bool lastEnded = true;  // its last text ends with its 00
};

// The action 07 or 09 on the climate (variable 83) that the names depend on.
struct ClimateSkip {
    std::size_t sprite = 0;
    // The climate it leaves the sprites after it for, when it selects one (All when it skips
    // in none).
    std::optional<Climate> selects;
    // In the form the writer writes: 07 83 01 03 <climate> 00, before the action 08.
    bool writersForm = false;
};

// A counted skip, or another action followed by a counted number of sprites that belong to it.
struct CountedRange {
    std::size_t sprite = 0;   // the action
    std::size_t first = 0;    // the first sprite in its range
    std::size_t count = 0;    // sprites in it
    bool skip = false;        // an action 07 or 09, whose count can be adjusted
    std::size_t countAt = 0;  // a skip's: the byte of its count
};

// The climate an action 07 or 09 on the climate with this condition and value leaves the
// sprites after it for: the one climate in which it does not skip, All where it skips in none;
// none where it skips in all or leaves two or three, or the condition is none on a value.
std::optional<Climate> SelectedClimate(int condition, long long value);

struct SpriteNames {
    bool headerRead = false;  // an action 08 was met
    std::size_t headerSprite = 0;
    int grfVersion = 0;
    GrfId fileId;
    std::string description;
    std::string copyright;
    std::optional<ClimateSkip> climate;
    std::vector<NameAction> actions;  // the action 04s of features 00 to 03, in order
    std::vector<NameEntry> entries;   // their names, in order
    std::vector<CountedRange> ranges;
    // Labels (action 10) make a skip's count possibly a label's number: no count can be
    // told apart from one then.
    bool labels = false;
    // Other sprites than sprite 0, the climate skip, the action 08 and the action 04s of
    // features 00 to 03.
    std::size_t otherSprites = 0;
};

// Reads the sprites by OpenTTD's rules (sprite 0 included, as the first). Short or unreadable
// actions are passed over as the game passes them over.
SpriteNames ReadSpriteNames(std::span<const GameSprite> sprites);

// A sprite at its place among all (0 for sprite 0).
struct PlacedSprite {
    std::size_t place = 0;
    GameSprite sprite;
    std::size_t firstLine = 0;  // 0-based, where it stands in its text
};

// Whether a pseudo-sprite of this action is one the names, the header, the climate or a save's
// counts are read from (01, 04, 05, 07, 08, 09, 0A, 11, 12); the others are only counted.
bool ActionReadWhole(unsigned char action);

// The same sprites for ReadSpriteNames without the bytes of those it only counts: a large file
// of other sprites is read without keeping each.
struct SpritesForNames {
    std::vector<PlacedSprite> read;  // sprite 0 and those whose bytes are read, in order
    std::size_t passedOver = 0;      // the others; each counts among SpriteNames::otherSprites
    bool labels = false;             // one of the others is an action 10
    // True where the sprite at place is to be added to read (with bytes that outlive this);
    // otherwise it is counted as passed over.
    bool needs(const GameSprite& sprite, std::size_t place);
};
SpriteNames ReadSpriteNames(const SpritesForNames& sprites);

// The header fields and each name under each language it is filed under, in the order the game
// files them (a later one for the same vehicle and language wins), for IDs within the tables.
void FillNameSet(const SpriteNames& read, NameSet& names);

}  // namespace nfo
