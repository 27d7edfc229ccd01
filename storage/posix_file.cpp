// The POSIX side of storage: every system call for files. A save goes to a short-named temporary
// file beside the target, flushed and renamed over it; where that would fail or break the file, the
// file is written in place after a locked safety copy in the user's cache folder, so that a killed
// save can always be undone. Every temporary file and copy is held with flock while it is in use:
// an unlocked one belongs to a save that is gone.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "nfo/error.h"
#include "storage/file_handle.h"
#include "storage/paths.h"
#include "storage/read_file.h"
#include "storage/replace_file.h"
#include "storage/system_file.h"
#include "storage/temp_names.h"

namespace storage {

namespace fs = std::filesystem;

namespace {

using Stage = ReplaceFileError::Stage;

// The holder as the descriptor POSIX calls take.
int Fd(const FileHandle& file) {
    return static_cast<int>(file.get());
}

// Why a file was not read: a system error, or a reason of our own.
using detail::Problem;
using detail::ResizeForOverwrite;
using detail::TooLarge;

Problem NotRegular(mode_t mode) {
    if (S_ISDIR(mode)) {
        return {EISDIR, {}};
    }
    const nfo::TextId kind =
        S_ISFIFO(mode)   ? QV_TEXT("storage", "It is a named pipe, not a regular file")
        : S_ISCHR(mode)  ? QV_TEXT("storage", "It is a character device, not a regular file")
        : S_ISBLK(mode)  ? QV_TEXT("storage", "It is a block device, not a regular file")
        : S_ISSOCK(mode) ? QV_TEXT("storage", "It is a socket, not a regular file")
                         : QV_TEXT("storage", "It is not a regular file");
    return {EINVAL, nfo::Message(kind)};
}

// More than the machine has cannot be loaded; asking for it only invites the OOM killer.
std::uintmax_t MemoryLimit() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    std::uintmax_t limit = std::string().max_size();
    if (pages > 0 && pageSize > 0) {
        limit = std::min(
            limit, static_cast<std::uintmax_t>(pages) * static_cast<std::uintmax_t>(pageSize));
    }
    return limit;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens a regular file without waiting for anything: the type is looked at before opening
// (opening a device can have effects of its own) and again on what was opened.
FileHandle OpenRegular(const std::string& path, int flags, struct stat& st, Problem& problem) {
    if (::stat(path.c_str(), &st) != 0) {
        problem = {errno, {}};
        return FileHandle();
    }
    if (!S_ISREG(st.st_mode)) {
        problem = NotRegular(st.st_mode);
        return FileHandle();
    }
    FileHandle fd(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
        problem = {errno, {}};
        return fd;
    }
    if (::fstat(Fd(fd), &st) != 0) {
        problem = {errno, {}};
        return FileHandle();
    }
    if (!S_ISREG(st.st_mode)) {
        problem = NotRegular(st.st_mode);
        return FileHandle();
    }
    const int status = ::fcntl(Fd(fd), F_GETFL);
    if (status >= 0) {
        (void)::fcntl(Fd(fd), F_SETFL, status & ~O_NONBLOCK);
    }
    return fd;
}

// A signal arriving mid-read is not a read error.
ssize_t PreadAt(int fd, char* buffer, std::size_t length, std::size_t offset) {
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, length, static_cast<off_t>(offset));
        if (n >= 0 || errno != EINTR) {
            return n;
        }
    }
}

// From the start of an open regular file to its end, also when it has grown since fstat.
template <class Bytes>
bool ReadOpen(int fd, const struct stat& st, Bytes& bytes, Problem& problem) {
    bytes.clear();
    const auto size = static_cast<std::uintmax_t>(st.st_size > 0 ? st.st_size : 0);
    const std::uintmax_t limit = MemoryLimit();
    if (size > limit) {
        problem = TooLarge(size);
        return false;
    }
    std::size_t done = 0;
    try {
        ResizeForOverwrite(bytes, static_cast<std::size_t>(size));
        for (;;) {
            if (done == bytes.size()) {
                char more[1 << 16];
                const ssize_t n = PreadAt(fd, more, sizeof more, done);
                if (n < 0) {
                    problem = {errno, {}};
                    return false;
                }
                if (n == 0) {
                    return true;
                }
                if (done + static_cast<std::size_t>(n) > limit) {
                    problem = TooLarge(done + static_cast<std::size_t>(n));
                    return false;
                }
                bytes.append(more, static_cast<std::size_t>(n));
                done += static_cast<std::size_t>(n);
                continue;
            }
            const ssize_t n = PreadAt(fd, bytes.data() + done, bytes.size() - done, done);
            if (n < 0) {
                problem = {errno, {}};
                return false;
            }
            if (n == 0) {
                ResizeForOverwrite(bytes, done);  // shrank since fstat
                return true;
            }
            done += static_cast<std::size_t>(n);
        }
    } catch (const std::bad_alloc&) {
        bytes = Bytes();
        problem = TooLarge(std::max<std::uintmax_t>(size, done));
        return false;
    }
}

