// Tests of the settings file: reading and writing INI texts, one save merging the changes of
// two programs, failed writes, and where the file lives.
#include "settings/settings_file.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "nfo/error.h"
#include "settings/settings_keys.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

using quorvane::test::AsUnprivileged;
using quorvane::test::InChild;
using quorvane::test::ListDir;
using quorvane::test::ReadBytes;
using quorvane::test::WriteBytes;
using TempFolder = quorvane::test::TempDir;
using settings::SettingsFile;
using settings::SettingsFilePath;

// The message of the nfo::Error that body throws, or why it did not.
std::string ErrorMessage(const std::function<void()>& body) {
    // The two markers in angle brackets are returned instead of failing here, so a caller that
    // compares the result with an expected message sees in the mismatch whether nothing was thrown
    // or something else was.
    try {
        body();
    } catch (const nfo::Error& e) {
        return e.what();
    } catch (...) {
        return "<other exception>";
    }
    return "<no exception>";
}

// One value written and saved by a settings object of its own.
void SaveSetting(const std::string& path, const std::string& section, const std::string& key,
                 const std::string& value) {
    SettingsFile settings(path);
    settings.WriteTextSetting(section, key, value);
    settings.save();
}

// Googletest builds a new fixture for each test, so a test starts with its own folders and no
// settings file at path_. The order of the members matters: path_ is built from folder_, and
// cacheHome_ from cache_.
class SettingsFileTest : public ::testing::Test {
  protected:
    TempFolder folder_;
    std::string path_ = folder_ / "quorvane.ini";
    // Safety copies of writes in place go here, not into the user's cache.
    TempFolder cache_;
    // Declared after cache_ because it needs that folder's path. Members are destroyed in reverse
    // order, so this object goes before the folder it names.
    quorvane::test::ScopedEnv cacheHome_{"XDG_CACHE_HOME", cache_.path()};
};

// ---- reading ----

struct ReadCase {
    const char* name;
    std::string file;
    std::string section;
    std::string key;
    std::string expected;  // "<default>" when the default must come back
};

