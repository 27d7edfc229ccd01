// OwnFolderPath: a folder the running user owns, its path as the kernel finds it; the system's
// reason for an error code.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/paths.h"
#include "tests/support/test_support.h"

namespace storage {
namespace {

namespace fs = std::filesystem;
using quorvane::test::TempDir;

// Run as nobody, so that the folders of root's are another user's.
TEST(OwnFolderPath, GivesTheKernelsPathOfAFolderOfTheUsersOwnOnly) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to make a folder of another user's";
    }
    TempDir own;
    TempDir others;
    // Open to everyone yet still root's, so a refusal of this folder comes from who owns it and
    // not from its permission bits.
    ASSERT_EQ(::chmod(others.path().c_str(), 0777), 0);
    ASSERT_EQ(::chown(own.path().c_str(), quorvane::test::kUnprivilegedId,
                      quorvane::test::kUnprivilegedId),
              0);
    ASSERT_EQ(::chmod(own.path().c_str(), 0755), 0);
    fs::create_directory(own / "sub");
    // Root made this folder, so it needs its own change of owner for the third case to give it
    // back.
    ASSERT_EQ(::chown((own / "sub").c_str(), quorvane::test::kUnprivilegedId,
                      quorvane::test::kUnprivilegedId),
              0);
    fs::create_symlink(own / "sub", others / "link");
    fs::create_symlink(others.path(), own / "toothers");
    quorvane::test::WriteBytes(own / "file", "");
    struct Case {
        const char* what;
        std::string folder;
        std::optional<std::string> expected;
    };
    // In the fourth case "link/.." goes to own/sub first and then up to own; cancelling the two
    // names as text would give the other user's folder. The two links, one each way, show that the
    // target's owner decides.
    const Case cases[] = {
        {"the user's folder", own.path(), own.path()},
        {"with \"..\" and \".\"", own / "sub/.././", own.path()},
        {"a link to it, in another's folder", others / "link", own / "sub"},
        {"\"..\" after a link is the target's parent", others / "link/..", own.path()},
        {"another user's folder", others.path(), std::nullopt},
        {"another user's, through the user's link", own / "toothers", std::nullopt},
        {"a file", own / "file", std::nullopt},
        {"nothing", own / "missing", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(quorvane::test::AsUnprivileged(
                      [&] { return OwnFolderPath(c.folder).value_or("<none>"); }),
                  c.expected.value_or("<none>"));
    }
}

// A category of codes of its own, whose words end in a full stop and a line end.
class SentenceCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "sentence"; }
    std::string message(int) const override { return "The thing went wrong.\r\n"; }
};

TEST(SystemReason, AnErrorCodeHasTheWordsOfItsCategoryWithoutTheFinalStop) {
    // An error_code keeps only a pointer to its category, so the category must outlive the codes
    // made from it.
    static const SentenceCategory sentence;
    struct Case {
        std::error_code error;
        const char* reason;
    };
    // The last code is 1, which as an errno value would read "Operation not permitted", so the
    // expected words can come only from the category.
    const Case cases[] = {
        {std::make_error_code(std::errc::no_such_file_or_directory), "No such file or directory"},
        {std::error_code(ENOSPC, std::system_category()), "No space left on device"},
        {std::error_code(EACCES, std::generic_category()), "Permission denied"},
        {std::error_code(1, sentence), "The thing went wrong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.category().name());
        EXPECT_EQ(SystemReason(c.error), c.reason);
    }
    // As std::filesystem reports it: a file where a folder is wanted.
    TempDir dir;
    const fs::path file = fs::path(dir.path()) / "file";
    ::close(::creat(file.c_str(), 0644));
    std::error_code ec;
    // The path runs through a regular file, so this fails with ENOTDIR; the overload with ec
    // stores the error instead of throwing it.
    fs::create_directories(file / "sub", ec);
    ASSERT_TRUE(ec);
    EXPECT_EQ(SystemReason(ec), "Not a directory");
    // The overload for a bare number must give the same words as the one for the whole code.
    EXPECT_EQ(SystemReason(ec), SystemReason(ec.value()));
}

}  // namespace
}  // namespace storage