template <class Bytes>
bool ReadRegularInto(const std::string& path, Bytes& bytes, Problem& problem) {
    bytes.clear();
    struct stat st {};
    FileHandle fd = OpenRegular(path, O_RDONLY, st, problem);
    return fd && ReadOpen(Fd(fd), st, bytes, problem);
}

bool WriteAt(int fd, std::string_view text, off_t offset) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n =
            ::pwrite(fd, text.data() + done, text.size() - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The whole text from the start, nothing after it, on disk.
bool WriteWhole(int fd, std::string_view text) {
    return WriteAt(fd, text, 0) && ::ftruncate(fd, static_cast<off_t>(text.size())) == 0 &&
           ::fsync(fd) == 0;
}

void SyncFolder(const fs::path& folder) {
    FileHandle dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) {
        (void)::fsync(Fd(dir));
    }
}

// The path the kernel gives an open descriptor: where the file really is, without links or "..".
bool DescriptorPath(int fd, std::string& path) {
    const std::string own = "/proc/self/fd/" + std::to_string(fd);
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(own.c_str(), buffer.data(), buffer.size());
        if (n < 0) {
            return false;
        }
        if (static_cast<std::size_t>(n) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(n));
            path = std::move(buffer);
            return true;
        }
        if (buffer.size() >= (std::size_t{1} << 20)) {
            errno = ENAMETOOLONG;
            return false;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// Where a save of a path lands, as the kernel resolves the path for this user.
struct Target {
    std::string path;  // the real path: no links, no "."
    bool exists = false;
    struct stat st {};
    bool madeForLink = false;  // an empty file the kernel made where a link led to nothing
};

// 0, or the errno value for which the kernel refuses the path. The kernel does every step, so
// its rules apply: a link it will not follow for this user (fs.protected_symlinks), a loop,
// ".." after a link. A link to a missing file is followed only by having the kernel make that
// file (makeLinkTarget); otherwise it counts as a missing file.
int ResolveTarget(const std::string& path, FinalLink finalLink, bool makeLinkTarget,
                  Target& target) {
    target = Target();
    const fs::path whole(path);
    const std::string name = whole.filename().string();
    if (name.empty() || name == "." || name == "..") {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? EISDIR : errno;
    }
    const std::string folderPath = whole.has_parent_path() ? whole.parent_path().string() : ".";
    const FileHandle folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::string folderReal;
    if (!folder || !DescriptorPath(Fd(folder), folderReal)) {
        return errno;
    }
    const int follow = finalLink == FinalLink::Replace ? O_NOFOLLOW : 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        FileHandle file(::openat(Fd(folder), name.c_str(), O_PATH | O_CLOEXEC | follow));
        if (file) {
            if (::fstat(Fd(file), &target.st) != 0) {
                return errno;
            }
            if (S_ISLNK(target.st.st_mode)) {  // not followed: the link itself is replaced
                target.path = InFolder(folderReal, name);
                target.st = {};
                return 0;
            }
            target.exists = true;
            return DescriptorPath(Fd(file), target.path) ? 0 : errno;
        }
        if (errno != ENOENT) {
            return errno;
        }
        struct stat own {};
        if (::fstatat(Fd(folder), name.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                return errno;
            }
            target.path = InFolder(folderReal, name);
            return 0;
        }
        if (!S_ISLNK(own.st_mode)) {
            continue;  // made meanwhile
        }
        if (!makeLinkTarget) {
            return ENOENT;
        }
        // Without O_EXCL, which refuses any link; without O_TRUNC, so that a file made
        // meanwhile stays as it is.
        const FileHandle made(::openat(Fd(folder), name.c_str(),
                                       O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                                       0666));
        if (!made || ::fstat(Fd(made), &target.st) != 0 || !DescriptorPath(Fd(made), target.path)) {
            return errno;
        }
        target.exists = true;
        target.madeForLink = S_ISREG(target.st.st_mode) && target.st.st_size == 0;
        return 0;
    }
    return EAGAIN;
}

