// Trying an add-on in the game: the request from an NFO file, the game's folder and settings,
// the detached start, and removing the folders of games that ended.
#include "grfbuild/game_play.h"
#include "grfbuild/path_text.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "game/game_languages.h"
#include "game/game_text.h"
#include "gamecheck_files.h"
#include "grfbuild/game_font.h"
#include "grfbuild/process_group.h"
#include "nfo/error.h"
#include "nfo/nfo_reader.h"

namespace grfbuild {

namespace {

// Runs an add-on in a game detached from this program, with a temporary folder carrying what the
// two share. PlayRequestForNfo gathers the bytes, climate, language and font, PreparePlayFolder
// writes them out as files, and StartGameInFolder launches the game there. The owners file in that
// folder names this process first and the game once it has started; RemoveEndedPlayFolders reads
// it to decide whether the folder is still in use. The prefix below ties the two ends together:
// folders are made with it and found again by it.
constexpr char kFolderPrefix[] = "quorvane-play-";
// A folder whose owners file is missing may be one being made; one this old is not.
constexpr qint64 kUnownedFolderAgeSeconds = 10 * 60;

QString Tr(const char* text) {
    return QCoreApplication::translate("grfbuild", text);
}

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The placeholder must be in the text: without it find gives npos, and replace throws
// std::out_of_range. Only the first occurrence is replaced.
void ReplaceOnce(std::string& text, std::string_view placeholder, std::string_view value) {
    text.replace(text.find(placeholder), placeholder.size(), value);
}

// Success needs the full byte count and a good flush, since QFile buffers and a full disk may show
// only then. With append the earlier content stays, which is how the owners file gains its second
// line.
bool WriteFile(const QString& path, const std::string& bytes, bool append = false) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate)) &&
           file.write(bytes.data(), static_cast<qsizetype>(bytes.size())) ==
               static_cast<qsizetype>(bytes.size()) &&
           file.flush();
}

// A value the game's settings file reads as one, whatever it holds.
std::string Quoted(std::string_view value) {
    // Quotes and line ends are dropped, not escaped, because either would end the value early: My
    // "Best" Font becomes "My Best Font".
    std::string text = "\"";
    for (const char c : value) {
        if (c != '"' && c != '\n' && c != '\r') {
            text += c;
        }
    }
    return text + "\"";
}

// The texts of the game's list of add-ons and the names a player of the language may see, which
// the font must draw.
std::string ShownTexts(const nfo::NameSet& names, nfo::LanguageId language) {
    std::string text = game::ShownUtf8(names.description()) + game::ShownUtf8(names.copyright());
    for (const nfo::VehicleClass cls : nfo::kAllClasses) {
        for (int index = 0; index < nfo::NameSet::tableSize(cls); ++index) {
            text += game::ShownUtf8(names.name(cls, index));
            // A given language adds its names to those above instead of replacing them, so a
            // letter that occurs in either set counts towards the font.
            if (language != nfo::kAllLanguages) {
                text += game::ShownUtf8(names.name(language, cls, index));
            }
        }
    }
    return text;
}

// What the owners file says. Clean-up needs found to tell a file that could not be opened, where
// the folder's age decides, from one that lists no process, where the folder counts as ended at
// once.
struct Owners {
    bool found = false;
    std::vector<long long> quorvane;
    std::vector<long long> game;
};

Owners ReadOwners(const QString& folder) {
    QFile file(QDir(folder).filePath(Q(kPlayOwnersFileName)));
    Owners owners;
    if (!file.open(QIODevice::ReadOnly)) {
        return owners;
    }
    owners.found = true;
    // A line counts only when it has exactly two words and the second is a number: "game 4312"
    // adds 4312 to game, while the empty piece after the last line end has one word and is
    // skipped.
    for (const QByteArray& line : file.read(4096).split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        bool ok = false;
        const long long id = words.size() == 2 ? words[1].toLongLong(&ok) : 0;
        if (ok && words[0] == "quorvane") {
            owners.quorvane.push_back(id);
        } else if (ok && words[0] == "game") {
            owners.game.push_back(id);
        }
    }
    return owners;
}

// False for an empty list, so an owners file without usable ids does not keep its folder.
bool AnyRunning(const std::vector<long long>& ids) {
    return std::any_of(ids.begin(), ids.end(), ProcessRunning);
}

}  // namespace

