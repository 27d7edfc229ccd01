// A plain Windows side of storage for the Windows build until windows_file.cpp replaces it: whole
// files read and replaced through the wide-character calls, without safety copies or the other
// promises of the POSIX side. Paths are UTF-8 here.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <windows.h>

#include "nfo/error.h"
#include "storage/file_handle.h"
#include "storage/paths.h"
#include "storage/read_file.h"
#include "storage/replace_file.h"
#include "storage/temp_names.h"
#include "storage/windows_text.h"

namespace storage {

namespace {

std::wstring Wide(const std::string& text) {
    return WideText(text);
}

std::string Utf8(const std::wstring& wide) {
    return Utf8Text(wide);
}

// The system's own words for an error, without the line end it puts after them.
std::string WindowsReason(DWORD error) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system makes the buffer and stores its address in text, hence the
    // cast of a pointer to the pointer; LocalFree has to release it. IGNORE_INSERTS leaves
    // placeholders such as %1 alone, as no arguments are passed.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // Copied before the buffer is freed. An error the system has no words for reads "Error 1234",
    // and text is then still null, which LocalFree accepts.
    std::wstring reason =
        length > 0 ? std::wstring(text, length) : L"Error " + std::to_wstring(error);
    ::LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' ||
                               reason.back() == L' ' || reason.back() == L'.')) {
        reason.pop_back();
    }
    return Utf8(reason);
}

HANDLE Handle(const FileHandle& file) {
    // Only a view of the number held: the FileHandle stays the owner and closes it.
    return reinterpret_cast<HANDLE>(file.get());
}

FileHandle Open(const std::string& path, DWORD access, DWORD disposition) {
    // While the handle is open others may open the file for reading, but not write, rename or
    // delete it. A failed open gives INVALID_HANDLE_VALUE, which is kNone, so the result tests
    // false.
    const HANDLE handle = ::CreateFileW(Wide(path).c_str(), access, FILE_SHARE_READ, nullptr,
                                        disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return FileHandle(reinterpret_cast<FileHandle::Native>(handle));
}

template <typename Bytes>
void Resize(Bytes& bytes, std::size_t size) {
    // The choice is made at compile time, as std::string has no resizeForOverwrite. A string fills
    // new room with zeros; FileBytes leaves it unset.
    if constexpr (std::is_same_v<Bytes, std::string>) {
        bytes.resize(size);
    } else {
        bytes.resizeForOverwrite(size);
    }
}

template <typename Bytes>
bool ReadRegular(const std::string& path, Bytes& bytes, std::string& reason) {
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    // Looked at first because opening a folder this way fails with "access denied", which would
    // mislead. INVALID_FILE_ATTRIBUTES has every bit set and would pass for a folder; a path
    // without attributes goes on to Open, which finds the reason.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        reason = SystemReason(EISDIR);
        return false;
    }
    const FileHandle file = Open(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!file || !::GetFileSizeEx(Handle(file), &size)) {
        reason = WindowsReason(::GetLastError());
        return false;
    }
    // A pipe or a character device can be opened by name too, but has no fixed content to load.
    if (::GetFileType(Handle(file)) != FILE_TYPE_DISK) {
        reason = "It is not a regular file";
        return false;
    }
    Resize(bytes, static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        // ReadFile counts in 32 bits, so each call asks for 1 GiB at most: a file of 2.5 GiB takes
        // at least three calls.
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
        if (!::ReadFile(Handle(file), bytes.data() + done, want, &got, nullptr)) {
            reason = WindowsReason(::GetLastError());
            return false;
        }
        if (got == 0) {
            // The file ended before the size found above. Cutting the buffer to what was read
            // keeps unread filler out of the result, and the read still counts as good.
            Resize(bytes, done);
            break;
        }
        done += got;
    }
    return true;
}

[[noreturn]] void ThrowCreate(DWORD error) {
    // EACCES only fills the errno field: ReasonOf prefers the words given here.
    throw ReplaceFileError{ReplaceFileError::Stage::Create, EACCES, WindowsReason(error), {}};
}

}  // namespace

void FileHandle::reset(Native handle) {
    // The old handle is closed before the new one is taken. Move assignment empties its source
    // first, so even moving a holder onto itself keeps the file open.
    if (handle_ != kNone) {
        ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
    }
    handle_ = handle;
}

std::string ReadRegularFile(const std::string& path) {
    std::string bytes;
    std::string reason;
    if (!ReadRegular(path, bytes, reason)) {
        throw nfo::Error(CannotOpenFileMessage(path, reason));
    }
    return bytes;
}

