// LoadNfoFile: names cleared first, any line-break convention, and what it refuses to read.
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

#include "nfo/nfo_file.h"
#include "tests/support/test_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUORVANE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANE_ASAN 1
#endif
#endif
#ifndef QUORVANE_ASAN
#define QUORVANE_ASAN 0
#endif

namespace nfo {
namespace {

using quorvane::test::Difference;
using quorvane::test::ErrorOf;
using quorvane::test::TempDir;

// A set whose names must all be gone after a load and whose header must survive one that
// reads nothing.
NameSet Edited() {
    NameSet names;
    names.setClimate(Climate::Arctic);
    names.setFileId("KEEP");
    names.setDescription("kept description");
    names.setCopyright("kept copyright");
    names.setName(VehicleClass::Trains, 1, "stale");
    names.setName(VehicleClass::Planes, 40, "stale");
    return names;
}

NameSet EditedHeaderOnly() {
    NameSet names = Edited();
    names.clearNames();
    return names;
}

// Tabs, CR LF, lone CR, lone LF, a NUL after the last line and lines after it that would
// change the result if they were read.
TEST(LoadNfoFile, ReadsAHandEditedFileUpToItsFirstNul) {
    NameSet names = Edited();
    EXPECT_EQ(ErrorOf([&] {
                  LoadNfoFile(std::string(QUORVANE_FIXTURES) + "/mixed_line_ends.nfo", names);
              }),
              "");
    NameSet expected = quorvane::test::WorkedExample();
    expected.setClimate(Climate::Tropical);
    expected.setFileId("AB00");
    EXPECT_EQ(Difference(expected, names), "");
}

// Lines cut off by a NUL and lines from a failure on are both reported, with the earlier
// count cleared.
TEST(LoadNfoFile, ReportsTheLinesItLeftOutAlsoWhenItFails) {
    using namespace std::string_literals;
    TempDir dir;
    struct Case {
        std::string text;
        std::size_t notKept;
        std::string error;
    };
    const Case cases[] = {
        {"1 * 6 07 83 01 03 02 00\r\n2 * 8 08 02 41 42 43 44  00  00\r\n// mine\r\n", 1, ""},
        {"1 * 6 07 83 01 03 02 00\r\n2 * 8 08 02 41 42 43 44  00  00\0\r\n3 * 7 04 00 1F 01 07 41 00\r\n"s,
         1, ""},
        {"1 * 6 07 83 01 03 02 00\r\n2 * 8 08 02 41 42 43 44 4Q 00  00\r\n3 * 7 04 00 1F 01 07 41 "
         "00\r\n",
         2, "'$4Q' is not a valid integer value"},
        {"", 0, "Version/Copyright line not found"},
    };
    for (const Case& c : cases) {
        quorvane::test::WriteBytes(dir / "part.nfo", c.text);
        NameSet names;
        ReadReport report;
        report.linesNotKept = 99;
        EXPECT_EQ(ErrorOf([&] { LoadNfoFile(dir / "part.nfo", names, &report); }), c.error);
        EXPECT_TRUE(report.linesReached);
        EXPECT_EQ(report.linesNotKept, c.notKept) << c.text;
    }
}

TEST(LoadNfoFile, AnEmptyFileClearsTheNamesAndReportsTheMissingVersionLine) {
    TempDir dir;
    quorvane::test::WriteBytes(dir / "new.nfo", "");
    NameSet names = Edited();
    EXPECT_EQ(ErrorOf([&] { LoadNfoFile(dir / "new.nfo", names); }),
              "Version/Copyright line not found");
    EXPECT_EQ(Difference(EditedHeaderOnly(), names), "");
}

// A failure in the middle keeps what was read before it and still has cleared the names.
TEST(LoadNfoFile, ABadPairKeepsTheFieldsReadBeforeIt) {
    TempDir dir;
    quorvane::test::WriteBytes(dir / "bad.nfo",
                               "1 * 6 07 83 01 03 02 00\r\n2 * 8 08 02 41 42 43 44  00  00\r\n"
                               "3 * 7 04 00 1F 01 07 41 00\r\n4 * 7 04 00 1F 01 01 4X 00\r\n");
    NameSet names = Edited();
    EXPECT_EQ(ErrorOf([&] { LoadNfoFile(dir / "bad.nfo", names); }),
              "'$4X' is not a valid integer value");
    NameSet expected;
    expected.setClimate(Climate::Tropical);
    expected.setFileId("ABCD");
    expected.setName(VehicleClass::Trains, 7, "A");
    EXPECT_EQ(Difference(expected, names), "");
}

// Each case makes something that is not a regular file, or a link to one. Reading any of them
// would hang (a pipe), never end (/dev/zero) or change the set; the child's alarm turns a hang
// into a failure.
TEST(LoadNfoFile, RefusesWhatIsNotARegularFileWithoutWaitingAndChangesNothing) {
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
             ASSERT_LT(p.size(), sizeof address.sun_path);
             std::memcpy(address.sun_path, p.c_str(), p.size() + 1);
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
        const std::string outcome = quorvane::test::InChild([&] {
            ::alarm(20);
            NameSet names = Edited();
            const std::string error = ErrorOf([&] { LoadNfoFile(path, names); });
            return "error '" + error + "', difference '" + Difference(Edited(), names) + "'";
        });
        EXPECT_EQ(outcome,
                  "error 'Cannot open file \"" + path + "\". " + c.reason + "', difference ''");
    }
}

// The files hold a valid header, so reading any of them at all would change the set.
TEST(LoadNfoFile, RefusesAFileTheUserMayNotReadAndChangesNothing) {
    struct Case {
        const char* what;
        mode_t mode;
        bool ownedByUser;
    };
    const Case cases[] = {
        {"write-only", 0200, true},
        {"no access at all", 0000, true},
        {"another user's private file", 0600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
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
        const std::string outcome = quorvane::test::AsUnprivileged([&] {
            NameSet names = Edited();
            const std::string error = ErrorOf([&] { LoadNfoFile(path, names); });
            return "error '" + error + "', difference '" + Difference(Edited(), names) + "'";
        });
        EXPECT_EQ(outcome,
                  "error 'Cannot open file \"" + path + "\". Permission denied', difference ''");
    }
}

// A sparse file larger than the machine's memory: refused from its size, nothing allocated.
TEST(LoadNfoFile, RefusesAFileLargerThanMemoryNamingItsSize) {
    TempDir dir;
    const std::string path = dir / "huge.nfo";
    const auto memory = static_cast<std::uintmax_t>(::sysconf(_SC_PHYS_PAGES)) *
                        static_cast<std::uintmax_t>(::sysconf(_SC_PAGESIZE));
    const std::uintmax_t size = 2 * memory;
    quorvane::test::WriteBytes(path, "");
    std::error_code ec;
    std::filesystem::resize_file(path, size, ec);
    ASSERT_FALSE(ec) << ec.message();
    NameSet names = Edited();
    EXPECT_EQ(ErrorOf([&] { LoadNfoFile(path, names); }),
              "Cannot open file \"" + path + "\". It holds " + std::to_string(size) +
                  " bytes, too many to load into memory");
    EXPECT_EQ(Difference(Edited(), names), "");
}

// Smaller than memory, but more than the process may have: the failed allocation is reported
// like a file too large, not as std::bad_alloc.
TEST(LoadNfoFile, AFileThatDoesNotFitTheAddressSpaceIsRefusedNamingItsSize) {
#if QUORVANE_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit this test sets";
#else
    TempDir dir;
    const std::string path = dir / "big.nfo";
    constexpr std::uintmax_t kSize = std::uintmax_t{3} << 30;
    quorvane::test::WriteBytes(path, "");
    std::filesystem::resize_file(path, kSize);
    const std::string outcome = quorvane::test::InChild([&] {
        const rlimit limit{std::uintmax_t{1} << 30, std::uintmax_t{1} << 30};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            return std::string("setrlimit failed");
        }
        NameSet names = Edited();
        const std::string error = ErrorOf([&] { LoadNfoFile(path, names); });
        return "error '" + error + "', difference '" + Difference(Edited(), names) + "'";
    });
    EXPECT_EQ(outcome, "error 'Cannot open file \"" + path + "\". It holds " +
                           std::to_string(kSize) +
                           " bytes, too many to load into memory', difference ''");
#endif
}

TEST(LoadNfoFile, ReadsThroughASymbolicLinkToARegularFile) {
    TempDir dir;
    NameSet written = quorvane::test::WorkedExample();
    SaveNfoFile(dir / "real.nfo", written);
    std::filesystem::create_symlink("real.nfo", dir / "link.nfo");
    NameSet names = Edited();
    EXPECT_EQ(ErrorOf([&] { LoadNfoFile(dir / "link.nfo", names); }), "");
    written.setFileId("AB00");
    EXPECT_EQ(Difference(written, names), "");
}

}  // namespace
}  // namespace nfo
