// storage on Windows: paths in any script, names Windows keeps for devices, files that another
// program holds, long paths, the write in place where a file cannot be replaced and its safety
// copy, killed saves; each failure in Windows' own words and losing nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "storage/paths.h"
#include "storage/read_file.h"
#include "storage/replace_file.h"
#include "storage/temp_names.h"
#include "tests/storage/windows/windows_support.h"
#include "tests/support/test_support.h"

namespace storage {
namespace {

using quorvane::test::ErrorOf;
using quorvane::test::ScopedEnv;
using quorvane::test::TempDir;
using wintest::FileText;
using wintest::Join;
using wintest::MakeFile;
using wintest::MakeFolder;
using wintest::SystemText;
using wintest::Wide;

using Names = std::vector<std::string>;

const std::string kOld = "old contents, not to be lost\r\n";
const std::string kNew = "// (Info version 4)\r\n3 * 20 04 00 1F 01 00 C3 9E D0 A0 D0 B0 00\r\n";

// A record as a save in place writes it: the target, what the copy holds, what the save writes.
std::string Record(const std::string& target, const std::string& copied,
                   const std::string& written) {
    const names::ContentMark mark = names::MarkOf(copied);
    return names::RecordText({target, mark.size, mark.hash, names::MarkOf(written)});
}

std::string ReadError(const std::string& path) {
    return ErrorOf([&] { (void)ReadRegularFile(path); });
}

std::string SaveError(const std::string& path, const std::string& bytes = kNew) {
    return ErrorOf([&] { SaveBytes(path, bytes); });
}

// A write the killed process had handed to the system may still land after its end is
// reported (Wine ends the process after the write it is in): wait until the file is still.
void WaitUntilStill(const std::string& path) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string last = wintest::LastWrite(path) + std::to_string(FileText(path).size());
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::string now = wintest::LastWrite(path) + std::to_string(FileText(path).size());
        if (now == last || std::chrono::steady_clock::now() > limit) {
            return;
        }
        last = now;
    }
}

// Each test saves into its own folder and keeps its safety copies in its own LOCALAPPDATA.
class WindowsStorage : public testing::Test {
  protected:
    std::string Backup() const { return Join(Join(local_.path(), "Quorvane"), "backup"); }
    Names Copies() const { return wintest::Names(Backup()); }

    TempDir files_;
    TempDir local_;
    ScopedEnv localAppData_{"LOCALAPPDATA", local_.path()};
};

