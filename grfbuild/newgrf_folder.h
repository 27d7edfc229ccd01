// The folders the game reads add-ons (NewGRF files) from, and copying a GRF file into one.
// Standard C++ only.
#pragma once

#include <string>
#include <vector>

namespace grfbuild {

enum class System { Linux, Windows, MacOS };
#if defined(_WIN32)
inline constexpr System kNativeSystem = System::Windows;
#elif defined(__APPLE__)
inline constexpr System kNativeSystem = System::MacOS;
#else
inline constexpr System kNativeSystem = System::Linux;
#endif

// Where the game's folders are looked for.
struct UserFolders {
    std::string home;
    std::string xdgDataHome;  // Linux: $XDG_DATA_HOME, empty when unset or not absolute
    std::string documents;    // Windows and macOS: the user's Documents folder
};

// From the environment: HOME (else the account's home), XDG_DATA_HOME, and the Documents
// folder: on Windows the system's own (SHGetKnownFolderPath), else HOME/Documents.
UserFolders UserFoldersFromEnvironment();

struct NewGrfFolder {
    std::string path;
    // Which install of the game reads it: "" for the usual one, else "Flatpak", "Snap" or
    // "older versions" (~/.openttd).
    std::string install;
};

// Every folder of this system the game reads add-ons from whose game folder exists (on Linux
// the game's own data folder, ~/.openttd, the Flatpak's or the Snap's); when none does, the
// one the game would make: $XDG_DATA_HOME/openttd/newgrf (~/.local/share/openttd/newgrf) on
// Linux, Documents\OpenTTD\newgrf on Windows, ~/Documents/OpenTTD/newgrf on macOS.
std::vector<NewGrfFolder> NewGrfFolders(const UserFolders& folders, System system = kNativeSystem);

// FOLDER/NAME.grf for the GRF file.
std::string CopyTarget(const std::string& grfPath, const std::string& folder);

// Copies the GRF file into the folder, made when missing, replacing a file of the same name in
// one step as every save does; a symbolic link of that name is replaced itself, never the file
// it leads to. Gives the path written. Throws nfo::Error.
std::string CopyGrfToFolder(const std::string& grfPath, const std::string& folder);

}  // namespace grfbuild
