// The TrueType font the game is given for names its own sprite font cannot draw: which names need
// one, the fonts each system is known to have, and finding one of them in the system's folders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grfbuild/newgrf_folder.h"

namespace grfbuild {

// What the names ask of a font: nothing (Latin-1 only, which the sprite font has), letters
// beyond it, or Chinese, Japanese or Korean ones, which most fonts lack.
enum class FontNeed { None, Letters, EastAsian };

FontNeed FontNeedOf(std::string_view utf8);

struct FontCandidate {
    std::string face;  // as the game's settings name it (fontconfig's family, Windows' face)
    std::string file;  // the file that holds it, looked for in the font folders
    bool eastAsian;    // has Chinese, Japanese and Korean letters besides Latin and Cyrillic
};

// The fonts tried, in order: on Linux Debian's DejaVu Sans (fonts-dejavu-core), Noto, Liberation
// and FreeFont; on Windows the ones every install has.
std::vector<FontCandidate> FontCandidates(System system = kNativeSystem);

// Where the system keeps its fonts: on Linux the shared and the user's font folders, on Windows
// %WINDIR%\Fonts and the user's own.
std::vector<std::string> SystemFontFolders();

// The face to set for names that need one, "" when they need none or no candidate is installed:
// the first candidate found (in any subfolder, in any case of its file name) that has the
// letters needed, else the first found at all.
std::string ChooseGameFont(FontNeed need, const std::vector<FontCandidate>& candidates,
                           const std::vector<std::string>& folders);

}  // namespace grfbuild