// Locks a file found in a folder unless a running save holds it; the path must still name what
// was locked, so that nothing else is ever removed.
FileHandle LockLeftover(const fs::path& path) {
    for (int flags : {O_RDONLY, O_WRONLY}) {
        FileHandle fd(::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!fd) {
            continue;
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(Fd(fd), &opened) != 0 || !S_ISREG(opened.st_mode) ||
            ::flock(Fd(fd), LOCK_EX | LOCK_NB) != 0 || ::lstat(path.c_str(), &named) != 0 ||
            !SameFile(opened, named)) {
            return FileHandle();
        }
        return fd;
    }
    return FileHandle();
}

// A new file, locked, that the path still names (a cleaner may have removed it before the lock).
FileHandle CreateLocked(const fs::path& path, mode_t mode, int& error) {
    FileHandle fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!fd) {
        error = errno;
        return fd;
    }
    struct stat opened {};
    struct stat named {};
    if (::flock(Fd(fd), LOCK_EX | LOCK_NB) != 0 || ::fstat(Fd(fd), &opened) != 0 ||
        ::lstat(path.c_str(), &named) != 0 || !SameFile(opened, named)) {
        error = EEXIST;  // taken meanwhile: try another name
        return FileHandle();
    }
    return fd;
}

void RemoveLeftoverTemps(const fs::path& folder, const std::string& prefix) {
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder.empty() ? "." : folder, ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!names::IsTempName(name, prefix)) {
            continue;
        }
        if (FileHandle held = LockLeftover(it->path())) {
            ::unlink(it->path().c_str());
        }
    }
}

struct TempFile {
    FileHandle fd;
    std::string path;
    bool keep = false;

    TempFile() = default;
    TempFile(TempFile&&) = default;
    TempFile& operator=(TempFile&&) = default;
    ~TempFile() { Remove(); }
    void Remove() {
        if (!keep && !path.empty()) {
            ::unlink(path.c_str());  // while still locked
        }
        path.clear();
        fd.reset();
    }
};

TempFile CreateTemp(const fs::path& folder, const std::string& prefix, int& error) {
    TempFile temp;
    error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        const fs::path path = folder / names::TempName(prefix);
        temp.fd = CreateLocked(path, 0666, error);
        if (temp.fd) {
            temp.path = path.string();
            return temp;
        }
    }
    return temp;
}

// Missing folders of the cache made private: the copies hold the user's files.
int MakeFolders(const fs::path& folder) {
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        struct stat st {};
        if (::stat(partial.c_str(), &st) == 0) {
            continue;
        }
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return errno;
        }
    }
    return 0;
}