// Each row is a whole file text and one lookup. The default is the visible text "<default>", so a
// key that is present with an empty value, which must give "", can be told from a missing key.
TEST_F(SettingsFileTest, ReadTextSettingFindsValuesInFileTexts) {
    // Rules fixed by the rows: names match regardless of case, the first of two equal keys wins
    // (Width=1 before Width=2 gives 1), a value runs from the first = to the line end with outer
    // blanks dropped, and ; or # starts a comment only at the beginning of a line.
    const std::vector<ReadCase> cases = {
        {"plain", "[MainForm]\nWidth=640\n", "MainForm", "Width", "640"},
        {"case of section and key", "[mainform]\nWIDTH=640\n", "MainForm", "Width", "640"},
        {"case of the asked names", "[MainForm]\nWidth=640\n", "MAINFORM", "wIdTh", "640"},
        {"blanks around = and names", "[ MainForm ]\n  Width \t=  640  \n", "MainForm", "Width",
         "640"},
        {"comments skipped", "; Width=1\n[MainForm]\n# Width=2\n  ;Width=3\nWidth=640\n",
         "MainForm", "Width", "640"},
        {"other section first", "[Other]\nWidth=1\n[MainForm]\nWidth=640\n", "MainForm", "Width",
         "640"},
        {"key only in another section", "[MainForm]\n[Other]\nWidth=1\n", "MainForm", "Width",
         "<default>"},
        {"key before any section", "Width=5\n[MainForm]\n", "MainForm", "Width", "<default>"},
        {"missing key", "[MainForm]\nHeight=5\n", "MainForm", "Width", "<default>"},
        {"missing section", "[Paths]\nCodecPath=x\n", "MainForm", "Width", "<default>"},
        {"empty file", "", "MainForm", "Width", "<default>"},
        {"CR LF line ends", "[MainForm]\r\nWidth=640\r\n", "MainForm", "Width", "640"},
        {"no final line end", "[MainForm]\nWidth=640", "MainForm", "Width", "640"},
        {"byte-order mark", "\xEF\xBB\xBF[MainForm]\nWidth=640\n", "MainForm", "Width", "640"},
        {"empty value is not missing", "[Paths]\nCodecPath=\n", "Paths", "CodecPath", ""},
        {"backslashes are plain", "[Paths]\nCodecPath=C:\\Tools\\new\\grfcodec.exe\n", "Paths",
         "CodecPath", "C:\\Tools\\new\\grfcodec.exe"},
        {"quotes around a value dropped", "[Paths]\nCodecPath=\"C:\\Program Files\\g.exe\"\n",
         "Paths", "CodecPath", "C:\\Program Files\\g.exe"},
        {"unmatched quotes kept", "[Paths]\nCodecPath=\"a'\n", "Paths", "CodecPath", "\"a'"},
        {"= inside the value", "[Paths]\nCodecPath=a=b\n", "Paths", "CodecPath", "a=b"},
        {"first of two keys", "[MainForm]\nWidth=1\nWidth=2\n", "MainForm", "Width", "1"},
        {"semicolon inside the value", "[Paths]\nCodecPath=a;b #c\n", "Paths", "CodecPath",
         "a;b #c"},
        {"line without = ignored", "[MainForm]\nWidth\nWidth=7\n", "MainForm", "Width", "7"},
        {"bytes above 127", "[Paths]\nCodecPath=C:\\Spi\xE9l\n", "Paths", "CodecPath",
         "C:\\Spi\xE9l"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is replaced for each row and read through a new SettingsFile, so no row depends
        // on the one before.
        WriteBytes(path_, c.file);
        EXPECT_EQ(SettingsFile(path_).ReadTextSetting(c.section, c.key, "<default>"), c.expected);
    }
}

// Hex is accepted with 0x, 0X or $: 300 in hex is 3 * 256 = 768. A number must take up the whole
// value apart from outer blanks.
TEST_F(SettingsFileTest, ReadIntSettingTakesHexAndFallsBackOnBadText) {
    struct IntCase {
        std::string value;
        std::int32_t expected;
    };
    // Differs from every number in the table, so a partial parse shows up: "12abc" read as far as
    // possible would give 12, not 1234.
    const std::int32_t dflt = 1234;
    // Hex covers the full 32 bits and is taken as a signed pattern, so 0xFFFFFFFF is -1. One digit
    // more, 0x1FFFFFFFF, no longer fits and gives the default, as the decimal 99999999999 does.
    const std::vector<IntCase> cases = {
        {"0x300", 768},
        {"0X300", 768},
        {"$300", 768},
        {"-12", -12},
        {"  42  ", 42},
        {"0xFFFFFFFF", -1},
        {"abc", dflt},
        {"", dflt},
        {"0x", dflt},
        {"12abc", dflt},
        {"99999999999", dflt},
        {"0x1FFFFFFFF", dflt},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE("Width=" + c.value);
        WriteBytes(path_, "[MainForm]\nWidth=" + c.value + "\n");
        EXPECT_EQ(SettingsFile(path_).ReadIntSetting("MainForm", "Width", dflt), c.expected);
    }
}

TEST_F(SettingsFileTest, MissingOrUnreadableFileGivesTheDefaults) {
    const std::string missing = folder_ / "none.ini";
    // A folder under the file's name: the path exists but holds no text to read.
    const std::string aFolder = folder_ / "folder.ini";
    fs::create_directory(aFolder);
    // Here the parent folders are missing too, not just the file.
    const std::string inMissingFolder = folder_ / "no/such/place.ini";
    for (const std::string& path : {missing, aFolder, inMissingFolder}) {
        SCOPED_TRACE(path);
        SettingsFile settings(path);
        EXPECT_EQ(settings.ReadTextSetting("Paths", "CodecPath", "dflt"), "dflt");
        EXPECT_EQ(settings.ReadIntSetting("MainForm", "Width", 800), 800);
    }
    EXPECT_FALSE(fs::exists(missing)) << "reading must not create the file";
}

// Values are read whole and rewritten byte for byte, whatever their length and bytes.
TEST_F(SettingsFileTest, ValuesAreReadWholeAndKeptByteForByte) {
    std::string longValue;
    for (int i = 0; i < 70000; ++i) {
        longValue += static_cast<char>('a' + i % 26);
    }
    const std::string notUtf8 =
        "/opt/gr\xFF\xFE\x80"
        "codec \xC3(";
    for (const std::string& value : {longValue, notUtf8}) {
        SCOPED_TRACE(value.size());
        const std::string before = "[Paths]\r\nCodecPath=" + value + "\r\n";
        WriteBytes(path_, before);
        SettingsFile settings(path_);
        EXPECT_EQ(settings.ReadTextSetting("Paths", "CodecPath", ""), value);
        EXPECT_EQ(settings.ReadTextSetting("Paths", "Other", value), value);
        settings.WriteTextSetting("Paths", "CodecPath",
                                  settings.ReadTextSetting("Paths", "CodecPath", ""));
        settings.save();
        EXPECT_EQ(ReadBytes(path_), before);
        settings.WriteIntSetting("MainForm", "Width", 800);
        settings.save();
        EXPECT_EQ(ReadBytes(path_), before + "[MainForm]\r\nWidth=800\r\n");
    }
}

// What is not a regular file is never read from, so nothing waits: a pipe where the file should
// be, or a link to an endless device. The child's alarm turns a hang into a failure.
TEST_F(SettingsFileTest, NoRegularFileGivesTheDefaultsAtOnceAndRefusesWrites) {
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string reason;
    };
    const Case cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(path_.c_str(), 0666), 0); },
         "It is a named pipe, not a regular file"},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", path_); },
         "It is a character device, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(path_);
        c.make();
        const std::string outcome = InChild([&] {
            ::alarm(20);
            SettingsFile settings(path_);
            const std::string read =
                settings.ReadTextSetting("Paths", "CodecPath", "dflt") + " " +
                std::to_string(settings.ReadIntSetting("MainForm", "Width", 731));
            return read + " " + ErrorMessage([&] {
                       settings.WriteIntSetting("MainForm", "Width", 800);
                       settings.save();
                   });
        });
        EXPECT_EQ(outcome, "dflt 731 Unable to write to " + path_ + " (" + c.reason + ").");
        EXPECT_EQ(ListDir(folder_.path()), std::vector<std::string>{"quorvane.ini"});
    }
    EXPECT_TRUE(fs::is_symlink(path_));
}

