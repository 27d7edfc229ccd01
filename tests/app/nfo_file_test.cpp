// LoadNfoFile and SaveNfoFile: an NFO file read before the names are touched, and written and
// read again byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "app/nfo_file.h"
#include "tests/support/test_support.h"

namespace app {
namespace {

using nfo::NameSet;
using nfo::ReadReport;
using quorvane::test::Difference;
using quorvane::test::ErrorOf;
using quorvane::test::ReadBytes;
using quorvane::test::TempDir;
using quorvane::test::WorkedExample;

// The names, the error and the report after loading path into the worked example, with a
// report left over from an earlier load.
std::string LoadOutcome(const std::string& path) {
    NameSet names = WorkedExample();
    ReadReport report;
    report.linesReached = true;
    report.linesNotKept = 99;
    const std::string error = ErrorOf([&] { LoadNfoFile(path, names, &report); });
    return "error '" + error + "', difference '" + Difference(WorkedExample(), names) +
           "', lines reached " + (report.linesReached ? "yes" : "no") + ", not kept " +
           std::to_string(report.linesNotKept);
}

// A file that cannot be read changes nothing; each kind of refusal of storage's reading once.
TEST(LoadNfoFile, AFileItCannotReadChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        bool unprivileged;
        std::string reason;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, false,
         "Is a directory"},
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
         false, "It is a named pipe, not a regular file"},
        {"nothing", [](const std::string&) {}, false, "No such file or directory"},
        {"a file the user may not read",
         [](const std::string& p) {
             quorvane::test::WriteBytes(
                 p, "1 * 6 07 83 01 03 00 00\r\n2 * 8 08 02 41 42 43 44  00  00\r\n");
             ASSERT_EQ(::chmod(p.c_str(), 0200), 0);
             if (::geteuid() == 0) {
                 ASSERT_EQ(::chown(p.c_str(), quorvane::test::kUnprivilegedId,
                                   quorvane::test::kUnprivilegedId),
                           0);
             }
         },
         true, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string path = dir / "names.nfo";
        c.make(path);
        const auto body = [&] {
            ::alarm(20);
            return LoadOutcome(path);
        };
        const std::string outcome =
            c.unprivileged ? quorvane::test::AsUnprivileged(body) : quorvane::test::InChild(body);
        EXPECT_EQ(outcome, "error 'Cannot open file \"" + path + "\". " + c.reason +
                               "', difference '', lines reached no, not kept 0");
    }
}

// The Toyland fixture reads as the set it holds and saves back unchanged, through real files.
TEST(NfoFile, AFileLoadedAndSavedAgainIsByteIdentical) {
    const std::string fixture = std::string(QUORVANE_FIXTURES) + "/toyland.nfo";
    NameSet names;
    ReadReport report;
    LoadNfoFile(fixture, names, &report);
    EXPECT_TRUE(report.linesReached);
    EXPECT_EQ(report.linesNotKept, 0u);
    EXPECT_EQ(names.climate(), nfo::Climate::Toyland);

    TempDir dir;
    SaveNfoFile(dir / "again.nfo", names);
    EXPECT_EQ(ReadBytes(dir / "again.nfo"), ReadBytes(fixture));
    NameSet again = WorkedExample();
    LoadNfoFile(dir / "again.nfo", again);
    EXPECT_EQ(Difference(names, again), "");
}

}  // namespace
}  // namespace app
