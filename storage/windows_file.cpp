// The Windows side of storage: every system call for files, with wide-character paths. A save goes
// to a short-named temporary file beside the target, flushed and moved over it; where that would
// fail or break the file, the file is written in place after a held safety copy in
// %LOCALAPPDATA%\Quorvane\backup. A save holds its files open; a leftover is opened without
// sharing, which fails while anyone holds it (the share mode is Windows' lock, as flock is
// POSIX's): one that can be opened so belongs to a save that is gone.
#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include "nfo/error.h"
#include "storage/file_handle.h"
#include "storage/paths.h"
#include "storage/read_file.h"
#include "storage/replace_file.h"
#include "storage/system_file.h"
#include "storage/temp_names.h"
#include "storage/windows_text.h"

namespace storage {

namespace fs = std::filesystem;

namespace {

using Stage = ReplaceFileError::Stage;

HANDLE Native(const FileHandle& file) {
    return reinterpret_cast<HANDLE>(file.get());
}

FileHandle Held(HANDLE handle) {
    return FileHandle(handle == INVALID_HANDLE_VALUE
                          ? FileHandle::kNone
                          : reinterpret_cast<FileHandle::Native>(handle));
}

// The one UTF-8 and UTF-16 pair (windows_text.h), for views too.
std::wstring Wide(std::string_view utf8) {
    return WideText(std::string(utf8));
}

std::string Utf8(std::wstring_view wide) {
    return Utf8Text(std::wstring(wide));
}

}  // namespace

std::string WindowsReason(unsigned long code) {
    wchar_t* text = nullptr;
    const DWORD size = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = size > 0 && text ? Utf8({text, size}) : std::string();
    if (text) {
        ::LocalFree(text);
    }
    while (!reason.empty() && (reason.back() == ' ' || reason.back() == '\r' ||
                               reason.back() == '\n' || reason.back() == '.')) {
        reason.pop_back();
    }
    return reason.empty() ? "Windows error " + std::to_string(code) : reason;
}

namespace {

// The nearest errno value, for code that tells failures apart by it; the text is Windows'.
int ErrnoOf(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return EACCES;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EBUSY;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        case ERROR_INVALID_NAME:
        case ERROR_DIRECTORY:
            return EINVAL;
        default:
            return EIO;
    }
}

// Why something failed: Windows' error with its own words, or a reason of ours.
using detail::Problem;
using detail::ResizeForOverwrite;
using detail::TooLarge;

Problem FromWindows(DWORD code) {
    return {ErrnoOf(code), WindowsReason(code)};
}

Problem LastProblem() {
    return FromWindows(::GetLastError());
}

[[noreturn]] void ThrowCreate(const Problem& problem) {
    throw ReplaceFileError{Stage::Create, problem.errnoValue, problem.reason, {}};
}

// Names Windows keeps for its devices, whatever follows a dot: "NUL.nfo" is the device too.
bool IsReservedName(std::wstring_view name) {
    std::wstring base(name.substr(0, name.find(L'.')));
    while (!base.empty() && base.back() == L' ') {
        base.pop_back();
    }
    for (wchar_t& c : base) {
        c = static_cast<wchar_t>(std::towupper(c));
    }
    if (base == L"CON" || base == L"PRN" || base == L"AUX" || base == L"NUL" || base == L"CONIN$" ||
        base == L"CONOUT$") {
        return true;
    }
    return base.size() == 4 && (base.starts_with(L"COM") || base.starts_with(L"LPT")) &&
           base[3] >= L'1' && base[3] <= L'9';
}

// A name Windows would not keep as written, refused before anything is opened: a device's name,
// or a final dot or space, which Windows drops (so "names.nfo." would be "names.nfo").
bool CheckNames(const std::wstring& full, Problem& problem) {
    if (full.starts_with(L"\\\\.\\")) {
        problem = {EINVAL, nfo::Message(QV_TEXT("storage", "It is a device, not a regular file"))};
        return false;
    }
    std::size_t start = full.starts_with(L"\\\\?\\") ? 4 : 0;
    const std::wstring_view rest(full.data() + start, full.size() - start);
    std::size_t at = 0;
    while (at <= rest.size()) {
        const std::size_t end = std::min(rest.find_first_of(L"\\/", at), rest.size());
        const std::wstring_view part = rest.substr(at, end - at);
        at = end + 1;
        if (part.empty() || part == L"." || part == L".." || part.ends_with(L':')) {
            continue;
        }
        const std::string shown = Utf8(part);
        if (IsReservedName(part)) {
            problem = {EINVAL, nfo::Message(QV_TEXT("storage",
                                                    "The name \"%1\" is reserved by "
                                                    "Windows for a device"),
                                            {shown})};
            return false;
        }
        if (part.back() == L'.' || part.back() == L' ') {
            problem = {EINVAL, nfo::Message(part.back() == L'.'
                                                ? QV_TEXT("storage",
                                                          "The name \"%1\" ends in a dot, "
                                                          "which Windows does not keep in a "
                                                          "file name")
                                                : QV_TEXT("storage",
                                                          "The name \"%1\" ends in a space, "
                                                          "which Windows does not keep in a "
                                                          "file name"),
                                            {shown})};
            return false;
        }
    }
    return true;
}

// The form the system calls take: full, with "\\?\" so that paths longer than 260 characters
// work where the system allows them. The prefix turns off Windows' own tidying of the path, so
// the path is made full (".", "..", "/" resolved as Windows resolves them) first; CheckNames has
// looked at the path as given before, as this drops a final dot or space.
std::wstring SystemPath(const std::string& path) {
    std::wstring wide = Wide(path);
    if (wide.starts_with(L"\\\\?\\")) {
        return wide;
    }
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size > 0) {
        std::wstring full(size, L'\0');
        const DWORD used = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
        if (used > 0 && used < size) {
            full.resize(used);
            wide = std::move(full);
        }
    }
    if (wide.starts_with(L"\\\\")) {
        return L"\\\\?\\UNC\\" + wide.substr(2);
    }
    if (wide.size() >= 3 && wide[1] == L':' && wide[2] == L'\\') {
        return L"\\\\?\\" + wide;
    }
    return wide;
}