// ---- writing ----

struct WriteCase {
    const char* name;
    std::optional<std::string> before;  // nullopt: no file
    std::string section;
    std::string key;
    std::string value;
    // The exact bytes of the whole file after the write, line ends included.
    std::string after;
};

TEST_F(SettingsFileTest, WriteTextSettingKeepsEverythingElse) {
    const std::vector<WriteCase> cases = {
        {"creates the file with LF", std::nullopt, "Paths", "CodecPath", "g.exe",
         "[Paths]\nCodecPath=g.exe\n"},
        {"empty file", "", "Paths", "CodecPath", "", "[Paths]\nCodecPath=\n"},
        {"replaces in place, keeps the rest",
         "; top\n[MainForm]\nWidth=1\nHeight=2\n\n[Paths]\n# c\nCodecPath=old\n", "MainForm",
         "Height", "600",
         "; top\n[MainForm]\nWidth=1\nHeight=600\n\n[Paths]\n# c\nCodecPath=old\n"},
        {"finds the key regardless of case", "[mainform]\nWIDTH = 1\nx=y\n", "MainForm", "Width",
         "640", "[mainform]\nWidth=640\nx=y\n"},
        {"adds a key after the section's last value",
         "[MainForm]\nWidth=1\n; about paths\n\n[Paths]\nCodecPath=x\n", "MainForm", "Top", "5",
         "[MainForm]\nWidth=1\nTop=5\n; about paths\n\n[Paths]\nCodecPath=x\n"},
        {"adds a key to an empty section", "[MainForm]\n[Paths]\n", "MainForm", "Top", "5",
         "[MainForm]\nTop=5\n[Paths]\n"},
        {"adds the section at the end", "[MainForm]\nWidth=1\n", "Paths", "CodecPath", "x",
         "[MainForm]\nWidth=1\n[Paths]\nCodecPath=x\n"},
        {"ignores a commented-out key", "[Paths]\n;CodecPath=old\n", "Paths", "CodecPath", "new",
         "[Paths]\nCodecPath=new\n;CodecPath=old\n"},
        {"keeps CR LF", "[MainForm]\r\nWidth=1\r\n", "MainForm", "Top", "5",
         "[MainForm]\r\nWidth=1\r\nTop=5\r\n"},
        {"keeps each line's own end", "[A]\r\nx=1\n[MainForm]\r\nWidth=1\n", "MainForm", "Width",
         "2", "[A]\r\nx=1\n[MainForm]\r\nWidth=2\n"},
        {"ends an unfinished last line", "[MainForm]\r\nWidth=1", "Paths", "CodecPath", "x",
         "[MainForm]\r\nWidth=1\r\n[Paths]\r\nCodecPath=x\r\n"},
        {"keeps a byte-order mark", "\xEF\xBB\xBF[Paths]\nCodecPath=a\n", "Paths", "CodecPath", "b",
         "\xEF\xBB\xBF[Paths]\nCodecPath=b\n"},
        {"backslashes written as they are", std::nullopt, "Paths", "CodecPath",
         "C:\\Tools\\new\\grfcodec.exe", "[Paths]\nCodecPath=C:\\Tools\\new\\grfcodec.exe\n"},
        {"leading blank kept by quotes", std::nullopt, "Paths", "CodecPath", " x",
         "[Paths]\nCodecPath=\" x\"\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path_);
        if (c.before) {
            WriteBytes(path_, *c.before);
        }
        SaveSetting(path_, c.section, c.key, c.value);
        EXPECT_EQ(ReadBytes(path_), c.after);
        EXPECT_EQ(SettingsFile(path_).ReadTextSetting(c.section, c.key, "<default>"), c.value);
    }
}

TEST_F(SettingsFileTest, WrittenValuesReadBackUnchanged) {
    const std::vector<std::string> values = {
        "",        " lead", "trail\t", "\"quoted\"", "'single'", "\"",    "a\"b'",
        "C:\\x\\", "=",     ";x",      "#x",         "[x]",      "a = b", std::string(2047, 'v'),
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        SaveSetting(path_, "Paths", "CodecPath", value);
        EXPECT_EQ(SettingsFile(path_).ReadTextSetting("Paths", "CodecPath", "<default>"), value);
    }
    for (std::int32_t value : {0, 768, -1, INT32_MIN, INT32_MAX}) {
        SettingsFile written(path_);
        written.WriteIntSetting("MainForm", "Left", value);
        written.save();
        const SettingsFile settings(path_);
        EXPECT_EQ(settings.ReadTextSetting("MainForm", "Left", ""), std::to_string(value));
        EXPECT_EQ(settings.ReadIntSetting("MainForm", "Left", 42), value);
    }
    EXPECT_EQ(ReadBytes(path_),
              "[Paths]\nCodecPath=" + std::string(2047, 'v') + "\n[MainForm]\nLeft=2147483647\n");
}

TEST_F(SettingsFileTest, AWindowRunLeavesBothSections) {
    SaveSetting(path_, "Paths", "CodecPath", "");
    {
        SettingsFile settings(path_);
        settings.WriteIntSetting("MainForm", "Width", 800);
        settings.WriteIntSetting("MainForm", "Height", 600);
        settings.WriteIntSetting("MainForm", "Left", -8);
        settings.WriteIntSetting("MainForm", "Top", 0x30);
        settings.save();
    }
    EXPECT_EQ(ReadBytes(path_),
              "[Paths]\nCodecPath=\n[MainForm]\nWidth=800\nHeight=600\nLeft=-8\nTop=48\n");
}

// ---- one read, one save ----

// A file of another hand: comments, blanks, an unknown section and key, CR LF and LF mixed, a
// value in quotes, a hexadecimal width and no final line end.
const std::string kHandWritten =
    "; written by hand\r\n"
    "[MainForm]\r\n"
    "Width = 0x2F8\r\n"
    "  Height=560\n"
    "# Left=1\r\n"
    "\r\n"
    "[Paths]\r\n"
    "CodecPath=\"C:\\Program Files\\grfcodec.exe\"\r\n"
    "[Unknown]\r\n"
    "colour = dark ; not ours\r\n"
    "[RecentFiles]\r\n"
    "File1=/old/a.nfo";

// Two programs run at once on one file, each changing keys of its own: whichever saves last,
// both changes are in the file, and what neither changed keeps its bytes.
TEST_F(SettingsFileTest, TwoProgramsSavingInTurnKeepEachOthersChanges) {
    const std::string expected =
        "; written by hand\r\n"
        "[MainForm]\r\n"
        "Width = 0x2F8\r\n"
        "  Height=560\n"
        "Left=-8\r\n"
        "# Left=1\r\n"
        "\r\n"
        "[Paths]\r\n"
        "CodecPath=\"C:\\Program Files\\grfcodec.exe\"\r\n"
        "GamePath=/usr/games/openttd\r\n"
        "[Unknown]\r\n"
        "colour = dark ; not ours\r\n"
        "[RecentFiles]\r\n"
        "File1=/new/b.nfo\r\n"
        "File2=/old/a.nfo\r\n";
    for (const bool firstSavesFirst : {true, false}) {
        SCOPED_TRACE(firstSavesFirst ? "first saves first" : "second saves first");
        WriteBytes(path_, kHandWritten);
        SettingsFile first(path_);
        SettingsFile second(path_);
        // The first adds a recent file and writes back, unchanged, a value it read.
        first.WriteTextSetting("RecentFiles", "File1", "/new/b.nfo");
        first.WriteTextSetting("RecentFiles", "File2", "/old/a.nfo");
        first.WriteTextSetting("Paths", "CodecPath", "C:\\Program Files\\grfcodec.exe");
        // The second moves the window, keeps its height and chooses a game.
        second.WriteIntSetting("MainForm", "Left", -8);
        second.WriteIntSetting("MainForm", "Height", 560);
        second.WriteTextSetting("Paths", "GamePath", "/usr/games/openttd");
        EXPECT_EQ(second.ReadTextSetting("RecentFiles", "File1", ""), "/old/a.nfo");
        if (firstSavesFirst) {
            first.save();
            second.save();
        } else {
            second.save();
            first.save();
        }
        EXPECT_EQ(ReadBytes(path_), expected);
        EXPECT_FALSE(first.hasChanges());
        EXPECT_FALSE(second.hasChanges());
    }
}

// The same key changed by both: the later save's value, as the user did it last.
TEST_F(SettingsFileTest, AKeyBothProgramsChangedHoldsTheLaterSave) {
    WriteBytes(path_, "[MainForm]\nWidth=700\n");
    SettingsFile first(path_);
    SettingsFile second(path_);
    first.WriteIntSetting("MainForm", "Width", 800);
    second.WriteIntSetting("MainForm", "Width", 900);
    second.save();
    first.save();
    EXPECT_EQ(ReadBytes(path_), "[MainForm]\nWidth=800\n");
    // What the first now holds is the file as it saved it.
    EXPECT_EQ(first.ReadIntSetting("MainForm", "Width", 0), 800);
}

// The file is read when the object is made and not again until a save: reads see what was
// read then, and what was written since.
TEST_F(SettingsFileTest, ReadsGiveTheFileAsReadAndTheValuesWrittenSince) {
    WriteBytes(path_, "[MainForm]\nWidth=640\nHeight=480\n");
    SettingsFile settings(path_);
    WriteBytes(path_, "[MainForm]\nWidth=1\n");
    settings.WriteIntSetting("mainform", "HEIGHT", 500);
    EXPECT_EQ(settings.ReadIntSetting("MainForm", "Width", 0), 640);
    EXPECT_EQ(settings.ReadIntSetting("MainForm", "Height", 0), 500);
    EXPECT_EQ(settings.ReadTextSetting("MainForm", "Top", "<default>"), "<default>");
    EXPECT_TRUE(settings.hasChanges());
    // Written back as first read: no change any more.
    settings.WriteIntSetting("MainForm", "Height", 480);
    EXPECT_FALSE(settings.hasChanges());
}

// A save without changes leaves the file alone, whatever it holds by now or if it is gone.
TEST_F(SettingsFileTest, ASaveWithoutChangesDoesNotTouchTheFile) {
    WriteBytes(path_, "[MainForm]\nWidth=640\n[Paths]\nCodecPath=\n");
    SettingsFile settings(path_);
    const std::string byAnother = "[MainForm]\r\nWidth=900\r\n";
    WriteBytes(path_, byAnother);
    settings.WriteIntSetting("MainForm", "Width", 640);
    settings.WriteTextSetting("Paths", "CodecPath", "");
    settings.save();
    EXPECT_EQ(ReadBytes(path_), byAnother);
    fs::remove(path_);
    settings.save();
    EXPECT_FALSE(fs::exists(path_));
}

// Each text would read back as something else: a line break splits the value over two lines, =
// inside a key ends the key early, ] ends the section name, and a leading ; turns the line into a
// comment. An empty key is refused too.
TEST_F(SettingsFileTest, UnstorableTextIsRefusedAndTheFileKept) {
    const std::string before = "[Paths]\nCodecPath=old\n";
    struct BadCase {
        std::string section, key, value;
    };
    const std::vector<BadCase> cases = {
        {"Paths", "CodecPath", "two\nlines"}, {"Paths", "CodecPath", "cr\rhere"},
        {"Paths", "Codec=Path", "x"},         {"Paths", "", "x"},
        {"Pa]ths", "CodecPath", "x"},         {"Paths", ";CodecPath", "x"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.section + "/" + c.key + "/" + c.value);
        // Written again for each row, so a row that damages the file cannot affect the next.
        WriteBytes(path_, before);
        EXPECT_EQ(
            ErrorMessage([&] { SettingsFile(path_).WriteTextSetting(c.section, c.key, c.value); }),
            "Unable to write to " + path_);
        EXPECT_EQ(ReadBytes(path_), before);
    }
}

// A relative path is reported in full, and a file without write bits is refused even for root.
TEST_F(SettingsFileTest, ReadOnlyFileIsRefusedAndLeftAsItWas) {
    const std::string before = "[MainForm]\r\nWidth=640\r\n";
    WriteBytes(path_, before);
    ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);

    const fs::path oldCwd = fs::current_path();
    fs::current_path(folder_.path());
    SettingsFile settings("quorvane.ini");
    fs::current_path(oldCwd);

    EXPECT_EQ(settings.fullPath(), path_);
    EXPECT_EQ(ErrorMessage([&] {
                  settings.WriteIntSetting("MainForm", "Width", 800);
                  settings.save();
              }),
              "Unable to write to " + path_ + " (Permission denied).");
    EXPECT_EQ(ReadBytes(path_), before);
    struct stat st {};
    ASSERT_EQ(::stat(path_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(ListDir(folder_.path()), std::vector<std::string>{"quorvane.ini"});
    EXPECT_EQ(SettingsFile(path_).ReadIntSetting("MainForm", "Width", 1), 640);
}

// Rewriting a file we could not read would drop everything else it holds.
TEST_F(SettingsFileTest, FileThatCannotBeReadIsNotOverwritten) {
    const std::string before = "[MainForm]\nWidth=640\n[Other]\nkeep=me\n";
    WriteBytes(path_, before);
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(path_.c_str(), 0222), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path_.c_str(), 65534, 65534), 0);
    }
    EXPECT_EQ(AsUnprivileged([&] {
                  return ErrorMessage([&] { SaveSetting(path_, "Paths", "CodecPath", "x"); });
              }),
              "Unable to write to " + path_ + " (Permission denied).");
    ASSERT_EQ(::chmod(path_.c_str(), 0644), 0);
    EXPECT_EQ(ReadBytes(path_), before);
}

