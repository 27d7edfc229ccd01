// Saving where a file cannot simply be replaced: in place after a safety copy, with real
// permission refusals, file-size limits and killed saves, and the copies they leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/read_file.h"
#include "storage/replace_file.h"
#include "tests/support/test_support.h"

namespace storage {
namespace {

namespace fs = std::filesystem;
using quorvane::test::CrLfText;
using quorvane::test::ErrorOf;
using quorvane::test::kUnprivilegedId;
using quorvane::test::ListDir;
using quorvane::test::ReadBytes;
using quorvane::test::ScopedEnv;
using quorvane::test::TempDir;
using quorvane::test::WriteBytes;

using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

const std::string kOld = "old contents, not to be lost\r\n";

// Lines of one letter, as many bytes as asked for (in steps of 100).
Lines Filled(char letter, std::size_t bytes) {
    return Lines(bytes / 100, std::string(98, letter));
}

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

// A save killed once it writes past limit bytes: what a save leaves when it dies at that point.
// True when it died so.
bool SaveKilledAtSize(const std::string& path, const Lines& lines, rlim_t limit) {
    return quorvane::test::KilledAtFileSize(limit, [&] { SaveBytes(path, CrLfText(lines)); });
}

// Each test saves into its own folder and keeps its safety copies in its own cache folder.
class ReplaceFileTest : public testing::Test {
  protected:
    ReplaceFileTest() {
        // The unprivileged child needs its way in and a cache of its own to write.
        ::chmod(files_.path().c_str(), 0755);
        ::chmod(cache_.path().c_str(), 0777);
    }

    std::string Backup() const { return cache_ / "quorvane/backup"; }
    Names Copies() const { return fs::exists(Backup()) ? ListDir(Backup()) : Names{}; }

    TempDir files_;
    TempDir cache_;
    ScopedEnv cacheHome_{"XDG_CACHE_HOME", cache_.path()};
};

// The loader's buffer grows when a file grew after its size was taken: what it held stays.
TEST(FileBytes, KeepsWhatItHoldsAsItGrows) {
    FileBytes bytes;
    bytes.resizeForOverwrite(3);
    std::memcpy(bytes.data(), "abc", 3);
    std::string expected = "abc";
    for (int i = 0; i < 200; ++i) {
        const std::string more(static_cast<std::size_t>(i % 7 + 1),
                               static_cast<char>('A' + i % 26));
        bytes.append(more.data(), more.size());
        expected += more;
    }
    EXPECT_EQ(bytes.view(), expected);
    bytes.resizeForOverwrite(2);  // the file shrank
    EXPECT_EQ(bytes.view(), "ab");
}

TEST_F(ReplaceFileTest, SafetyCopiesGoToTheCacheFolder) {
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string folder;
    };
    const Case cases[] = {
        {"/x/cache", "/home/ann", "/x/cache/quorvane/backup"},
        {"/x/cache/", "/home/ann", "/x/cache/quorvane/backup"},
        {std::nullopt, "/home/ann", "/home/ann/.cache/quorvane/backup"},
        {"", "/home/ann", "/home/ann/.cache/quorvane/backup"},
        {"relative/cache", "/home/ann", "/home/ann/.cache/quorvane/backup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        ScopedEnv xdg("XDG_CACHE_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(SafetyCopyFolder(), c.folder);
    }
}

// Each case is a file that the user may write but not replace by a new file. The unprivileged
// child saves; the file keeps its inode, owner, group and mode, and nothing is left anywhere.
TEST_F(ReplaceFileTest, WritesInPlaceWhereTheFileCannotBeReplaced) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give the files to another user";
    }
    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t owner;
        gid_t group;
    };
    const Case cases[] = {
        {"the user's file in a read-only folder", 0555, kUnprivilegedId, kUnprivilegedId},
        {"another user's writable file in a read-only folder", 0555, 0, 0},
        {"another user's writable file in an open folder", 0777, 0, 0},
        {"the user's file, of a group the user is not in", 0777, kUnprivilegedId, 0},
    };
    const Lines lines = {"// (Info version 4)", "new"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = files_ / c.what;
        fs::create_directory(folder);
        const std::string path = folder + "/names.nfo";
        WriteBytes(path, kOld);
        ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        const struct stat before = StatOf(path);

        const std::string message = quorvane::test::AsUnprivileged(
            [&] { return ErrorOf([&] { SaveBytes(path, CrLfText(lines)); }); });

        EXPECT_EQ(message, "");
        EXPECT_EQ(ReadBytes(path), CrLfText(lines));
        const struct stat after = StatOf(path);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_gid, c.group);
        EXPECT_EQ(after.st_mode & 07777, 0666u);
        EXPECT_EQ(ListDir(folder), Names{"names.nfo"});
        EXPECT_EQ(Copies(), Names{});
        EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
    }
}

