// NFO text -> NameSet: the sprites read as GRFCodec reads them, the names as the game reads them.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nfo/line_splitter.h"
#include "nfo/name_set.h"
#include "nfo/name_sprites.h"
#include "nfo/nfo_writer.h"
#include "nfo/sprite_text.h"

namespace nfo {

// What a read leaves out, so that saving over the file can say what it would replace.
struct ReadReport {
    // Set once the file's lines are reached: false when the file itself could not be read.
    bool linesReached = false;
    // Lines with content that a save by the writer would not write again, where the text could
    // not be read whole (then the writer saves it); 0 for a text read whole, which a save
    // keeps line for line.
    std::size_t linesNotKept = 0;
    // The first of them, 1-based, and its text; 0 for none.
    std::size_t firstLineNotKept = 0;
    std::string firstTextNotKept;
    // The action 08 was read: the text is an add-on's, and what was read is that file's alone.
    bool headerRead = false;
    // Some line holds more than blanks: false for an empty file, which is a new one.
    bool contentMet = false;
    // The climate condition the names depend on, where it is in another form than the
    // writer's: its line, 1-based (0 for none such), and the climate it selects, where it
    // selects one of the climate box's choices.
    std::size_t ownClimateLine = 0;
    std::optional<Climate> ownClimateSelects;
};

// A text's sprites as the game meets them, read as GRFCodec reads them up to the first NUL
// (the end of the text, as the reader has always taken it). A text whose first line is not
// GRFCodec's comment is read as if one stood before it. Where a line cannot be read, the
// sprites before it are kept and the error with them. Of sprites no name depends on, only
// the first byte is kept.
struct TextSprites {
    std::vector<SpritePlace> places;  // lines counted in the text as given
    std::vector<GameSprite> game;     // the same sprites' bytes, views into kept or a table
    SpritesForNames forNames;         // SpriteKeeping::ForNames: the sprites instead
    std::deque<std::string> kept;     // the bytes of the sprites kept whole; they never move
    std::optional<SpriteTextError> error;
    TextSprites() = default;
    TextSprites(TextSprites&&) = default;
    TextSprites& operator=(TextSprites&&) = default;
    TextSprites(const TextSprites&) = delete;  // game views kept
    TextSprites& operator=(const TextSprites&) = delete;
};
// Whole: every sprite's place and bytes (places, game), as a save in place needs; ForNames:
// only what ReadSpriteNames reads (forNames), as a load needs.
enum class SpriteKeeping { Whole, ForNames };
TextSprites ReadTextSprites(std::string_view text, SpriteKeeping keeping = SpriteKeeping::Whole);

// The names a read gives: FillNameSet, and the climate it selects (All where there is no
// climate skip; left as it was where the skip selects none of the four).
void TakeNames(const SpriteNames& read, NameSet& names);

// Assigns fields as it goes (names are not cleared); throws Error "Version/Copyright line
// not found" or the error of the first line that cannot be read, keeping what was assigned
// from the sprites before it. The report, when given, is filled in also when it throws.
void ParseNfoText(std::string_view text, NameSet& names, ReadReport* report = nullptr);
// The same over lines, joined by CR LF.
void ParseNfoLines(const NfoLines& lines, NameSet& names, ReadReport* report = nullptr);
void ParseNfoLines(std::span<const std::string_view> lines, NameSet& names,
                   ReadReport* report = nullptr);

// Clears the names and parses the text of a whole NFO file. The report, when given, starts
// afresh and says what the read left out, also when it throws.
void LoadNfoText(std::string_view text, NameSet& names, ReadReport* report = nullptr);

}  // namespace nfo
