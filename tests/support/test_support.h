// Helpers shared by the test programs: scratch folders, whole-file I/O, environment, child
// processes, and the name sets many tests start from.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "nfo/error.h"
#include "nfo/name_set.h"

namespace quorvane::test {

// A fresh folder per test, removed with everything in it. Its path is UTF-8 text (on Windows
// too, where std::filesystem would take a std::string in the code page instead).
class TempDir {
  public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// GRFCodec as the build found it, "" when it found none.
extern const char* const kGrfCodec;

// Whether kGrfCodec names a file, for the tests that run it.
bool HaveGrfCodec();

// The three header lines every file we save begins with.
extern const std::string kSavedHeader;

std::string ReadBytes(const std::filesystem::path& path);

// For a file that a child process writes when it gets there: "" while it does not exist.
std::string ReadBytesIfAny(const std::filesystem::path& path);

void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// Each line followed by CR LF, as an NFO file holds its lines.
std::string CrLfText(const std::vector<std::string>& lines);

// Sets an environment variable (unsets it for nullopt) for the life of the object, then puts
// the old value back.
class ScopedEnv {
  public:
    ScopedEnv(std::string name, const std::optional<std::string>& value);
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv();

  private:
    std::string name_;
    std::optional<std::string> old_;
};

// Sorted names in a folder, hidden ones included: a leftover temporary file shows here.
std::vector<std::string> ListDir(const std::string& path);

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

#ifndef _WIN32
// POSIX only: child processes and users.

// Runs body in a forked child and returns the text it returned. The child only reports;
// the assertions stay in the parent.
std::string InChild(const std::function<std::string()>& body);

// The user and group ("nobody") that AsUnprivileged runs as when the tests run as root.
inline constexpr unsigned kUnprivilegedId = 65534;

// In a child: gives up root so that file permissions apply. False when that fails.
bool BecomeUnprivileged();

// Runs body in a child that has given up root, so that file permissions apply.
std::string AsUnprivileged(const std::function<std::string()>& body);

// A second unprivileged user, without an account: root may take on any number.
inline constexpr unsigned kOtherUserId = 65533;

// Runs body in a child that has become the user (and group) id, so that file permissions and
// the kernel's rules for links apply to it.
std::string AsUser(unsigned id, const std::function<std::string()>& body);

// While alive, the kernel's fs.protected_symlinks is 1, as Debian has it: set for the test's run
// where the machine has it at 0 (said on standard output), and put back afterwards. Tests that
// need it hold it one at a time (a lock file), so none puts it back under another's feet.
// ok() is false, with why(), where it cannot be set (not root).
class ProtectedSymlinks {
  public:
    ProtectedSymlinks();
    ProtectedSymlinks(const ProtectedSymlinks&) = delete;
    ProtectedSymlinks& operator=(const ProtectedSymlinks&) = delete;
    ~ProtectedSymlinks();
    bool ok() const { return why_.empty(); }
    const std::string& why() const { return why_; }

  private:
    int lock_ = -1;
    std::string old_;
    std::string why_;
};

// Runs body in a child that the file-size limit kills (SIGXFSZ) once it writes past limit bytes
// of a file: what a write leaves when it dies at that point. True when the child died so.
bool KilledAtFileSize(rlim_t limit, const std::function<void()>& body);
#endif

// Whether this build runs under AddressSanitizer, which reserves terabytes of address space
// for its shadow memory: a program of such a build cannot run under an address-space limit.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// The reason a test run under an address-space limit gives for skipping in such a build.
inline constexpr const char* kAddressSanitizerSkip =
    "built with AddressSanitizer, which reserves terabytes of address space for its shadow "
    "memory, so nothing of this build runs under an address-space limit";

// How a program is started: in `folder`, its standard output into the file `out` and its
// standard error into `err` (the same file when they are the same path).
struct ProgramStart {
    std::string program = {};
    std::vector<std::string> args = {};
    std::string folder = {};
    std::string out = {};
    std::string err = {};
    // "NAME=value" entries; this process's environment when there are none.
    std::optional<std::vector<std::string>> environment = std::nullopt;
    // A program that hangs is ended (and counts as failed) after this long.
    unsigned timeoutSeconds = 120;
};

// Runs the program and waits for it: its exit code, 127 when it could not be started, -1 when
// it ended by a signal.
int RunProgram(const ProgramStart& start);

// Runs grfcodec with these arguments in folder, its output into log; the exit code, or -1.
int RunGrfcodec(const std::vector<std::string>& args, const std::string& folder,
                const std::string& log);

// An 8-bit PCX image of our own, width by height, of columns in four colours that repeat, so
// that GRFCodec's compression copies earlier bytes as well as writing runs.
std::string PcxImage(int width, int height);

// GRFCodec's GRF of this NFO text (`grfcodec -f -e`, the extra arguments before -e; -f takes
// the image's palette as it is), encoded in a folder of its own that holds sprites/image.pcx
// (PcxImage(16, 8)) for real-sprite lines; throws std::runtime_error with its output when it
// fails.
std::string GrfcodecGrf(std::string_view nfoText, const std::vector<std::string>& options = {});

// Arctic, "AB", "Test", "Me", train 0 "Rocket", ship 10 "Ferry": the writer's documented example.
nfo::NameSet WorkedExample();

// Temperate, "QL", train 0 "Default Zero" for all languages, "Ноль" (Unicode form) in Russian
// and "Null Deutsch" in German: what each player sees differs by the interface's language.
nfo::NameSet ThreeLanguageTrain();
// Temperate, train 0 for all languages and in German, French and Spanish, road vehicle 1 in
// German only: the languages a version 02 file can tell apart.
nfo::NameSet OldLanguages();

// The first field in which two sets differ, "" when they are equal.
std::string Difference(const nfo::NameSet& expected, const nfo::NameSet& actual);

}  // namespace quorvane::test