void ReadRegularFile(const std::string& path, FileBytes& bytes) {
    std::string reason;
    if (!ReadRegular(path, bytes, reason)) {
        throw nfo::Error(CannotOpenFileMessage(path, reason));
    }
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    std::string ignored;
    return ReadFileBytes(path, bytes, ignored);
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& reason) {
    if (!ReadRegular(path, bytes, reason)) {
        // A read that failed half-way leaves bytes behind, which no caller should take for the
        // file.
        bytes.clear();
        return false;
    }
    return true;
}

void EnsureFileExists(const std::string& path) {
    // OPEN_ALWAYS makes a missing file and opens one that is there without emptying it. The handle
    // is a temporary, closed as soon as the test is done.
    if (!Open(path, GENERIC_WRITE, OPEN_ALWAYS)) {
        throw nfo::Error("Cannot create file \"" + FullPath(path) + "\". " +
                         WindowsReason(::GetLastError()));
    }
}

std::string HomeFolder() {
    if (const wchar_t* profile = ::_wgetenv(L"USERPROFILE"); profile && *profile) {
        return Utf8(profile);
    }
    return {};
}

std::optional<std::string> SymbolicLinkAt(const std::string&) {
    return std::nullopt;
}

std::optional<std::string> OwnFolderPath(const std::string& folder) {
    std::error_code ec;
    // Worked out as text, so ".." is folded without looking at links: C:\a\..\b gives C:\b.
    const std::filesystem::path full = std::filesystem::absolute(Wide(folder), ec);
    if (ec) {
        return std::nullopt;
    }
    return Utf8(full.lexically_normal().wstring());
}

// A link at the path is followed either way: the system's own replace does so.
void ReplaceFileContents(const std::string& path, std::string_view bytes, FinalLink) {
    // Refused here, since FullPath hands an empty path back empty.
    if (path.empty()) {
        ThrowCreate(ERROR_PATH_NOT_FOUND);
    }
    const std::string target = FullPath(path);
    // C:\data\x.grf is cut into "C:\data\" and "x.grf". Without a separator npos + 1 wraps to 0,
    // leaving the folder empty and the whole text as the name.
    const std::size_t cut = target.find_last_of("\\/");
    const std::string folder = target.substr(0, cut + 1);
    // Beside the target, so that the final move is a rename within one volume and not a copy.
    const std::string temp = folder + names::TempName(names::TempPrefix(target.substr(cut + 1)));
    {
        // CREATE_NEW fails where the name is taken, so no other file is overwritten. The block
        // around the handle matters: it must be closed before MoveFileExW, which cannot rename a
        // file held open without delete sharing.
        const FileHandle file = Open(temp, GENERIC_WRITE, CREATE_NEW);
        if (!file) {
            ThrowCreate(::GetLastError());
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            DWORD wrote = 0;
            const DWORD want =
                static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
            if (!::WriteFile(Handle(file), bytes.data() + done, want, &wrote, nullptr)) {
                const DWORD error = ::GetLastError();
                ::DeleteFileW(Wide(temp).c_str());
                // The empty copyPath tells SaveFailureMessage that there is no kept copy to point
                // to; the target has not been touched yet.
                throw ReplaceFileError{
                    ReplaceFileError::Stage::Write, EIO, WindowsReason(error), {}};
            }
            done += wrote;
        }
        ::FlushFileBuffers(Handle(file));
    }
    // Up to this call the target keeps its previous content. WRITE_THROUGH makes the call return
    // only once the move is on disk.
    if (!::MoveFileExW(Wide(temp).c_str(), Wide(target).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Fetched before DeleteFileW, which may set an error of its own.
        const DWORD error = ::GetLastError();
        ::DeleteFileW(Wide(temp).c_str());
        ThrowCreate(error);
    }
}

std::string SafetyCopyFolder() {
    // Empty stands for no folder: saves here make no safety copies, which is also why
    // FindSafetyCopy finds none.
    return {};
}

std::optional<SafetyCopy> FindSafetyCopy(const std::string&) {
    return std::nullopt;
}

void RestoreSafetyCopy(const SafetyCopy& copy) {
    // The copy is read whole before the target is replaced. If either step throws, the discard
    // below is not reached and the copy stays for another try.
    ReplaceFileContents(copy.targetPath, ReadRegularFile(copy.copyPath), FinalLink::Follow);
    DiscardSafetyCopy(copy);
}

void DiscardSafetyCopy(const SafetyCopy& copy) {
    ::DeleteFileW(Wide(copy.copyPath).c_str());
}

}  // namespace storage