TEST_F(SettingsFileTest, WriteOverAFolderFails) {
    fs::create_directory(path_);
    EXPECT_EQ(ErrorMessage([&] { SaveSetting(path_, "Paths", "CodecPath", "x"); }),
              "Unable to write to " + path_ + " (Is a directory).");
    EXPECT_TRUE(fs::is_directory(path_));
}

// A write stopped half-way by the file's size limit or a full disk: the message gives the
// system's reason, and the previous settings stay as they were, without a temporary file.
TEST_F(SettingsFileTest, FailedWriteSaysWhyAndLeavesThePreviousSettings) {
    const std::string before = "[MainForm]\nWidth=640\n[Paths]\nCodecPath=C:\\old\\grfcodec.exe\n";
    const std::string failed = "Unable to write to " + path_;
    // The save's message, the file after it, and how many names its folder holds.
    const auto trySave = [&] {
        const std::string message =
            ErrorMessage([&] { SaveSetting(path_, "Paths", "CodecPath", std::string(200, 'n')); });
        return message + "|" + ReadBytes(path_) + "|" +
               std::to_string(ListDir(folder_.path()).size());
    };
    WriteBytes(path_, before);
    EXPECT_EQ(InChild([&] {
                  std::signal(SIGXFSZ, SIG_IGN);
                  const rlimit limit{32, 32};
                  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? trySave() : "setrlimit failed";
              }),
              failed + " (File too large).|" + before + "|1");

    if (::geteuid() != 0) {
        GTEST_SKIP() << "the full disk needs root, to mount a small file system";
    }
    // A small file system in the child's own mount namespace, filled up after the settings.
    EXPECT_EQ(InChild([&] {
                  if (::unshare(CLONE_NEWNS) != 0 ||
                      ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                      ::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
                      return std::string("could not mount a small file system");
                  }
                  WriteBytes(path_, before);
                  std::ofstream filler(folder_ / "filler", std::ios::binary);
                  const std::string block(4096, 'f');
                  while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
                  }
                  filler.close();
                  return trySave();
              }),
              failed + " (No space left on device).|" + before + "|2");
}

