// NFO files on disk. A save never truncates the user's file before the new text is safe
// (ReplaceFileContents); a load reads the whole file before it touches the names.
#include "nfo/nfo_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "nfo/error.h"
#include "nfo/nfo_reader.h"

namespace nfo {

namespace {

[[noreturn]] void ThrowCannotCreate(const std::string& path, int errnoValue) {
    throw Error(CannotCreateFileMessage(path, errnoValue));
}

std::string SaveFailureMessage(const std::string& path, const ReplaceFileError& e) {
    using Stage = ReplaceFileError::Stage;
    switch (e.stage) {
        case Stage::Create:
            if (!e.reason.empty()) {
                return "Cannot create file \"" + FullPath(path) + "\". " + e.reason;
            }
            return CannotCreateFileMessage(path, e.errnoValue);
        case Stage::Copy:
            return CannotCreateFileMessage(e.copyPath, e.errnoValue);
        case Stage::Write:
            break;
    }
    if (e.copyPath.empty()) {
        return "Stream write error";
    }
    if (e.restored) {
        return "Stream write error. The previous content was put back; a copy of it is kept in \"" +
               e.copyPath + "\".";
    }
    return "Stream write error. The file could not be put back as it was; its previous content "
           "is kept in \"" +
           e.copyPath + "\".";
}

}  // namespace

void RestoreFileFromCopy(const SafetyCopy& copy) {
    try {
        RestoreSafetyCopy(copy);
    } catch (const ReplaceFileError& e) {
        throw Error(SaveFailureMessage(copy.targetPath, e));
    }
}

void SaveBytes(const std::string& path, std::string_view bytes) {
    try {
        ReplaceFileContents(path, bytes);
    } catch (const ReplaceFileError& e) {
        throw Error(SaveFailureMessage(path, e));
    }
}

void SaveLines(const std::string& path, const NfoLines& lines) {
    std::string text;
    std::size_t size = 0;
    for (const std::string& line : lines) {
        size += line.size() + 2;
    }
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    SaveBytes(path, text);
}

void SaveNfoFile(const std::string& path, const NameSet& names) {
    SaveBytes(path, BuildNfoText(names).view());
}

void LoadNfoText(std::string_view text, NameSet& names, ReadReport* report) {
    ReadReport unused;
    ReadReport& out = report ? *report : unused;
    out = {};
    names.clearNames();
    ParseNfoText(text, names, &out);
}

void LoadNfoFile(const std::string& path, NameSet& names, ReadReport* report) {
    if (report) {
        *report = {};  // linesReached false until the file has been read
    }
    FileBytes bytes;
    ReadRegularFile(path, bytes);
    LoadNfoText(bytes.view(), names, report);
}

void EnsureFileExists(const std::string& path) {
    struct stat st {};
    if (!path.empty() && ::stat(path.c_str(), &st) == 0) {
        return;
    }
    // No O_EXCL: it refuses a link to a missing file with "File exists". Without O_TRUNC a
    // file that appeared meanwhile is opened and left as it is; O_NONBLOCK so that a pipe
    // that appeared does not hold us.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        ThrowCannotCreate(path, errno);
    }
    ::close(fd);
}

}  // namespace nfo
