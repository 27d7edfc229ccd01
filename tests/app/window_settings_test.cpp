// The main window and its settings file: what a start reads, what a run leaves, and that the
// window comes back where it was left.
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/fMain.h"
#include "app/nfo_file.h"
#include "nfo/name_set.h"
#include "tests/support/message_log.h"
#include "tests/support/typing.h"
#include "tests/support/window_files.h"

namespace {

using app::TbtnSaveTemp;

using IniSection = std::vector<std::pair<QString, QString>>;  // keys and values, in file order

// The sections of an INI text by name, each with its lines in order.
std::map<QString, IniSection> ParseIni(const QByteArray& text) {
    std::map<QString, IniSection> sections;
    IniSection* current = nullptr;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            current = &sections[QString::fromUtf8(line.mid(1, line.size() - 2))];
        } else if (current && line.contains('=')) {
            const qsizetype equals = line.indexOf('=');
            current->emplace_back(QString::fromUtf8(line.left(equals)),
                                  QString::fromUtf8(line.mid(equals + 1)));
        }
    }
    return sections;
}

QSize ScreenSize() {
    return QGuiApplication::primaryScreen()->geometry().size();
}

// Where a window of this outer size sits when centred on the whole primary screen.
QPoint Centred(QSize outer) {
    return {(ScreenSize().width() - outer.width()) / 2,
            (ScreenSize().height() - outer.height()) / 2};
}

// As a user leaves it: the frame's top-left corner at the place, the frame of that size.
void PlaceOuter(QWidget& window, const QRect& outer) {
    window.move(outer.topLeft());
    window.resize(outer.size() - (window.frameGeometry().size() - window.size()));
}

class WindowSettings : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString iniPath() const { return dir.filePath(QStringLiteral("quorvane.ini")); }

    QByteArray iniText() const { return quorvane::test::ReadAll(iniPath()); }
    void writeIni(const QByteArray& text) const { quorvane::test::WriteAll(iniPath(), text); }

    // One run of the program: the window made, shown, used, closed as the user closes it,
    // and destroyed.
    void run(const std::function<void(TbtnSaveTemp&)>& use) {
        auto window = std::make_unique<TbtnSaveTemp>(app::LocalPath(iniPath()));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        use(*window);
        EXPECT_TRUE(window->close());
        EXPECT_FALSE(window->isVisible());
        window.reset();
    }

    QTemporaryDir dir;
    MessageLog log;
};

TEST_F(WindowSettings, AFreshStartOpensCentredAtTheDesignedSizeWithAnEmptyCodecPath) {
    QRect atClose;
    run([&](TbtnSaveTemp& window) {
        // The client area as designed, whatever frame the window got.
        EXPECT_EQ(window.size(), app::kDesignedClientSize);
        EXPECT_EQ(window.frameGeometry().topLeft(), Centred(window.frameGeometry().size()));
        EXPECT_TRUE(window.edtCodecPath->text().isEmpty());
        EXPECT_FALSE(QFile::exists(iniPath())) << "reading made the file";
        atClose = window.frameGeometry();
    });
    EXPECT_TRUE(log.shown.empty());

    // The window's four keys, and the GRFCodec path even though it is empty.
    const std::map<QString, IniSection> ini = ParseIni(iniText());
    ASSERT_EQ(ini.size(), 2u) << iniText().toStdString();
    EXPECT_EQ(ini.at(QStringLiteral("MainForm")),
              (IniSection{{"Width", QString::number(atClose.width())},
                          {"Height", QString::number(atClose.height())},
                          {"Left", QString::number(atClose.x())},
                          {"Top", QString::number(atClose.y())}}));
    EXPECT_EQ(ini.at(QStringLiteral("Paths")), (IniSection{{"CodecPath", ""}}));
}

struct StoredCase {
    const char* name;
    const char* ini;
    QSize outer;              // empty: the designed client size in whatever frame it gets
    std::optional<int> left;  // nullopt: centred with the size applied
    std::optional<int> top;
    QString codecPath;
};

