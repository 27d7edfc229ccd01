// SaveBytes and EnsureFileExists: exact bytes, the refusals with their messages, and that the
// previous file survives every failure without a temporary file left behind.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/replace_file.h"
#include "tests/support/test_support.h"

namespace storage {
namespace {

using quorvane::test::CrLfText;
using quorvane::test::ErrorOf;
using quorvane::test::ListDir;
using quorvane::test::ReadBytes;
using quorvane::test::TempDir;
using quorvane::test::WriteBytes;

using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

// Saved with CR LF these are 19 + 2, 0 + 2 and 17 + 2 bytes, 42 in all; the empty middle line must
// come out as a bare line end.
const Lines kLines = {"// (Info version 4)", "", "0 * 4 03 00 00 00"};
const std::string kOld = "old contents, not to be lost\r\n";

// stat follows links, so for a link this is the mode of its target. The mask drops the file-type
// bits and keeps the permission, set-id and sticky bits. When stat fails the test is marked failed
// and the zeroed struct gives 0.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// lstat looks at the link itself; stat would follow it and never report a link. A missing path
// gives false.
bool IsSymlink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Restores the current folder at the end of a test that changes it.
class CurrentFolder {
  public:
    // old_ is read in the initialiser list, before the body changes folder; the other way round
    // the destructor would "restore" the new folder.
    explicit CurrentFolder(const std::string& path) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    ~CurrentFolder() { std::filesystem::current_path(old_); }

