// ReadRegularFile: what it refuses to read, without waiting, and with what message.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "storage/read_file.h"
#include "tests/support/test_support.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer by this macro, Clang by __has_feature. The Clang test sits in an
// #if of its own, because a compiler without __has_feature could not parse the call in the same
// condition.
#define QUORVANE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANE_ASAN 1
#endif
#endif
#ifndef QUORVANE_ASAN
#define QUORVANE_ASAN 0
#endif

namespace storage {
namespace {

using quorvane::test::ErrorOf;
using quorvane::test::TempDir;

// The ways of reading a whole file, which must refuse alike and for the same reason:
// "error 'MESSAGE'", and what differs after it.
std::string ReadOutcome(const std::string& path) {
    // An empty string stands for no error, and the checks below take it as the sign that the file
    // was read.
    const std::string whole = ErrorOf([&] { (void)ReadRegularFile(path); });
    FileBytes bytes;
    const std::string into = ErrorOf([&] { ReadRegularFile(path, bytes); });
    std::string kept;
    const bool read = ReadFileBytes(path, kept);
    std::string keptToo;
    nfo::Message reasonMessage;
    const bool readToo = ReadFileBytes(path, keptToo, reasonMessage);
    const std::string reason = reasonMessage.English();
    std::string outcome = "error '" + whole + "'";
    if (into != whole) {
        outcome += ", into FileBytes '" + into + "'";
    }
    // The two bool forms must succeed exactly when the throwing form gave no error and must agree
    // on the bytes. A refusal must leave the first string empty, and the agreement then makes the
    // second empty too.
    if (read != whole.empty() || (!read && !kept.empty()) || readToo != read || keptToo != kept) {
        outcome += ", ReadFileBytes disagrees";
    }
    // The message's reason follows the path.
    const std::size_t afterPath = whole.find("\". ");
    // In 'Cannot open file "P". Is a directory' the search stops at the closing quote, and
    // skipping three characters (quote, stop, space) leaves 'Is a directory'. The npos test comes
    // first, since npos + 3 would wrap round to 2 and compare a wrong piece.
    if (!read && (afterPath == std::string::npos || whole.substr(afterPath + 3) != reason)) {
        outcome += ", ReadFileBytes gives the reason '" + reason + "'";
    }
    return outcome;
}

// Each case makes something that is not a regular file, or a link to one. Reading any of them
// would hang (a pipe) or never end (/dev/zero); the child's alarm turns a hang into a failure.
TEST(ReadRegularFile, RefusesWhatIsNotARegularFileWithoutWaiting) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        std::string reason;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         "Is a directory"},
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
         "It is a named pipe, not a regular file"},
        {"a link to a named pipe",
         [](const std::string& p) {
             ASSERT_EQ(::mkfifo((p + ".fifo").c_str(), 0666), 0);
             std::filesystem::create_symlink(p + ".fifo", p);
         },
         "It is a named pipe, not a regular file"},
        {"a link to /dev/zero",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "It is a character device, not a regular file"},
        {"a link to /dev/urandom",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/urandom", p); },
         "It is a character device, not a regular file"},
        {"a socket",
         [](const std::string& p) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // sun_path is a fixed array; strictly less leaves room for the terminating NUL, which
             // the copy below takes along as the + 1.
             ASSERT_LT(p.size(), sizeof address.sun_path);
             std::memcpy(address.sun_path, p.c_str(), p.size() + 1);
             // bind makes the socket's entry in the folder, and it stays there after the
             // descriptor is closed.
             ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         },
         "It is a socket, not a regular file"},
        {"nothing", [](const std::string&) {}, "No such file or directory"},
        {"a dangling link",
         [](const std::string& p) { std::filesystem::create_symlink(p + ".missing", p); },
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir / "names.nfo";
        c.make(path);
        // One alarm covers all four readings in ReadOutcome; SIGALRM would end the child and not
        // the test process.
        const std::string outcome = quorvane::test::InChild([&] {
            ::alarm(20);
            return ReadOutcome(path);
        });
        EXPECT_EQ(outcome, "error 'Cannot open file \"" + path + "\". " + c.reason + "'");
    }
}