// A safety copy being made or in use: locked for the whole save, removed unless kept.
class SafetyCopyFile {
  public:
    SafetyCopyFile(const std::string& target, std::string_view content, std::string_view written) {
        const fs::path folder = SafetyCopyFolder();
        int error = folder.empty() ? ENOENT : MakeFolders(folder);
        for (int attempt = 0; attempt < 100 && !fd_ && error == 0; ++attempt) {
            copyPath_ = (folder / names::CopyName(target)).string();
            fd_ = CreateLocked(copyPath_, 0600, error);
            if (!fd_ && error == EEXIST) {
                error = 0;
            }
        }
        if (!fd_) {
            Fail(error ? error : EEXIST, folder.string());
        }
        if (!WriteWhole(Fd(fd_), content)) {
            Fail(errno, folder.string());
        }
        recordPath_ = names::RecordPathOf(copyPath_);
        FileHandle record(::open(recordPath_.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!record) {
            const int reason = errno;
            recordPath_.clear();
            Fail(reason, folder.string());
        }
        const names::ContentMark copied = names::MarkOf(content);
        if (!WriteWhole(Fd(record), names::RecordText({target, copied.size, copied.hash,
                                                       names::MarkOf(written)}))) {
            Fail(errno, folder.string());
        }
        SyncFolder(folder);
    }
    SafetyCopyFile(const SafetyCopyFile&) = delete;
    SafetyCopyFile& operator=(const SafetyCopyFile&) = delete;
    ~SafetyCopyFile() {
        if (!keep_) {
            Remove();
        }
    }
    const std::string& path() const { return copyPath_; }
    void Keep() { keep_ = true; }

  private:
    // The record first: a copy without one is taken for unused. Still locked meanwhile.
    void Remove() {
        if (!recordPath_.empty()) {
            ::unlink(recordPath_.c_str());
            recordPath_.clear();
        }
        if (!copyPath_.empty() && fd_) {
            ::unlink(copyPath_.c_str());
        }
        copyPath_.clear();
        fd_.reset();
    }

    [[noreturn]] void Fail(int error, const std::string& folder) {
        const std::string shown = copyPath_.empty() || !fd_ ? folder : copyPath_;
        Remove();
        throw ReplaceFileError{Stage::Copy, error, {}, shown};
    }

    FileHandle fd_;
    std::string copyPath_;
    std::string recordPath_;
    bool keep_ = false;
};

[[noreturn]] void ThrowCreate(int error, nfo::Message reason = {}) {
    throw ReplaceFileError{Stage::Create, error, std::move(reason), {}};
}

// heldCopy: a restore's own copy, which stands for the safety copy; else one is made.
void WriteInPlace(const std::string& target, std::string_view bytes, const std::string* heldCopy) {
    struct stat st {};
    Problem problem;
    FileHandle file = OpenRegular(target, O_RDWR, st, problem);
    std::string previous;
    if (!file || !ReadOpen(Fd(file), st, previous, problem)) {
        ThrowCreate(problem.errnoValue, problem.reason);
    }
    std::optional<SafetyCopyFile> copy;
    if (!heldCopy) {
        copy.emplace(target, previous, bytes);
    }
    if (!WriteWhole(Fd(file), bytes)) {
        const int error = errno;
        if (heldCopy) {
            throw ReplaceFileError{Stage::Write, error, {}, *heldCopy, false};
        }
        // Put back whole, the file needs its copy no longer.
        if (WriteWhole(Fd(file), previous)) {
            throw ReplaceFileError{Stage::Write, error, {}, {}, true};
        }
        copy->Keep();
        throw ReplaceFileError{Stage::Write, error, {}, copy->path(), false};
    }
}

// The copies of a file that has just been written whole, but for any a running save holds.
void RemoveCopiesOf(const std::string& target) {
    const fs::path folder = SafetyCopyFolder();
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (!names::IsCopyOf(it->path().filename().string(), target)) {
            continue;
        }
        const FileHandle held = LockLeftover(it->path());
        std::string recordText;
        std::optional<names::CopyRecord> record;
        if (held && ReadFileBytes(names::RecordPathOf(it->path().string()), recordText)) {
            record = names::ParseRecord(recordText);
        }
        if (record && record->target == target) {
            ::unlink(names::RecordPathOf(it->path().string()).c_str());
            ::unlink(it->path().c_str());
        }
    }
}

bool MayReplace(int error) {
    return error == EACCES || error == EPERM;
}

}  // namespace

void FileHandle::reset(Native handle) {
    if (handle_ != kNone) {
        ::close(static_cast<int>(handle_));
    }
    handle_ = handle;
}

namespace detail {

bool ReadRegular(const std::string& path, std::string& bytes, Problem& problem) {
    return ReadRegularInto(path, bytes, problem);
}

bool ReadRegular(const std::string& path, FileBytes& bytes, Problem& problem) {
    return ReadRegularInto(path, bytes, problem);
}

}  // namespace detail

void EnsureFileExists(const std::string& path) {
    struct stat st {};
    if (!path.empty() && ::stat(path.c_str(), &st) == 0) {
        return;
    }
    // No O_EXCL: it refuses a link to a missing file with "File exists". Without O_TRUNC a
    // file that appeared meanwhile is opened and left as it is; O_NONBLOCK so that a pipe
    // that appeared does not hold us.
    const FileHandle file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (!file) {
        throw nfo::Error(CannotCreateFileMessage(path, errno));
    }
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_dir) {
        return user->pw_dir;
    }
    return {};
}