TEST_F(WindowSettings, StoredValuesAreAppliedAsTheyAreAndMissingOnesCentreTheAppliedSize) {
    const StoredCase cases[] = {
        {"hexadecimal width, height only, so centred with that size",
         "[MainForm]\nWidth=0x300\nHeight=560\n", QSize(768, 560), std::nullopt, std::nullopt, ""},
        {"any case, spaces, partly off the screen, a Windows path",
         "[mainform]\r\nwidth = 760\r\nHEIGHT=530\r\nLeft=700\r\ntop=300\r\n"
         "[PATHS]\r\ncodecpath=C:\\Program Files\\grfcodec.exe\r\n",
         QSize(760, 530), 700, 300, "C:\\Program Files\\grfcodec.exe"},
        {"a width that is no number, a left only", "[MainForm]\nWidth=abc\nLeft=3\n", QSize(), 3,
         std::nullopt, ""},
        {"values in another section do not count",
         "[Other]\nWidth=760\nLeft=1\n[Paths]\nCodecPath=/usr/bin/grfcodec\n", QSize(),
         std::nullopt, std::nullopt, "/usr/bin/grfcodec"},
        {"a path in Cyrillic and CJK, as UTF-8",
         "[Paths]\nCodecPath=/opt/\xD0\x98\xD0\xBC\xD1\x8F/\xE5\xB7\xA5\xE5\x85\xB7/grfcodec\n",
         QSize(), std::nullopt, std::nullopt,
         QStringLiteral("/opt/\u0418\u043C\u044F/\u5DE5\u5177/grfcodec")},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(c.ini);
        TbtnSaveTemp window(app::LocalPath(iniPath()));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect frame = window.frameGeometry();
        if (c.outer.isEmpty()) {
            EXPECT_EQ(window.size(), app::kDesignedClientSize);
        } else {
            EXPECT_EQ(frame.size(), c.outer);
        }
        const QSize outer = frame.size();
        EXPECT_EQ(frame.x(), c.left.value_or(Centred(outer).x()));
        EXPECT_EQ(frame.y(), c.top.value_or(Centred(outer).y()));
        EXPECT_EQ(window.edtCodecPath->text(), c.codecPath);
    }
    EXPECT_TRUE(log.shown.empty());
}

struct ReachCase {
    const char* name;
    const char* ini;
    std::function<QRect(QSize screen, QSize designed)> outer;  // from the designed outer size
};

// Places that leave the window out of reach, as a screen that is gone leaves them: brought
// onto the screen with as small a change as does it, and stored so at the end of the run.
TEST_F(WindowSettings, AWindowThatCouldNotBeReachedIsBroughtOntoTheScreen) {
    const ReachCase cases[] = {
        {"far right and below", "[MainForm]\nLeft=5000\nTop=5000\n",
         [](QSize screen, QSize designed) {
             return QRect(
                 QPoint(screen.width() - designed.width(), screen.height() - designed.height()),
                 designed);
         }},
        {"far left", "[MainForm]\nLeft=-5000\nTop=20\n",
         [](QSize, QSize designed) { return QRect(QPoint(0, 20), designed); }},
        {"title bar above the screen", "[MainForm]\nLeft=30\nTop=-100\n",
         [](QSize, QSize designed) { return QRect(QPoint(30, 0), designed); }},
        {"taller than the screen", "[MainForm]\nHeight=2147483647\nLeft=10\nTop=10\n",
         [](QSize screen, QSize designed) {
             return QRect(10, 0, designed.width(), screen.height());
         }},
        {"wider than the screen", "[MainForm]\nWidth=0x7FFFFFFF\nLeft=10\nTop=10\n",
         [](QSize screen, QSize designed) {
             return QRect(0, 10, screen.width(), designed.height());
         }},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(c.ini);
        QRect expected;
        run([&](TbtnSaveTemp& window) {
            const QSize framing = window.frameGeometry().size() - window.size();
            expected = c.outer(ScreenSize(), app::kDesignedClientSize + framing);
            EXPECT_EQ(window.frameGeometry(), expected);
        });
        const IniSection section = ParseIni(iniText())[QStringLiteral("MainForm")];
        std::map<QString, QString> stored;
        for (const auto& [key, value] : section) {
            stored[key] = value;
        }
        EXPECT_EQ(stored,
                  (std::map<QString, QString>{{"Width", QString::number(expected.width())},
                                              {"Height", QString::number(expected.height())},
                                              {"Left", QString::number(expected.x())},
                                              {"Top", QString::number(expected.y())}}));
    }
    EXPECT_TRUE(log.shown.empty());
}

