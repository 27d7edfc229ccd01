// How the window names a language of the names: in the Language box, in hints and messages.
#pragma once

#include <QString>

#include "nfo/name_set.h"

namespace app {

// "All languages"; "Русский — Russian" (the own name alone where it is the English one);
// "Language 0x5A" for an ID the game's table does not know.
QString LanguageTitle(nfo::LanguageId language);
// "Russian", "English (UK)"; "all languages"; "Language 0x5A".
QString LanguageName(nfo::LanguageId language);

}  // namespace app
