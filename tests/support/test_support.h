// Helpers shared by the test programs: scratch folders, whole-file I/O, child processes.
#pragma once

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "nfo/error.h"
#include "nfo/name_set.h"

namespace quorvane::test {

// A fresh folder per test, removed with everything in it.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvane-nfo-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        // Folders a test locked must be opened again before they can be emptied.
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory() && !it->is_symlink()) {
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
            }
        }
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// GRFCodec as the build found it, "" when it found none.
inline constexpr const char* kGrfCodec = QUORVANE_GRFCODEC;

// Whether kGrfCodec names a file, for the tests that run it.
inline bool HaveGrfCodec() {
    return std::filesystem::exists(kGrfCodec);
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// For a file that a child process writes when it gets there: "" while it does not exist.
inline std::string ReadBytesIfAny(const std::filesystem::path& path) {
    return std::filesystem::exists(path) ? ReadBytes(path) : std::string();
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) {
            old_ = old;
        }
        Set(value);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() { Set(old_); }

  private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    std::string name_;
    std::optional<std::string> old_;
};

// Sorted names in a folder, hidden ones included: a leftover temporary file shows here.
inline std::vector<std::string> ListDir(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The nfo::Error message that body throws, "" when it returns normally.
template <typename Body>
std::string ErrorOf(Body&& body) {
    try {
        body();
    } catch (const nfo::Error& e) {
        return e.what();
    }
    return "";
}

// Runs body in a forked child and returns the text it returned. The child only reports;
// the assertions stay in the parent.
inline std::string InChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string result;
        try {
            result = body();
        } catch (const std::exception& e) {
            result = std::string("unexpected exception: ") + e.what();
        }
        std::size_t done = 0;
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
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0) {
            result.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "child failed, status " + std::to_string(status);
    }
    return result;
}

// The user and group ("nobody") that AsUnprivileged runs as when the tests run as root.
inline constexpr unsigned kUnprivilegedId = 65534;

// In a child: gives up root so that file permissions apply. False when that fails.
inline bool BecomeUnprivileged() {
    if (::geteuid() != 0) {
        return true;
    }
    return ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedId) == 0 &&
           ::setuid(kUnprivilegedId) == 0;
}

// Runs body in a child that has given up root, so that file permissions apply.
inline std::string AsUnprivileged(const std::function<std::string()>& body) {
    return InChild(
        [&] { return BecomeUnprivileged() ? body() : std::string("could not drop root"); });
}

// Runs body in a child that the file-size limit kills (SIGXFSZ) once it writes past limit bytes
// of a file: what a write leaves when it dies at that point. True when the child died so.
inline bool KilledAtFileSize(rlim_t limit, const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0) {
        return false;
    }
    if (pid == 0) {
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        std::signal(SIGXFSZ, SIG_DFL);
        try {
            body();
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

// Runs grfcodec with these arguments in folder, its output into log; the exit code, or -1.
inline int RunGrfcodec(const std::vector<std::string>& args, const std::string& folder,
                       const std::string& log) {
    const pid_t pid = ::fork();
    if (pid < 0) {
        return -1;
    }
    if (pid == 0) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(kGrfCodec));
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || ::chdir(folder.c_str()) != 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) {
            ::_exit(127);
        }
        ::execv(kGrfCodec, argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Arctic, "AB", "Test", "Me", train 0 "Rocket", ship 10 "Ferry": the writer's documented example.
inline nfo::NameSet WorkedExample() {
    nfo::NameSet names;
    names.setClimate(nfo::Climate::Arctic);
    names.setFileId("AB");
    names.setDescription("Test");
    names.setCopyright("Me");
    names.setName(nfo::VehicleClass::Trains, 0, "Rocket");
    names.setName(nfo::VehicleClass::Ships, 10, "Ferry");
    return names;
}

// The first field in which two sets differ, "" when they are equal.
inline std::string Difference(const nfo::NameSet& expected, const nfo::NameSet& actual) {
    auto shown = [](const std::string& text) {
        return text.size() > 40 ? "<" + std::to_string(text.size()) + " bytes>" : "'" + text + "'";
    };
    std::ostringstream out;
    if (expected.climate() != actual.climate()) {
        out << "climate " << static_cast<int>(expected.climate()) << " vs "
            << static_cast<int>(actual.climate());
    } else if (expected.fileId() != actual.fileId()) {
        out << "fileId " << shown(expected.fileId()) << " vs " << shown(actual.fileId());
    } else if (expected.description() != actual.description()) {
        out << "description " << shown(expected.description()) << " vs "
            << shown(actual.description());
    } else if (expected.copyright() != actual.copyright()) {
        out << "copyright " << shown(expected.copyright()) << " vs " << shown(actual.copyright());
    } else {
        for (nfo::VehicleClass cls : nfo::kAllClasses) {
            for (int i = 0; i < nfo::NameSet::tableSize(cls); ++i) {
                if (expected.name(cls, i) != actual.name(cls, i)) {
                    out << nfo::TabCaption(cls) << " " << i << ": " << shown(expected.name(cls, i))
                        << " vs " << shown(actual.name(cls, i));
                    return out.str();
                }
            }
        }
        if (!(expected == actual)) {
            out << "table sizes differ";
        }
    }
    return out.str();
}

}  // namespace quorvane::test