// A writable file beside the program in a folder the user may not write: written in place.
TEST_F(SettingsFileTest, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give the folder to another user";
    }
    const std::string before = "[MainForm]\nWidth=640\n; a comment\n";
    WriteBytes(path_, before);
    ASSERT_EQ(
        ::chown(path_.c_str(), quorvane::test::kUnprivilegedId, quorvane::test::kUnprivilegedId),
        0);
    ASSERT_EQ(::chmod(path_.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0555), 0);
    ASSERT_EQ(::chmod(cache_.path().c_str(), 0777), 0);
    struct stat old {};
    ASSERT_EQ(::stat(path_.c_str(), &old), 0);

    EXPECT_EQ(AsUnprivileged([&] {
                  return ErrorMessage([&] {
                      SettingsFile settings(path_);
                      settings.WriteIntSetting("MainForm", "Width", 800);
                      settings.WriteTextSetting("Paths", "CodecPath", "/usr/bin/grfcodec");
                      settings.save();
                  });
              }),
              "<no exception>");
    EXPECT_EQ(ReadBytes(path_),
              "[MainForm]\nWidth=800\n; a comment\n[Paths]\nCodecPath=/usr/bin/grfcodec\n");
    struct stat now {};
    ASSERT_EQ(::stat(path_.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, old.st_ino);
    EXPECT_EQ(ListDir(folder_.path()), std::vector<std::string>{"quorvane.ini"});
    EXPECT_EQ(ListDir(cache_ / "quorvane/backup"), std::vector<std::string>{});
}