TEST_F(ReplaceFileTest, HardLinksKeepSharingTheFile) {
    fs::create_directory(files_ / "other");
    const std::string path = files_ / "names.nfo";
    WriteBytes(path, kOld);
    fs::create_hard_link(path, files_ / "same.nfo");
    fs::create_hard_link(path, files_ / "other/elsewhere.nfo");
    const Lines lines = {"new", "lines"};
    SaveBytes(path, CrLfText(lines));
    for (const char* name : {"names.nfo", "same.nfo", "other/elsewhere.nfo"}) {
        EXPECT_EQ(ReadBytes(files_ / name), CrLfText(lines)) << name;
    }
    EXPECT_EQ(StatOf(path).st_nlink, 3u);
    EXPECT_EQ(ListDir(files_.path()), (Names{"names.nfo", "other", "same.nfo"}));
    EXPECT_EQ(Copies(), Names{});
}

// The save that cannot write its safety copy writes nothing; the message names the copy.
TEST_F(ReplaceFileTest, NoSafetyCopyNoWriteInPlace) {
    const std::string path = files_ / "names.nfo";
    WriteBytes(path, kOld);
    fs::create_hard_link(path, files_ / "link.nfo");
    WriteBytes(cache_ / "quorvane", "a file where the folder would go");
    const std::string message = ErrorOf([&] { SaveBytes(path, CrLfText({"new"})); });
    EXPECT_EQ(message,
              "Cannot create file \"" + cache_ / "quorvane/backup" + "\". Not a directory");
    EXPECT_EQ(ReadBytes(path), kOld);
}

// File-size limits stop the writing half-way, for real. Either the copy cannot be made and
// nothing is written, or the write fails and the old content is put back; the file is then
// whole again, so its copy goes and nothing is offered later.
TEST_F(ReplaceFileTest, AFullDiskInPlaceLeavesTheOldContent) {
    const Lines big = Filled('x', 20000);
    struct Case {
        const char* what;
        rlim_t limit;
        std::string (*message)(const std::string& backup);
    };
    const Case cases[] = {
        {"room for the copy, not for the new content", 4096,
         [](const std::string&) { return std::string("Stream write error (File too large)."); }},
        {"no room even for the copy", 10,
         [](const std::string& backup) {
             return "Cannot create file \"" + backup + "/COPY\". File too large";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ScopedEnv cacheHome("XDG_CACHE_HOME", dir / "cache");
        const std::string path = dir / "names.nfo";
        WriteBytes(path, kOld);
        fs::create_hard_link(path, dir / "link.nfo");
        std::string message = quorvane::test::InChild([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{c.limit, c.limit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                return std::string("setrlimit failed");
            }
            return ErrorOf([&] { SaveBytes(path, CrLfText(big)); });
        });
        const std::string backup = dir / "cache/quorvane/backup";
        // The copy's own name is random.
        if (const std::size_t at = message.find(backup + "/"); at != std::string::npos) {
            const std::size_t end = message.find('"', at);
            message.replace(at + backup.size() + 1, end - at - backup.size() - 1, "COPY");
        }
        EXPECT_EQ(message, c.message(backup));
        EXPECT_EQ(ReadBytes(path), kOld);
        EXPECT_EQ(ReadBytes(dir / "link.nfo"), kOld);
        EXPECT_EQ(ListDir(dir.path()), (Names{"cache", "link.nfo", "names.nfo"}));
        EXPECT_EQ(ListDir(backup), Names{});
        EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
    }
}

// A save killed in the middle of writing in place (the size limit's signal stops it) leaves
// a damaged file and its copy: found by the file's path in any spelling, then restored or
// discarded.
TEST_F(ReplaceFileTest, ACopyLeftByAKilledSaveIsFoundAndRestoredOrDiscarded) {
    for (bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "restored" : "discarded");
        TempDir dir;
        ScopedEnv cacheHome("XDG_CACHE_HOME", dir / "cache");
        const std::string path = dir / "names.nfo";
        WriteBytes(path, kOld);
        fs::create_hard_link(path, dir / "link.nfo");
        fs::create_symlink("names.nfo", dir / "symlink.nfo");
        fs::create_directory(dir / "sub");  // "sub/.." is the kernel's to resolve
        WriteBytes(dir / "other.nfo", kOld);
        ASSERT_TRUE(SaveKilledAtSize(path, Filled('x', 20000), 4096));
        const std::string damaged = ReadBytes(path);
        ASSERT_NE(damaged, kOld);

        const std::optional<SafetyCopy> copy = FindSafetyCopy(path);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->targetPath, path);
        EXPECT_EQ(ReadBytes(copy->copyPath), kOld);
        EXPECT_EQ(FindSafetyCopy(dir / "symlink.nfo"), copy);
        EXPECT_EQ(FindSafetyCopy(dir / "sub/../names.nfo"), copy);
        EXPECT_EQ(FindSafetyCopy(dir / "other.nfo"), std::nullopt);
        {
            // While a save holds it, it is not a leftover.
            const int held = ::open(copy->copyPath.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(held, LOCK_EX), 0);
            EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
            ::close(held);
        }
        EXPECT_EQ(FindSafetyCopy(path), copy);

        if (restore) {
            RestoreSafetyCopy(*copy);
            EXPECT_EQ(ReadBytes(path), kOld);
            EXPECT_EQ(ReadBytes(dir / "link.nfo"), kOld);
        } else {
            DiscardSafetyCopy(*copy);
            EXPECT_EQ(ReadBytes(path), damaged);
        }
        EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
        EXPECT_EQ(ListDir(dir / "cache/quorvane/backup"), Names{});
        EXPECT_EQ(ListDir(dir.path()),
                  (Names{"cache", "link.nfo", "names.nfo", "other.nfo", "sub", "symlink.nfo"}));
    }
}