// The path as the user writes it: without the "\\?\" that SystemPath or the system added.
std::string UserPath(const std::wstring& system) {
    if (system.starts_with(L"\\\\?\\UNC\\")) {
        return Utf8(L"\\\\" + system.substr(8));
    }
    if (system.starts_with(L"\\\\?\\")) {
        return Utf8(system.substr(4));
    }
    return Utf8(system);
}

// Where an open file or folder really is, links followed by the system.
bool HandlePath(HANDLE handle, std::wstring& path) {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size =
            ::GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                        FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (size == 0) {
            return false;
        }
        if (size < buffer.size()) {
            buffer.resize(size);
            path = std::move(buffer);
            return true;
        }
        buffer.resize(size);
    }
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

Problem NotRegular(DWORD attributes, DWORD type) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return {EISDIR, nfo::Message(QV_TEXT("storage", "It is a folder, not a regular file"))};
    }
    if (type == FILE_TYPE_PIPE) {
        return {EINVAL, nfo::Message(QV_TEXT("storage", "It is a named pipe, not a regular file"))};
    }
    return {EINVAL, nfo::Message(QV_TEXT("storage", "It is a device, not a regular file"))};
}

// Opens a regular file: the name and type are looked at before opening (opening a device can
// have effects of its own) and again on what was opened.
FileHandle OpenRegular(const std::wstring& path, DWORD access, DWORD share, Problem& problem) {
    if (!CheckNames(path, problem)) {
        return FileHandle();
    }
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        problem = LastProblem();
        return FileHandle();
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        problem = NotRegular(attributes, FILE_TYPE_DISK);
        return FileHandle();
    }
    FileHandle file = Held(::CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        problem = LastProblem();
        return file;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const DWORD type = ::GetFileType(Native(file));
    if (type != FILE_TYPE_DISK || !::GetFileInformationByHandle(Native(file), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        problem = NotRegular(info.dwFileAttributes, type);
        return FileHandle();
    }
    return file;
}

// More than the machine has cannot be loaded.
std::uintmax_t MemoryLimit() {
    std::uintmax_t limit = std::string().max_size();
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (::GlobalMemoryStatusEx(&status)) {
        limit = std::min<std::uintmax_t>(limit, status.ullTotalPhys);
    }
    return limit;
}

// Reads at an offset, at most 1 GiB at a time (ReadFile counts in 32 bits).
bool ReadAt(HANDLE file, char* buffer, std::size_t length, std::uint64_t offset, DWORD& got) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    const auto count = static_cast<DWORD>(std::min<std::size_t>(length, 1u << 30));
    if (::ReadFile(file, buffer, count, &got, &at)) {
        return true;
    }
    if (::GetLastError() == ERROR_HANDLE_EOF) {
        got = 0;
        return true;
    }
    return false;
}

