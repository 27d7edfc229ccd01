// The game's add-on folders on each system, and copying a GRF file into one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "grfbuild/newgrf_folder.h"
#include "nfo/error.h"
#include "tests/support/test_support.h"

namespace grfbuild {
namespace {

namespace fs = std::filesystem;
using quorvane::test::ErrorOf;
using quorvane::test::ListDir;
using quorvane::test::ReadBytes;
using quorvane::test::ScopedEnv;
using quorvane::test::TempDir;
using quorvane::test::WriteBytes;

// Joins each folder's path and install label into one string, so a single vector comparison covers
// paths, labels and order. A folder without a label gives its path alone.
std::vector<std::string> Paths(const std::vector<NewGrfFolder>& folders) {
    std::vector<std::string> paths;
    for (const NewGrfFolder& folder : folders) {
        paths.push_back(folder.path + (folder.install.empty() ? "" : " (" + folder.install + ")"));
    }
    return paths;
}

// An install counts as present when its own data folder exists; its newgrf folder need not. Making
// just .openttd gives /.openttd/newgrf, and with no install found the result is still one folder,
// the game's default.
TEST(NewGrfFolders, OnLinuxTheFoldersOfTheInstallsThatExistElseTheGamesOwn) {
    struct Case {
        const char* name;
        std::vector<std::string> made;  // folders under the home
        bool xdg;                       // XDG_DATA_HOME set to HOME/data
        // Paths under the home, in the order they must be returned, with the label from Paths() at
        // the end.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"nothing yet", {}, false, {"/.local/share/openttd/newgrf"}},
        {"nothing yet, a data home of its own", {}, true, {"/data/openttd/newgrf"}},
        {"the game has run", {".local/share/openttd"}, false, {"/.local/share/openttd/newgrf"}},
        {"only an older version's folder",
         {".openttd"},
         false,
         {"/.openttd/newgrf (older versions)"}},
        {"the data home is where the game looks, not ~/.local/share",
         {".local/share/openttd"},
         true,
         {"/data/openttd/newgrf"}},
        {"every install",
         {"data/openttd", ".openttd", ".var/app/org.openttd.OpenTTD", "snap/openttd"},
         true,
         {"/data/openttd/newgrf", "/.openttd/newgrf (older versions)",
          "/.var/app/org.openttd.OpenTTD/data/openttd/newgrf (Flatpak)",
          "/snap/openttd/current/.local/share/openttd/newgrf (Snap)"}},
        {"only the Flatpak",
         {".var/app/org.openttd.OpenTTD"},
         false,
         {"/.var/app/org.openttd.OpenTTD/data/openttd/newgrf (Flatpak)"}},
    };
    // A new home for each case, as folders left from an earlier one would count as installs in the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir home;
        for (const std::string& folder : c.made) {
            fs::create_directories(home / folder);
        }
        // An empty data home stands for an unset XDG_DATA_HOME, for which .local/share under the
        // home is expected.
        UserFolders folders{home.path(), c.xdg ? home / "data" : "", ""};
        std::vector<std::string> expected;
        // The scratch home's path is known only at run time, so it is put in front here; the label
        // stays at the end.
        for (const std::string& path : c.expected) {
            expected.push_back(home.path() + path);
        }
        EXPECT_EQ(Paths(NewGrfFolders(folders, System::Linux)), expected);
    }
}

// The system is an argument, so both rules are tested on whatever system runs the tests. Just the
// documents folder shows in the result, not the home.
TEST(NewGrfFolders, OnWindowsAndMacOsTheOpenTtdFolderInDocuments) {
    const UserFolders folders{"/Users/ann", "", "/Users/ann/Documents"};
    EXPECT_EQ(Paths(NewGrfFolders(folders, System::MacOS)),
              std::vector<std::string>{"/Users/ann/Documents/OpenTTD/newgrf"});
    EXPECT_EQ(Paths(NewGrfFolders(folders, System::Windows)),
              std::vector<std::string>{"/Users/ann/Documents/OpenTTD/newgrf"});
}

TEST(NewGrfFolders, TheEnvironmentGivesHomeAndAnAbsoluteDataHome) {
    const ScopedEnv home("HOME", "/home/ann");
    // The lambda limits XDG_DATA_HOME to one reading: the folders are returned before the
    // variable's guard is destroyed. HOME stays set for both readings.
    const UserFolders absolute = [] {
        const ScopedEnv data("XDG_DATA_HOME", "/srv/data");
        return UserFoldersFromEnvironment();
    }();
    const UserFolders relative = [] {
        const ScopedEnv data("XDG_DATA_HOME", "relative/data");
        return UserFoldersFromEnvironment();
    }();

    EXPECT_EQ(absolute.home, "/home/ann");
    EXPECT_EQ(absolute.xdgDataHome, "/srv/data");
    EXPECT_EQ(absolute.documents, "/home/ann/Documents");
    // A relative data home reads as empty, the same as one not set.
    EXPECT_EQ(relative.xdgDataHome, "");
}

TEST(CopyGrfToFolder, MakesTheFolderAndReplacesAFileOfTheSameNameInOneStep) {
    TempDir work;
    WriteBytes(work / "names.grf", "new GRF");
    const std::string folder = work / "data/openttd/newgrf";

    // The target is worked out before any of the three nested folders exists; the copy below has
    // to make them all.
    EXPECT_EQ(CopyTarget(work / "names.grf", folder), folder + "/names.grf");
    EXPECT_EQ(CopyGrfToFolder(work / "names.grf", folder), folder + "/names.grf");
    EXPECT_EQ(ReadBytes(folder + "/names.grf"), "new GRF");

    WriteBytes(work / "names.grf", "newer GRF");
    EXPECT_EQ(CopyGrfToFolder(work / "names.grf", folder), folder + "/names.grf");
    EXPECT_EQ(ReadBytes(folder + "/names.grf"), "newer GRF");
    // The listing also shows that no temporary file stays behind after two copies.
    EXPECT_EQ(ListDir(folder), std::vector<std::string>{"names.grf"});
}

// A link of that name in the game's folder is replaced itself: the file it leads to stays as
// it was, and a link that leads nowhere makes no file elsewhere.
TEST(CopyGrfToFolder, ReplacesALinkOfThatNameItselfNeverWhatItLeadsTo) {
    for (const char* leadsTo : {"real.grf", "missing.grf"}) {
        SCOPED_TRACE(leadsTo);
        TempDir work;
        WriteBytes(work / "names.grf", "new GRF");
        fs::create_directory(work / "newgrf");
        fs::create_directory(work / "elsewhere");
        WriteBytes(work / "elsewhere/real.grf", "the player's");
        // The slash binds before the plus, so this links to elsewhere/real.grf, then in the second
        // round to elsewhere/missing.grf, which does not exist.
        fs::create_symlink(work / "elsewhere/" + leadsTo, work / "newgrf/names.grf");

        EXPECT_EQ(CopyGrfToFolder(work / "names.grf", work / "newgrf"), work / "newgrf/names.grf");
        // Reading the bytes follows a link, so the content alone would look right even if the copy
        // had been written through it.
        EXPECT_FALSE(fs::is_symlink(work / "newgrf/names.grf"));
        EXPECT_EQ(ReadBytes(work / "newgrf/names.grf"), "new GRF");
        EXPECT_EQ(ReadBytes(work / "elsewhere/real.grf"), "the player's");
        EXPECT_EQ(ListDir(work / "elsewhere"), std::vector<std::string>{"real.grf"});
    }
}

TEST(CopyGrfToFolder, SaysWhyAndChangesNothingWhenItCannot) {
    TempDir work;
    WriteBytes(work / "names.grf", "GRF");
    WriteBytes(work / "file", "in the way");
    // A plain file stands where a parent folder is needed, so creating the folder fails.
    EXPECT_EQ(ErrorOf([&] { CopyGrfToFolder(work / "names.grf", work / "file/newgrf"); }),
              "Cannot create folder \"" + work / "file/newgrf" + "\". Not a directory");
    EXPECT_EQ(ErrorOf([&] { CopyGrfToFolder(work / "missing.grf", work / "newgrf"); }),
              "Cannot open file \"" + work / "missing.grf" + "\". No such file or directory");
    // A missing source must fail before the target folder is made.
    EXPECT_FALSE(fs::exists(work / "newgrf"));

    // A read-only copy there stays as it was.
    fs::create_directory(work / "newgrf");
    WriteBytes(work / "newgrf/names.grf", "old");
    ::chmod((work / "newgrf/names.grf").c_str(), 0444);
    ::chmod((work / "newgrf").c_str(), 0755);
    ::chmod(work.path().c_str(), 0755);
    ::chmod((work / "names.grf").c_str(), 0644);
    // Root may write despite the mode bits, so the copy runs without those rights. The modes set
    // above let another user reach the folder and read the source, but not write the old copy.
    const std::string result = quorvane::test::AsUnprivileged(
        [&] { return ErrorOf([&] { CopyGrfToFolder(work / "names.grf", work / "newgrf"); }); });
    // Just the start is compared, as the system's reason follows it.
    EXPECT_TRUE(result.starts_with("Cannot create file \"" + work / "newgrf/names.grf" + "\". "))
        << result;
    EXPECT_EQ(ReadBytes(work / "newgrf/names.grf"), "old");
}

}  // namespace
}  // namespace grfbuild