// Below the designed size the stored size is applied as it is and the user can shrink the
// window further, down to where its controls would meet; no control gets a negative size, and
// all are back in place when it grows.
TEST_F(WindowSettings, AStoredSizeBelowTheDesignedOneIsKeptAndTheWindowShrinksFurther) {
    writeIni("[MainForm]\nWidth=600\nHeight=400\n");
    QSize least;
    run([&](TbtnSaveTemp& window) {
        EXPECT_EQ(window.frameGeometry().size(), QSize(600, 400));
        EXPECT_EQ(window.frameGeometry().topLeft(), Centred(QSize(600, 400)));
        least = window.minimumSize();
        EXPECT_LT(least.width(), 600);
        EXPECT_LT(least.height(), 400);
        EXPECT_GT(least.width(), 300);
        const QRect designedTabs = QRect(8, 128, 713, 331);
        for (QSize size : {QSize(300, 200), QSize(40, 30), app::kDesignedClientSize}) {
            SCOPED_TRACE(size.width());
            window.resize(size);
            EXPECT_EQ(window.size(), size.expandedTo(least));
            for (const QWidget* child : window.findChildren<QWidget*>()) {
                EXPECT_GE(child->width(), 0) << child->objectName().toStdString();
                EXPECT_GE(child->height(), 0) << child->objectName().toStdString();
            }
        }
        EXPECT_EQ(window.PageControl1->geometry(), designedTabs);
        EXPECT_EQ(window.edtNfoFile->geometry(), QRect(80, 40, 641, 21));
        // Lower by as much as the style draws the group's frame below the design's.
        EXPECT_EQ(
            window.edtCodecPath->geometry(),
            QRect(116, 18, 413, 21).translated(0, window.GroupBox1->contentsRect().top() - 15));
        window.resize(300, 200);
    });
    const IniSection stored = ParseIni(iniText())[QStringLiteral("MainForm")];
    ASSERT_EQ(stored.size(), 4u);
    // As the user left it, with the frame.
    EXPECT_GE(stored[0].second.toInt(), least.width());
    EXPECT_LT(stored[0].second.toInt(), least.width() + 20);
    EXPECT_GE(stored[1].second.toInt(), least.height());
    EXPECT_LT(stored[1].second.toInt(), least.height() + 40);
}

struct Visit {
    QRect outer;  // where the user leaves the window
    QString codecPath;
};

TEST_F(WindowSettings, MovedResizedAndClosedItComesBackTheSameRunAfterRun) {
    const Visit visits[] = {
        {QRect(3, 5, 760, 540), QStringLiteral("/opt/grf tools/grfcodec")},
        {QRect(40, 21, 740, 530), QString()},
        {QRect(0, 0, 790, 590), QStringLiteral("/home/zo\u00EB/bin/grfcodec")},
        {QRect(9, 9, 760, 540),
         QStringLiteral("/home/\u041F\u0451\u0442\u0440/\u5DE5\u5177 \u30C4\u30FC\u30EB/grfcodec")},
    };
    std::optional<Visit> last;
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.codecPath.toStdString());
        run([&](TbtnSaveTemp& window) {
            if (last) {
                EXPECT_EQ(window.frameGeometry(), last->outer);
                EXPECT_EQ(window.edtCodecPath->text(), last->codecPath);
            }
            PlaceOuter(window, visit.outer);
            window.edtCodecPath->selectAll();
            QTest::keyClick(window.edtCodecPath, Qt::Key_Delete);
            TypeText(window.edtCodecPath, visit.codecPath);
            ASSERT_EQ(window.frameGeometry(), visit.outer);
        });
        // An empty path is stored too, not left out.
        EXPECT_EQ(ParseIni(iniText())[QStringLiteral("Paths")],
                  (IniSection{{"CodecPath", visit.codecPath}}));
        last = visit;
    }
    run([&](TbtnSaveTemp& window) {
        EXPECT_EQ(window.frameGeometry(), last->outer);
        EXPECT_EQ(window.edtCodecPath->text(), last->codecPath);
    });
    EXPECT_TRUE(log.shown.empty());
}

// A stored GRFCodec path goes back to the file exactly as it was read while the user leaves it
// alone, however long it is and whatever its bytes; the box shows it whole, so a path the user
// lengthens keeps every character; a path typed instead replaces it.
TEST_F(WindowSettings, AnUnchangedCodecPathIsStoredAgainByteForByte) {
    QByteArray longPath = "/opt/";
    while (longPath.size() < 5000) {
        longPath += "very long folder name/";
    }
    longPath += "grfcodec";
    // Far beyond a line edit's default limit of 32,767 characters.
    const QByteArray longerThanABox = "/opt/" + QByteArray(1'000'001 - 14, 'f') + "/grfcodec";
    ASSERT_EQ(longerThanABox.size(), 1'000'001);
    const QByteArray notUtf8 =
        "/opt/gr\xFF\xFE\x80"
        "codec";
    for (const QByteArray& stored : {longPath, longerThanABox, notUtf8}) {
        SCOPED_TRACE(stored.size());
        const QByteArray pathsLine = "[Paths]\nCodecPath=" + stored + "\n";
        writeIni(pathsLine);
        run([&](TbtnSaveTemp& window) {
            const QString shown = window.edtCodecPath->text();
            EXPECT_EQ(shown.size(), QFile::decodeName(stored).size());
            EXPECT_TRUE(shown == QFile::decodeName(stored));
        });
        EXPECT_TRUE(iniText().startsWith(pathsLine)) << iniText().left(200).toStdString();

        if (QFile::decodeName(stored).toUtf8() == stored) {
            run([&](TbtnSaveTemp& window) {
                window.edtCodecPath->end(false);
                TypeText(window.edtCodecPath, QStringLiteral("2"));
            });
            const QByteArray lengthened = "[Paths]\nCodecPath=" + stored + "2\n";
            EXPECT_TRUE(iniText().startsWith(lengthened)) << iniText().left(200).toStdString();
        }

        run([&](TbtnSaveTemp& window) {
            window.edtCodecPath->selectAll();
            QTest::keyClick(window.edtCodecPath, Qt::Key_Delete);
            TypeText(window.edtCodecPath, QStringLiteral("/usr/bin/grfcodec"));
        });
        EXPECT_TRUE(iniText().startsWith("[Paths]\nCodecPath=/usr/bin/grfcodec\n"));
    }
    EXPECT_TRUE(log.shown.empty());
}

