// What the Windows storage tests share, made with the system's own wide calls.
#include "tests/storage/windows/windows_support.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "storage/replace_file.h"
#include "storage/windows_text.h"

namespace wintest {

// Builds and inspects files for the tests through direct Win32 calls, and runs the storage code in
// a child process. Paths come in as UTF-8, and the file helpers widen and prefix them through Long
// just before each call. Helpers that make something throw on failure, while those that look
// return a marker or an empty result, so a test can compare it directly. StartSaver and
// StartRestorer build a command line for StartSelf and hand back its process handle. In the child,
// SaveForever and RestoreOnce call the storage code and finish through ExitProcess, so neither
// returns to its caller.
std::wstring Wide(std::string_view utf8) {
    return storage::WideText(std::string(utf8));
}

std::string Utf8(std::wstring_view wide) {
    return storage::Utf8Text(std::wstring(wide));
}

std::string ProgramFolder() {
    std::wstring program(32768, L'\0');
    // The call returns the length without the closing null, so the resize drops the unused zeros.
    program.resize(
        ::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    // Cuts before the last backslash: "C:\t\run.exe" gives "C:\t", ready for Join to add its own
    // separator.
    return Utf8(program.substr(0, program.find_last_of(L'\\')));
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder + "\\" + name;
}

std::string SystemText(DWORD code) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in `text`, hence
    // the cast of a pointer to a pointer; LocalFree must release it. IGNORE_INSERTS is needed
    // because no arguments are passed for placeholders such as %1.
    const DWORD size = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string words = size > 0 && text ? Utf8({text, size}) : std::string();
    ::LocalFree(text);
    // System messages usually end in a line break after the full stop, so "Access is denied.\r\n"
    // loses three characters. A code without a message gives "".
    while (!words.empty() && (words.back() == '.' || words.back() == ' ' || words.back() == '\r' ||
                              words.back() == '\n')) {
        words.pop_back();
    }
    return words;
}

// The long form, so that folders past 260 characters can be made for the tests too.
static std::wstring Long(const std::string& path) {
    // The prefix turns off path normalisation, so callers must pass a full path with backslashes
    // and no "." or ".." parts.
    return L"\\\\?\\" + Wide(path);
}

void MakeFolder(const std::string& path) {
    if (!::CreateDirectoryW(Long(path).c_str(), nullptr)) {
        throw std::runtime_error("cannot make folder " + path);
    }
}

void MakeFile(const std::string& path, std::string_view bytes) {
    // CREATE_ALWAYS empties a file that already exists, and share mode 0 keeps others from opening
    // it until the handle is closed.
    const HANDLE file = ::CreateFileW(Long(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool ok =
        file != INVALID_HANDLE_VALUE &&
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
    }
    if (!ok) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string FileText(const std::string& path) {
    // Sharing read, write and delete lets this open succeed beside other handles and does not
    // block a rename or delete meanwhile.
    const HANDLE file = ::CreateFileW(Long(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Any failure to open ends here, not just an absent file.
    if (file == INVALID_HANDLE_VALUE) {
        return "<missing>";
    }
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    // A successful read of 0 bytes marks the end of the file.
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        bytes.append(buffer, got);
    }
    ::CloseHandle(file);
    return bytes;
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((Long(folder) + L"\\*").c_str(), &found);
    // A folder that cannot be searched gives the same empty list as one with no entries.
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    // FindFirstFileW has already filled in the first entry, so it is handled before asking for the
    // next.
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") {
            names.push_back(Utf8(name));
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    // The search order depends on the file system; sorting makes lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Identity(const std::string& path) {
    // Asking only for attributes needs no right to read the contents, and BACKUP_SEMANTICS lets
    // folders be opened too.
    const HANDLE file = ::CreateFileW(Long(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = file != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(file, &info);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
    }
    return ok ? std::to_string(info.dwVolumeSerialNumber) + ":" +
                    std::to_string(info.nFileIndexHigh) + ":" + std::to_string(info.nFileIndexLow)
              : "<none>";
}

std::string LastWrite(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(Long(path).c_str(), GetFileExInfoStandard, &data)) {
        return "";
    }
    // Good for equality only: the halves are unpadded decimals, so text order is not time order.
    return std::to_string(data.ftLastWriteTime.dwHighDateTime) + ":" +
           std::to_string(data.ftLastWriteTime.dwLowDateTime);
}

namespace {

// This test program started again with the words after its name (ASCII paths only: the child
// reads them in the code page).
HANDLE StartSelf(const std::wstring& words) {
    // Returns the child's process handle, which the caller must close, or null if it could not be
    // started.
    std::wstring program(32768, L'\0');
    program.resize(
        ::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    // The quotes keep a program path with spaces as one argument. CreateProcessW may write into
    // the command line, so it gets this local string's own buffer.
    std::wstring line = L"\"" + program + L"\" " + words;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process)) {
        return nullptr;
    }
    ::CloseHandle(process.hThread);
    return process.hProcess;
}

}  // namespace

HANDLE StartSaver(const std::string& path, std::size_t sizeA, std::size_t sizeB) {
    // For sizes 3 and 5 the words are: --save-forever "PATH" 3 5.
    return StartSelf(L"--save-forever \"" + Wide(path) + L"\" " + std::to_wstring(sizeA) + L" " +
                     std::to_wstring(sizeB));
}

HANDLE StartRestorer(const std::string& path) {
    return StartSelf(L"--restore \"" + Wide(path) + L"\"");
}

void RestoreOnce(const std::string& path) {
    try {
        // Exit code 0 means a copy was found and restored; 1 means there was none or something
        // threw. The parent can read it from the process handle.
        if (const std::optional<storage::SafetyCopy> copy = storage::FindSafetyCopy(path)) {
            storage::RestoreSafetyCopy(*copy);
            ::ExitProcess(0);
        }
    } catch (...) {
    }
    ::ExitProcess(1);
}

void SaveForever(const std::string& path, std::size_t sizeA, std::size_t sizeB) {
    const std::string a(sizeA, 'a');
    const std::string b(sizeB, 'b');
    // Each save changes the file, so that a half-written one shows.
    for (bool useB = FileText(path) != b;; useB = !useB) {
        try {
            storage::SaveBytes(path, useB ? b : a);
        } catch (...) {
            ::ExitProcess(1);
        }
    }
}

}  // namespace wintest
