// The game as a child process: its own folder, its settings and script, the time limit, a bound
// on what it may write, and the game with every process it started stopped together.
#include "grfbuild/game_run.h"
#include "grfbuild/path_text.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "grfbuild/interface_game_words.h"
#include "grfbuild/process_group.h"
#include "nfo/error.h"

namespace grfbuild {

namespace {

// Enough for the script to list every engine many times over.
constexpr int kGameTicks = 100;

// A check of 256 names logs a few hundred kilobytes; a game that writes far more is not running
// the check, and is stopped before it fills the memory.
constexpr qint64 kMaxGameOutput = qint64(16) << 20;

QString FromPath(const std::string& path) {
    return grfbuild::PathToQString(path);
}

std::string ToPath(const QString& path) {
    return grfbuild::PathFromQString(path);
}

// Texts of the context "grfbuild", in the interface's language.
QString Tr(const char* text) {
    return QCoreApplication::translate("grfbuild", text);
}

// A short write counts as failure, and the callers then report it instead of starting the game on
// a cut-off file.
bool WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size()) &&
           file.flush();
}

}  // namespace

std::string GameNotFoundMessage(System system, const std::vector<std::string>& folders) {
    // Windows has no one place to get the game from; Linux has its packages.
    if (system == System::Windows) {
        QString message = Tr(
            QT_TRANSLATE_NOOP("grfbuild",
                              "OpenTTD was not found. Install the game and a base graphics set, or "
                              "choose the game's program file."));
        // Without folders the message ends here, so it never shows an empty list of places.
        if (!folders.empty()) {
            QStringList looked;
            for (const std::string& folder : folders) {
                looked << FromPath(folder);
            }
            message +=
                QLatin1Char(' ') +
                Tr(QT_TRANSLATE_NOOP("grfbuild", "openttd.exe was looked for in %1, and on PATH."))
                    .arg(looked.join(QStringLiteral(", ")));
        }
        return message.toStdString();
    }
    return Tr(QT_TRANSLATE_NOOP(
                  "grfbuild",
                  "OpenTTD was not found. Install the game and a base graphics set, for example "
                  "with "
                  "\"sudo apt-get install openttd openttd-opengfx\", or choose the game's program "
                  "file."))
        .toStdString();
}

#ifndef _WIN32
// Windows' places are read from its registry, in game_folders_windows.cpp.
std::vector<std::string> GameFolders() {
#if defined(__APPLE__)
    return {"/Applications/OpenTTD.app/Contents/MacOS"};
#else
    return {"/usr/games", "/usr/local/games"};
#endif
}
#endif

// A configured path is final: if it is not a runnable file this throws, and no search follows that
// could quietly pick another copy. Without one, the program is searched for. Both ways meet at the
// sandbox check below, and the path returned is the one that passed it.
std::string FindGame(const std::string& configuredPath, const std::vector<std::string>& folders) {
    QString path;
    if (!configuredPath.empty()) {
        const QFileInfo info(FromPath(configuredPath));
        if (!info.isFile() || !info.isExecutable()) {
            throw GameNotFound(
                Tr(QT_TRANSLATE_NOOP("grfbuild",
                                     "The game program \"%1\" was not found or cannot be run."))
                    .arg(info.absoluteFilePath())
                    .toStdString());
        }
        path = info.absoluteFilePath();
    } else {
        QStringList extra;
        for (const std::string& folder : folders) {
            extra << FromPath(folder);
        }
        const QString name = QStringLiteral("openttd");
#ifdef _WIN32
        // Windows' installs of the game do not add it to PATH; a copy on PATH is the last resort.
        path = QStandardPaths::findExecutable(name, extra);
        if (path.isEmpty()) {
            path = QStandardPaths::findExecutable(name);
        }
#else
        path = QStandardPaths::findExecutable(name);
        // PATH is searched first here and the given folders after it. The test for an empty list
        // matters because findExecutable searches PATH when it gets no folders, which would only
        // repeat the search above.
        if (path.isEmpty() && !extra.isEmpty()) {
            path = QStandardPaths::findExecutable(name, extra);
        }
#endif
        if (path.isEmpty()) {
            throw GameNotFound(GameNotFoundMessage(kNativeSystem, folders));
        }
    }
    // Copies found by the search are checked as well as configured ones. An empty kind means that
    // nothing stands against using the program.
    const std::string kind = SandboxKind(ToPath(path));
    if (!kind.empty()) {
        throw nfo::Error(
            Tr(QT_TRANSLATE_NOOP(
                   "grfbuild",
                   "The game \"%1\" is a %2 package, which runs in a sandbox with folders of its "
                   "own; "
                   "it cannot be started without the game's own settings, saves and add-ons. "
                   "Install "
                   "OpenTTD from the system's packages (openttd) or choose another program file."))
                .arg(path, QString::fromStdString(kind))
                .toStdString());
    }
    return ToPath(path);
}