// Two windows open at once on one settings file, as two running programs: one opens a file,
// the other is moved. Whichever closes last, the file holds the recent file of the one and the
// place of the other, and every line neither changed as it was.
TEST_F(WindowSettings, TwoWindowsOpenAtOnceKeepEachOthersChanges) {
    const QString nfoFile = dir.filePath(QStringLiteral("names.nfo"));
    app::SaveNfoFile(app::LocalPath(nfoFile), nfo::NameSet());
    const QRect left(30, 20, 760, 560);
    const QRect moved(90, 70, 740, 550);
    const QByteArray before =
        "; kept\n[MainForm]\nWidth=760\nHeight=560\nLeft=30\nTop=20\n"
        "[Paths]\nCodecPath=/opt/grfcodec\n[Other]\nkey = value\n";
    for (const bool openerClosesFirst : {true, false}) {
        SCOPED_TRACE(openerClosesFirst ? "the opener closes first" : "the mover closes first");
        writeIni(before);
        auto opener = std::make_unique<TbtnSaveTemp>(app::LocalPath(iniPath()));
        auto mover = std::make_unique<TbtnSaveTemp>(app::LocalPath(iniPath()));
        for (TbtnSaveTemp* window : {opener.get(), mover.get()}) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            ASSERT_EQ(window->frameGeometry(), left);
        }
        opener->openFile(nfoFile);
        ASSERT_EQ(opener->recentFiles(), QStringList{nfoFile});
        PlaceOuter(*mover, moved);
        ASSERT_EQ(mover->frameGeometry(), moved);
        if (openerClosesFirst) {
            EXPECT_TRUE(opener->close());
            EXPECT_TRUE(mover->close());
        } else {
            EXPECT_TRUE(mover->close());
            EXPECT_TRUE(opener->close());
        }
        opener.reset();
        mover.reset();
        EXPECT_EQ(iniText(),
                  "; kept\n[MainForm]\nWidth=740\nHeight=550\nLeft=90\nTop=70\n"
                  "[Paths]\nCodecPath=/opt/grfcodec\n[Other]\nkey = value\n"
                  "[RecentFiles]\nFile1=" +
                      QFile::encodeName(nfoFile) + "\nFile2=\nFile3=\nFile4=\nFile5=\n");
    }
    EXPECT_TRUE(log.shown.empty());
}

TEST_F(WindowSettings, AFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
    const QByteArray before = "[MainForm]\nWidth=750\n[Paths]\nCodecPath=/kept\n";
    writeIni(before);
    ASSERT_EQ(::chmod(QFile::encodeName(iniPath()).constData(), 0444), 0);
    const QString expected =
        QStringLiteral("Unable to write to %1 (Permission denied).").arg(iniPath());

    run([&](TbtnSaveTemp& window) {
        TypeText(window.edtCodecPath, QStringLiteral("/new"));
        EXPECT_TRUE(log.shown.empty());
    });

    // One box as the window closed: its one write failed, and going does not try again.
    ASSERT_EQ(log.shown.size(), 1u);
    for (const app::MessageRequest& shown : log.shown) {
        EXPECT_EQ(shown.text, expected);
        EXPECT_EQ(shown.icon, QMessageBox::Critical);
        EXPECT_EQ(shown.title, QStringLiteral("Quorvane"));
    }
    EXPECT_EQ(iniText(), before);
    ::chmod(QFile::encodeName(iniPath()).constData(), 0644);
}

}  // namespace
