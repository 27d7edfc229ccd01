// The programs' places and hand-overs on Windows: quorvane.exe (the window, no console of its
// own) and quorvane-cli.exe (the console program that cmd.exe and scripts wait for) side by
// side, reading the same settings file.
#include "cli/programs.h"

#include <QCoreApplication>
#include <cwctype>

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include "cli/message_text.h"
#include "storage/windows_text.h"

namespace cli {

namespace {

constexpr wchar_t kWindowProgram[] = L"quorvane.exe";
constexpr wchar_t kConsoleProgram[] = L"quorvane-cli.exe";

std::wstring OwnPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring Folder(const std::wstring& path) {
    const std::size_t cut = path.find_last_of(L"\\/");
    return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
}

bool IsConsoleProgram() {
    const std::wstring own = OwnPath();
    std::wstring name = own.substr(Folder(own).size());
    for (wchar_t& c : name) {
        c = static_cast<wchar_t>(std::towlower(c));
    }
    return name == kConsoleProgram;
}

// The command line after the program's name, as the system holds it, so that the other program
// gets exactly the same words.
std::wstring WordsAfterProgram() {
    const wchar_t* line = ::GetCommandLineW();
    // The program's name is read as CommandLineToArgvW reads it: quoted, or up to a space.
    bool quoted = false;
    for (; *line != L'\0'; ++line) {
        if (*line == L'"') {
            quoted = !quoted;
        } else if (!quoted && (*line == L' ' || *line == L'\t')) {
            break;
        }
    }
    while (*line == L' ' || *line == L'\t') {
        ++line;
    }
    return line;
}

void SayCannotStart(const std::wstring& program, DWORD error) {
    wchar_t* text = nullptr;
    ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString reason =
        text != nullptr ? QString::fromWCharArray(text).trimmed() : QString::number(error);
    ::LocalFree(text);
    PrintLine(stderr, "quorvane: " + QCoreApplication::translate(
                                         "CommandLine", "cannot start the program \"%1\": %2")
                                         .arg(QString::fromStdWString(program), reason)
                                         .toStdString());
}

// Starts the program beside this one with the same words; waits for it when asked.
int StartBeside(const wchar_t* name, bool wait) {
    const std::wstring program = Folder(OwnPath()) + name;
    std::wstring line = L"\"" + program + L"\" " + WordsAfterProgram();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &startup, &process)) {
        SayCannotStart(program, ::GetLastError());
        return 127;
    }
    DWORD status = 0;
    if (wait) {
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ::GetExitCodeProcess(process.hProcess, &status);
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

}  // namespace

std::vector<std::string> Arguments(int, char**) {
    std::vector<std::string> args;
    int count = 0;
    wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (words == nullptr) {
        return args;
    }
    for (int i = 1; i < count; ++i) {
        args.push_back(storage::Utf8Text(words[i]));
    }
    ::LocalFree(words);
    return args;
}

std::string MainProgramPath() {
    return storage::Utf8Text(Folder(OwnPath()) + kWindowProgram);
}

int StartWindowProgram(char**) {
    return StartBeside(kWindowProgram, false);
}

int RunWithoutWindow(const CommandLine& command, int& argc, char** argv) {
    if (!IsConsoleProgram() && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
        // The console program inherits the console; cmd.exe does not wait for a window
        // program, but "start /wait" does and gets the status.
        return StartBeside(kConsoleProgram, true);
    }
    // Messages are UTF-8, as on Linux.
    ::SetConsoleOutputCP(CP_UTF8);
    return RunCommand(command, argc, argv);
}

}  // namespace cli