// A copy is offered only while its file is not whole. A save in place that failed but put the
// old content back, and any later good save, leave no copy; a copy whose file holds what it
// held before, or all that the save wrote (a save killed after its write, before it removed
// the copy), is not offered, and goes.
TEST_F(ReplaceFileTest, ACopyIsOfferedOnlyWhileItsFileIsNotWhole) {
    const std::string path = files_ / "names.nfo";
    const std::string old = CrLfText(Filled('o', 2000));  // its copy fits under the limit
    const std::string big = CrLfText(Filled('x', 20000));
    WriteBytes(path, old);
    fs::create_hard_link(path, files_ / "link.nfo");

    // Failed for want of room, put back: then two good saves.
    const std::string message = quorvane::test::InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return ErrorOf([&] { SaveBytes(path, big); });
    });
    EXPECT_EQ(message, "Stream write error (File too large).");
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
    SaveBytes(path, "good\r\n");
    SaveBytes(path, "better\r\n");
    EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
    EXPECT_EQ(Copies(), Names{});

    // Killed half-way: offered; a good save of the damaged file then removes the copy.
    WriteBytes(path, old);
    ASSERT_TRUE(SaveKilledAtSize(path, Filled('x', 20000), 4096));
    EXPECT_TRUE(ReadBytes(path) != old);
    ASSERT_TRUE(FindSafetyCopy(path));
    SaveBytes(path, "saved over\r\n");
    EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
    EXPECT_EQ(Copies(), Names{});

    // Killed half-way, then the file became whole without us: as it was before, or as the
    // save meant it (what a kill after the write, before the copy's removal, leaves).
    for (const std::string* whole : {&old, &big}) {
        WriteBytes(path, old);
        ASSERT_TRUE(SaveKilledAtSize(path, Filled('x', 20000), 4096));
        ASSERT_EQ(Copies().size(), 2u);  // the copy and its record
        WriteBytes(path, *whole);
        EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
        EXPECT_EQ(Copies(), Names{});
    }
}

// The byte at offset in the file, 0 where there is none.
char ByteAt(const std::string& path, off_t offset) {
    char byte = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::pread(fd, &byte, 1, offset);
        ::close(fd);
    }
    return byte;
}

