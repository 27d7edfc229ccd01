// NFO lines -> NameSet. Recognises the climate, version/copyright and name lines by pattern.
#pragma once

#include <string_view>

#include "nfo/name_set.h"
#include "nfo/nfo_writer.h"

namespace nfo {

// Assigns fields as it goes; throws Error "Version/Copyright line not found",
// "Climate line not found" or a conversion error, keeping what was assigned.
void ParseNfoLines(const NfoLines& lines, NameSet& names);

// Lines end at CR LF, lone CR or lone LF; the first NUL ends the text.
NfoLines SplitLines(std::string_view text);

}  // namespace nfo