// From the start of an open regular file to its end, also when it has grown since its size was
// taken.
template <class Bytes>
bool ReadOpen(HANDLE file, Bytes& bytes, Problem& problem) {
    bytes.clear();
    LARGE_INTEGER fileSize{};
    if (!::GetFileSizeEx(file, &fileSize)) {
        problem = LastProblem();
        return false;
    }
    const auto size = static_cast<std::uintmax_t>(fileSize.QuadPart > 0 ? fileSize.QuadPart : 0);
    const std::uintmax_t limit = MemoryLimit();
    if (size > limit) {
        problem = TooLarge(size);
        return false;
    }
    std::size_t done = 0;
    try {
        ResizeForOverwrite(bytes, static_cast<std::size_t>(size));
        for (;;) {
            DWORD got = 0;
            if (done == bytes.size()) {
                char more[1 << 16];
                if (!ReadAt(file, more, sizeof more, done, got)) {
                    problem = LastProblem();
                    return false;
                }
                if (got == 0) {
                    return true;
                }
                if (done + got > limit) {
                    problem = TooLarge(done + got);
                    return false;
                }
                bytes.append(more, got);
                done += got;
                continue;
            }
            if (!ReadAt(file, bytes.data() + done, bytes.size() - done, done, got)) {
                problem = LastProblem();
                return false;
            }
            if (got == 0) {
                ResizeForOverwrite(bytes, done);  // shrank meanwhile
                return true;
            }
            done += got;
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
    if (path.empty()) {
        problem = FromWindows(ERROR_FILE_NOT_FOUND);
        return false;
    }
    if (!CheckNames(Wide(path), problem)) {
        return false;
    }
    // Others may go on reading and writing it; a program that holds it without sharing makes
    // the open fail with Windows' reason.
    FileHandle file = OpenRegular(SystemPath(path), GENERIC_READ, kShareAll, problem);
    return file && ReadOpen(Native(file), bytes, problem);
}

// The whole text from the start, nothing after it, on disk. Windows' error is left for
// GetLastError.
bool WriteWhole(HANDLE file, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(done));
        at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(done) >> 32);
        DWORD written = 0;
        const auto count = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1u << 30));
        if (!::WriteFile(file, text.data() + done, count, &written, &at)) {
            return false;
        }
        if (written == 0) {
            ::SetLastError(ERROR_HANDLE_DISK_FULL);
            return false;
        }
        done += written;
    }
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(text.size());
    return ::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(file) &&
           ::FlushFileBuffers(file);
}

std::wstring InFolder(const std::wstring& folder, const std::wstring& name) {
    return folder.ends_with(L'\\') ? folder + name : folder + L"\\" + name;
}

// The parent folder and the name of a full system path.
void SplitPath(const std::wstring& path, std::wstring& folder, std::wstring& name) {
    const std::size_t slash = path.find_last_of(L'\\');
    folder = slash == std::wstring::npos ? L"." : path.substr(0, slash + 1);
    name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    if (folder.size() > 1 && folder.back() == L'\\' && !folder.ends_with(L":\\") &&
        folder != L"\\\\?\\") {
        folder.pop_back();
    }
}

// Where a save of a full path lands: the system follows links (reparse points) when it opens
// the file, and its final path names the file really replaced, as the kernel's descriptor path
// does on POSIX. ".." has no such question here: Windows itself resolves it as text.
struct Target {
    std::wstring path;  // system form
    bool exists = false;
    BY_HANDLE_FILE_INFORMATION info{};
    bool madeForLink = false;  // an empty file the system made where a link led to nothing
};