  private:
    std::filesystem::path old_;
};

TEST(SaveBytes, WritesEachLineWithCrLfAndNothingElse) {
    struct Case {
        Lines lines;
        std::string bytes;
    };
    // No lines at all give an empty file, while one empty line gives two bytes. The case with a
    // byte order mark, 0xFF and control characters shows that bytes pass through without any
    // conversion or check of the encoding.
    const Case cases[] = {
        {{}, ""},
        {{""}, "\r\n"},
        {{"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {{"\xEF\xBB\xBF", "\xFF\x01\t x"}, "\xEF\xBB\xBF\r\n\xFF\x01\t x\r\n"},
        {kLines, "// (Info version 4)\r\n\r\n0 * 4 03 00 00 00\r\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // Over a longer file, so that a leftover tail would show.
        WriteBytes(dir / "out.nfo", std::string(500, 'z'));
        SaveBytes(dir / "out.nfo", CrLfText(c.lines));
        EXPECT_EQ(ReadBytes(dir / "out.nfo"), c.bytes);
        // The whole listing is compared, so a temporary file left in the folder would show as a
        // second name.
        EXPECT_EQ(ListDir(dir.path()), Names{"out.nfo"});
    }
}

// Each case prepares dir, names the path to save to and the message expected. Afterwards the
// folder must hold exactly what it held before, byte for byte.
struct RefusalCase {
    const char* what;
    std::function<std::string(const TempDir&)> prepare;  // returns the path to save to
    // A function rather than a text, because the message holds the path of a folder that exists
    // only once the case runs.
    std::function<std::string(const TempDir&)> message;
};

// Lists every path below folder, with the content of the regular files. The kind is tested before
// reading because opening the named pipe of one case to read it would wait for a writer.
std::string Snapshot(const std::string& folder) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        all += entry.path().string() + "\n";
        if (entry.is_regular_file()) {
            all += ReadBytes(entry.path().string()) + "\n";
        }
    }
    return all;
}

TEST(SaveBytes, RefusesWhatItCannotCreateAndChangesNothing) {
    const RefusalCase cases[] = {
        {"no path yet", [](const TempDir&) { return std::string(); },
         [](const TempDir&) {
             // The empty path is quoted as it stands; it is not completed with the current folder,
             // as the relative path in the last case is.
             return std::string("Cannot create file \"\". No such file or directory");
         }},
        {"missing folder", [](const TempDir& d) { return d / "missing/names.nfo"; },
         [](const TempDir& d) {
             // The / binds tighter than +, so the path is joined first and the quotes are put
             // around the result.
             return "Cannot create file \"" + d / "missing/names.nfo" +
                    "\". No such file or directory";
         }},
        {"read-only file, even for root",
         [](const TempDir& d) {
             // The kernel lets root open a 0444 file for writing and rename over it, so under root
             // the refusal has to come from SaveBytes looking at the mode, not from a failed call.
             WriteBytes(d / "names.nfo", kOld);
             ::chmod((d / "names.nfo").c_str(), 0444);
             return d / "names.nfo";
         },
         [](const TempDir& d) {
             return "Cannot create file \"" + d / "names.nfo" + "\". Permission denied";
         }},
        {"a folder as target",
         [](const TempDir& d) {
             std::filesystem::create_directory(d / "names.nfo");
             // The inner file puts content into the snapshot, so emptying or replacing the folder
             // would be noticed.
             WriteBytes(d / "names.nfo/inner", kOld);
             return d / "names.nfo";
         },
         [](const TempDir& d) {
             return "Cannot create file \"" + d / "names.nfo" + "\". Is a directory";
         }},
        {"a link to a folder",
         [](const TempDir& d) {
             // The link is followed before the kind of target is judged: the reason speaks of a
             // directory, and the link must still be there afterwards.
             std::filesystem::create_directory(d / "sub");
             std::filesystem::create_directory_symlink("sub", d / "names.nfo");
             return d / "names.nfo";
         },
         [](const TempDir& d) {
             return "Cannot create file \"" + d / "names.nfo" + "\". Is a directory";
         }},
        {"a named pipe as target",
         [](const TempDir& d) {
             // A plain open of a pipe for writing waits until someone reads, so a save that opened
             // it first would hang here instead of failing.
             EXPECT_EQ(::mkfifo((d / "names.nfo").c_str(), 0666), 0);
             return d / "names.nfo";
         },
         [](const TempDir& d) {
             return "Cannot create file \"" + d / "names.nfo" +
                    "\". It is a named pipe, not a regular file";
         }},
        // ".." is the kernel's to resolve: "missing/.." does not lead back here.
        {"relative path into a missing folder, shown in full",
         [](const TempDir&) { return std::string("missing/../names.nfo"); },
         [](const TempDir& d) {
             // The current folder is put in front and the rest is kept as typed. Tidying the text
             // would turn it into names.nfo in this folder, a path that could be saved.
             return "Cannot create file \"" + d / "missing/../names.nfo" +
                    "\". No such file or directory";
         }},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // Declared after dir and so destroyed before it: the process has left the folder by the
        // time dir goes.
        CurrentFolder here(dir.path());
        const std::string path = c.prepare(dir);
        // Taken after prepare, so that what the case itself set up counts as the state to keep.
        const std::string before = Snapshot(dir.path());
        EXPECT_EQ(ErrorOf([&] { SaveBytes(path, CrLfText(kLines)); }), c.message(dir));
        EXPECT_EQ(Snapshot(dir.path()), before);
    }
}

// Root writes anywhere, so permissions are tried by an unprivileged child. A file the user may
// not write is refused even where the folder would let a new file replace it. (A writable file
// in a locked folder is written in place: replace_file_test.)
TEST(SaveBytes, RefusesWhatTheUserMayNotWrite) {
    struct Case {
        const char* what;
        mode_t folderMode;
        mode_t fileMode;
        const char* target;
    };
    // Making new.nfo needs write permission on the folder, which 0555 gives nobody. In the second
    // case 0777 would allow a rename over names.nfo, but the last digit of 0644 leaves other users
    // only reading.
    const Case cases[] = {
        {"a new file in a locked folder", 0555, 0666, "new.nfo"},
        {"over someone else's file in an open folder", 0777, 0644, "names.nfo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string folder = dir / "folder";
        std::filesystem::create_directory(folder);
        WriteBytes(folder + "/names.nfo", kOld);
        ASSERT_EQ(::chmod((folder + "/names.nfo").c_str(), c.fileMode), 0);
        // The folder is locked only after its file is in place and has its mode.
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        // The child must be able to pass through dir to reach folder. Without this it could be
        // denied there, and the same message would appear for the wrong reason.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);

        const std::string path = folder + "/" + c.target;
        const std::string message = quorvane::test::AsUnprivileged(
            [&] { return ErrorOf([&] { SaveBytes(path, CrLfText(kLines)); }); });
        EXPECT_EQ(message, "Cannot create file \"" + path + "\". Permission denied");
        EXPECT_EQ(ListDir(folder), Names{"names.nfo"});
        EXPECT_EQ(ReadBytes(folder + "/names.nfo"), kOld);
        EXPECT_EQ(ModeOf(folder + "/names.nfo"), c.fileMode);
    }
}

// A write that fails half-way, for real: the file-size limit stops it in a child.
TEST(SaveBytes, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    // 2000 lines of 100 + 2 bytes make 204000, far beyond the limit of 4096 set below.
    const Lines big(2000, std::string(100, 'x'));
    for (bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "over an existing file" : "a new file");
        TempDir dir;
        const std::string path = dir / "names.nfo";
        if (existing) {
            WriteBytes(path, kOld);
        }
        const std::string message = quorvane::test::InChild([&] {
            // By default SIGXFSZ ends the process at the limit. Ignored, it lets write fail with
            // EFBIG, which is the "File too large" expected below.
            std::signal(SIGXFSZ, SIG_IGN);
            // Both the soft and the hard limit are lowered. This holds for the whole process,
            // hence the child: the test program itself must go on writing freely.
            const rlimit limit{4096, 4096};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                // Returned as if it were the save's message, so the comparison in the parent fails
                // and shows this text.
                return std::string("setrlimit failed");
            }
            return ErrorOf([&] { SaveBytes(path, CrLfText(big)); });
        });
        EXPECT_EQ(message, "Stream write error (File too large).");
        if (existing) {
            EXPECT_EQ(ListDir(dir.path()), Names{"names.nfo"});
            EXPECT_EQ(ReadBytes(path), kOld);
        } else {
            // With no file before, not even a partly written names.nfo may remain.
            EXPECT_EQ(ListDir(dir.path()), Names{});
        }
    }
}

// A full disk, for real: a small file system of its own, filled up. The message carries the
// system's reason, and the previous file is as it was.
TEST(SaveBytes, AFullDiskSaysSoAndKeepsTheOldFile) {
    TempDir dir;
    const std::string disk = dir / "disk";
    std::filesystem::create_directory(disk);
    // The user is checked first, so mount is tried only as root. Root may be refused too, for
    // example in a container, and then the test is skipped as well, with nothing to unmount.
    if (::geteuid() != 0 || ::mount("quorvane-test", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    }
    const std::string path = disk + "/names.nfo";
    // Written before the filler, while there is still room for it.
    WriteBytes(path, kOld);
    std::string filler(4096, 'f');
    // 64 rounds of 4096 bytes are 256 KiB, four times the size of the disk, so the loop ends
    // through a failed or short write and not by its count.
    for (int i = 0; i < 64; ++i) {
        const int fd = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        // When open fails, && keeps write from being called with a bad descriptor, and the round
        // counts as not written.
        const bool wrote = fd >= 0 && ::write(fd, filler.data(), filler.size()) ==
                                          static_cast<ssize_t>(filler.size());
        ::close(fd);
        if (!wrote) {
            break;
        }
    }
    const std::string message =
        ErrorOf([&] { SaveBytes(path, CrLfText(Lines(200, std::string(98, 'x')))); });
    // Content and listing are read before the unmount, since a tmpfs loses its files with it. The
    // checks wait until after it, so the disk is released whatever they find.
    const std::string kept = ReadBytes(path);
    const Names left = ListDir(disk);
    ::umount(disk.c_str());
    EXPECT_EQ(message, "Stream write error (No space left on device).");
    EXPECT_EQ(kept, kOld);
    EXPECT_EQ(left, (Names{"filler", "names.nfo"}));
}

TEST(SaveBytes, KeepsAnExistingFilesPermissionBits) {
    // None of these is 0644, the mode a new file gets under the common umask of 022, so a
    // replacement that did not take over the old mode would show.
    for (mode_t mode : {0640, 0600, 0604, 0755}) {
        TempDir dir;
        const std::string path = dir / "names.nfo";
        WriteBytes(path, kOld);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        SaveBytes(path, CrLfText(kLines));
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
        EXPECT_EQ(ReadBytes(path), "// (Info version 4)\r\n\r\n0 * 4 03 00 00 00\r\n");
    }
}

TEST(SaveBytes, GivesANewFileTheUsualPermissions) {
    TempDir dir;
    // The umask belongs to the whole process, so it is fixed just for this save and put back
    // before the check: 0666 without 022 is 0644.
    const mode_t old = ::umask(022);
    SaveBytes(dir / "names.nfo", CrLfText(kLines));
    ::umask(old);
    EXPECT_EQ(ModeOf(dir / "names.nfo"), 0644u);
}

TEST(SaveBytes, ReplacesTheTargetOfASymbolicLinkAndKeepsTheLink) {
    const std::string expected = "// (Info version 4)\r\n\r\n0 * 4 03 00 00 00\r\n";
    {
        SCOPED_TRACE("relative link beside its target");
        TempDir dir;
        WriteBytes(dir / "real.nfo", kOld);
        std::filesystem::create_symlink("real.nfo", dir / "link.nfo");
        SaveBytes(dir / "link.nfo", CrLfText(kLines));
        EXPECT_TRUE(IsSymlink(dir / "link.nfo"));
        // The link's own text must stay relative, not be rewritten to the resolved path.
        EXPECT_EQ(std::filesystem::read_symlink(dir / "link.nfo"), "real.nfo");
        EXPECT_EQ(ReadBytes(dir / "real.nfo"), expected);
        EXPECT_EQ(ListDir(dir.path()), (Names{"link.nfo", "real.nfo"}));
    }
    {
        SCOPED_TRACE("chain of links into another folder");
        TempDir dir;
        std::filesystem::create_directory(dir / "sub");
        WriteBytes(dir / "sub/real.nfo", kOld);
        std::filesystem::create_symlink(dir / "sub/real.nfo", dir / "sub/abs.nfo");
        // Two steps: link.nfo leads to sub/abs.nfo, read from the link's own folder, and that
        // leads by a full path to sub/real.nfo. Both links must survive, and only the last file
        // changes.
        std::filesystem::create_symlink("sub/abs.nfo", dir / "link.nfo");
        SaveBytes(dir / "link.nfo", CrLfText(kLines));
        EXPECT_TRUE(IsSymlink(dir / "link.nfo"));
        EXPECT_TRUE(IsSymlink(dir / "sub/abs.nfo"));
        EXPECT_EQ(ReadBytes(dir / "sub/real.nfo"), expected);
        EXPECT_EQ(ListDir(dir.path()), (Names{"link.nfo", "sub"}));
        // The target's folder is listed as well as the link's, since a temporary file could be
        // left in either.
        EXPECT_EQ(ListDir(dir / "sub"), (Names{"abs.nfo", "real.nfo"}));
    }
    {
        SCOPED_TRACE("dangling link");
        TempDir dir;
        // The target does not exist yet, so the save must create new.nfo through the link instead
        // of refusing or putting a file in the link's place.
        std::filesystem::create_symlink("new.nfo", dir / "link.nfo");
        SaveBytes(dir / "link.nfo", CrLfText(kLines));
        EXPECT_TRUE(IsSymlink(dir / "link.nfo"));
        EXPECT_EQ(ReadBytes(dir / "new.nfo"), expected);
        EXPECT_EQ(ListDir(dir.path()), (Names{"link.nfo", "new.nfo"}));
    }
}

TEST(EnsureFileExists, CreatesAnEmptyFileOnlyWhenNoneIsThere) {
    TempDir dir;
    EnsureFileExists(dir / "new.grf");
    EXPECT_EQ(ReadBytes(dir / "new.grf"), "");

    WriteBytes(dir / "old.grf", kOld);
    // SaveBytes refuses a file with this mode. EnsureFileExists has nothing to write when the file
    // is there, so it must accept it and leave content and mode alone.
    ASSERT_EQ(::chmod((dir / "old.grf").c_str(), 0444), 0);
    EnsureFileExists(dir / "old.grf");
    EXPECT_EQ(ReadBytes(dir / "old.grf"), kOld);
    EXPECT_EQ(ModeOf(dir / "old.grf"), 0444u);

    // A link to a missing file stands for that file.
    std::filesystem::create_symlink("target.grf", dir / "link.grf");
    // An empty text from ErrorOf means that nothing was thrown.
    EXPECT_EQ(ErrorOf([&] { EnsureFileExists(dir / "link.grf"); }), "");
    EXPECT_TRUE(IsSymlink(dir / "link.grf"));
    EXPECT_EQ(ReadBytes(dir / "target.grf"), "");

    EXPECT_EQ(ListDir(dir.path()), (Names{"link.grf", "new.grf", "old.grf", "target.grf"}));
}

TEST(EnsureFileExists, GivesTheCannotCreateMessage) {
    TempDir dir;
    EXPECT_EQ(ErrorOf([&] { EnsureFileExists(""); }),
              "Cannot create file \"\". No such file or directory");
    EXPECT_EQ(ErrorOf([&] { EnsureFileExists(dir / "missing/x.grf"); }),
              "Cannot create file \"" + dir / "missing/x.grf" + "\". No such file or directory");
    // The failed calls must not have made the folder "missing" on the way.
    EXPECT_EQ(ListDir(dir.path()), Names{});
}

}  // namespace
}  // namespace storage
