// A process group per started game on POSIX systems, a Job Object on Windows.
#include "grfbuild/process_group.h"

#include <QProcess>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/types.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <QObject>

#include <windows.h>
#endif

namespace grfbuild {

#ifdef Q_OS_WIN
namespace {

const QString kJobName = QStringLiteral("quorvane-process-job");

// The job the program was put in, owned by its QProcess: closing the job's last handle, when the
// QProcess goes, ends whatever is left in it.
class ProcessJob : public QObject {
  public:
    explicit ProcessJob(QProcess& process)
        : QObject(&process), job_(CreateJobObjectW(nullptr, nullptr)) {
        setObjectName(kJobName);
        if (!job_) {
            return;
        }
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    }
    ~ProcessJob() override {
        if (job_) {
            CloseHandle(job_);
        }
    }
    ProcessJob(const ProcessJob&) = delete;
    ProcessJob& operator=(const ProcessJob&) = delete;

    void join(QProcess& process) {
        if (!job_ || process.processId() <= 0) {
            return;
        }
        HANDLE handle = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE,
                                    static_cast<DWORD>(process.processId()));
        if (handle) {
            AssignProcessToJobObject(job_, handle);
            CloseHandle(handle);
        }
    }

    void stop() {
        if (job_) {
            TerminateJobObject(job_, 1);
        }
    }

  private:
    HANDLE job_;
};

}  // namespace
#endif

void StartInOwnGroup(QProcess& process) {
#ifdef Q_OS_UNIX
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
#elif defined(Q_OS_WIN)
    auto* job = new ProcessJob(process);
    // Put in the job as soon as it started: what it starts from then on is in the job with it.
    QObject::connect(&process, &QProcess::started, job, [job, &process] { job->join(process); });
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
#ifdef Q_OS_WIN
    // Found by name: ProcessJob has no meta-object of its own to find it by type.
    for (QObject* job : process.findChildren<QObject*>(kJobName, Qt::FindDirectChildrenOnly)) {
        static_cast<ProcessJob*>(job)->stop();
    }
#endif
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
}

bool ProcessRunning(long long processId) {
    if (processId <= 0) {
        return false;
    }
#ifdef Q_OS_UNIX
    if (::kill(static_cast<pid_t>(processId), 0) != 0 && errno != EPERM) {
        return false;
    }
#ifdef Q_OS_LINUX
    // A process nobody collects (where no init reaps orphans) stays listed as a zombie.
    std::ifstream stat("/proc/" + std::to_string(processId) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t end = text.rfind(')');
    if (end != std::string::npos && text.compare(end, 3, ") Z") == 0) {
        return false;
    }
#endif
    return true;
#elif defined(Q_OS_WIN)
    HANDLE handle =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processId));
    if (!handle) {
        // Refused means it exists.
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    DWORD code = 0;
    const bool running = GetExitCodeProcess(handle, &code) && code == STILL_ACTIVE;
    CloseHandle(handle);
    return running;
#else
    return false;
#endif
}

}  // namespace grfbuild