// A write in place killed half-way (the size limit's signal): the settings come from the copy
// it left, and the next write starts from it and removes it.
TEST_F(SettingsFileTest, AWriteKilledHalfWayLosesNoSettings) {
    const std::string before = "[MainForm]\nWidth=640\n[Other]\nkeep=me\n";
    WriteBytes(path_, before);
    fs::create_hard_link(path_, folder_ / "link.ini");
    // Room for the copy and its record, not for the new file.
    const rlim_t limit = path_.size() + 64;
    ASSERT_TRUE(quorvane::test::KilledAtFileSize(
        limit, [&] { SaveSetting(path_, "Paths", "CodecPath", std::string(2 * limit, 'n')); }));
    ASSERT_NE(ReadBytes(path_), before);

    SettingsFile settings(path_);
    EXPECT_EQ(settings.ReadIntSetting("MainForm", "Width", 1), 640);
    EXPECT_EQ(settings.ReadTextSetting("Other", "keep", ""), "me");
    EXPECT_EQ(settings.ReadTextSetting("Paths", "CodecPath", "none"), "none");
    settings.WriteIntSetting("MainForm", "Top", 5);
    settings.save();
    EXPECT_EQ(ReadBytes(path_), "[MainForm]\nWidth=640\nTop=5\n[Other]\nkeep=me\n");
    EXPECT_EQ(ReadBytes(folder_ / "link.ini"), ReadBytes(path_));
    EXPECT_EQ(ListDir(cache_ / "quorvane/backup"), std::vector<std::string>{});
}