// The state of one check, moved on by signals: startClimate launches the game, readOutput collects
// what it writes, and ended judges the run and calls startClimate for the next climate. The
// climates run strictly one after another, because process and output hold a single game. They
// share one folder, in which only the settings file is rewritten by this code. Completion,
// failure, time-out and cancelling all go through finish. One failure ends the whole check, though
// runs completed before it stay in the outcome.
struct GameCheckRunner::Impl {
    GameCheckRequest request;
    GameCheckOutcome outcome;
    Progress onProgress;
    std::function<void()> onFinished;
    std::unique_ptr<QTemporaryDir> folder;
    // Deleted later: it may be the one whose signal is being handled.
    QProcess* process = nullptr;
    qint64 processLeader = 0;  // the game's id, which leads its group, while it may have one
    QByteArray output;
    QTimer timer;
    std::size_t next = 0;  // index into request.climates of the climate running now

    void fail(const std::string& message) { finish(GameCheckOutcome::Status::Failed, message); }

    // Stops the game if it still runs, removes the folder and reports once.
    void finish(GameCheckOutcome::Status status, const std::string& message) {
        // The order matters: the game is stopped before its folder is removed, so that it does not
        // write into a folder being deleted, and the outcome is complete before the callback can
        // read it.
        timer.stop();
        stopProcess();
        folder.reset();
        outcome.status = status;
        outcome.message = message;
        if (onFinished) {
            // Copied first: the callback may destroy the runner.
            auto callback = std::move(onFinished);
            onFinished = nullptr;
            // This must stay the last step, since the object may be gone when it returns. For the
            // same reason callers touch no member after fail or finish.
            callback();
        }
    }

    void stopProcess() {
        if (!process) {
            return;
        }
        // Disconnected before the stop, so that ending the game does not bring its own readyRead,
        // errorOccurred or finished back into this object and get judged as a result.
        QObject::disconnect(process, nullptr, nullptr, nullptr);
        // Only the group the game leads: a program of the same name elsewhere is left alone.
        StopGroup(*process, processLeader);
        processLeader = 0;
        process->deleteLater();
        process = nullptr;
    }

