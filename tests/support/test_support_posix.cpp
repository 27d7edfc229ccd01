// The POSIX half of the tests' helpers: scratch folders, the environment, child processes.
#include "tests/support/test_support.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvane::test {

// Gives tests scratch folders, temporary environment and kernel settings, and child processes for
// work that would harm the test process itself. The classes undo their change in the destructor.
// InChild is the base of AsUnprivileged and AsUser: the body runs in a fork, so a dropped user id
// ends with the child, and only its text comes back through a pipe. KilledAtFileSize and
// RunProgram fork on their own, as they need the way the child ended rather than a text.
TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-nfo-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    // mkdtemp has replaced the X's in place, so pattern now holds the real path.
    path_ = pattern;
}

TempDir::~TempDir() {
    // Folders a test locked must be opened again before they can be emptied.
    std::error_code ec;
    // The iterator enters a folder only on increment, so the permissions added in the body come in
    // time for a locked folder. An error ends the walk, and remove_all still deletes what it can.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // Without following links: the kernel may refuse to follow one (protected_symlinks).
        std::error_code type;
        if (!it->is_symlink(type) && it->is_directory(type)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        }
    }
    std::filesystem::remove_all(path_, ec);
}

namespace {

void SetEnv(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
}

}  // namespace

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) {
        // Copied before SetEnv runs, since setenv may invalidate the pointer that getenv gave.
        old_ = old;
    }
    SetEnv(name_, value);
}

ScopedEnv::~ScopedEnv() {
    SetEnv(name_, old_);
}

std::string InChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    // The child leaves through _exit, so the exit handlers and unflushed output it inherited from
    // the test program are not run or written a second time.
    if (pid == 0) {
        ::close(fds[0]);
        std::string result;
        try {
            result = body();
        } catch (const std::exception& e) {
            // Turned into text, because an exception leaving this block would unwind into the
            // child's copy of the test runner.
            result = std::string("unexpected exception: ") + e.what();
        }
        std::size_t done = 0;
        // write may take fewer bytes than offered, so it goes on from where it stopped.
        while (done < result.size()) {
            ssize_t n = ::write(fds[1], result.data() + done, result.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[4096];
    ssize_t n;
    // read returns 0 only once all write ends are closed, which is why the parent closed its own
    // first. Reading comes before waitpid: a child with more text than the pipe holds would block
    // in write and not exit.
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0) {
            result.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // This is the raw wait status, not the exit code: on Linux an exit code of 1 shows as 256, a
    // kill by signal 9 as 9.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "child failed, status " + std::to_string(status);
    }
    return result;
}

bool BecomeUnprivileged() {
    if (::geteuid() != 0) {
        return true;
    }
    // The user id goes last, since without root the process may no longer change its groups. A
    // process that is not root passes above unchanged.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedId) == 0 &&
           ::setuid(kUnprivilegedId) == 0;
}

std::string AsUnprivileged(const std::function<std::string()>& body) {
    return InChild(
        [&] { return BecomeUnprivileged() ? body() : std::string("could not drop root"); });
}

std::string AsUser(unsigned id, const std::function<std::string()>& body) {
    return InChild([&] {
        // The same order as in BecomeUnprivileged, but this needs root from the start; if a step
        // fails, body does not run and the text says so.
        if (::setgroups(0, nullptr) != 0 || ::setgid(id) != 0 || ::setuid(id) != 0) {
            return std::string("could not become user ") + std::to_string(id);
        }
        return body();
    });
}

namespace {
constexpr const char* kProtectedSymlinks = "/proc/sys/fs/protected_symlinks";
}  // namespace

ProtectedSymlinks::ProtectedSymlinks() {
    if (::geteuid() != 0) {
        why_ = "needs root to act as two users and to set fs.protected_symlinks";
        return;
    }
    // The lock lasts as long as a descriptor of this open file does, so O_CLOEXEC keeps programs
    // started by the test from holding it on. flock waits until another holder lets go.
    lock_ = ::open("/tmp/quorvane-protected-symlinks.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0) {
        why_ = "cannot lock /tmp/quorvane-protected-symlinks.lock";
        return;
    }
    std::ifstream in(kProtectedSymlinks);
    std::getline(in, old_);
    // Nothing was changed, so the destructor has nothing to put back, but the lock is still held
    // until then.
    if (old_ == "1") {
        return;
    }
    std::ofstream out(kProtectedSymlinks);
    out << "1\n";
    out.close();
    // Reading the value back is the proof that it was set, as the stream's own errors are not
    // looked at.
    std::ifstream check(kProtectedSymlinks);
    std::string now;
    std::getline(check, now);
    if (now != "1") {
        why_ = "cannot set fs.protected_symlinks to 1 (it is " + old_ + ")";
        return;
    }
    std::cout << "fs.protected_symlinks was " << old_
              << " on this machine: set to 1 for this test, put back afterwards\n";
}

ProtectedSymlinks::~ProtectedSymlinks() {
    // Put back while the lock is still held, so the next holder reads the machine's own value. An
    // empty old_ means that none was read.
    if (!old_.empty() && old_ != "1") {
        std::ofstream out(kProtectedSymlinks);
        out << old_ << "\n";
    }
    if (lock_ >= 0) {
        ::close(lock_);  // and with it the lock
    }
}

bool KilledAtFileSize(rlim_t limit, const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0) {
        return false;
    }
    if (pid == 0) {
        // No core file is wanted from a death that is expected.
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        // An ignored SIGXFSZ is inherited over fork and would make write fail with EFBIG instead
        // of killing the child.
        std::signal(SIGXFSZ, SIG_DFL);
        try {
            body();
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A body that returns or throws reaches _exit(0) and gives false, as does death by another
    // signal.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

int RunProgram(const ProgramStart& start) {
    // Everything the child needs is made before the fork.
    std::vector<std::string> words{start.program};
    words.insert(words.end(), start.args.begin(), start.args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        // argv points into words, which must not change from here on; envp relies on environment
        // in the same way.
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> environment = start.environment.value_or(std::vector<std::string>{});
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        return -1;
    }
    if (pid == 0) {
        const int out = ::open(start.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // One shared descriptor means one file position; opened twice, the two streams would
        // overwrite each other's output.
        const int err = start.err == start.out
                            ? out
                            : ::open(start.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The files are opened before chdir, so relative out and err paths count from the caller's
        // folder, while a relative program path counts from start.folder.
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
            ::chdir(start.folder.c_str()) != 0) {
            ::_exit(127);
        }
        // The alarm outlives exec and ends a program that hangs.
        ::alarm(start.timeoutSeconds);
        // Neither call searches PATH, so program has to be a path. An environment that is given
        // but empty starts the program with no variables.
        if (start.environment) {
            ::execve(argv[0], argv.data(), envp.data());
        } else {
            ::execv(argv[0], argv.data());
        }
        ::_exit(127);
    }
    int status = 0;
    // A program ended by the alarm dies of SIGALRM and so gives -1.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace quorvane::test