std::optional<std::string> SymbolicLinkAt(const std::string& path) {
    const fs::path whole(FullPath(path));
    const std::string name = whole.filename().string();
    const FileHandle folder(::open(whole.has_parent_path() ? whole.parent_path().c_str() : ".",
                                   O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (name.empty() || !folder ||
        ::fstatat(Fd(folder), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(st.st_mode)) {
        return std::nullopt;
    }
    const FileHandle reached(::openat(Fd(folder), name.c_str(), O_PATH | O_CLOEXEC));
    if (std::string real; reached && DescriptorPath(Fd(reached), real)) {
        return real;
    }
    // Only shown, never followed: the link leads nowhere the kernel lets us go.
    std::string text(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0) + 256, '\0');
    const ssize_t n = ::readlinkat(Fd(folder), name.c_str(), text.data(), text.size());
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
}

std::optional<std::string> OwnFolderPath(const std::string& folder) {
    // Owner and path of the one folder opened, not of two lookups of its name.
    const FileHandle opened(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (!opened || ::fstat(Fd(opened), &st) != 0 || st.st_uid != ::geteuid()) {
        return std::nullopt;
    }
    std::string real;
    if (!DescriptorPath(Fd(opened), real) || !real.starts_with('/')) {
        return std::nullopt;
    }
    return real;
}

namespace {

void ReplaceResolved(const Target& resolved, std::string_view bytes, const std::string* heldCopy) {
    const std::string& target = resolved.path;
    const struct stat& old = resolved.st;
    const bool exists = resolved.exists;
    if (exists) {
        if (!S_ISREG(old.st_mode)) {
            const Problem problem = NotRegular(old.st_mode);
            ThrowCreate(problem.errnoValue, problem.reason);
        }
        if (::access(target.c_str(), W_OK) != 0) {
            ThrowCreate(errno);
        }
        // Without any write bit the file is read-only, also for a privileged user.
        if ((old.st_mode & 0222) == 0) {
            ThrowCreate(EACCES);
        }
        // A new file would leave the other names holding the old content.
        if (old.st_nlink > 1) {
            WriteInPlace(target, bytes, heldCopy);
            return;
        }
    }

    const fs::path folder = fs::path(target).parent_path();
    const std::string prefix = names::TempPrefix(fs::path(target).filename().string());
    RemoveLeftoverTemps(folder, prefix);
    int error = 0;
    TempFile temp = CreateTemp(folder, prefix, error);
    if (!temp.fd) {
        if (exists && MayReplace(error)) {
            WriteInPlace(target, bytes, heldCopy);
            return;
        }
        ThrowCreate(error);
    }
    if (exists) {
        if (::fchown(Fd(temp.fd), old.st_uid, old.st_gid) != 0) {
            temp.Remove();
            WriteInPlace(target, bytes, heldCopy);
            return;
        }
        (void)::fchmod(Fd(temp.fd), old.st_mode & 07777);
    }
    if (!WriteAt(Fd(temp.fd), bytes, 0) || ::fsync(Fd(temp.fd)) != 0) {
        throw ReplaceFileError{Stage::Write, errno, {}, {}};
    }
    if (::rename(temp.path.c_str(), target.c_str()) != 0) {
        error = errno;
        // A sticky folder lets us write another user's file but not replace it.
        if (exists && MayReplace(error)) {
            temp.Remove();
            WriteInPlace(target, bytes, heldCopy);
            return;
        }
        ThrowCreate(error);
    }
    temp.keep = true;
    // Make the rename itself durable; a failure here leaves a complete file either way.
    SyncFolder(folder);
}

// The empty file made for a link that led nowhere goes again when the save fails.
void RemoveIfStillEmpty(const Target& made) {
    struct stat now {};
    if (made.madeForLink && ::lstat(made.path.c_str(), &now) == 0 && SameFile(now, made.st) &&
        now.st_size == 0) {
        ::unlink(made.path.c_str());
    }
}

void Replace(const std::string& path, std::string_view bytes, FinalLink finalLink,
             const std::string* heldCopy) {
    if (path.empty()) {
        ThrowCreate(ENOENT);
    }
    Target target;
    if (const int error = ResolveTarget(FullPath(path), finalLink, true, target); error != 0) {
        ThrowCreate(error);
    }
    try {
        ReplaceResolved(target, bytes, heldCopy);
    } catch (...) {
        RemoveIfStillEmpty(target);
        throw;
    }
    RemoveCopiesOf(target.path);
}

}  // namespace

void ReplaceFileContents(const std::string& path, std::string_view bytes, FinalLink finalLink) {
    Replace(path, bytes, finalLink, nullptr);
}

std::string SafetyCopyFolder() {
    fs::path cache;
    // Relative values are to be ignored.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && fs::path(xdg).is_absolute()) {
        cache = xdg;
    } else if (const std::string home = HomeFolder(); !home.empty()) {
        cache = fs::path(home) / ".cache";
    } else {
        return {};
    }
    return (cache / "quorvane" / "backup").lexically_normal().string();
}

std::optional<SafetyCopy> FindSafetyCopy(const std::string& path) {
    Target target;
    if (path.empty() || ResolveTarget(FullPath(path), FinalLink::Follow, false, target) != 0 ||
        !target.exists) {
        return std::nullopt;
    }
    // What the file holds now, read only once a copy of it is there to be judged.
    std::optional<std::optional<names::ContentMark>> now;
    auto holdsNow = [&]() -> const std::optional<names::ContentMark>& {
        if (!now) {
            std::string current;
            now.emplace();
            if (ReadFileBytes(target.path, current)) {
                *now = names::MarkOf(current);
            }
        }
        return *now;
    };
    const fs::path folder = SafetyCopyFolder();
    std::optional<SafetyCopy> newest;
    struct timespec newestTime {};
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        // Copies only; their records are looked at through them.
        if (!names::IsCopyOf(it->path().filename().string(), target.path)) {
            continue;
        }
        FileHandle held = LockLeftover(it->path());
        if (!held) {
            continue;  // a save is using it
        }
        const std::string recordPath = names::RecordPathOf(it->path().string());
        std::string recordText;
        std::optional<names::CopyRecord> record;
        if (ReadFileBytes(recordPath, recordText)) {
            record = names::ParseRecord(recordText);
        }
        if (!record) {
            ::unlink(recordPath.c_str());
            ::unlink(it->path().c_str());
            continue;
        }
        struct stat st {};
        if (record->target != target.path || ::fstat(Fd(held), &st) != 0 ||
            static_cast<std::uintmax_t>(st.st_size) != record->size) {
            continue;
        }
        names::ContentMark copied{record->size, record->hash.value_or(0)};
        if (!record->hash) {  // an older record: the copy itself tells
            std::string content;
            Problem problem;
            if (!ReadOpen(Fd(held), st, content, problem)) {
                continue;
            }
            copied = names::MarkOf(content);
        }
        // The file holds what it held before, or all the save wrote: it is whole.
        const std::optional<names::ContentMark>& holds = holdsNow();
        if (holds && names::FileIsWhole(*record, copied, *holds)) {
            ::unlink(recordPath.c_str());
            ::unlink(it->path().c_str());
            continue;
        }
        if (!newest || st.st_mtim.tv_sec > newestTime.tv_sec ||
            (st.st_mtim.tv_sec == newestTime.tv_sec && st.st_mtim.tv_nsec > newestTime.tv_nsec)) {
            newest = SafetyCopy{it->path().string(), target.path,
                                static_cast<std::int64_t>(st.st_mtim.tv_sec)};
            newestTime = st.st_mtim;
        }
    }
    return newest;
}

void RestoreSafetyCopy(const SafetyCopy& copy) {
    // Held to the end: a save or a second restore cannot take it meanwhile, and a restore that
    // is killed leaves it, unlocked, with its record, for the next offer.
    FileHandle held = LockLeftover(copy.copyPath);
    if (!held) {
        ThrowCreate(EBUSY);
    }
    std::string content;
    std::string recordText;
    std::optional<names::CopyRecord> record;
    if (ReadFileBytes(names::RecordPathOf(copy.copyPath), recordText)) {
        record = names::ParseRecord(recordText);
    }
    struct stat st {};
    Problem problem;
    if (::fstat(Fd(held), &st) != 0 || !ReadOpen(Fd(held), st, content, problem) || !record ||
        !names::RecordDescribes(*record, copy.targetPath, content)) {
        ThrowCreate(problem.errnoValue ? problem.errnoValue : EINVAL, problem.reason);
    }
    Replace(copy.targetPath, content, FinalLink::Follow, &copy.copyPath);
    DiscardSafetyCopy(copy);
}

void DiscardSafetyCopy(const SafetyCopy& copy) {
    ::unlink(names::RecordPathOf(copy.copyPath).c_str());
    ::unlink(copy.copyPath.c_str());
}

}  // namespace storage
