// The game's add-on folders on each system, and the copy into one.
#include "grfbuild/newgrf_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "nfo/error.h"
#include "storage/paths.h"
#include "storage/read_file.h"
#include "storage/replace_file.h"

#ifdef _WIN32
#include <windows.h>
// after windows.h, which they need
#include <knownfolders.h>
#include <shlobj.h>

#include "storage/windows_text.h"
#endif

namespace grfbuild {

namespace fs = std::filesystem;

namespace {

// Finds the folders the game reads add-ons from and copies a GRF into one.
// UserFoldersFromEnvironment gathers the base folders, NewGrfFolders turns them into add-on paths
// for the given system, and CopyGrfToFolder writes to the folder its caller picks. Finding folders
// creates none; the copy makes what is missing. An unset environment variable reads as empty text,
// just like one set to nothing.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// False for a missing path or one that cannot be examined, as the error code overload does not
// throw for these.
bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// The user's Documents folder as the system knows it, which follows one moved (to OneDrive, for
// example); "" where the system does not say.
std::string SystemDocumentsFolder() {
#ifdef _WIN32
    // Starts as null because CoTaskMemFree runs even when the call fails, and it accepts null.
    wchar_t* folder = nullptr;
    std::string found;
    if (::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK) {
        found = storage::Utf8Text(folder);
    }
    ::CoTaskMemFree(folder);
    return found;
#else
    return {};
#endif
}

}  // namespace

UserFolders UserFoldersFromEnvironment() {
    UserFolders folders;
    folders.home = storage::HomeFolder();
    // The XDG rules ignore a relative path.
    const std::string dataHome = Environment("XDG_DATA_HOME");
    // An empty path is not absolute either, so an unset variable also leaves xdgDataHome empty.
    if (storage::PathOf(dataHome).is_absolute()) {
        folders.xdgDataHome = dataHome;
    }
    folders.documents = SystemDocumentsFolder();
    // Without a home folder documents stays empty.
    if (folders.documents.empty() && !folders.home.empty()) {
        folders.documents = storage::TextOf(storage::PathOf(folders.home) / "Documents");
    }
    return folders;
}

std::vector<NewGrfFolder> NewGrfFolders(const UserFolders& folders, System system) {
    if (system != System::Linux) {
        // Given whether or not the folder exists.
        return {{storage::TextOf(storage::PathOf(folders.documents) / "OpenTTD" / "newgrf"), ""}};
    }
    const fs::path home = storage::PathOf(folders.home);
    const fs::path dataHome = folders.xdgDataHome.empty() ? home / ".local" / "share"
                                                          : storage::PathOf(folders.xdgDataHome);
    struct Place {
        fs::path game;  // made by the game when it first runs
        fs::path newgrf;
        const char* install;
    };
    // The usual install has to stay first: places[0] is the fallback when no game folder is found.
    const Place places[] = {
        {dataHome / "openttd", dataHome / "openttd" / "newgrf", ""},
        {home / ".openttd", home / ".openttd" / "newgrf", "older versions"},
        {home / ".var" / "app" / "org.openttd.OpenTTD",
         home / ".var" / "app" / "org.openttd.OpenTTD" / "data" / "openttd" / "newgrf", "Flatpak"},
        {home / "snap" / "openttd",
         home / "snap" / "openttd" / "current" / ".local" / "share" / "openttd" / "newgrf", "Snap"},
    };
    std::vector<NewGrfFolder> found;
    for (const Place& place : places) {
        // Tests the game's folder, not newgrf inside it, which may not exist yet; CopyGrfToFolder
        // makes it when needed.
        if (IsFolder(place.game)) {
            found.push_back({storage::TextOf(place.newgrf), place.install});
        }
    }
    if (found.empty()) {
        found.push_back({storage::TextOf(places[0].newgrf), ""});
    }
    return found;
}

std::string CopyTarget(const std::string& grfPath, const std::string& folder) {
    // Only the last part of the GRF's path is kept: "/a/b/x.grf" into "/g" gives "/g/x.grf".
    return storage::TextOf(storage::PathOf(folder) / storage::PathOf(grfPath).filename());
}

std::string CopyGrfToFolder(const std::string& grfPath, const std::string& folder) {
    // Read before the folder is made, so a GRF that cannot be read leaves no new folder behind.
    const std::string bytes = storage::ReadRegularFile(grfPath);
    std::error_code ec;
    fs::create_directories(storage::PathOf(folder), ec);
    // The return value of create_directories is no test, being false for a folder that already
    // exists. The error code and a look at the path decide instead; where only the look fails,
    // "not a directory" serves as the reason.
    if (ec || !IsFolder(storage::PathOf(folder))) {
        const std::string reason =
            storage::SystemReason(ec ? ec : std::make_error_code(std::errc::not_a_directory));
        throw nfo::Error(nfo::Message(QV_TEXT("grfbuild", "Cannot create folder \"%1\". %2"),
                                      {storage::FullPath(folder), reason}));
    }
    const std::string target = storage::FullPath(CopyTarget(grfPath, folder));
    // A link there is replaced, never followed: the game folder is no way into other files.
    storage::SaveBytes(target, bytes, storage::FinalLink::Replace);
    return target;
}

}  // namespace grfbuild
