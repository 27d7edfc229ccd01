// Windows' font folders: the system's (%WINDIR%\Fonts) and the one a user installs fonts into
// without an administrator (%LOCALAPPDATA%\Microsoft\Windows\Fonts).
#include "grfbuild/game_font.h"
#include "grfbuild/path_text.h"

#include <QString>

namespace grfbuild {

std::vector<std::string> SystemFontFolders() {
    std::vector<std::string> folders;
    for (const char* name : {"WINDIR", "SystemRoot"}) {
        const QString windows = qEnvironmentVariable(name);
        if (!windows.isEmpty()) {
            folders.push_back(PathFromQString(windows + QStringLiteral("/Fonts")));
            break;
        }
    }
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    if (!local.isEmpty()) {
        folders.push_back(PathFromQString(local + QStringLiteral("/Microsoft/Windows/Fonts")));
    }
    return folders;
}

}  // namespace grfbuild
