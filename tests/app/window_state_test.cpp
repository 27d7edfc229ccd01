// Tests of the window's state without a window: what a start reads from the settings file, and
// that two runs at once each keep what they changed.
#include "app/window_state.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <QStringList>
#include <string>

#include "settings/settings_file.h"
#include "tests/support/test_support.h"

namespace {

using app::WindowState;
using quorvane::test::ReadBytes;
using quorvane::test::WriteBytes;

class WindowStateTest : public ::testing::Test {
  protected:
    quorvane::test::TempDir folder_;
    std::string path_ = folder_ / "quorvane.ini";
};

TEST_F(WindowStateTest, AStartReadsWhatTheFileHolds) {
    WriteBytes(path_,
               "[MainForm]\nWidth=0x300\nHeight=abc\nLeft=0\n[Paths]\nCodecPath=/opt/g\xFF"
               "codec\nGamePath=/usr/games/openttd\nNewGrfFolder=/grf\n[RecentFiles]\n"
               "File1=/a.nfo\nFile2=\nFile3=/a.nfo\nFile4=/b.nfo\n");
    const WindowState state(path_);
    const WindowState::Placement& placement = state.storedPlacement();
    EXPECT_EQ(placement.width, 768);
    EXPECT_EQ(placement.height, std::nullopt) << "no number";
    EXPECT_EQ(placement.left, 0) << "a zero is a value";
    EXPECT_EQ(placement.top, std::nullopt) << "missing";
    // Not UTF-8: shown with a replacement character, stored again byte for byte while unchanged.
    EXPECT_TRUE(state.codecPathText().startsWith(QStringLiteral("/opt/g")));
    EXPECT_EQ(state.codecPathBytes(state.codecPathText()),
              "/opt/g\xFF"
              "codec");
    EXPECT_EQ(state.codecPathBytes(QStringLiteral("/usr/bin/grfcodec")), "/usr/bin/grfcodec");
    EXPECT_EQ(state.gamePath(), "/usr/games/openttd");
    EXPECT_EQ(state.newGrfFolder(), "/grf");
    EXPECT_EQ(state.recentFiles().files(), (QStringList{"/a.nfo", "/b.nfo"}));
    EXPECT_EQ(state.settingsPath(), path_);
}

// A path of any length, far beyond what a line edit takes by default, is held whole and, while
// unchanged, written back as it was read.
TEST_F(WindowStateTest, ALongCodecPathIsKeptWhole) {
    const std::string stored = "/opt/" + std::string(1'000'001 - 14, 'g') + "/grfcodec";
    const std::string pathsLine = "[Paths]\nCodecPath=" + stored + "\n";
    WriteBytes(path_, pathsLine);
    WindowState state(path_);
    EXPECT_EQ(state.codecPathText().size(), 1'000'001);
    EXPECT_EQ(state.codecPathBytes(state.codecPathText()), stored);
    state.save(QRect(1, 2, 3, 4), state.codecPathText());
    EXPECT_EQ(ReadBytes(path_).substr(0, pathsLine.size()), pathsLine);
}

// Two programs running at once: one opens a file and chooses a NewGRF folder, the other is
// moved, given another GRFCodec and a game. Either may close first; the file then holds all of
// it, and the lines neither changed as they were.
TEST_F(WindowStateTest, TwoRunsAtOnceKeepEachOthersChanges) {
    const std::string before =
        "; kept\r\n[MainForm]\r\nWidth=760\r\nHeight=560\r\nLeft=30\r\nTop=20\r\n"
        "[Paths]\r\nCodecPath=/opt/grfcodec\r\n[RecentFiles]\r\nFile1=/old.nfo\r\n"
        "[Other]\r\nkey = value\r\n";
    // A key new to its section goes after the section's last value when it is saved.
    const auto after = [](const char* newKeys) {
        return "; kept\r\n[MainForm]\r\nWidth=740\r\nHeight=550\r\nLeft=90\r\nTop=70\r\n"
               "[Paths]\r\nCodecPath=/usr/bin/grfcodec\r\n" +
               std::string(newKeys) +
               "[RecentFiles]\r\nFile1=/new.nfo\r\nFile2=/old.nfo\r\nFile3=\r\nFile4=\r\n"
               "File5=\r\n[Other]\r\nkey = value\r\n";
    };
    const QRect left(30, 20, 760, 560);
    const QRect moved(90, 70, 740, 550);
    for (const bool openerSavesFirst : {true, false}) {
        SCOPED_TRACE(openerSavesFirst ? "the opener saves first" : "the mover saves first");
        WriteBytes(path_, before);
        WindowState opener(path_);
        WindowState mover(path_);
        opener.recentFiles().add(QStringLiteral("/new.nfo"));
        opener.setNewGrfFolder("/grf");
        mover.setGamePath("/usr/games/openttd");
        const auto saveOpener = [&] { opener.save(left, opener.codecPathText()); };
        const auto saveMover = [&] { mover.save(moved, QStringLiteral("/usr/bin/grfcodec")); };
        if (openerSavesFirst) {
            saveOpener();
            saveMover();
            EXPECT_EQ(ReadBytes(path_),
                      after("NewGrfFolder=/grf\r\nGamePath=/usr/games/openttd\r\n"));
        } else {
            saveMover();
            saveOpener();
            EXPECT_EQ(ReadBytes(path_),
                      after("GamePath=/usr/games/openttd\r\nNewGrfFolder=/grf\r\n"));
        }
    }
}

// A run that changed nothing writes nothing, also over what another run wrote meanwhile.
TEST_F(WindowStateTest, AnUntouchedRunDoesNotWrite) {
    WriteBytes(path_,
               "[MainForm]\nWidth=760\nHeight=560\nLeft=30\nTop=20\n[Paths]\nCodecPath=\n"
               "[RecentFiles]\nFile1=/old.nfo\n");
    WindowState state(path_);
    const std::string byAnother = "[RecentFiles]\nFile1=/another.nfo\n";
    WriteBytes(path_, byAnother);
    state.save(QRect(30, 20, 760, 560), QString());
    EXPECT_EQ(ReadBytes(path_), byAnother);
}

}  // namespace