    // Writes what is the same for every climate: the add-on and the game script. On false, fail
    // has already reported, and the caller has only to return.
    bool prepareFolder() {
        folder = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                 QStringLiteral("/quorvane-game-XXXXXX"));
        if (!folder->isValid()) {
            fail(Tr(QT_TRANSLATE_NOOP("grfbuild",
                                      "Cannot create a temporary folder for the game: %1"))
                     .arg(folder->errorString())
                     .toStdString());
            return false;
        }
        const QDir dir(folder->path());
        const QString script = QStringLiteral("game/quorvane-check");
        if (!dir.mkpath(QStringLiteral("newgrf")) || !dir.mkpath(script) ||
            !WriteFile(
                dir.filePath(QStringLiteral("newgrf/") +
                             QString::fromUtf8(kCheckGrfFileName.data(),
                                               static_cast<qsizetype>(kCheckGrfFileName.size()))),
                request.grfBytes) ||
            !WriteFile(dir.filePath(script + QStringLiteral("/info.nut")), GameScriptInfoText()) ||
            !WriteFile(dir.filePath(script + QStringLiteral("/main.nut")), GameScriptMainText())) {
            fail(Tr(QT_TRANSLATE_NOOP("grfbuild", "Cannot write the game's files into \"%1\"."))
                     .arg(folder->path())
                     .toStdString());
            return false;
        }
        return true;
    }

    void startClimate() {
        // The regular end, reached once the last climate has been counted. An empty list of
        // climates is Done at once, without a game being started.
        if (next >= request.climates.size()) {
            finish(GameCheckOutcome::Status::Done, "");
            return;
        }
        const nfo::Climate climate = request.climates[next];
        // next is also the number of climates finished so far: for three climates the callback
        // gets 0, 1 and 2, each with a total of 3.
        if (onProgress) {
            onProgress(static_cast<int>(next), static_cast<int>(request.climates.size()), climate);
        }
        const QDir dir(folder->path());
        const QString config = dir.filePath(QStringLiteral("openttd.cfg"));
        if (!WriteFile(config, GameConfigText(climate, request.language))) {
            fail(Tr(QT_TRANSLATE_NOOP("grfbuild", "Cannot write the game's files into \"%1\"."))
                     .arg(folder->path())
                     .toStdString());
            return;
        }

        // Everything the game reads or writes of its own lives in the folder: with -c, the
        // settings file's folder is its personal folder, and the XDG folders point there too.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), folder->path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
        // Without these the game is told of no X11 or Wayland display to open a window on; the
        // null video driver chosen below needs none.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));

        process = new QProcess();
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(folder->path());
        // Merged so that readOutput has one stream to read, and normal and error output count
        // against the same limit.
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setStandardInputFile(QProcess::nullDevice());
        // Asked for before the start, so that the game leads a group of its own and stopProcess
        // can end the processes it started along with it.
        StartInOwnGroup(*process);
        output.clear();
        // Taken only when the start is confirmed, so processLeader stays 0 for a program that
        // never ran and there is no group to stop.
        QObject::connect(process, &QProcess::started,
                         [this] { processLeader = process->processId(); });
        QObject::connect(process, &QProcess::readyRead, [this, climate] { readOutput(climate); });
        QObject::connect(process, &QProcess::errorOccurred, [this](QProcess::ProcessError e) {
            // A failed start is the one error handled here, because QProcess does not emit
            // finished after it. A crash also arrives here, but finished follows and ended reports
            // it.
            if (e == QProcess::FailedToStart) {
                fail(Tr(QT_TRANSLATE_NOOP("grfbuild", "The game \"%1\" could not be started: %2"))
                         .arg(FromPath(request.gamePath), process->errorString())
                         .toStdString());
            }
        });
        QObject::connect(process, &QProcess::finished,
                         [this, climate](int exitCode, QProcess::ExitStatus status) {
                             ended(climate, exitCode, status);
                         });
        // Set before the start, so loading counts too. Each climate gets the full limit anew: two
        // climates at 60 seconds each may take up to 120 in all.
        timer.start(static_cast<int>(request.timeLimit.count()));
        // The null video driver runs the given number of ticks and then leaves the game, so a good
        // run ends by itself. -x keeps the game from saving its settings, -g starts a new game, -G
        // fixes the random seed so that runs are alike, and -d turns on the script and grf
        // messages in the output.
        process->start(FromPath(request.gamePath),
                       {QStringLiteral("-c"), config, QStringLiteral("-x"), QStringLiteral("-v"),
                        QStringLiteral("null:ticks=%1").arg(kGameTicks), QStringLiteral("-s"),
                        QStringLiteral("null"), QStringLiteral("-m"), QStringLiteral("null"),
                        QStringLiteral("-g"), QStringLiteral("-G"), QStringLiteral("1"),
                        QStringLiteral("-d"), QStringLiteral("script=4,grf=8")});
    }

    // False once the game has written more than a check needs; it is then stopped.
    bool readOutput(nfo::Climate climate) {
        // Reads at most one byte past the limit, which is enough to notice the excess while the
        // buffer never grows further: with 16777216 bytes already held, one more is asked for.
        output += process->read(
            std::min(process->bytesAvailable(), kMaxGameOutput + 1 - qint64(output.size())));
        if (output.size() <= kMaxGameOutput) {
            return true;
        }
        fail(Tr(QT_TRANSLATE_NOOP(
                    "grfbuild",
                    "The game wrote more than %1 MB while checking in %2, far more than a check "
                    "needs; it was stopped."))
                 .arg(kMaxGameOutput >> 20)
                 .arg(QString::fromStdString(GameClimateWord(climate)))
                 .toStdString());
        return false;
    }

    void ended(nfo::Climate climate, int exitCode, QProcess::ExitStatus status) {
        timer.stop();
        // Fetches what arrived after the last readyRead, or the end of the output would be missing
        // from the parse. On false the check has already been reported and this object may be
        // gone, so nothing more is touched.
        if (!readOutput(climate)) {
            return;
        }
        // Judged before the exit code, which QProcess defines only for a normal exit.
        if (status == QProcess::CrashExit) {
            fail(Tr(QT_TRANSLATE_NOOP("grfbuild",
                                      "The game stopped unexpectedly while checking in %1."))
                     .arg(QString::fromStdString(GameClimateWord(climate)))
                     .toStdString());
            return;
        }
        GameRun run = ParseGameOutput(
            std::string_view(output.constData(), static_cast<std::size_t>(output.size())));
        // The exit code is not judged alone but together with the parsed output; an empty text
        // means that the run counts.
        const std::string problem = GameRunProblem(run, exitCode);
        if (!problem.empty()) {
            fail(problem);
            return;
        }
        outcome.runs.push_back({climate, std::move(run)});
        // The ended process must be let go before startClimate overwrites the pointer. This runs
        // inside that process's finished signal, which is why stopProcess deletes it later and not
        // at once.
        stopProcess();
        ++next;
        startClimate();
    }
};