TEST_F(SettingsFileTest, WriteCreatesAMissingFolder) {
    const std::string nested = folder_ / "config/Quorvane/quorvane.ini";
    SettingsFile settings(nested);
    settings.WriteIntSetting("MainForm", "Width", 800);
    settings.save();
    EXPECT_EQ(ReadBytes(nested), "[MainForm]\nWidth=800\n");
}

// ---- location ----

// A folder for the test in `under` (the usual place for temporary files when not given),
// owned by owner.
class OwnedFolder {
  public:
    explicit OwnedFolder(uid_t owner, const char* under = nullptr) {
        std::optional<quorvane::test::ScopedEnv> tmpdir;
        if (under) {
            tmpdir.emplace("TMPDIR", under);
        }
        folder_.emplace();
        if (::chown(path().c_str(), owner, owner) != 0 || ::chmod(path().c_str(), 0755) != 0) {
            ADD_FAILURE() << "could not give " << path() << " to " << owner;
        }
    }
    const std::string& path() const { return folder_->path(); }
    std::string operator/(const std::string& name) const { return *folder_ / name; }

  private:
    std::optional<TempFolder> folder_;
};

// The settings path a run of the program gives, as root or as nobody, each with a home of its
// own and no XDG_CONFIG_HOME, from the folder `cwd` when given.
std::string SettingsPathAs(bool root, const std::string& program, const std::string& home,
                           const std::string& cwd = {}) {
    const auto body = [&] {
        ::setenv("HOME", home.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) {
            return std::string("chdir failed");
        }
        return SettingsFilePath(program);
    };
    return root ? InChild(body) : AsUnprivileged(body);
}

// Beside the program only for a portable copy: a folder of the running user's own, outside
// /usr and /opt, as the kernel finds it. Anything else, root's run included, gets the running
// user's own file, also where a quorvane.ini lies beside the program.
TEST(SettingsFilePathTest, BesideAPortableCopyOnlyElseTheUsersOwnFile) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root: folders are given to nobody, and root's runs are cases";
    }
    constexpr uid_t kNobody = quorvane::test::kUnprivilegedId;
    const OwnedFolder nobodysHome(kNobody);
    const OwnedFolder rootsHome(0);
    const OwnedFolder nobodys(kNobody);
    const OwnedFolder roots(0);
    ASSERT_EQ(::chmod(roots.path().c_str(), 0777), 0) << "writable, yet not nobody's";
    WriteBytes(roots / "quorvane.ini", "[MainForm]\nWidth=999\n");
    const OwnedFolder nobodysInOpt(kNobody, "/opt");
    const OwnedFolder rootsInOpt(0, "/opt");
    fs::create_symlink("/usr/bin", nobodys / "usrbin");
    fs::create_directory(nobodys / "sub");
    fs::create_symlink(nobodys / "sub", roots / "tonobodys");

    const std::string nobodysFile = nobodysHome / ".config/quorvane/quorvane.ini";
    const std::string rootsFile = rootsHome / ".config/quorvane/quorvane.ini";
    struct LocationCase {
        const char* name;
        bool root;
        std::string program;
        std::string expected;
        std::string cwd = {};
    };
    const LocationCase cases[] = {
        {"in /usr/bin, run by a user", false, "/usr/bin/quorvane", nobodysFile},
        {"in /usr/bin, run by root, who owns it", true, "/usr/bin/quorvane", rootsFile},
        {"in /opt, in a folder of the user's", false, nobodysInOpt / "quorvane", nobodysFile},
        {"in /opt, run by root, who owns the folder", true, rootsInOpt / "quorvane", rootsFile},
        {"a folder of the user's", false, nobodys / "quorvane", nobodys / "quorvane.ini"},
        {"a renamed copy", false, nobodys / "qv.bin", nobodys / "qv.bin.ini"},
        {"relative, from the folder", false, "quorvane", nobodys / "quorvane.ini", nobodys.path()},
        {"a folder of root's that the user may write", false, roots / "quorvane", nobodysFile},
        {"a folder of root's, run by root", true, roots / "quorvane", roots / "quorvane.ini"},
        {"a folder of the user's, run by root", true, nobodys / "quorvane", rootsFile},
        {"the user's link to /usr/bin", false, nobodys / "usrbin/quorvane", nobodysFile},
        {"\"..\" after a link, as the kernel takes it", false, roots / "tonobodys/../quorvane",
         nobodys / "quorvane.ini"},
        {"\"..\" after a link into /usr", false, nobodys / "usrbin/../quorvane", nobodysFile},
        {"a folder that does not exist", false, nobodys / "gone/quorvane", nobodysFile},
        {"no program found", false, "", nobodysFile, nobodys.path()},
    };
    for (const LocationCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SettingsPathAs(c.root, c.program, c.root ? rootsHome.path() : nobodysHome.path(),
                                 c.cwd),
                  c.expected);
    }
}