// The bytes are read twice: LoadNfoText fills the names, which give the climate and the font, and
// EncodeNfo makes the GRF. The caller's warnings are replaced, not added to, and only after both
// have succeeded, so they stay as they were when either throws.
PlayRequest PlayRequestForNfo(std::string_view nfoBytes, const std::string& gamePath,
                              std::optional<nfo::Climate> climate, nfo::LanguageId language,
                              std::vector<LineNote>* warnings) {
    nfo::NameSet names;
    nfo::LoadNfoText(nfoBytes, names);
    EncodedGrf grf = EncodeNfo(nfoBytes);
    if (warnings) {
        *warnings = std::move(grf.warnings);
    }
    PlayRequest request;
    request.gamePath = gamePath;
    request.grfBytes = std::move(grf.bytes);
    request.climate = climate.value_or(names.climate());
    request.language = language;
    request.font = FontForNames(names, language);
    return request;
}

std::string FontForNames(const nfo::NameSet& names, nfo::LanguageId language) {
    return ChooseGameFont(FontNeedOf(ShownTexts(names, language)), FontCandidates(),
                          SystemFontFolders());
}

std::string PlayConfigText(nfo::Climate climate, nfo::LanguageId language, std::string_view font) {
    const char* landscape = nfo::NamesOf(climate).landscape;
    const game::GameLanguage* known = game::FindGameLanguage(language);
    std::string text(kGamePlayConfig);
    ReplaceOnce(text, "@LANGUAGE@", std::string(known ? known->file : "english") + ".lng");
    std::string fonts;
    if (!font.empty()) {
        for (const char* size : {"small", "medium", "large"}) {
            fonts += std::string(size) + "_font = " + Quoted(font) + "\n";
        }
    }
    // The placeholder is replaced together with its line end, so no font leaves no blank line;
    // each font line brings a line end of its own.
    ReplaceOnce(text, "@FONTS@\n", fonts);
    ReplaceOnce(text, "@LANDSCAPE@", *landscape != '\0' ? landscape : "temperate");
    ReplaceOnce(text, "@GRF_FILE@", kPlayGrfFileName);
    return text;
}

std::string DefaultPlayParentFolder() {
    return PathFromQString(QDir::tempPath());
}

std::string PreparePlayFolder(const PlayRequest& request, const std::string& parentFolder) {
    QTemporaryDir made(PathToQString(parentFolder) + QLatin1Char('/') +
                       QLatin1String(kFolderPrefix) + QStringLiteral("XXXXXX"));
    if (!made.isValid()) {
        throw nfo::Error(
            Tr(QT_TRANSLATE_NOOP("grfbuild", "Cannot create a folder for the game: %1"))
                .arg(made.errorString())
                .toStdString());
    }
    // Removed with `made` unless all is written.
    const QDir dir(made.path());
    // The chain stops at the first failure. The owners file comes first so that a clean-up by
    // another instance soon finds this process named; until then only the folder's recent change
    // protects it. mkpath has to precede the write into newgrf.
    if (!WriteFile(dir.filePath(Q(kPlayOwnersFileName)),
                   "quorvane " + std::to_string(QCoreApplication::applicationPid()) + "\n") ||
        !dir.mkpath(QStringLiteral("newgrf")) ||
        !WriteFile(dir.filePath(QStringLiteral("newgrf/") + Q(kPlayGrfFileName)),
                   request.grfBytes) ||
        !WriteFile(dir.filePath(QStringLiteral("openttd.cfg")),
                   PlayConfigText(request.climate, request.language, request.font))) {
        throw nfo::Error(
            Tr(QT_TRANSLATE_NOOP("grfbuild", "Cannot write the game's files into \"%1\"."))
                .arg(made.path())
                .toStdString());
    }
    // From here the folder outlives this function, and deleting it falls to RemovePlayFolder or
    // RemoveEndedPlayFolders.
    made.setAutoRemove(false);
    return PathFromQString(made.path());
}