// There is no O_PATH or fs.protected_symlinks here: the system itself follows the links (and
// applies its own rules for them, such as who may follow a remote one) when it opens the path.
// A link to a missing file is followed only by having the system make that file
// (makeLinkTarget); otherwise it counts as a missing file.
bool ResolveTarget(const std::wstring& path, FinalLink finalLink, bool makeLinkTarget,
                   Target& target, Problem& problem) {
    target = Target();
    if (!CheckNames(path, problem)) {
        return false;
    }
    // Only to look: attributes and the final path, nothing read, others not stopped.
    const DWORD follow = finalLink == FinalLink::Replace ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
    FileHandle file =
        Held(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS | follow, nullptr));
    if (file) {
        if (!::GetFileInformationByHandle(Native(file), &target.info)) {
            problem = LastProblem();
            return false;
        }
        if (target.info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            // Not followed: the link itself is replaced by the file.
            target.path = path;
            target.info = {};
            return true;
        }
        target.exists = true;
        if (!HandlePath(Native(file), target.path)) {
            target.path = path;
        }
        return true;
    }
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) {
        problem = FromWindows(error);
        return false;
    }
    // A new file, or a link that leads to none: the system makes it where the link leads.
    if (const DWORD attributes = ::GetFileAttributesW(path.c_str());
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        if (!makeLinkTarget) {
            problem = FromWindows(ERROR_FILE_NOT_FOUND);
            return false;
        }
        FileHandle made = Held(::CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!made || !::GetFileInformationByHandle(Native(made), &target.info) ||
            !HandlePath(Native(made), target.path)) {
            problem = LastProblem();
            return false;
        }
        target.exists = true;
        target.madeForLink = target.info.nFileSizeLow == 0 && target.info.nFileSizeHigh == 0;
        return true;
    }
    std::wstring folder;
    std::wstring name;
    SplitPath(path, folder, name);
    FileHandle parent = Held(::CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    std::wstring real;
    if (!parent) {
        const DWORD folderError = ::GetLastError();
        // The message names the file, and says that its folder is missing.
        problem =
            FromWindows(folderError == ERROR_FILE_NOT_FOUND ? ERROR_PATH_NOT_FOUND : folderError);
        return false;
    }
    target.path = HandlePath(Native(parent), real) ? InFolder(real, name) : path;
    return true;
}

