// What file handling is the same on every system: full paths, the user's messages, the buffer
// a whole file is read into, and saving with a message for each way it can fail.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "nfo/error.h"
#include "storage/paths.h"
#include "storage/read_file.h"
#include "storage/replace_file.h"
#include "storage/system_file.h"
#ifdef _WIN32
#include "storage/windows_text.h"
#endif

namespace storage {

namespace fs = std::filesystem;

namespace {

// Ours or the system's; Windows gives its own words in reason.
nfo::Message ReasonOf(const ReplaceFileError& e) {
    // The words win where there are any, since a reason of our own may come with a mere stand-by
    // number: a named pipe is reported with EINVAL and its own text.
    return e.reason.empty() ? nfo::Message(SystemReason(e.errnoValue)) : e.reason;
}

// Turns the stage at which a save failed into the user's sentence. Create and Copy differ in the
// file they name: the target itself, or the safety copy that could not be made.
nfo::Message SaveFailureMessage(const std::string& path, const ReplaceFileError& e) {
    using Stage = ReplaceFileError::Stage;
    switch (e.stage) {
        case Stage::Create:
            return CannotCreateFileMessage(path, ReasonOf(e));
        case Stage::Copy:
            return CannotCreateFileMessage(e.copyPath, ReasonOf(e));
        case Stage::Write:
            // Leaves the switch for the two write messages below, which copyPath tells apart.
            break;
    }
    // The final "." is ours: the error box adds none after a ")".
    if (e.copyPath.empty()) {
        // No copy path means that nobody has to be sent to a kept copy: the new content never
        // reached the target, or the old one was put back.
        return nfo::Message(QV_TEXT("storage", "Stream write error (%1)."), {ReasonOf(e)});
    }
    return nfo::Message(QV_TEXT("storage",
                                "Stream write error (%1). The file could not be put "
                                "back as it was; its previous content is kept in "
                                "\"%2\"."),
                        {ReasonOf(e), e.copyPath});
}

std::string WithoutFinalStop(std::string reason) {
    // The empty test has to come first, as back() needs a character. "Access is denied.\r\n" loses
    // its line end and then its stop, and a text of nothing but these characters ends up empty.
    while (!reason.empty() && (reason.back() == ' ' || reason.back() == '\r' ||
                               reason.back() == '\n' || reason.back() == '.')) {
        reason.pop_back();
    }
    return reason;
}

}  // namespace

std::string SystemReason(int errnoValue) {
    // The text is copied into the std::string parameter at once, as a later strerror call may
    // overwrite its buffer.
    return WithoutFinalStop(std::strerror(errnoValue));
}

std::string SystemReason(const std::error_code& error) {
    // The category decides what the number means: on Windows 5 is "access denied" as a system
    // code, but EIO as an errno value.
    if (error.category() == std::system_category()) {
#ifdef _WIN32
        return WindowsReason(static_cast<unsigned long>(error.value()));
#else
        return SystemReason(error.value());
#endif
    }
    if (error.category() == std::generic_category()) {
        return SystemReason(error.value());
    }
    return WithoutFinalStop(error.message());
}

std::filesystem::path PathOf(const std::string& text) {
#ifdef _WIN32
    // The char8_t type is what makes std::filesystem decode the bytes as UTF-8.
    return fs::path(std::u8string(text.begin(), text.end()));
#else
    return fs::path(text);
#endif
}

std::string TextOf(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

std::string FullPath(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    // Joined as text, not by fs::absolute: on Windows that asks the system, which drops a final
    // dot or space and turns a device's name into "\\.\CON", hiding what the user wrote.
    const fs::path given = PathOf(path);
    fs::path full = given;
    if (!given.is_absolute()) {
        // Where the current folder cannot be found, the path comes back as given, so a message can
        // still name the file.
        std::error_code ec;
        full = fs::current_path(ec) / given;
        if (ec) {
            return path;
        }
    }
    // "." and doubled slashes go; ".." stays, as only the kernel knows what it leads to once
    // a link comes before it. A folder's final "/" (or "/.") is kept as "/".
    fs::path kept = full.root_path();
    bool folder = false;
    for (const fs::path& part : full.relative_path()) {
        // Set anew for each part, so only the last one decides. With /home/u as the current
        // folder, "a/./b//" yields a, ".", b and an empty part, and becomes "/home/u/a/b/".
        folder = part.empty() || part == ".";
        if (!folder) {
            kept /= part;
        }
    }
    // A bare root already ends in its separator and needs none added.
    if (folder && kept.has_relative_path()) {
        kept /= "";
    }
    return TextOf(kept);
}

nfo::Message CannotCreateFileMessage(const std::string& path, int errnoValue) {
    return CannotCreateFileMessage(path, SystemReason(errnoValue));
}

nfo::Message CannotCreateFileMessage(const std::string& path, const nfo::Message& reason) {
    return nfo::Message(QV_TEXT("storage", "Cannot create file \"%1\". %2"),
                        {FullPath(path), reason});
}

nfo::Message CannotOpenFileMessage(const std::string& path, int errnoValue) {
    return CannotOpenFileMessage(path, SystemReason(errnoValue));
}

nfo::Message CannotOpenFileMessage(const std::string& path, const nfo::Message& reason) {
    return nfo::Message(QV_TEXT("storage", "Cannot open file \"%1\". %2"),
                        {FullPath(path), reason});
}

void FileBytes::resizeForOverwrite(std::size_t size) {
    // Grows only when needed; a smaller size keeps the block for later use. The bytes gained hold
    // no defined value until the caller writes them.
    if (size > capacity_) {
        std::unique_ptr<char[]> grown = std::make_unique_for_overwrite<char[]>(size);
        // size_ still holds the old length here, so just the bytes in use move over. Were the
        // allocation to throw, the buffer would be unchanged.
        if (size_ > 0) {
            std::memcpy(grown.get(), data_.get(), size_);
        }
        data_ = std::move(grown);
        capacity_ = size;
    }
    size_ = size;
}

void FileBytes::append(const char* bytes, std::size_t count) {
    const std::size_t at = size_;
    if (at + count > capacity_) {
        const std::size_t room = capacity_;
        // Growing by at least half keeps many small appends from copying the whole each time: 10
        // bytes onto a full 100 make room for 150. The bytes given must not lie in this buffer,
        // whose old block is freed here.
        resizeForOverwrite(std::max(at + count, room + room / 2));
    }
    // Growing may have set size_ to all the room made, 150 in that case; this sets it to the true
    // 110.
    size_ = at + count;
    std::memcpy(data_.get() + at, bytes, count);
}

void SaveBytes(const std::string& path, std::string_view bytes, FinalLink finalLink) {
    try {
        ReplaceFileContents(path, bytes, finalLink);
    } catch (const ReplaceFileError& e) {
        // Only here does the stage become words, so callers need to catch nothing but nfo::Error
        // for a failed replace.
        throw nfo::Error(SaveFailureMessage(path, e));
    }
}

void RestoreFileFromCopy(const SafetyCopy& copy) {
    try {
        RestoreSafetyCopy(copy);
    } catch (const ReplaceFileError& e) {
        // Named by the file being restored, not by the copy; a copy that still holds the content
        // comes in through the error's copyPath.
        throw nfo::Error(SaveFailureMessage(copy.targetPath, e));
    }
}

std::string ReadRegularFile(const std::string& path) {
    std::string bytes;
    detail::Problem problem;
    if (!detail::ReadRegular(path, bytes, problem)) {
        throw nfo::Error(CannotOpenFileMessage(path, problem.Text()));
    }
    return bytes;
}

void ReadRegularFile(const std::string& path, FileBytes& bytes) {
    detail::Problem problem;
    if (!detail::ReadRegular(path, bytes, problem)) {
        // After a throw bytes may hold the part read so far and must not be used.
        throw nfo::Error(CannotOpenFileMessage(path, problem.Text()));
    }
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    nfo::Message ignored;
    return ReadFileBytes(path, bytes, ignored);
}

bool ReadFileBytes(const std::string& path, std::string& bytes, nfo::Message& reason) {
    detail::Problem problem;
    if (!detail::ReadRegular(path, bytes, problem)) {
        // A read can fail half-way, so what came before is dropped. An empty file also gives empty
        // bytes, but returns true.
        bytes.clear();
        reason = problem.Text();
        return false;
    }
    return true;
}

}  // namespace storage
