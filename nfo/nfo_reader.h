// NFO lines -> NameSet. Recognises the climate, version/copyright and name lines by pattern.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "nfo/line_splitter.h"
#include "nfo/name_set.h"
#include "nfo/nfo_writer.h"

namespace nfo {

// What a read leaves out, so that saving over the file can say what it would replace.
struct ReadReport {
    // Set once the file's lines are reached: false when the file itself could not be read.
    bool linesReached = false;
    // Lines whose content a save would not write again: other sprites, names for other
    // languages or for no table, texts after a line's first, comments other than the
    // writer's, earlier lines that a later one overrides, and every line from a failure on.
    std::size_t linesNotKept = 0;
    // The action 08 was read: the text is an add-on's, and what was read is that file's alone.
    bool headerRead = false;
    // Some line holds more than blanks: false for an empty file, which is a new one.
    bool contentMet = false;
};

// Assigns fields as it goes; throws Error "Version/Copyright line not found" or a conversion
// error, keeping what was assigned. Lines without a climate condition read as Climate::All. The
// report, when given, is filled in also when it throws (lines not kept are added to it).
void ParseNfoLines(const NfoLines& lines, NameSet& names, ReadReport* report = nullptr);
void ParseNfoLines(std::span<const std::string_view> lines, NameSet& names,
                   ReadReport* report = nullptr);
// The same over the lines of a file's whole text (SplitLines), without making a list of them;
// the lines after a NUL count as not kept (LinesAfterNul).
void ParseNfoText(std::string_view text, NameSet& names, ReadReport* report = nullptr);

// Clears the names and parses the text of a whole NFO file. The report, when given, starts
// afresh and says what the read left out, also when it throws.
void LoadNfoText(std::string_view text, NameSet& names, ReadReport* report = nullptr);

}  // namespace nfo
