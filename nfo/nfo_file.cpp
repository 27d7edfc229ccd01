// NFO file I/O. A save never truncates the user's file: the text goes to a new file in
// the same folder, is flushed to disk, and replaces the old one in a single rename.
#include "nfo/nfo_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "nfo/error.h"
#include "nfo/nfo_reader.h"

namespace nfo {

namespace fs = std::filesystem;

namespace {

std::string SystemReason(int errnoValue) {
    std::string reason = std::strerror(errnoValue);
    while (!reason.empty() && (reason.back() == ' ' || reason.back() == '\r' ||
                               reason.back() == '\n' || reason.back() == '.')) {
        reason.pop_back();
    }
    return reason;
}

[[noreturn]] void ThrowCannotCreate(const std::string& path, int errnoValue) {
    throw Error(CannotCreateFileMessage(path, errnoValue));
}

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// The file a save really replaces: symbolic links are followed, even to a missing file.
std::string FinalTarget(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return target;
        }
        std::error_code ec;
        fs::path next = fs::read_symlink(target, ec);
        if (ec) {
            return target;
        }
        if (next.is_relative()) {
            next = fs::path(target).parent_path() / next;
        }
        target = next.string();
    }
    return target;  // a loop: the rename will fail and say so
}

bool WriteAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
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

// Removes the temporary file unless the save got through.
struct TempFileGuard {
    std::string path;
    bool keep = false;
    ~TempFileGuard() {
        if (!keep && !path.empty()) {
            ::unlink(path.c_str());
        }
    }
};

}  // namespace

std::string FullPath(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

std::string CannotCreateFileMessage(const std::string& path, int errnoValue) {
    return "Cannot create file \"" + FullPath(path) + "\". " + SystemReason(errnoValue);
}

void ReplaceFileContents(const std::string& path, std::string_view bytes) {
    using Stage = ReplaceFileError::Stage;
    if (path.empty()) {
        throw ReplaceFileError{Stage::Create, ENOENT};
    }
    const std::string target = FinalTarget(FullPath(path));

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) {
            throw ReplaceFileError{Stage::Create, EISDIR};
        }
        if (!S_ISREG(old.st_mode)) {
            throw ReplaceFileError{Stage::Create, EINVAL};  // a device or pipe is not replaced
        }
        if (::access(target.c_str(), W_OK) != 0) {
            throw ReplaceFileError{Stage::Create, errno};
        }
        // Without any write bit the file is read-only, also for a privileged user.
        if ((old.st_mode & 0222) == 0) {
            throw ReplaceFileError{Stage::Create, EACCES};
        }
    }

    const fs::path folder = fs::path(target).parent_path();
    const std::string base = fs::path(target).filename().string();
    std::random_device seed;
    std::mt19937 random(seed());
    TempFileGuard temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp.path =
            (folder / ("." + base + "." + std::to_string(random() % 1000000u) + ".tmp")).string();
        fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            const int reason = errno;
            temp.path.clear();
            throw ReplaceFileError{Stage::Create, reason};
        }
    }
    if (fd < 0) {
        temp.path.clear();
        throw ReplaceFileError{Stage::Create, EEXIST};
    }
    Fd file(fd);
    if (exists) {
        // Best effort: the replacement keeps the old file's owner and permission bits.
        (void)::fchown(file.get(), old.st_uid, old.st_gid);
        (void)::fchmod(file.get(), old.st_mode & 07777);
    }
    if (!WriteAll(file.get(), bytes)) {
        throw ReplaceFileError{Stage::Write, errno};
    }
    if (::fsync(file.get()) != 0 || ::close(file.release()) != 0) {
        throw ReplaceFileError{Stage::Write, errno};
    }
    if (::rename(temp.path.c_str(), target.c_str()) != 0) {
        throw ReplaceFileError{Stage::Create, errno};
    }
    temp.keep = true;
    // Make the rename itself durable; a failure here leaves a complete file either way.
    if (int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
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
    try {
        ReplaceFileContents(path, text);
    } catch (const ReplaceFileError& e) {
        if (e.stage == ReplaceFileError::Stage::Write) {
            throw Error("Stream write error");
        }
        ThrowCannotCreate(path, e.errnoValue);
    }
}

void SaveNfoFile(const std::string& path, const NameSet& names) {
    SaveLines(path, BuildNfoLines(names));
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        return false;
    }
    // Only a regular file's size is real: a folder reports an absurd one on some file systems.
    struct stat st {};
    if (::fstat(::fileno(file.get()), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    }
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, n);
    }
    return !std::ferror(file.get());  // a folder or an I/O error counts as not openable
}

void LoadNfoFile(const std::string& path, NameSet& names, ReadReport* report) {
    ReadReport unused;
    ReadReport& out = report ? *report : unused;
    out = {};
    names.clearNames();
    std::string text;
    if (!ReadFileBytes(path, text)) {
        return;  // exists but cannot be opened: passed over without a message
    }
    out.linesNotKept = LinesAfterNul(text);
    ParseNfoLines(SplitLines(text), names, &out);
}

void EnsureFileExists(const std::string& path) {
    struct stat st {};
    if (!path.empty() && ::stat(path.c_str(), &st) == 0) {
        return;
    }
    // No O_EXCL: it refuses a link to a missing file with "File exists". Without O_TRUNC a
    // file that appeared meanwhile is opened and left as it is.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        ThrowCannotCreate(path, errno);
    }
    ::close(fd);
}

}  // namespace nfo