// An installed program run by root and then by a user: each reads and writes a file of their
// own, and a quorvane.ini beside the program is neither read nor written.
TEST(SettingsFilePathTest, AnInstalledProgramKeepsEachUsersSettingsApart) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root: root's run and a user's are the case";
    }
    const OwnedFolder installed(0, "/opt");
    const std::string beside = "[MainForm]\nWidth=111\n";
    WriteBytes(installed / "quorvane.ini", beside);
    const OwnedFolder nobodysHome(quorvane::test::kUnprivilegedId);
    const OwnedFolder rootsHome(0);
    const std::string program = installed / "quorvane";
    // Reads the width, then stores its own.
    const auto run = [&](bool root, int width) {
        const auto body = [&] {
            ::setenv("HOME", (root ? rootsHome : nobodysHome).path().c_str(), 1);
            ::unsetenv("XDG_CONFIG_HOME");
            SettingsFile settings(SettingsFilePath(program));
            const std::string read =
                std::to_string(settings.ReadIntSetting(settings::kWindowWidth, 0));
            settings.WriteIntSetting(settings::kWindowWidth, width);
            return read + " " + ErrorMessage([&] { settings.save(); });
        };
        return root ? InChild(body) : AsUnprivileged(body);
    };
    EXPECT_EQ(run(true, 222), "0 <no exception>");
    EXPECT_EQ(run(false, 333), "0 <no exception>");
    EXPECT_EQ(run(true, 444), "222 <no exception>");
    EXPECT_EQ(run(false, 555), "333 <no exception>");
    EXPECT_EQ(ReadBytes(installed / "quorvane.ini"), beside);
    EXPECT_EQ(ListDir(installed.path()), std::vector<std::string>{"quorvane.ini"});
    const std::string nobodysFile = nobodysHome / ".config/quorvane/quorvane.ini";
    EXPECT_EQ(ReadBytes(nobodysFile), "[MainForm]\nWidth=555\n");
    struct stat st {};
    ASSERT_EQ(::stat(nobodysFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, quorvane::test::kUnprivilegedId);
    EXPECT_EQ(ReadBytes(rootsHome / ".config/quorvane/quorvane.ini"), "[MainForm]\nWidth=444\n");
}

// $XDG_CONFIG_HOME where it is a full path, else the home folder's .config.
TEST(SettingsFilePathTest, TheUsersFileFollowsXdgConfigHome) {
    TempFolder home;
    const quorvane::test::ScopedEnv homeEnv("HOME", home.path());
    struct XdgCase {
        std::optional<std::string> xdg;
        std::string expected;
    };
    const XdgCase cases[] = {
        {std::nullopt, home / ".config/quorvane/quorvane.ini"},
        {"", home / ".config/quorvane/quorvane.ini"},
        {"relative/config", home / ".config/quorvane/quorvane.ini"},
        {home / "xdg", home / "xdg/quorvane/quorvane.ini"},
    };
    for (const XdgCase& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("unset"));
        const quorvane::test::ScopedEnv xdgEnv("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(settings::UserConfigFolder() + "/quorvane/quorvane.ini", c.expected);
        EXPECT_EQ(SettingsFilePath("/usr/bin/quorvane"), c.expected);
    }
}

// A file an earlier version kept in its per-user folder "Quorvane" is used until one exists in
// the folder of now, so an update loses no settings or recent files.
TEST(SettingsFilePathTest, TheEarlierPerUserFileIsUsedUntilTheNewOneExists) {
    TempFolder config;
    const std::string earlier = config / "Quorvane/quorvane.ini";
    const std::string now = config / "quorvane/quorvane.ini";
    EXPECT_EQ(SettingsFilePath("/usr/bin/quorvane", config.path()), now);
    fs::create_directories(config / "Quorvane");
    quorvane::test::WriteBytes(earlier, "[Paths]\nCodecPath=/opt/grfcodec\n");
    EXPECT_EQ(SettingsFilePath("/usr/bin/quorvane", config.path()), earlier);
    fs::create_directories(config / "quorvane");
    quorvane::test::WriteBytes(now, "");
    EXPECT_EQ(SettingsFilePath("/usr/bin/quorvane", config.path()), now);
}

}  // namespace