// Each file holds bytes, so that reading it at all would show.
TEST(ReadRegularFile, RefusesAFileTheUserMayNotRead) {
    struct Case {
        const char* what;
        mode_t mode;
        bool ownedByUser;
    };
    // For a file's owner the kernel looks only at the owner's bits, so 0200 refuses reading even
    // to that user. With 0600 on another's file the user is left with the last three bits, which
    // are zero.
    const Case cases[] = {
        {"write-only", 0200, true},
        {"no access at all", 0000, true},
        {"another user's private file", 0600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // The folder must let the user through: a refusal there would give the same "Permission
        // denied", and the file's own mode would go untested.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string path = dir / "locked.nfo";
        quorvane::test::WriteBytes(
            path, "1 * 6 07 83 01 03 00 00\r\n2 * 8 08 02 41 42 43 44  00  00\r\n");
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        if (c.ownedByUser && ::geteuid() == 0) {
            ASSERT_EQ(::chown(path.c_str(), quorvane::test::kUnprivilegedId,
                              quorvane::test::kUnprivilegedId),
                      0);
        }
        const std::string outcome =
            quorvane::test::AsUnprivileged([&] { return ReadOutcome(path); });
        EXPECT_EQ(outcome, "error 'Cannot open file \"" + path + "\". Permission denied'");
    }
}

// A sparse file larger than the machine's memory: refused from its size, nothing allocated.
TEST(ReadRegularFile, RefusesAFileLargerThanMemoryNamingItsSize) {
    TempDir dir;
    const std::string path = dir / "huge.nfo";
    // Both factors are widened before the multiplication, so the product is worked out in
    // uintmax_t; with 16 GiB of memory the file is given 32 GiB.
    const auto memory = static_cast<std::uintmax_t>(::sysconf(_SC_PHYS_PAGES)) *
                        static_cast<std::uintmax_t>(::sysconf(_SC_PAGESIZE));
    const std::uintmax_t size = 2 * memory;
    quorvane::test::WriteBytes(path, "");
    std::error_code ec;
    std::filesystem::resize_file(path, size, ec);
    ASSERT_FALSE(ec) << ec.message();
    EXPECT_EQ(ReadOutcome(path), "error 'Cannot open file \"" + path + "\". It holds " +
                                     std::to_string(size) +
                                     " bytes, too many to load into memory'");
}

// Smaller than memory, but more than the process may have: the failed allocation is reported
// like a file too large, not as std::bad_alloc.
TEST(ReadRegularFile, AFileThatDoesNotFitTheAddressSpaceIsRefusedNamingItsSize) {
#if QUORVANE_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit this test sets";
#else
    TempDir dir;
    const std::string path = dir / "big.nfo";
    // Three times the 1 GiB address space set in the child: 3 << 30 is 3221225472, the number the
    // message must show.
    constexpr std::uintmax_t kSize = std::uintmax_t{3} << 30;
    quorvane::test::WriteBytes(path, "");
    std::filesystem::resize_file(path, kSize);
    const std::string outcome = quorvane::test::InChild([&] {
        // Set in the child because the limit holds for the whole process, and an ordinary user
        // could not raise the hard limit again.
        const rlimit limit{std::uintmax_t{1} << 30, std::uintmax_t{1} << 30};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            return std::string("setrlimit failed");
        }
        return ReadOutcome(path);
    });
    EXPECT_EQ(outcome, "error 'Cannot open file \"" + path + "\". It holds " +
                           std::to_string(kSize) + " bytes, too many to load into memory'");
#endif
}

TEST(ReadRegularFile, ReadsThroughASymbolicLinkToARegularFile) {
    using namespace std::string_literals;
    TempDir dir;
    // The s suffix builds the string from the literal's full length; from a plain char pointer it
    // would end at the NUL. The NUL and 0xFF show that the bytes come back unchanged.
    const std::string content = "// (Info version 4)\r\n\0after a NUL\xFF\r\n"s;
    quorvane::test::WriteBytes(dir / "real.nfo", content);
    std::filesystem::create_symlink("real.nfo", dir / "link.nfo");
    // This shows that no reading failed and that they agree, but does not compare the bytes with
    // what was written; the checks below do that.
    EXPECT_EQ(ReadOutcome(dir / "link.nfo"), "error ''");
    EXPECT_EQ(ReadRegularFile(dir / "link.nfo"), content);
    FileBytes bytes;
    ReadRegularFile(dir / "link.nfo", bytes);
    EXPECT_EQ(bytes.view(), content);
}

}  // namespace
}  // namespace storage
