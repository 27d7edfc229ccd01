// Starting GRFCodec in a console: the empty GRF file, and one platform section that knows the
// system's console program and starts it in the NFO's folder.
#include <string>
#include <vector>

#include "grfbuild/grf_build.h"
#include "nfo/error.h"
#include "storage/replace_file.h"

#ifdef _WIN32
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include "storage/windows_text.h"
#else
#include <array>
#include <string_view>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#endif

namespace grfbuild {

namespace {

#ifdef _WIN32

// "cmd.exe" is always there.
struct Console {};

Console FindConsole() {
    return {};
}

void StartConsole(const Console&, const GrfCommand& command) {
    const std::wstring parameters = storage::WideText(command.parameters);
    const std::wstring folder = storage::WideText(command.nfoFolder);
    // Whatever goes wrong with GRFCodec shows in the console; only the console's own start is
    // looked at.
    if (reinterpret_cast<INT_PTR>(::ShellExecuteW(nullptr, nullptr, L"cmd.exe", parameters.c_str(),
                                                  folder.empty() ? nullptr : folder.c_str(),
                                                  SW_SHOWNORMAL)) <= 32) {
        throw nfo::Error(nfo::Message(
            QV_TEXT("grfbuild", "The console (cmd.exe) could not be started to run GRFCodec in")));
    }
}

#else

// How one terminal program takes the command it runs.
struct TerminalKind {
    std::string_view program;
    // Words before the command's arguments.
    std::string_view before;
    // The command as one text of shell words instead of separate arguments.
    bool commandAsOneText;
};

constexpr std::array kTerminals = {
    TerminalKind{"x-terminal-emulator", "-e", false},
    TerminalKind{"gnome-terminal", "--", false},
    TerminalKind{"konsole", "-e", false},
    TerminalKind{"xfce4-terminal", "-x", false},
    TerminalKind{"mate-terminal", "-x", false},
    TerminalKind{"lxterminal", "-e", true},
    TerminalKind{"terminator", "-x", false},
    TerminalKind{"kitty", "", false},
    TerminalKind{"alacritty", "-e", false},
    TerminalKind{"foot", "", false},
    TerminalKind{"wezterm", "start --", false},
    TerminalKind{"urxvt", "-e", false},
    TerminalKind{"xterm", "-e", false},
};

// The paths and the closing words come in as positional parameters only, so no shell ever
// reads them as code. The final read keeps the window open until the user has seen GRFCodec's
// output.
constexpr std::string_view kConsoleScript =
    "done=$1; codec=$2; shift 2; \"$codec\" \"$@\"; echo; "
    "printf '%s\\n' \"$done\"; read x";

struct FoundTerminal {
    const TerminalKind* kind;
    QString path;
};

using Console = std::vector<FoundTerminal>;

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

nfo::Message NamesMessage(nfo::TextId text, const std::string& names) {
    return nfo::Message(text, {names});
}

std::string JoinNames(const std::vector<std::string_view>& names) {
    std::string joined;
    for (std::string_view name : names) {
        if (!joined.empty()) {
            joined += ", ";
        }
        joined += name;
    }
    return joined;
}

Console FindConsole() {
    Console found;
    std::vector<std::string_view> lookedFor;
    for (const TerminalKind& kind : kTerminals) {
        lookedFor.push_back(kind.program);
        QString path = QStandardPaths::findExecutable(FromUtf8(kind.program));
        if (!path.isEmpty()) {
            found.push_back({&kind, std::move(path)});
        }
    }
    if (found.empty()) {
        throw nfo::Error(NamesMessage(
            QV_TEXT("grfbuild", "No terminal program found to run GRFCodec in (looked for %1)."),
            JoinNames(lookedFor)));
    }
    return found;
}

// One word as the shell reads it literally: inside single quotes, with ' written as '\''.
QString ShellWord(const QString& word) {
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QStringList TerminalArguments(const TerminalKind& kind, const QStringList& command) {
    QStringList arguments;
    if (!kind.before.empty()) {
        arguments = FromUtf8(kind.before).split(QLatin1Char(' '));
    }
    if (kind.commandAsOneText) {
        QStringList words;
        for (const QString& word : command) {
            words << ShellWord(word);
        }
        arguments << words.join(QLatin1Char(' '));
    } else {
        arguments << command;
    }
    return arguments;
}

void StartConsole(const Console& terminals, const GrfCommand& command) {
    const QStringList codecCommand = {
        QStringLiteral("/bin/sh"),
        QStringLiteral("-c"),
        FromUtf8(kConsoleScript),
        QStringLiteral("sh"),
        QCoreApplication::translate("grfbuild",
                                    "GRFCodec has finished. Press Enter to close this window."),
        FromPath(command.codecPath),
        QStringLiteral("-e"),
        FromPath(command.grfArgument),
        QStringLiteral(".")};
    // Empty: the current folder, which the started terminal inherits.
    const QString folder = FromPath(command.nfoFolder);
    std::vector<std::string_view> tried;
    // The first one that starts wins; a broken link or interpreter falls through to the next.
    for (const FoundTerminal& terminal : terminals) {
        tried.push_back(terminal.kind->program);
        if (QProcess::startDetached(terminal.path, TerminalArguments(*terminal.kind, codecCommand),
                                    folder)) {
            return;
        }
    }
    throw nfo::Error(NamesMessage(QV_TEXT("grfbuild",
                                          "No terminal program could be started to "
                                          "run GRFCodec in (tried %1)."),
                                  JoinNames(tried)));
}

#endif

}  // namespace

void LaunchGrfBuild(const std::string& nfoPath, const std::string& codecPath) {
    const GrfCommand command = BuildGrfCommand(nfoPath, codecPath);
#ifdef _WIN32
    RefuseConsoleVariables(command);
#endif
    // Looked up first, so that a system without one is left as it was.
    const Console console = FindConsole();
    storage::EnsureFileExists(command.nfoFolder + command.grfFileName);
    StartConsole(console, command);
}

}  // namespace grfbuild
