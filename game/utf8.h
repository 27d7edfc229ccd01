// The one UTF-8 decoder (nfo/utf8.h), under the names the game's text rules use.
#pragma once

#include "nfo/utf8.h"

namespace game {

using nfo::Utf8Char;
using nfo::Utf8CharAt;

}  // namespace game