GameCheckRunner::GameCheckRunner(GameCheckRequest request) : impl_(std::make_unique<Impl>()) {
    impl_->request = std::move(request);
    impl_->timer.setSingleShot(true);
    // The timer is a member of the Impl whose pointer is captured, so the connection cannot
    // outlive what it points to.
    QObject::connect(&impl_->timer, &QTimer::timeout, [impl = impl_.get()] {
        // Rounded up to whole seconds for the message: 1000 ms gives 1, 1500 ms gives 2.
        const auto seconds = (impl->request.timeLimit.count() + 999) / 1000;
        impl->fail(
            (seconds == 1
                 ? Tr(QT_TRANSLATE_NOOP("grfbuild", "The game did not finish within 1 second."))
                 : Tr(QT_TRANSLATE_NOOP("grfbuild", "The game did not finish within %1 seconds."))
                       .arg(seconds))
                .toStdString());
    });
}

// Ends a running check without reporting it: the callback is cleared before anything is stopped.
// The process pointer is kept aside because stopProcess sets the member to null; deleting the
// object directly also drops its pending deleteLater.
GameCheckRunner::~GameCheckRunner() {
    impl_->onFinished = nullptr;
    impl_->timer.stop();
    QProcess* process = impl_->process;
    impl_->stopProcess();
    // Not inside its own signal here, and no event loop may follow to delete it later.
    delete process;
}

// A call during a running check is ignored, and its callbacks with it. After an end the runner can
// be started again, from the first climate and with a fresh outcome. Running is set before the
// folder is prepared because a failure there already goes through finish, so onFinished may be
// called before this returns.
void GameCheckRunner::start(Progress onProgress, std::function<void()> onFinished) {
    Impl& impl = *impl_;
    if (impl.outcome.status == GameCheckOutcome::Status::Running) {
        return;
    }
    impl.outcome = {};
    impl.outcome.status = GameCheckOutcome::Status::Running;
    impl.onProgress = std::move(onProgress);
    impl.onFinished = std::move(onFinished);
    impl.next = 0;
    if (impl.prepareFolder()) {
        impl.startClimate();
    }
}

// Does nothing before a start or after an end, so it cannot report a second time. Otherwise
// onFinished has been called by the time this returns.
void GameCheckRunner::cancel() {
    if (impl_->outcome.status == GameCheckOutcome::Status::Running) {
        impl_->finish(GameCheckOutcome::Status::Cancelled, "");
    }
}

const GameCheckOutcome& GameCheckRunner::outcome() const {
    return impl_->outcome;
}

// Empty before the start and again after the end, when finish has removed the folder.
std::string GameCheckRunner::folder() const {
    return impl_->folder ? ToPath(impl_->folder->path()) : std::string();
}

// Blocks the caller while a local event loop delivers the signals and the time-out that drive the
// runner, so it needs a QCoreApplication.
GameCheckOutcome RunGameCheck(const GameCheckRequest& request,
                              const GameCheckRunner::Progress& onProgress) {
    GameCheckRunner runner(request);
    QEventLoop loop;
    bool done = false;
    runner.start(onProgress, [&] {
        done = true;
        loop.quit();
    });
    // A check can end inside start, for instance when its folder cannot be written. The quit then
    // came before the loop ran and has no effect on a later exec, which would wait forever.
    if (!done) {
        loop.exec();
    }
    return runner.outcome();
}

}  // namespace grfbuild
