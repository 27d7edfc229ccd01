// Saving edits into an NFO file that the writer did not write: only what was edited is
// rewritten, every other line stays byte for byte.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nfo/name_set.h"
#include "nfo/name_sprites.h"

namespace nfo {

struct LoadedNfo {
    std::string_view text;
    std::span<const SpritePlace> places;  // one per sprite, sprite 0 first
    std::span<const GameSprite> sprites;  // the same sprites' bytes
    const SpriteNames* read = nullptr;    // what was read from those sprites
    const NameSet* names = nullptr;       // the names as loaded (FillNameSet of read)
};

// Why a save should be confirmed first.
struct SaveQuestion {
    enum class Kind {
        // A sprite added or taken out within the range of an action that counts the sprites
        // after it, other than a skip: its count cannot be adjusted.
        RangeNotCounted,
        // The file has labels (action 10): a skip's count may be a label's number.
        LabelsMayBeCounts,
        // A skip's range grew beyond the 255 sprites its count can hold.
        SkipCountTooLarge,
        // Names in a language that the file's GRF version cannot hold; they are not written.
        LanguageNotHeld,
        // Names in a language that only version 8 holds turn a version 6 or older file into
        // one of version 8, which may change what its other sprites mean to the game (value:
        // the new version). Asked only where the file holds sprites besides sprite 0, the
        // climate skip, the action 08 and the names.
        VersionRaised,
        // The climate condition, in a form of the file's own, is rewritten as the writer's.
        ClimateRewritten,
    };
    Kind kind;
    std::size_t line = 0;  // 1-based, the sprite concerned; 0 for none
    int value = 0;         // LanguageNotHeld: the language ID; SkipCountTooLarge: the count
    bool operator==(const SaveQuestion&) const = default;
};

struct InPlaceSave {
    std::string text;
    std::vector<SaveQuestion> questions;  // none: it can just go
};

// The loaded file with the edits from loaded.names to now: a changed name's action rewritten,
// a cleared name taken out of its action (the sprite gone when none is left), a new name added
// as one action 04 after the file's last name (or after its action 08 and climate skip), changed
// header fields and a changed climate value rewritten in their sprites. Then sprite numbers,
// sprite 0's count and the counts of skips whose range gained or lost sprites are brought up to
// date; a question says where that cannot be told. Names in a language that a version 6 or older
// file cannot hold make it version 8: action 08's version byte, and every name's language byte
// turned from its mask into the language's ID (a mask of several languages split into one action
// each, one of none left out), so that every player sees what they saw before.
// climateChosen: a climate was chosen for the file's own climate condition, which is then
// rewritten as the writer's also where it selects the climate chosen (a condition the climate
// box shows as "As in the file" is otherwise kept whatever the climate holds).
InPlaceSave SaveInPlace(const LoadedNfo& loaded, const NameSet& now, bool climateChosen = false);

// Whether the text is exactly what the writer makes of the names, but for sprite 0's count.
bool InWritersForm(std::string_view text, const NameSet& names);

// The loaded text saved with the edits that make now of it; none where the writer is to write
// it: a text in the writer's form, or one that could not be read whole.
std::optional<InPlaceSave> SaveNfoInPlace(std::string_view loadedText, const NameSet& now,
                                          bool climateChosen = false);

}  // namespace nfo