// Opens a file found in a folder unless a running save holds it: without sharing, so nothing
// else can open, move or remove it while it is held.
FileHandle LockLeftover(const std::wstring& path) {
    return Held(::CreateFileW(path.c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Removes a file held open with DELETE access; it goes when the handle is closed.
void RemoveHeld(FileHandle& file, const std::wstring& path) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    if (!::SetFileInformationByHandle(Native(file), FileDispositionInfo, &disposition,
                                      sizeof disposition)) {
        file.reset();
        ::DeleteFileW(path.c_str());
    }
    file.reset();
}

void RemoveLeftoverTemps(const std::wstring& folder, const std::string& prefix) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(InFolder(folder, Wide(prefix) + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        if (!names::IsTempName(Utf8(found.cFileName), prefix)) {
            continue;
        }
        const std::wstring path = InFolder(folder, found.cFileName);
        if (FileHandle held = LockLeftover(path)) {
            RemoveHeld(held, path);
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

// A new file, held for the whole save. Others may open it alongside, but never without
// sharing, which is how a cleaner sees that it is in use; FILE_SHARE_DELETE lets the save
// itself move it over the target while holding it.
FileHandle CreateHeld(const std::wstring& path, DWORD attributes, DWORD& error) {
    FileHandle file = Held(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                         kShareAll, nullptr, CREATE_NEW, attributes, nullptr));
    error = file ? ERROR_SUCCESS : ::GetLastError();
    return file;
}

struct TempFile {
    FileHandle file;
    std::wstring path;
    bool keep = false;

    TempFile() = default;
    TempFile(TempFile&&) = default;
    TempFile& operator=(TempFile&&) = default;
    ~TempFile() { Remove(); }
    void Remove() {
        if (!keep && !path.empty()) {
            if (file) {
                RemoveHeld(file, path);
            } else {
                ::DeleteFileW(path.c_str());
            }
        }
        path.clear();
        file.reset();
    }
};

TempFile CreateTemp(const std::wstring& folder, const std::string& prefix, DWORD& error) {
    TempFile temp;
    error = ERROR_FILE_EXISTS;
    for (int attempt = 0;
         attempt < 100 && (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS);
         ++attempt) {
        const std::wstring path = InFolder(folder, Wide(names::TempName(prefix)));
        temp.file = CreateHeld(path, FILE_ATTRIBUTE_NORMAL, error);
        if (temp.file) {
            temp.path = path;
            return temp;
        }
    }
    return temp;
}

// Missing folders of the backup folder made, each from its parent.
DWORD MakeFolders(const std::wstring& folder) {
    if (::CreateDirectoryW(folder.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS) {
        const DWORD attributes = ::GetFileAttributesW(folder.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                   ? ERROR_SUCCESS
                   : ERROR_DIRECTORY;
    }
    DWORD error = ::GetLastError();
    if (error != ERROR_PATH_NOT_FOUND) {
        return error;
    }
    std::wstring parent;
    std::wstring name;
    SplitPath(folder, parent, name);
    if (parent == folder || parent.empty()) {
        return error;
    }
    if ((error = MakeFolders(parent)) != ERROR_SUCCESS) {
        return error;
    }
    return ::CreateDirectoryW(folder.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS
               ? ERROR_SUCCESS
               : ::GetLastError();
}

// A safety copy being made or in use: held for the whole save, removed unless kept.
class SafetyCopyFile {
  public:
    SafetyCopyFile(const std::string& target, std::string_view content, std::string_view written) {
        const std::string folder = SafetyCopyFolder();
        const std::wstring systemFolder = folder.empty() ? std::wstring() : SystemPath(folder);
        DWORD error = folder.empty() ? ERROR_PATH_NOT_FOUND : MakeFolders(systemFolder);
        for (int attempt = 0; attempt < 100 && !file_ && error == ERROR_SUCCESS; ++attempt) {
            const std::string name = names::CopyName(target);
            copyPath_ = UserPath(InFolder(systemFolder, Wide(name)));
            file_ = CreateHeld(InFolder(systemFolder, Wide(name)), FILE_ATTRIBUTE_NORMAL, error);
            if (!file_ && (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)) {
                error = ERROR_SUCCESS;
            }
        }
        if (!file_) {
            Fail(error != ERROR_SUCCESS ? error : ERROR_FILE_EXISTS, folder);
        }
        if (!WriteWhole(Native(file_), content)) {
            Fail(::GetLastError(), folder);
        }
        recordPath_ = names::RecordPathOf(copyPath_);
        FileHandle record =
            Held(::CreateFileW(SystemPath(recordPath_).c_str(), GENERIC_WRITE, 0, nullptr,
                               CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!record) {
            const DWORD reason = ::GetLastError();
            recordPath_.clear();
            Fail(reason, folder);
        }
        const names::ContentMark copied = names::MarkOf(content);
        if (!WriteWhole(Native(record), names::RecordText({target, copied.size, copied.hash,
                                                           names::MarkOf(written)}))) {
            Fail(::GetLastError(), folder);
        }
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
    // The record first: a copy without one is taken for unused. Still held meanwhile.
    void Remove() {
        if (!recordPath_.empty()) {
            ::DeleteFileW(SystemPath(recordPath_).c_str());
            recordPath_.clear();
        }
        if (!copyPath_.empty() && file_) {
            RemoveHeld(file_, SystemPath(copyPath_));
        }
        copyPath_.clear();
        file_.reset();
    }

    [[noreturn]] void Fail(DWORD error, const std::string& folder) {
        const std::string shown = copyPath_.empty() || !file_ ? folder : copyPath_;
        Remove();
        const Problem problem = FromWindows(error);
        throw ReplaceFileError{Stage::Copy, problem.errnoValue, problem.reason, shown};
    }

    FileHandle file_;
    std::string copyPath_;
    std::string recordPath_;
    bool keep_ = false;
};

// heldCopy: a restore's own copy, which stands for the safety copy; else one is made.
void WriteInPlace(const Target& target, std::string_view bytes, const std::string* heldCopy) {
    Problem problem;
    FileHandle file =
        OpenRegular(target.path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, problem);
    std::string previous;
    if (!file || !ReadOpen(Native(file), previous, problem)) {
        ThrowCreate(problem);
    }
    std::optional<SafetyCopyFile> copy;
    if (!heldCopy) {
        copy.emplace(UserPath(target.path), previous, bytes);
    }
    if (!WriteWhole(Native(file), bytes)) {
        const Problem failed = LastProblem();
        if (heldCopy) {
            throw ReplaceFileError{Stage::Write, failed.errnoValue, failed.reason, *heldCopy,
                                   false};
        }
        // Put back whole, the file needs its copy no longer.
        if (WriteWhole(Native(file), previous)) {
            throw ReplaceFileError{Stage::Write, failed.errnoValue, failed.reason, {}, true};
        }
        copy->Keep();
        throw ReplaceFileError{Stage::Write, failed.errnoValue, failed.reason, copy->path(), false};
    }
}

// A copy found in the backup folder, with its record, held so that no save takes it meanwhile.
struct FoundCopy {
    FileHandle held;
    std::wstring path;  // system form
    std::string shown;  // as the user sees it
    std::optional<names::CopyRecord> record;
};

// Each copy of target's in the backup folder that no running save holds, in turn.
template <class Visit>
void ForEachCopyOf(const std::string& target, Visit visit) {
    const std::string folder = SafetyCopyFolder();
    if (folder.empty()) {
        return;
    }
    const std::wstring systemFolder = SystemPath(folder);
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(InFolder(systemFolder, L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        // Copies only; their records are looked at through them.
        if (!names::IsCopyOf(Utf8(found.cFileName), target)) {
            continue;
        }
        FoundCopy copy;
        copy.path = InFolder(systemFolder, found.cFileName);
        copy.held = LockLeftover(copy.path);
        if (!copy.held) {
            continue;  // a save is using it
        }
        copy.shown = UserPath(copy.path);
        std::string recordText;
        if (ReadFileBytes(names::RecordPathOf(copy.shown), recordText)) {
            copy.record = names::ParseRecord(recordText);
        }
        visit(copy);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

// The record first: a copy without one is taken for unused.
void RemoveCopy(FoundCopy& copy) {
    ::DeleteFileW(SystemPath(names::RecordPathOf(copy.shown)).c_str());
    RemoveHeld(copy.held, copy.path);
}

// The copies of a file that has just been written whole, but for any a running save holds.
void RemoveCopiesOf(const std::string& target) {
    ForEachCopyOf(target, [&](FoundCopy& copy) {
        if (copy.record && copy.record->target == target) {
            RemoveCopy(copy);
        }
    });
}

// Errors for which the file may still be written where it is.
bool MayWriteInPlace(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
}

std::string EnvironmentValue(const wchar_t* name) {
    const wchar_t* value = ::_wgetenv(name);
    return value ? Utf8(value) : std::string();
}

std::string KnownFolder(const KNOWNFOLDERID& id) {
    wchar_t* path = nullptr;
    std::string folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, 0, nullptr, &path)) && path) {
        folder = Utf8(path);
    }
    ::CoTaskMemFree(path);
    return folder;
}

bool IsFullPath(const std::string& path) {
    return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) ||
           path.starts_with("\\\\");
}

}  // namespace

void FileHandle::reset(Native handle) {
    if (handle_ != kNone) {
        ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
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
    Problem problem;
    if (path.empty()) {
        throw nfo::Error(CannotCreateFileMessage(path, FromWindows(ERROR_PATH_NOT_FOUND).reason));
    }
    if (!CheckNames(Wide(path), problem)) {
        throw nfo::Error(CannotCreateFileMessage(path, problem.reason));
    }
    const std::wstring system = SystemPath(path);
    if (::GetFileAttributesW(system.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return;
    }
    // OPEN_ALWAYS: a file that appeared meanwhile is opened and left as it is.
    const FileHandle file = Held(::CreateFileW(system.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                               OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        throw nfo::Error(CannotCreateFileMessage(path, LastProblem().reason));
    }
}

std::optional<std::string> SymbolicLinkAt(const std::string& path) {
    Problem problem;
    if (path.empty() || !CheckNames(Wide(path), problem)) {
        return std::nullopt;
    }
    const std::wstring system = SystemPath(path);
    const DWORD attributes = ::GetFileAttributesW(system.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return std::nullopt;
    }
    const FileHandle reached =
        Held(::CreateFileW(system.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (std::wstring real; reached && HandlePath(Native(reached), real)) {
        return UserPath(real);
    }
    // Only shown, never followed: the link leads nowhere the system lets us go.
    std::error_code ec;
    const fs::path text = fs::read_symlink(fs::path(system), ec);
    return ec ? path : TextOf(text);
}

// USERPROFILE, as Windows sets it for each user; else the profile folder Windows knows.
std::string HomeFolder() {
    if (std::string profile = EnvironmentValue(L"USERPROFILE"); !profile.empty()) {
        return profile;
    }
    return KnownFolder(FOLDERID_Profile);
}

// Windows has no owner in the POSIX sense to compare (ownership there is an ACL matter, and an
// administrator's files belong to the Administrators group): a folder counts as the user's own
// where the user may make files in it, tried with a probe file that goes again at once.
std::optional<std::string> OwnFolderPath(const std::string& folder) {
    const std::wstring system = SystemPath(folder);
    const FileHandle opened =
        Held(::CreateFileW(system.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    std::wstring real;
    if (!opened || !::GetFileInformationByHandle(Native(opened), &info) ||
        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !HandlePath(Native(opened), real)) {
        return std::nullopt;
    }
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring probe = InFolder(real, Wide(names::TempName(".quorvane-probe-")));
        const FileHandle made =
            Held(::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        error = made ? ERROR_SUCCESS : ::GetLastError();
        if (made) {
            return UserPath(real);
        }
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            break;
        }
    }
    return std::nullopt;
}

namespace {

void ReplaceResolved(const Target& target, std::string_view bytes, const std::string* heldCopy) {
    Problem problem;
    if (target.exists) {
        // Opened as a save will write it: a folder or device is refused, and so is a file that
        // another program holds without sharing, before anything is made.
        if (!OpenRegular(target.path, GENERIC_READ | GENERIC_WRITE, kShareAll, problem)) {
            ThrowCreate(problem);
        }
        if (target.info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
            ThrowCreate(FromWindows(ERROR_ACCESS_DENIED));
        }
        // A new file would leave the other names holding the old content.
        if (target.info.nNumberOfLinks > 1) {
            WriteInPlace(target, bytes, heldCopy);
            return;
        }
    }

    std::wstring folder;
    std::wstring name;
    SplitPath(target.path, folder, name);
    const std::string prefix = names::TempPrefix(Utf8(name));
    RemoveLeftoverTemps(folder, prefix);
    DWORD error = ERROR_SUCCESS;
    TempFile temp = CreateTemp(folder, prefix, error);
    if (!temp.file) {
        if (target.exists && MayWriteInPlace(error)) {
            WriteInPlace(target, bytes, heldCopy);
            return;
        }
        ThrowCreate(FromWindows(error));
    }
    if (!WriteWhole(Native(temp.file), bytes)) {
        const Problem failed = LastProblem();
        throw ReplaceFileError{Stage::Write, failed.errnoValue, failed.reason, {}};
    }
    // MoveFileExW, not ReplaceFileW: Wine's ReplaceFileW removes the old file before it moves
    // the new one in, and a save killed between the two left no file at all (the kill trials
    // found it). The move is one rename, made while the temporary file is held.
    if (target.exists) {
        // The old file's attributes (hidden, say) are what the file keeps.
        (void)::SetFileAttributesW(temp.path.c_str(), target.info.dwFileAttributes);
    }
    if (!::MoveFileExW(temp.path.c_str(), target.path.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = ::GetLastError();
        if (target.exists && MayWriteInPlace(error)) {
            temp.Remove();
            WriteInPlace(target, bytes, heldCopy);
            return;
        }
        ThrowCreate(FromWindows(error));
    }
    temp.keep = true;
}

// The empty file made for a link that led nowhere goes again when the save fails.
void RemoveIfStillEmpty(const Target& made) {
    if (!made.madeForLink) {
        return;
    }
    FileHandle file = Held(::CreateFileW(made.path.c_str(), GENERIC_READ | DELETE, 0, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION now{};
    if (file && ::GetFileInformationByHandle(Native(file), &now) &&
        now.nFileIndexLow == made.info.nFileIndexLow &&
        now.nFileIndexHigh == made.info.nFileIndexHigh && now.nFileSizeLow == 0 &&
        now.nFileSizeHigh == 0) {
        RemoveHeld(file, made.path);
    }
}

void Replace(const std::string& path, std::string_view bytes, FinalLink finalLink,
             const std::string* heldCopy) {
    if (path.empty()) {
        ThrowCreate(FromWindows(ERROR_PATH_NOT_FOUND));
    }
    Target target;
    Problem problem;
    if (!CheckNames(Wide(path), problem) ||
        !ResolveTarget(SystemPath(path), finalLink, true, target, problem)) {
        ThrowCreate(problem);
    }
    try {
        ReplaceResolved(target, bytes, heldCopy);
    } catch (...) {
        RemoveIfStillEmpty(target);
        throw;
    }
    RemoveCopiesOf(UserPath(target.path));
}

}  // namespace

void ReplaceFileContents(const std::string& path, std::string_view bytes, FinalLink finalLink) {
    Replace(path, bytes, finalLink, nullptr);
}

// %LOCALAPPDATA%\Quorvane\backup: the user's own, and not carried between machines.
std::string SafetyCopyFolder() {
    std::string local = EnvironmentValue(L"LOCALAPPDATA");
    if (!IsFullPath(local)) {
        local = KnownFolder(FOLDERID_LocalAppData);
    }
    if (local.empty()) {
        return {};
    }
    return TextOf((PathOf(local) / L"Quorvane" / L"backup").lexically_normal());
}

std::optional<SafetyCopy> FindSafetyCopy(const std::string& path) {
    Target target;
    Problem problem;
    if (path.empty() || !CheckNames(Wide(path), problem) ||
        !ResolveTarget(SystemPath(path), FinalLink::Follow, false, target, problem) ||
        !target.exists) {
        return std::nullopt;
    }
    const std::string targetPath = UserPath(target.path);
    std::string current;
    const bool readable = ReadFileBytes(targetPath, current);
    const names::ContentMark now = names::MarkOf(current);
    current = std::string();
    std::optional<SafetyCopy> newest;
    std::uint64_t newestTime = 0;
    ForEachCopyOf(targetPath, [&](FoundCopy& copy) {
        if (!copy.record) {
            RemoveCopy(copy);
            return;
        }
        BY_HANDLE_FILE_INFORMATION info{};
        if (copy.record->target != targetPath ||
            !::GetFileInformationByHandle(Native(copy.held), &info) ||
            ((static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow) !=
                copy.record->size) {
            return;
        }
        names::ContentMark copied{copy.record->size, copy.record->hash.value_or(0)};
        if (!copy.record->hash) {  // an older record: the copy itself tells
            std::string content;
            if (!ReadOpen(Native(copy.held), content, problem)) {
                return;
            }
            copied = names::MarkOf(content);
        }
        // The file holds what it held before, or all the save wrote: it is whole.
        if (readable && names::FileIsWhole(*copy.record, copied, now)) {
            RemoveCopy(copy);
            return;
        }
        const std::uint64_t written =
            (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
            info.ftLastWriteTime.dwLowDateTime;
        if (!newest || written > newestTime) {
            // FILETIME counts 100 ns steps from 1601-01-01.
            constexpr std::uint64_t kFrom1601To1970 = 116444736000000000ull;
            const auto madeAt = static_cast<std::int64_t>(
                written > kFrom1601To1970 ? (written - kFrom1601To1970) / 10000000 : 0);
            newest = SafetyCopy{copy.shown, targetPath, madeAt};
            newestTime = written;
        }
    });
    return newest;
}

void RestoreSafetyCopy(const SafetyCopy& copy) {
    // Held to the end: a save or a second restore cannot take it meanwhile, and a restore that
    // is killed leaves it, with its record, for the next offer.
    FileHandle held = LockLeftover(SystemPath(copy.copyPath));
    if (!held) {
        ThrowCreate(LastProblem());
    }
    std::string content;
    std::string recordText;
    std::optional<names::CopyRecord> record;
    if (ReadFileBytes(names::RecordPathOf(copy.copyPath), recordText)) {
        record = names::ParseRecord(recordText);
    }
    Problem problem;
    if (!ReadOpen(Native(held), content, problem) || !record ||
        !names::RecordDescribes(*record, copy.targetPath, content)) {
        ThrowCreate(problem.reason.empty() ? FromWindows(ERROR_FILE_CORRUPT) : problem);
    }
    Replace(copy.targetPath, content, FinalLink::Follow, &copy.copyPath);
    ::DeleteFileW(SystemPath(names::RecordPathOf(copy.copyPath)).c_str());
    RemoveHeld(held, SystemPath(copy.copyPath));
}

void DiscardSafetyCopy(const SafetyCopy& copy) {
    ::DeleteFileW(SystemPath(names::RecordPathOf(copy.copyPath)).c_str());
    ::DeleteFileW(SystemPath(copy.copyPath).c_str());
}

}  // namespace storage
