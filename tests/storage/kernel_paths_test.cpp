// Paths as the kernel resolves them: links another user planted in a sticky folder, ".." after
// a link, loops, and a link replaced itself instead of followed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/paths.h"
#include "storage/replace_file.h"
#include "tests/support/test_support.h"

namespace storage {
namespace {

namespace fs = std::filesystem;
using quorvane::test::ErrorOf;
using quorvane::test::kOtherUserId;
using quorvane::test::kUnprivilegedId;
using quorvane::test::ListDir;
using quorvane::test::ReadBytes;
using quorvane::test::ScopedEnv;
using quorvane::test::TempDir;
using quorvane::test::WriteBytes;

using Names = std::vector<std::string>;

bool IsSymlink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A link of another user's in a shared sticky folder (as /tmp is) is not followed for this
// user, as `cp` and the shell's `>` do not follow it: every save through storage is refused
// with the system's reason, and the other user's files stay as they were. The user's own link
// there is followed as before.
TEST(KernelPaths, ALinkTheKernelWillNotFollowForThisUserIsRefused) {
    const quorvane::test::ProtectedSymlinks protectedLinks;
    if (!protectedLinks.ok()) {
        GTEST_SKIP() << protectedLinks.why();
    }
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string shared = dir / "shared";
    const std::string theirs = dir / "theirs";
    const std::string mine = dir / "mine";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    fs::create_directory(theirs);
    ASSERT_EQ(::chmod(theirs.c_str(), 0777), 0);  // so that only the kernel's rule stands
    ASSERT_EQ(::chown(theirs.c_str(), kOtherUserId, kOtherUserId), 0);
    WriteBytes(theirs + "/target.grf", "theirs");
    ASSERT_EQ(::chmod((theirs + "/target.grf").c_str(), 0666), 0);
    ASSERT_EQ(::chown((theirs + "/target.grf").c_str(), kOtherUserId, kOtherUserId), 0);
    fs::create_directory(mine);
    ASSERT_EQ(::chown(mine.c_str(), kUnprivilegedId, kUnprivilegedId), 0);
    WriteBytes(mine + "/real.nfo", "mine");
    ASSERT_EQ(::chown((mine + "/real.nfo").c_str(), kUnprivilegedId, kUnprivilegedId), 0);
    const std::string cache = dir / "cache";
    fs::create_directory(cache);
    ASSERT_EQ(::chmod(cache.c_str(), 0777), 0);
    ScopedEnv cacheHome("XDG_CACHE_HOME", cache);

    struct Link {
        const char* name;
        std::string to;
        unsigned owner;
    };
    const Link links[] = {
        {"names.grf", theirs + "/target.grf", kOtherUserId},
        {"new.grf", theirs + "/made.grf", kOtherUserId},  // leads to nothing yet
        {"mine.nfo", mine + "/real.nfo", kUnprivilegedId},
    };
    for (const Link& link : links) {
        const std::string at = shared + "/" + link.name;
        fs::create_symlink(link.to, at);
        ASSERT_EQ(::lchown(at.c_str(), link.owner, link.owner), 0);
    }

    const std::string report = quorvane::test::AsUser(kUnprivilegedId, [&] {
        std::string seen;
        // What `cp` meets: the kernel's refusal, so that the test tries the rule it means.
        const int probe = ::open((shared + "/names.grf").c_str(), O_WRONLY | O_CLOEXEC);
        seen += "open: " + (probe < 0 ? SystemReason(errno) : std::string("opened")) + "\n";
        if (probe >= 0) {
            ::close(probe);
        }
        seen += "nfo: " + ErrorOf([&] { SaveBytes(shared + "/names.grf", "nfo bytes"); }) + "\n";
        seen += "new: " + ErrorOf([&] { SaveBytes(shared + "/new.grf", "nfo bytes"); }) + "\n";
        try {
            ReplaceFileContents(shared + "/names.grf", "settings");
            seen += "settings: written\n";
        } catch (const ReplaceFileError& e) {
            seen += "settings: " + SystemReason(e.errnoValue) + "\n";
        }
        seen += std::string("copy: ") +
                (FindSafetyCopy(shared + "/names.grf") ? "offered" : "none") + "\n";
        seen += "own: " + ErrorOf([&] { SaveBytes(shared + "/mine.nfo", "saved"); }) + "\n";
        return seen;
    });
    EXPECT_EQ(report,
              "open: Permission denied\n"
              "nfo: Cannot create file \"" +
                  shared + "/names.grf\". Permission denied\n" + "new: Cannot create file \"" +
                  shared + "/new.grf\". Permission denied\n" +
                  "settings: Permission denied\n"
                  "copy: none\n"
                  "own: \n");
    EXPECT_EQ(ReadBytes(theirs + "/target.grf"), "theirs");
    EXPECT_EQ(ListDir(theirs), Names{"target.grf"});
    EXPECT_EQ(ListDir(shared), (Names{"mine.nfo", "names.grf", "new.grf"}));
    for (const Link& link : links) {
        EXPECT_TRUE(IsSymlink(shared + "/" + link.name)) << link.name;
    }
    EXPECT_EQ(ReadBytes(mine + "/real.nfo"), "saved");
}

// "link/../out.nfo" is where the kernel takes it, the folder above the link's target, as `cp`
// writes it; the same spelling finds the file's safety copy.
TEST(KernelPaths, DotDotAfterALinkIsTheFolderAboveItsTarget) {
    TempDir dir;
    ScopedEnv cacheHome("XDG_CACHE_HOME", dir / "cache");
    fs::create_directories(dir / "real/inner");
    fs::create_directory_symlink("real/inner", dir / "link");
    const std::string path = dir / "link/../out.nfo";
    EXPECT_EQ(ErrorOf([&] { SaveBytes(path, "first"); }), "");
    EXPECT_EQ(ReadBytes(dir / "real/out.nfo"), "first");
    EXPECT_EQ(ListDir(dir.path()), (Names{"link", "real"}));

    // Written in place (a hard link keeps it), killed half-way: found by the same spelling.
    fs::create_hard_link(dir / "real/out.nfo", dir / "real/hard.nfo");
    ASSERT_TRUE(
        quorvane::test::KilledAtFileSize(4096, [&] { SaveBytes(path, std::string(50000, 'x')); }));
    const std::optional<SafetyCopy> copy = FindSafetyCopy(path);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->targetPath, dir / "real/out.nfo");
    EXPECT_EQ(FindSafetyCopy(dir / "real/out.nfo"), copy);
    EXPECT_EQ(ReadBytes(copy->copyPath), "first");
}

// A loop is refused with the system's reason; nothing takes the links' place.
TEST(KernelPaths, ALoopOfLinksIsRefused) {
    TempDir dir;
    fs::create_symlink("b.grf", dir / "a.grf");
    fs::create_symlink("a.grf", dir / "b.grf");
    fs::create_symlink("self.grf", dir / "self.grf");
    for (const char* name : {"a.grf", "self.grf"}) {
        SCOPED_TRACE(name);
        const std::string path = dir / name;
        EXPECT_EQ(ErrorOf([&] { SaveBytes(path, "bytes"); }),
                  "Cannot create file \"" + path + "\". Too many levels of symbolic links");
        EXPECT_EQ(ErrorOf([&] { SaveBytes(path, "bytes", FinalLink::Replace); }), "");
        EXPECT_FALSE(IsSymlink(path));
        EXPECT_EQ(ReadBytes(path), "bytes");
    }
    EXPECT_TRUE(IsSymlink(dir / "b.grf"));
    EXPECT_EQ(ListDir(dir.path()), (Names{"a.grf", "b.grf", "self.grf"}));
}

// FinalLink::Replace puts the file where the link was; the file it led to stays as it was, and
// a link that led nowhere makes nothing elsewhere. SymbolicLinkAt says where a link leads.
TEST(KernelPaths, ALinkIsReplacedItselfWhereAskedAndSaidWhereItLeads) {
    TempDir dir;
    fs::create_directory(dir / "game");
    fs::create_directory(dir / "elsewhere");
    WriteBytes(dir / "elsewhere/real.grf", "the player's");
    fs::create_symlink(dir / "elsewhere/real.grf", dir / "game/link.grf");
    fs::create_symlink("../elsewhere/missing.grf", dir / "game/dangling.grf");
    WriteBytes(dir / "game/plain.grf", "old");

    EXPECT_EQ(SymbolicLinkAt(dir / "game/link.grf"), dir / "elsewhere/real.grf");
    EXPECT_EQ(SymbolicLinkAt(dir / "game/dangling.grf"), "../elsewhere/missing.grf");
    EXPECT_EQ(SymbolicLinkAt(dir / "game/plain.grf"), std::nullopt);
    EXPECT_EQ(SymbolicLinkAt(dir / "game/none.grf"), std::nullopt);

    for (const char* name : {"link.grf", "dangling.grf", "plain.grf"}) {
        SCOPED_TRACE(name);
        const std::string path = dir / "game/" + name;
        SaveBytes(path, "new GRF", FinalLink::Replace);
        EXPECT_FALSE(IsSymlink(path));
        EXPECT_EQ(ReadBytes(path), "new GRF");
        EXPECT_EQ(SymbolicLinkAt(path), std::nullopt);
    }
    EXPECT_EQ(ReadBytes(dir / "elsewhere/real.grf"), "the player's");
    EXPECT_EQ(ListDir(dir / "elsewhere"), Names{"real.grf"});
    EXPECT_EQ(ListDir(dir / "game"), (Names{"dangling.grf", "link.grf", "plain.grf"}));
}

}  // namespace
}  // namespace storage