StartedGame StartGameInFolder(const std::string& gamePath, const std::string& folder) {
    const QDir dir(PathToQString(folder));
    // The user's environment is kept: the game looks in the user's folders for base sets and
    // add-ons to offer, and finds the desktop's sound and fonts through it; with -c every file
    // it writes goes into the settings file's folder.
    QProcess process;
    process.setProgram(PathToQString(gamePath));
    process.setArguments(
        {QStringLiteral("-c"), dir.filePath(QStringLiteral("openttd.cfg")), QStringLiteral("-g")});
    process.setWorkingDirectory(dir.path());
    process.setStandardInputFile(QProcess::nullDevice());
    // Files and not pipes, because the game may outlive this process and with it the reading end.
    // Both streams share the log that GameEndWords reads; the error stream is opened to append so
    // that it does not cut off what is there.
    process.setStandardOutputFile(dir.filePath(Q(kPlayLogFileName)));
    process.setStandardErrorFile(dir.filePath(Q(kPlayLogFileName)), QIODevice::Append);
    qint64 id = 0;
    // The id is checked too, since the owners file and GameRunning are of use only with a real
    // one.
    if (!process.startDetached(&id) || id <= 0) {
        throw nfo::Error(
            Tr(QT_TRANSLATE_NOOP("grfbuild", "The game \"%1\" could not be started: %2"))
                .arg(PathToQString(gamePath), process.errorString())
                .toStdString());
    }
    // Only now is the id known; where it cannot be written, the folder is left to a later
    // clean-up, which finds this process ended.
    WriteFile(dir.filePath(Q(kPlayOwnersFileName)), "game " + std::to_string(id) + "\n", true);
    return {static_cast<long long>(id), folder};
}

StartedGame StartGameToPlay(const PlayRequest& request, const std::string& parentFolder) {
    const std::string folder = PreparePlayFolder(request, parentFolder);
    try {
        return StartGameInFolder(request.gamePath, folder);
    } catch (const nfo::Error&) {
        // PreparePlayFolder has already switched off automatic removal, so a failed start must
        // delete the folder here before the error goes on to the caller.
        RemovePlayFolder(folder);
        throw;
    }
}

bool GameRunning(const StartedGame& game) {
    return ProcessRunning(game.processId);
}

std::string GameEndWords(const StartedGame& game) {
    QFile file(QDir(PathToQString(game.folder)).filePath(Q(kPlayLogFileName)));
    if (!file.open(QIODevice::ReadOnly)) {
        return "";
    }
    // The end is where an error is written; the start may be long.
    constexpr qint64 kTail = 64 * 1024;
    if (file.size() > kTail) {
        // Of a 100 KB log the reading starts at 36 KB, so the first line seen may be only the end
        // of one.
        file.seek(file.size() - kTail);
    }
    const QString text = QString::fromUtf8(file.readAll());
    QStringList errors;
    QString last;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            continue;
        }
        last = trimmed;
        if (trimmed.startsWith(QLatin1String("Error:"))) {
            // The six characters of "Error:" are cut off: the lines "Error: A" and "Error: B"
            // together give "A B".
            errors << trimmed.mid(6).trimmed();
        }
    }
    return (errors.isEmpty() ? last : errors.join(QLatin1Char(' '))).toStdString();
}

bool RemovePlayFolder(const std::string& folder) {
    return QDir(PathToQString(folder)).removeRecursively();
}

int RemoveEndedPlayFolders(const std::string& parentFolder) {
    const QDir parent(PathToQString(parentFolder));
    int removed = 0;
    const QFileInfoList folders =
        parent.entryInfoList({QLatin1String(kFolderPrefix) + QLatin1Char('*')},
                             QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& folder : folders) {
        // In a shared temporary folder a matching name can be a link or a folder this user cannot
        // write to; neither is touched.
        if (folder.isSymLink() || !folder.isWritable()) {
            continue;
        }
        const Owners owners = ReadOwners(folder.filePath());
        bool running = false;
        if (!owners.found) {
            // With the limit of 600 seconds, a folder changed 9 minutes ago is kept and one
            // changed 11 minutes ago is removed. An unknown time counts as in use.
            const QDateTime changed = folder.lastModified();
            running = !changed.isValid() ||
                      changed.secsTo(QDateTime::currentDateTime()) < kUnownedFolderAgeSeconds;
        } else {
            // Once a game runs there, the folder is the game's alone.
            running = owners.game.empty() ? AnyRunning(owners.quorvane) : AnyRunning(owners.game);
        }
        if (!running && QDir(folder.filePath()).removeRecursively()) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace grfbuild
