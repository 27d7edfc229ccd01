// The Windows half of the tests' helpers: scratch folders, the environment, started programs.
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

#include "tests/support/test_support.h"

namespace quorvane::test {

namespace {

namespace fs = std::filesystem;

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                          nullptr, nullptr);
    return utf8;
}

// One argument as CommandLineToArgvW reads it back: quoted, with backslashes before a quote
// doubled.
std::wstring Quoted(const std::wstring& word) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

HANDLE OpenForOutput(const std::string& path) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

TempDir::TempDir() {
    std::random_device random;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = base / ("quorvane-nfo-" + std::to_string(random()));
        if (::CreateDirectoryW(folder.c_str(), nullptr)) {
            path_ = Utf8(folder.native());
            return;
        }
    }
    throw std::runtime_error("cannot make a scratch folder");
}

TempDir::~TempDir() {
    // Read-only marks (which a test may set on files and folders) stop Windows removing them.
    const fs::path root(Wide(path_));
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        ::SetFileAttributesW(it->path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    ::SetFileAttributesW(root.c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(root, ec);
}

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
    if (const wchar_t* old = ::_wgetenv(Wide(name_).c_str())) {
        old_ = Utf8(old);
    }
    // Windows has no empty variables: an empty value removes it, as nullopt does.
    ::_wputenv_s(Wide(name_).c_str(), value ? Wide(*value).c_str() : L"");
}

ScopedEnv::~ScopedEnv() {
    ::_wputenv_s(Wide(name_).c_str(), old_ ? Wide(*old_).c_str() : L"");
}

int RunProgram(const ProgramStart& start) {
    std::wstring line = Quoted(Wide(start.program));
    for (const std::string& arg : start.args) {
        line += L" " + Quoted(Wide(arg));
    }
    std::wstring environment;
    if (start.environment) {
        for (const std::string& entry : *start.environment) {
            environment += Wide(entry) + L'\0';
        }
        environment += L'\0';
    }
    const HANDLE out = OpenForOutput(start.out);
    const HANDLE err = start.err == start.out ? out : OpenForOutput(start.err);
    if (out == INVALID_HANDLE_VALUE || err == INVALID_HANDLE_VALUE) {
        return 127;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    const std::wstring folder = Wide(start.folder);
    const bool started =
        ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                         start.environment ? environment.data() : nullptr,
                         folder.empty() ? nullptr : folder.c_str(), &startup, &process);
    ::CloseHandle(out);
    if (err != out) {
        ::CloseHandle(err);
    }
    if (!started) {
        return 127;
    }
    ::CloseHandle(process.hThread);
    DWORD code = 0;
    // A program that hangs is ended, and counts as failed.
    if (::WaitForSingleObject(process.hProcess, start.timeoutSeconds * 1000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 1);
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ::CloseHandle(process.hProcess);
        return -1;
    }
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

}  // namespace quorvane::test
