// Where an installed OpenTTD is looked for on Windows: the order of the places, and Steam's list of
// its library folders read from libraryfolders.vdf.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grfbuild {

// What Windows tells about the places the game may be in, as read from the registry and the
// environment; any of them may be empty.
struct WindowsGamePlaces {
    std::vector<std::string> installFolders;  // as the game's installer recorded them
    std::vector<std::string> programFiles;    // %ProgramFiles%, %ProgramFiles(x86)%
    std::string steamFolder;                  // Steam's own folder
    std::vector<std::string> steamLibraries;  // as libraryfolders.vdf lists them
};

// The folders to look in for openttd.exe, in order: the recorded install folders, OpenTTD in
// each Program Files folder, then steamapps\common\OpenTTD in Steam's own folder and in each
// library. A folder is listed once, at its first place (Windows' paths ignore case and either
// slash).
std::vector<std::string> WindowsGameFolders(const WindowsGamePlaces& places);

// The library folders libraryfolders.vdf lists: each "path" value (Steam's newer form) and each
// numbered value of the outer block (its older form), in the file's order. Text that is not
// Steam's KeyValues gives what could be read before it, never an error.
std::vector<std::string> SteamLibraryFolders(std::string_view vdfText);

}  // namespace grfbuild