// Runs body in a child and kills it (kill -9) once the byte at offset in the file is letter.
void KillWhenTheByteIs(const std::string& path, off_t offset, char letter,
                       const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            body();
        } catch (...) {
        }
        ::_exit(0);
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ByteAt(path, offset) != letter && std::chrono::steady_clock::now() < limit) {
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

// kill -9 while a copy is being put back, once the file has started to change: the copy stays
// until the restored file is whole, so the next offer is that same copy (never the damaged
// content), and restoring it again gives the file back whole.
TEST_F(ReplaceFileTest, ARestoreKilledHalfWayIsOfferedAgainWithTheSameCopy) {
    const std::string path = files_ / "names.nfo";
    const std::string old = CrLfText(Filled('o', 8000000));
    const std::string next = CrLfText(Filled('n', 8000000));
    WriteBytes(path, old);
    fs::create_hard_link(path, files_ / "link.nfo");  // written in place
    int halfway = 0;
    for (int attempt = 0; attempt < 20 && halfway < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        // A save killed far into its write: most of the file is damaged.
        KillWhenTheByteIs(path, 6000000, 'n', [&] { SaveBytes(path, next); });
        const std::optional<SafetyCopy> copy = FindSafetyCopy(path);
        if (!copy) {
            WriteBytes(path, old);  // the kill came too late: the file is whole
            continue;
        }
        ASSERT_TRUE(ReadBytes(copy->copyPath) == old);
        KillWhenTheByteIs(path, 0, 'o', [&] { RestoreSafetyCopy(*copy); });

        const std::optional<SafetyCopy> offered = FindSafetyCopy(path);
        if (ReadBytes(path) == old) {
            EXPECT_EQ(offered, std::nullopt);  // whole: nothing to offer
            continue;
        }
        ++halfway;
        ASSERT_TRUE(offered) << "a damaged file without a copy";
        EXPECT_EQ(offered->copyPath, copy->copyPath);
        EXPECT_TRUE(ReadBytes(offered->copyPath) == old);
        RestoreSafetyCopy(*offered);
        EXPECT_TRUE(ReadBytes(path) == old);
        EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
        EXPECT_EQ(Copies(), Names{});
    }
    EXPECT_GT(halfway, 0) << "no kill landed while the file was being put back";
    std::cout << halfway << " restores killed half-way, each offered again with the same copy\n";
}

// Killed while making its copy, the save had not touched the file: nothing is offered, and the
// half copy goes.
TEST_F(ReplaceFileTest, AHalfMadeCopyIsNotOfferedAndIsRemoved) {
    const std::string path = files_ / "names.nfo";
    const std::string old(50000, 'o');
    WriteBytes(path, old);
    fs::create_hard_link(path, files_ / "link.nfo");
    ASSERT_TRUE(SaveKilledAtSize(path, {"new"}, 4096));
    EXPECT_EQ(ReadBytes(path), old);
    ASSERT_EQ(Copies().size(), 1u);  // the copy, without its record
    EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
    EXPECT_EQ(Copies(), Names{});
}

// Any file name the system takes can be saved: the temporary name does not grow with it.
TEST_F(ReplaceFileTest, TemporaryNamesAreShortWhateverTheFileName) {
    const std::string name = std::string(251, 'n') + ".nfo";
    const std::string path = files_ / name;
    for (int i = 0; i < 50; ++i) {
        const Lines lines = {"save " + std::to_string(i)};
        ASSERT_EQ(ErrorOf([&] { SaveBytes(path, CrLfText(lines)); }), "") << i;
        ASSERT_EQ(ReadBytes(path), CrLfText(lines));
    }
    EXPECT_EQ(ListDir(files_.path()), Names{name});
}

// Leftovers made by saves that were really killed. Only those of the same file that no running
// save holds are removed; a leftover of another file and files that merely look alike stay.
TEST_F(ReplaceFileTest, ASaveRemovesTheLeftoversOfKilledSavesOfTheSameFileOnly) {
    const std::string path = files_ / "names.nfo";
    const std::string other = files_ / "other.nfo";
    WriteBytes(path, kOld);
    WriteBytes(other, kOld);
    const Names alike = {".names.nfo.123456.tmp", ".quorvane-names.tmp", "names.nfo~"};
    for (const std::string& name : alike) {
        WriteBytes(files_ / name, "the user's");
    }
    // The leftover that the last killed save added.
    Names known = ListDir(files_.path());
    const auto killedSave = [&](const std::string& target) {
        EXPECT_TRUE(SaveKilledAtSize(target, Filled('x', 20000), 4096));
        const Names now = ListDir(files_.path());
        Names added;
        std::set_difference(now.begin(), now.end(), known.begin(), known.end(),
                            std::back_inserter(added));
        known = now;
        EXPECT_EQ(added.size(), 1u);
        return added.empty() ? std::string() : added.front();
    };
    const std::string first = killedSave(path);
    const std::string ofOther = killedSave(other);
    // ".quorvane-" 8 hex digits of the name's hash, "-", 8 random ones, ".tmp"
    EXPECT_EQ(first.size(), 31u) << first;
    EXPECT_EQ(first.substr(0, 10), ".quorvane-");
    EXPECT_NE(ofOther.substr(0, 19), first.substr(0, 19));
    EXPECT_TRUE(fs::exists(files_ / first)) << "another file's save removed it";

    // The first one as if its save were still running.
    const int held = ::open((files_ / first).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const std::string second = killedSave(path);
    EXPECT_EQ(second.substr(0, 19), first.substr(0, 19));
    EXPECT_TRUE(fs::exists(files_ / first));

    SaveBytes(path, CrLfText({"saved"}));
    EXPECT_EQ(ReadBytes(path), "saved\r\n");
    std::erase(known, second);
    EXPECT_EQ(ListDir(files_.path()), known);

    ::close(held);
    SaveBytes(path, CrLfText({"saved again"}));
    std::erase(known, first);
    EXPECT_EQ(ListDir(files_.path()), known);
    EXPECT_EQ(ReadBytes(other), kOld);
    for (const std::string& name : alike) {
        EXPECT_EQ(ReadBytes(files_ / name), "the user's");
    }
}

// kill -9 at random moments of a run of saves, replacing and in place. Afterwards the file
// holds one whole save, or a copy of one is left for it; the next save clears every leftover.
TEST_F(ReplaceFileTest, SavesKilledAtRandomMomentsNeverLoseTheFile) {
    const std::string a = CrLfText(Filled('a', 1000000));
    const std::string b = CrLfText(Filled('b', 700000));
    std::mt19937 random(12345);
    for (bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "replacing");
        TempDir dir;
        ScopedEnv cacheHome("XDG_CACHE_HOME", dir / "cache");
        fs::create_directory(dir / "files");
        const std::string path = dir / "files/names.nfo";
        WriteBytes(path, a);
        if (inPlace) {
            fs::create_hard_link(path, dir / "link.nfo");
        }
        int damaged = 0;
        for (int trial = 0; trial < 30; ++trial) {
            SCOPED_TRACE(trial);
            // Each save changes the file, so that a half-written one shows.
            const bool startWithB = ReadBytes(path) != b;
            const pid_t pid = ::fork();
            if (pid == 0) {
                for (bool useB = startWithB;; useB = !useB) {
                    try {
                        SaveBytes(path,
                                  CrLfText(Filled(useB ? 'b' : 'a', useB ? 700000 : 1000000)));
                    } catch (...) {
                        ::_exit(1);
                    }
                }
            }
            if (trial % 2 == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
            } else {
                // Half the kills soon after the file starts to change, where it is most at risk.
                const struct timespec before = StatOf(path).st_mtim;
                const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                for (struct timespec now = before;
                     now.tv_sec == before.tv_sec && now.tv_nsec == before.tv_nsec &&
                     std::chrono::steady_clock::now() < limit;
                     now = StatOf(path).st_mtim) {
                }
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
            }
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the saves failed on their own";

            std::string content = ReadBytes(path);
            const std::optional<SafetyCopy> copy = FindSafetyCopy(path);
            if (!inPlace) {
                EXPECT_EQ(copy, std::nullopt);
            }
            if (content != a && content != b) {
                ++damaged;
                ASSERT_TRUE(copy) << "a damaged file without a copy";
                RestoreSafetyCopy(*copy);
                content = ReadBytes(path);
            } else if (copy) {
                DiscardSafetyCopy(*copy);
            }
            EXPECT_TRUE(content == a || content == b);
            if (inPlace) {
                EXPECT_EQ(ReadBytes(dir / "link.nfo"), content);
            }
        }
        SaveBytes(path, CrLfText({"last"}));
        EXPECT_EQ(ListDir(dir / "files"), Names{"names.nfo"});
        EXPECT_EQ(fs::exists(dir / "cache/quorvane/backup") ? ListDir(dir / "cache/quorvane/backup")
                                                            : Names{},
                  Names{});
        std::cout << (inPlace ? "in place" : "replacing") << ": " << damaged
                  << " of 30 kills left a damaged file, each restored from its copy\n";
    }
}

}  // namespace
}  // namespace storage
