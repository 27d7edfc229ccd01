// A process group per started game on POSIX systems; elsewhere the program alone for now.
#include "grfbuild/process_group.h"

#include <QProcess>

#ifdef Q_OS_UNIX
#include <csignal>

#include <sys/types.h>
#include <unistd.h>
#endif

namespace grfbuild {

void StartInOwnGroup(QProcess& process) {
#ifdef Q_OS_UNIX
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
#else
    (void)process;
#endif
}

void StopGroup(QProcess& process, long long leader) {
#ifdef Q_OS_UNIX
    // The group keeps its leader's id while any member lives, so the id cannot name another
    // group; with no member left this finds nothing.
    if (leader > 0) {
        ::kill(-static_cast<pid_t>(leader), SIGKILL);
    }
#else
    (void)leader;
#endif
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
}

}  // namespace grfbuild
