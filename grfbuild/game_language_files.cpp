// Finding and reading the installed game's language files.
#include "grfbuild/game_language_files.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "game/game_languages.h"
#include "grfbuild/path_text.h"
#include "nfo/error.h"
#include "storage/read_file.h"

namespace grfbuild {

// Finds the installed game's language files and turns them into the words for one language. The
// folder list is built first, and its order is the priority: ReadGameLanguageFile returns the
// first file that parses, so folders near the program win over the system's. ReadGameWords asks it
// for English and for the chosen language, and hands on an empty optional where either is missing.
// Nothing is kept between calls, so a later call reads the disk again.
std::vector<std::string> GameLanguageFolders(const std::string& gamePath) {
    QStringList folders;
    if (!gamePath.empty()) {
        const QDir programFolder = QFileInfo(PathToQString(gamePath)).absoluteDir();
        folders << programFolder.filePath(QStringLiteral("lang"))
                << programFolder.filePath(QStringLiteral("../share/games/openttd/lang"))
                << programFolder.filePath(QStringLiteral("../share/openttd/lang"))
                << programFolder.filePath(QStringLiteral("../Resources/lang"));
    }
#if !defined(_WIN32)
    folders << QStringLiteral("/usr/share/games/openttd/lang")
            << QStringLiteral("/usr/share/openttd/lang")
            << QStringLiteral("/usr/local/share/games/openttd/lang")
            << QStringLiteral("/usr/local/share/openttd/lang");
#endif
    std::vector<std::string> result;
    QStringList seen;
    for (const QString& folder : folders) {
        // Cleaning resolves "..": for /usr/games/openttd the second entry becomes
        // /usr/share/games/openttd/lang, the same text as the system's entry, so that folder is
        // listed once, at its earlier place.
        const QString clean = QDir::cleanPath(folder);
        if (!seen.contains(clean)) {
            seen << clean;
            result.push_back(PathFromQString(clean));
        }
    }
    return result;
}

std::optional<game::LanguageFile> ReadGameLanguageFile(const std::vector<std::string>& folders,
                                                       std::string_view file) {
    const QString name = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())) +
                         QStringLiteral(".lng");
    for (const std::string& folder : folders) {
        const QString path = QDir(PathToQString(folder)).filePath(name);
        if (!QFileInfo(path).isFile()) {
            continue;
        }
        std::string bytes;
        if (!storage::ReadFileBytes(PathFromQString(path), bytes)) {
            // An unreadable file is passed over like a missing one, so a later folder still gets
            // its turn.
            continue;
        }
        try {
            return game::LanguageFile(bytes);
        } catch (const nfo::Error&) {
            // Another file of that name is no reason to go without the game's words.
        }
    }
    return std::nullopt;
}

game::GameWords ReadGameWords(const std::vector<std::string>& folders, nfo::LanguageId language) {
    std::optional<game::LanguageFile> english = ReadGameLanguageFile(folders, "english");
    std::optional<game::LanguageFile> chosen;
    if (const game::GameLanguage* known = game::FindGameLanguage(language)) {
        // English (UK) reuses the file already read. It is copied, not moved, because english
        // itself is still handed on below.
        chosen =
            known->id == game::kEnglishUk ? english : ReadGameLanguageFile(folders, known->file);
    }
    return game::GameWords(std::move(english), std::move(chosen));
}

}  // namespace grfbuild