TEST_F(WindowsStorage, SavesAndReadsPathsInAnyScript) {
    const char* const folders[] = {"Анна", "Документы", "Łódź €uro", "日本", "Ελληνικά ñ"};
    std::string folder = files_.path();
    for (const char* name : folders) {
        folder = Join(folder, name);
        MakeFolder(folder);
        SCOPED_TRACE(folder);
        const std::string path = Join(folder, "names.nfo");
        EXPECT_EQ(SaveError(path), "");
        EXPECT_EQ(FileText(path), kNew);  // under its own name, not one in the code page
        EXPECT_EQ(::GetFileAttributesW(Wide(path).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
        EXPECT_EQ(ReadRegularFile(path), kNew);
        SaveBytes(path, kOld);  // over the file now there
        EXPECT_EQ(ReadRegularFile(path), kOld);
        EXPECT_EQ(::GetFileAttributesW(Wide(path).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
        EnsureFileExists(Join(folder, "new.grf"));
        EXPECT_EQ(FileText(Join(folder, "new.grf")), "");
        // The next folder is made after this check.
        EXPECT_EQ(wintest::Names(folder), (Names{"names.nfo", "new.grf"}));
        // A missing file: the path in its own letters, and Windows' reason.
        EXPECT_EQ(ReadError(Join(folder, "Ракета.nfo")), "Cannot open file \"" +
                                                             Join(folder, "Ракета.nfo") + "\". " +
                                                             SystemText(ERROR_FILE_NOT_FOUND));
    }
}

TEST_F(WindowsStorage, RefusesNamesWindowsKeepsForDevicesAndFinalDotsOrSpaces) {
    struct Case {
        std::string name;  // in files_
        std::string reason;
    };
    const Case cases[] = {
        {"CON", "The name \"CON\" is reserved by Windows for a device"},
        {"nul.nfo", "The name \"nul.nfo\" is reserved by Windows for a device"},
        {"Com1.nfo", "The name \"Com1.nfo\" is reserved by Windows for a device"},
        {"LPT9.names.nfo", "The name \"LPT9.names.nfo\" is reserved by Windows for a device"},
        {"aux .nfo", "The name \"aux .nfo\" is reserved by Windows for a device"},
        {"PRN\\names.nfo", "The name \"PRN\" is reserved by Windows for a device"},
        {"names.nfo.",
         "The name \"names.nfo.\" ends in a dot, which Windows does not keep in a file name"},
        {"names.nfo ",
         "The name \"names.nfo \" ends in a space, which Windows does not keep in a file name"},
        {"folder.\\names.nfo",
         "The name \"folder.\" ends in a dot, which Windows does not keep in a file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Join(files_.path(), c.name);
        EXPECT_EQ(SaveError(path), "Cannot create file \"" + path + "\". " + c.reason);
        EXPECT_EQ(ReadError(path), "Cannot open file \"" + path + "\". " + c.reason);
        EXPECT_EQ(ErrorOf([&] { EnsureFileExists(path); }),
                  "Cannot create file \"" + path + "\". " + c.reason);
        EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
        EXPECT_EQ(wintest::Names(files_.path()), Names{});
    }
    // Names that only look like them are ordinary names.
    for (const char* name : {"CONSOLE.nfo", "COM10.nfo", "nul_.nfo", "LPT.nfo", "names..nfo"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SaveError(Join(files_.path(), name)), "");
        EXPECT_EQ(FileText(Join(files_.path(), name)), kNew);
    }
}

// Another program holds the file: what it shares decides what may be done, and whatever is
// refused says so in Windows' words, leaving the file and the folder as they were.
TEST_F(WindowsStorage, AFileAnotherProgramHoldsIsRefusedInWindowsWords) {
    struct Case {
        const char* what;
        DWORD access;
        DWORD share;
        bool readable;
    };
    const Case cases[] = {
        {"held without sharing", GENERIC_READ | GENERIC_WRITE, 0, false},
        {"held for writing, shared for reading", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
         true},
        {"held for reading, shared for reading", GENERIC_READ, FILE_SHARE_READ, true},
    };
    const std::string sharing = SystemText(ERROR_SHARING_VIOLATION);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = Join(dir.path(), "names.nfo");
        MakeFile(path, kOld);
        const HANDLE other = ::CreateFileW(Wide(path).c_str(), c.access, c.share, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);
        EXPECT_EQ(ReadError(path),
                  c.readable ? "" : "Cannot open file \"" + path + "\". " + sharing);
        nfo::Message reason;
        std::string bytes;
        EXPECT_EQ(ReadFileBytes(path, bytes, reason), c.readable);
        EXPECT_EQ(reason.English(), c.readable ? "" : sharing);
        EXPECT_EQ(SaveError(path), "Cannot create file \"" + path + "\". " + sharing);
        ::CloseHandle(other);
        EXPECT_EQ(FileText(path), kOld);
        EXPECT_EQ(wintest::Names(dir.path()), Names{"names.nfo"});
        EXPECT_EQ(Copies(), Names{});
        // Let go, it is saved as usual.
        EXPECT_EQ(SaveError(path), "");
        EXPECT_EQ(FileText(path), kNew);
    }
}

// std::filesystem gives Windows' codes in system_category and errno values in generic_category:
// each reason in the words for its own kind of code (Windows error 32 is not errno 32).
TEST_F(WindowsStorage, AnErrorCodeHasTheWordsOfItsOwnKind) {
    EXPECT_EQ(SystemReason(std::error_code(ERROR_SHARING_VIOLATION, std::system_category())),
              SystemText(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(SystemReason(std::error_code(ERROR_ACCESS_DENIED, std::system_category())),
              SystemText(ERROR_ACCESS_DENIED));
    EXPECT_EQ(SystemReason(std::make_error_code(std::errc::no_such_file_or_directory)),
              SystemReason(ENOENT));
    EXPECT_EQ(SystemReason(ENOENT), std::string(std::strerror(ENOENT)));

    const std::string path = Join(files_.path(), "Файл.nfo");
    MakeFile(path, kOld);
    const HANDLE other = ::CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    std::error_code ec;
    std::filesystem::remove(PathOf(path), ec);
    ::CloseHandle(other);
    ASSERT_TRUE(ec);
    ASSERT_EQ(ec.category(), std::system_category());
    EXPECT_EQ(SystemReason(ec), SystemText(static_cast<DWORD>(ec.value())));
    EXPECT_EQ(SystemReason(ec), SystemText(ERROR_SHARING_VIOLATION));
    EXPECT_NE(SystemReason(ec), SystemReason(ec.value()));
    EXPECT_EQ(FileText(path), kOld);
}

TEST_F(WindowsStorage, RefusesWhatIsNotARegularFileOrCannotBeWritten) {
    MakeFolder(Join(files_.path(), "folder.nfo"));
    MakeFile(Join(Join(files_.path(), "folder.nfo"), "inner"), kOld);
    const std::string readOnly = Join(files_.path(), "read-only.nfo");
    MakeFile(readOnly, kOld);
    ASSERT_TRUE(::SetFileAttributesW(Wide(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
    struct Case {
        std::string path;
        std::string readReason;  // "" when it reads
        std::string saveReason;
    };
    const Case cases[] = {
        {Join(files_.path(), "folder.nfo"), "It is a folder, not a regular file",
         "It is a folder, not a regular file"},
        {Join(files_.path(), "missing\\names.nfo"), SystemText(ERROR_PATH_NOT_FOUND),
         SystemText(ERROR_PATH_NOT_FOUND)},
        {readOnly, "", SystemText(ERROR_ACCESS_DENIED)},
        {"\\\\.\\NUL", "It is a device, not a regular file", "It is a device, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string read = ReadError(c.path);
        const std::string saved = SaveError(c.path);
        if (c.path.starts_with("\\\\.\\")) {  // shown as the system's own path
            EXPECT_TRUE(read.ends_with("\". " + c.readReason)) << read;
            EXPECT_TRUE(saved.ends_with("\". " + c.saveReason)) << saved;
            continue;
        }
        EXPECT_EQ(read, c.readReason.empty()
                            ? ""
                            : "Cannot open file \"" + c.path + "\". " + c.readReason);
        EXPECT_EQ(saved, "Cannot create file \"" + c.path + "\". " + c.saveReason);
    }
    EXPECT_EQ(FileText(readOnly), kOld);
    EXPECT_EQ(FileText(Join(Join(files_.path(), "folder.nfo"), "inner")), kOld);
    EXPECT_EQ(wintest::Names(files_.path()), (Names{"folder.nfo", "read-only.nfo"}));
    EXPECT_EQ(SaveError(""), "Cannot create file \"\". " + SystemText(ERROR_PATH_NOT_FOUND));
}

// Past MAX_PATH (260), without the user writing "\\?\": the system allows it for full paths.
TEST_F(WindowsStorage, PathsLongerThan260CharactersWork) {
    std::string folder = files_.path();
    for (int level = 0; level < 6; ++level) {
        folder = Join(folder, std::string(50, static_cast<char>('a' + level)) + "Ж");
        MakeFolder(folder);
    }
    const std::string path = Join(folder, "names.nfo");
    ASSERT_GT(Wide(path).size(), 300u);
    EXPECT_EQ(SaveError(path), "");
    EXPECT_EQ(FileText(path), kNew);
    EXPECT_EQ(SaveError(path, kOld), "");
    EXPECT_EQ(ReadRegularFile(path), kOld);
    EnsureFileExists(Join(folder, "names.grf"));
    EXPECT_EQ(wintest::Names(folder), (Names{"names.grf", "names.nfo"}));
    // Written in place with its copy, too: a second name for the file.
    ASSERT_TRUE(::CreateHardLinkW((L"\\\\?\\" + Wide(Join(folder, "same.nfo"))).c_str(),
                                  (L"\\\\?\\" + Wide(path)).c_str(), nullptr));
    EXPECT_EQ(SaveError(path), "");
    EXPECT_EQ(FileText(Join(folder, "same.nfo")), kNew);
    EXPECT_EQ(Copies(), Names{});
}

// Where replacing the file would break what the user has, it is written where it is: the same
// file afterwards, every name of it showing the new bytes, and its safety copy gone again.
TEST_F(WindowsStorage, WritesInPlaceWhereTheFileCannotBeReplaced) {
    {
        SCOPED_TRACE("a file with a second name (hard link)");
        const std::string path = Join(files_.path(), "names.nfo");
        MakeFile(path, kOld);
        ASSERT_TRUE(::CreateHardLinkW(Wide(Join(files_.path(), "same.nfo")).c_str(),
                                      Wide(path).c_str(), nullptr));
        const std::string before = wintest::Identity(path);
        EXPECT_EQ(SaveError(path), "");
        EXPECT_EQ(FileText(path), kNew);
        EXPECT_EQ(FileText(Join(files_.path(), "same.nfo")), kNew);
        EXPECT_EQ(wintest::Identity(path), before);
        EXPECT_EQ(wintest::Names(files_.path()), (Names{"names.nfo", "same.nfo"}));
        EXPECT_EQ(Copies(), Names{});
    }
    {
        SCOPED_TRACE("a folder where no file can be made");
        // Folder rights cannot be set from inside Wine: the build makes this folder beside the
        // test program, the build user's own, with a file in it that anyone may write, and
        // tests/windows/wine-test runs the tests as another user.
        const std::string folder = Join(wintest::ProgramFolder(), "read-only-folder");
        const std::string path = Join(folder, "names.nfo");
        MakeFile(path, kOld);
        const HANDLE probe = ::CreateFileW(Wide(Join(folder, "probe")).c_str(), GENERIC_WRITE, 0,
                                           nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (probe != INVALID_HANDLE_VALUE) {
            ::CloseHandle(probe);
            GTEST_SKIP() << "this user may make files in " << folder
                         << " (tests/windows/wine-test runs the tests as another user)";
        }
        EXPECT_EQ(OwnFolderPath(folder), std::nullopt);
        const std::string before = wintest::Identity(path);
        EXPECT_EQ(SaveError(path), "");
        EXPECT_EQ(FileText(path), kNew);
        EXPECT_EQ(wintest::Identity(path), before);
        EXPECT_EQ(wintest::Names(folder), Names{"names.nfo"});
        EXPECT_EQ(Copies(), Names{});
        EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
        // A new file cannot be made there at all.
        EXPECT_EQ(SaveError(Join(folder, "new.nfo")), "Cannot create file \"" +
                                                          Join(folder, "new.nfo") + "\". " +
                                                          SystemText(ERROR_ACCESS_DENIED));
    }
}

// Without a place for the safety copy, nothing is written in place; the message names it.
TEST_F(WindowsStorage, NoSafetyCopyNoWriteInPlace) {
    const std::string path = Join(files_.path(), "names.nfo");
    MakeFile(path, kOld);
    ASSERT_TRUE(::CreateHardLinkW(Wide(Join(files_.path(), "same.nfo")).c_str(), Wide(path).c_str(),
                                  nullptr));
    MakeFile(Join(local_.path(), "Quorvane"), "a file where the folder would go");
    const std::string message = SaveError(path);
    EXPECT_TRUE(message.starts_with("Cannot create file \"" + Backup() + "\". ")) << message;
    EXPECT_GT(message.size(), ("Cannot create file \"" + Backup() + "\". ").size()) << message;
    EXPECT_EQ(FileText(path), kOld);
}

TEST_F(WindowsStorage, SafetyCopiesGoToLocalAppDataAndTheHomeIsTheProfile) {
    EXPECT_EQ(SafetyCopyFolder(), Backup());
    {
        ScopedEnv local("LOCALAPPDATA", "C:\\Users\\Анна\\AppData\\Local\\");
        EXPECT_EQ(SafetyCopyFolder(), "C:\\Users\\Анна\\AppData\\Local\\Quorvane\\backup");
    }
    for (const std::optional<std::string>& ignored :
         {std::optional<std::string>("relative\\folder"), std::optional<std::string>()}) {
        ScopedEnv local("LOCALAPPDATA", ignored);
        const std::string folder = SafetyCopyFolder();  // the one Windows knows instead
        EXPECT_TRUE(folder.ends_with("\\Quorvane\\backup")) << folder;
        EXPECT_EQ(folder.find("relative"), std::string::npos) << folder;
        EXPECT_EQ(folder.substr(1, 2), ":\\") << folder;
    }
    {
        ScopedEnv profile("USERPROFILE", "C:\\Users\\Анна");
        EXPECT_EQ(HomeFolder(), "C:\\Users\\Анна");
    }
    ScopedEnv profile("USERPROFILE", std::nullopt);
    EXPECT_EQ(HomeFolder().substr(1, 2), ":\\") << HomeFolder();
}

TEST_F(WindowsStorage, OwnFolderPathIsAFolderWhereTheUserMayMakeFiles) {
    MakeFolder(Join(files_.path(), "Документы"));
    MakeFile(Join(files_.path(), "file"), "");
    const std::string own = Join(files_.path(), "Документы");
    EXPECT_EQ(OwnFolderPath(own), own);
    EXPECT_EQ(OwnFolderPath(Join(files_.path(), "x\\..\\Документы\\.")), own);
    EXPECT_EQ(OwnFolderPath(Join(files_.path(), "file")), std::nullopt);
    EXPECT_EQ(OwnFolderPath(Join(files_.path(), "missing")), std::nullopt);
    // The probe file is gone again.
    EXPECT_EQ(wintest::Names(own), Names{});
}

// A copy left by a save that was killed, as the save leaves it: the copy and its record in the
// backup folder. Found by the file's path in any spelling Windows takes for it, never while a
// save holds it, then restored or discarded; one without a whole record goes unoffered.
TEST_F(WindowsStorage, ACopyLeftByAKilledSaveIsFoundAndRestoredOrDiscarded) {
    MakeFolder(Join(local_.path(), "Quorvane"));
    MakeFolder(Backup());
    for (bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "restored" : "discarded");
        TempDir dir;
        MakeFolder(Join(dir.path(), "Документы"));
        const std::string path = Join(Join(dir.path(), "Документы"), "names.nfo");
        MakeFile(path, "damaged");
        MakeFile(Join(dir.path(), "other.nfo"), kOld);
        const std::string copyPath = Join(Backup(), names::CopyName(path));
        MakeFile(copyPath, kOld);
        MakeFile(names::RecordPathOf(copyPath), Record(path, kOld, kNew));
        // Another copy of the same file whose record is missing: its save never wrote.
        const std::string unused = Join(Backup(), names::CopyName(path));
        MakeFile(unused, "half a copy");

        const std::optional<SafetyCopy> copy = FindSafetyCopy(path);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->copyPath, copyPath);
        EXPECT_EQ(copy->targetPath, path);
        EXPECT_LT(std::abs(copy->madeAt - static_cast<std::int64_t>(std::time(nullptr))), 600)
            << copy->madeAt;
        EXPECT_EQ(FileText(unused), "<missing>");
        EXPECT_EQ(FindSafetyCopy(Join(dir.path(), "sub\\..\\Документы\\names.nfo")), copy);
        std::string slashes = path;
        std::replace(slashes.begin(), slashes.end(), '\\', '/');
        EXPECT_EQ(FindSafetyCopy(slashes), copy);
        EXPECT_EQ(FindSafetyCopy(Join(dir.path(), "other.nfo")), std::nullopt);
        {
            // While a save holds it (as saves do, sharing it), it is not a leftover.
            const HANDLE held =
                ::CreateFileW(Wide(copyPath).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
            EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
            ::CloseHandle(held);
        }
        EXPECT_EQ(FindSafetyCopy(path), copy);

        if (restore) {
            RestoreSafetyCopy(*copy);
            EXPECT_EQ(FileText(path), kOld);
        } else {
            DiscardSafetyCopy(*copy);
            EXPECT_EQ(FileText(path), "damaged");
        }
        EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
        EXPECT_EQ(Copies(), Names{});
        EXPECT_EQ(wintest::Names(Join(dir.path(), "Документы")), Names{"names.nfo"});
    }
    // A record that does not match its copy: not offered, and not removed either.
    const std::string path = Join(files_.path(), "names.nfo");
    MakeFile(path, "damaged");
    const std::string copyPath = Join(Backup(), names::CopyName(path));
    MakeFile(copyPath, kOld);
    const names::ContentMark old = names::MarkOf(kOld);
    MakeFile(names::RecordPathOf(copyPath),
             names::RecordText({path, old.size + 1, old.hash, names::MarkOf(kNew)}));
    EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
    EXPECT_EQ(Copies().size(), 2u);
}

// A copy is offered only while its file is not whole: once the file holds what it held before
// the save, or all the save wrote, the copy is neither offered nor kept.
TEST_F(WindowsStorage, ACopyOfAFileThatIsWholeIsNeitherOfferedNorKept) {
    const std::string path = Join(files_.path(), "names.nfo");
    MakeFolder(Join(local_.path(), "Quorvane"));
    MakeFolder(Backup());
    for (const std::string& now : {kOld, kNew}) {
        MakeFile(path, now);
        const std::string copyPath = Join(Backup(), names::CopyName(path));
        MakeFile(copyPath, kOld);
        MakeFile(names::RecordPathOf(copyPath), Record(path, kOld, kNew));
        EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
        EXPECT_EQ(Copies(), Names{});
    }
    // A good save removes the copies that a killed save left for the file.
    MakeFile(path, "damaged");
    const std::string copyPath = Join(Backup(), names::CopyName(path));
    MakeFile(copyPath, kOld);
    MakeFile(names::RecordPathOf(copyPath), Record(path, kOld, kNew));
    ASSERT_TRUE(FindSafetyCopy(path));
    SaveBytes(path, "later\r\n");
    EXPECT_EQ(Copies(), Names{});
}

// TerminateProcess, Windows' kill -9, at random moments of a run of saves, replacing and in
// place. Afterwards the file holds one whole save, or a copy of one is left for it that puts it
// back; the next save clears every leftover.
TEST_F(WindowsStorage, SavesKilledAtRandomMomentsNeverLoseTheFile) {
    constexpr std::size_t kSizeA = 4000000;
    constexpr std::size_t kSizeB = 3000000;
    const std::string a(kSizeA, 'a');
    const std::string b(kSizeB, 'b');
    std::mt19937 random(12345);
    for (bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "replacing");
        TempDir dir;
        const std::string path = Join(dir.path(), "names.nfo");
        MakeFile(path, a);
        if (inPlace) {
            ASSERT_TRUE(::CreateHardLinkW(Wide(Join(dir.path(), "same.nfo")).c_str(),
                                          Wide(path).c_str(), nullptr));
        }
        int damaged = 0;
        for (int trial = 0; trial < 20; ++trial) {
            SCOPED_TRACE(trial);
            const std::string before = wintest::LastWrite(path);
            const HANDLE saver = wintest::StartSaver(path, kSizeA, kSizeB);
            ASSERT_NE(saver, nullptr);
            if (trial % 2 == 0) {
                // The child starts, then saves for a while.
                std::this_thread::sleep_for(std::chrono::milliseconds(300 + random() % 300));
            } else {
                // Half the kills soon after the file starts to change, where it is most at risk.
                const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (wintest::LastWrite(path) == before &&
                       std::chrono::steady_clock::now() < limit) {
                }
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
            }
            ASSERT_EQ(::WaitForSingleObject(saver, 0), static_cast<DWORD>(WAIT_TIMEOUT))
                << "the saves failed on their own";
            ::TerminateProcess(saver, 9);
            ::WaitForSingleObject(saver, INFINITE);
            ::CloseHandle(saver);
            WaitUntilStill(path);

            std::string content = FileText(path);
            const std::optional<SafetyCopy> copy = FindSafetyCopy(path);
            if (!inPlace) {
                EXPECT_EQ(copy, std::nullopt);
            }
            if (content != a && content != b) {
                ++damaged;
                ASSERT_TRUE(copy) << "a damaged file without a copy: " << content.size()
                                  << " bytes, " << content.substr(0, 12);
                RestoreSafetyCopy(*copy);
                content = FileText(path);
            } else if (copy) {
                DiscardSafetyCopy(*copy);
            }
            EXPECT_TRUE(content == a || content == b);
            if (inPlace) {
                EXPECT_EQ(FileText(Join(dir.path(), "same.nfo")), content);
            }
        }
        SaveBytes(path, "last");
        EXPECT_EQ(wintest::Names(dir.path()),
                  (inPlace ? Names{"names.nfo", "same.nfo"} : Names{"names.nfo"}));
        EXPECT_EQ(Copies(), Names{});
        std::cout << (inPlace ? "in place" : "replacing") << ": " << damaged
                  << " of 20 kills left a damaged file, each restored from its copy\n";
    }
}

// A restore killed half-way (in place, as the file has a second name) leaves its copy for the
// next offer, which puts the whole content back: never a damaged copy, never a file lost.
TEST_F(WindowsStorage, ARestoreKilledHalfWayIsOfferedAgainWithTheSameCopy) {
    // Large enough that writing it takes a while.
    const std::string a(32000000, 'a');
    const std::string written(3000000, 'b');
    std::mt19937 random(54321);
    int killedHalfWay = 0;
    MakeFolder(Join(local_.path(), "Quorvane"));
    MakeFolder(Backup());
    for (int trial = 0; trial < 10; ++trial) {
        SCOPED_TRACE(trial);
        TempDir dir;
        const std::string path = Join(dir.path(), "names.nfo");
        MakeFile(path, "damaged by a save that was killed");
        ASSERT_TRUE(::CreateHardLinkW(Wide(Join(dir.path(), "same.nfo")).c_str(),
                                      Wide(path).c_str(), nullptr));
        const std::string copyPath = Join(Backup(), names::CopyName(path));
        MakeFile(copyPath, a);
        MakeFile(names::RecordPathOf(copyPath), Record(path, a, written));

        const std::string before = wintest::LastWrite(path);
        const HANDLE restorer = wintest::StartRestorer(path);
        ASSERT_NE(restorer, nullptr);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (wintest::LastWrite(path) == before && std::chrono::steady_clock::now() < limit &&
               ::WaitForSingleObject(restorer, 0) == WAIT_TIMEOUT) {
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        ::TerminateProcess(restorer, 9);
        ::WaitForSingleObject(restorer, INFINITE);
        ::CloseHandle(restorer);
        WaitUntilStill(path);

        const std::optional<SafetyCopy> copy = FindSafetyCopy(path);
        if (FileText(path) == a) {
            EXPECT_EQ(copy, std::nullopt);  // whole again: the copy is not needed
        } else {
            ++killedHalfWay;
            ASSERT_TRUE(copy) << "a file neither whole nor with its copy";
            EXPECT_EQ(copy->copyPath, copyPath);
            EXPECT_EQ(FileText(copy->copyPath), a);
            RestoreSafetyCopy(*copy);
        }
        EXPECT_EQ(FileText(path), a);
        EXPECT_EQ(FileText(Join(dir.path(), "same.nfo")), a);
        EXPECT_EQ(FindSafetyCopy(path), std::nullopt);
        EXPECT_EQ(Copies(), Names{});
    }
    std::cout << killedHalfWay
              << " of 10 restores were ended before the file was whole, each offered again\n";
}

}  // namespace
}  // namespace storage
