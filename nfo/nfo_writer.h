// NameSet -> NFO lines in the form GRFCodec encodes.
#pragma once

#include <string>
#include <vector>

#include "nfo/name_set.h"

namespace nfo {

using NfoLines = std::vector<std::string>;

NfoLines BuildNfoLines(const NameSet& names);

}  // namespace nfo
