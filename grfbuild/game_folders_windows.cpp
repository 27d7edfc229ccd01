// Windows' places for an installed OpenTTD: the folder its installer records in the registry,
// Program Files, and Steam's libraries.
#include "grfbuild/game_folders.h"
#include "grfbuild/game_run.h"
#include "grfbuild/path_text.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace grfbuild {

namespace {

// The value, or "" when the key or the value is missing.
std::string RegistryText(const QString& key, const QString& value, QSettings::Format view) {
    const QSettings settings(key, view);
    const QString text = settings.value(value).toString();
    return text.isEmpty() ? std::string() : PathFromQString(text);
}

std::string Environment(const char* name) {
    const QString text = qEnvironmentVariable(name);
    return text.isEmpty() ? std::string() : PathFromQString(text);
}

}  // namespace

std::vector<std::string> GameFolders() {
    WindowsGamePlaces places;
    // OpenTTD's installer writes "Install Folder" into its uninstall entry; a 32-bit installer
    // on 64-bit Windows writes it to the 32-bit view, so both views are read.
    const QString uninstall = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\"
        "Uninstall\\OpenTTD");
    for (const QSettings::Format view :
         {QSettings::Registry64Format, QSettings::Registry32Format}) {
        places.installFolders.push_back(
            RegistryText(uninstall, QStringLiteral("Install Folder"), view));
    }
    places.programFiles = {Environment("ProgramW6432"), Environment("ProgramFiles"),
                           Environment("ProgramFiles(x86)")};
    places.steamFolder = RegistryText(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"),
                                      QStringLiteral("SteamPath"), QSettings::NativeFormat);
    if (!places.steamFolder.empty()) {
        QFile vdf(PathToQString(places.steamFolder) +
                  QStringLiteral("/steamapps/libraryfolders.vdf"));
        if (vdf.open(QIODevice::ReadOnly)) {
            const QByteArray text = vdf.read(qint64(1) << 20);
            places.steamLibraries =
                SteamLibraryFolders(std::string_view(text.constData(), std::size_t(text.size())));
        }
    }
    return WindowsGameFolders(places);
}

}  // namespace grfbuild
