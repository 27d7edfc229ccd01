// The texts about a vehicle and about characters the game will not print, and the warning
// mark that a line edit carries while its text holds such characters.
#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "typing.h"

#include "app/latin1.h"
#include "app/vehicle_hints.h"

namespace {

using app::UnprintableHint;
using app::VehicleHint;
using nfo::Climate;
using nfo::VehicleClass;

TEST(VehicleHint, NamesTheVehicleItsClimatesAndWhetherPlayersHereSeeTheName) {
    const QString missing = QStringLiteral("players in this climate will not see the name");
    struct Case {
        VehicleClass cls;
        int index;
        Climate climate;
        const char* lines[3];  // nullptr: no such line
    };
    const Case cases[] = {
        {VehicleClass::Trains,
         0,
         Climate::Temperate,
         {"Kirby Paul Tank (Steam)", "Offered in Temperate.", nullptr}},
        {VehicleClass::Trains,
         0,
         Climate::Arctic,
         {"Kirby Paul Tank (Steam)", "Offered in Temperate.",
          "Not offered in Arctic: players in this climate will not see the name."}},
        {VehicleClass::Trains,
         1,
         Climate::Tropical,
         {"MJS 250 (Diesel)", "Offered in Arctic and Tropical.", nullptr}},
        // Toyland's own vehicles are missing in every other climate.
        {VehicleClass::RoadVehicles,
         4,
         Climate::Temperate,
         {"Ploddyphut MkI Bus", "Offered in Toyland.",
          "Not offered in Temperate: players in this climate will not see the name."}},
        {VehicleClass::RoadVehicles,
         4,
         Climate::Toyland,
         {"Ploddyphut MkI Bus", "Offered in Toyland.", nullptr}},
        {VehicleClass::Trains,
         0,
         Climate::Toyland,
         {"Kirby Paul Tank (Steam)", "Offered in Temperate.",
          "Not offered in Toyland: players in this climate will not see the name."}},
        {VehicleClass::Ships,
         0,
         Climate::Arctic,
         {"MPS Oil Tanker", "Offered in Temperate, Arctic and Tropical.", nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        QStringList expected;
        for (const char* line : c.lines) {
            if (line) {
                expected << QString::fromUtf8(line);
            }
        }
        EXPECT_EQ(VehicleHint(c.cls, c.index, c.climate).split(u'\n'), expected);
    }
    // Past the end of a table there is no vehicle to tell about.
    EXPECT_TRUE(VehicleHint(VehicleClass::Ships, 11, Climate::Temperate).isEmpty());
}

TEST(UnprintableHint, SaysOnceForEachCharacterWhatTheGameShowsInstead) {
    struct Case {
        const char* text;
        std::vector<QString> lines;  // after the heading; none: no hint at all
    };
    const QString control = QStringLiteral("a control code in the game");
    const Case cases[] = {
        {"Plain \xC4\xD6\xDC\xE9\xA9 name", {}},
        {"", {}},
        {"{Red}", {QStringLiteral("\u201C{\u201D (0x7B)"), QStringLiteral("\u201C}\u201D (0x7D)")}},
        // Repeats are told once, in the order of first appearance.
        {"~a~b|c~",
         {QStringLiteral("\u201C~\u201D (0x7E)"), QStringLiteral("\u201C|\u201D (0x7C)")}},
        // Characters that would not show in the tooltip are named by their code alone.
        {"Tab\there", {QStringLiteral("Byte 0x09 is a control character")}},
        {"\x9E", {QStringLiteral("Byte 0x9E is shown by the game as the euro sign")}},
        {"No\xA0"
         "break",
         {QStringLiteral("Byte 0xA0 is drawn by the game as a symbol")}},
        {"\xAA", {QStringLiteral("\u201C\u00AA\u201D (0xAA) is drawn by the game as a symbol")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString hint = UnprintableHint(c.text);
        if (c.lines.empty()) {
            EXPECT_TRUE(hint.isEmpty()) << hint.toStdString();
            continue;
        }
        QStringList lines = hint.split(u'\n');
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(c.lines.size()) + 1) << hint.toStdString();
        EXPECT_EQ(lines.takeFirst(),
                  QStringLiteral("The game will not print every character here as typed:"));
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_TRUE(lines[static_cast<qsizetype>(i)].startsWith(c.lines[i]))
                << lines[static_cast<qsizetype>(i)].toStdString();
        }
    }
    EXPECT_TRUE(UnprintableHint("{").contains(control));
}

QAction* Mark(QLineEdit& edit) {
    return edit.findChild<QAction*>(QStringLiteral("unprintableMark"));
}

TEST(MarkUnprintable, ShowsWhileTheTextHoldsSuchACharacterAndNeverChangesIt) {
    QLineEdit edit;
    app::BindLatin1(&edit);
    app::MarkUnprintable(&edit);
    QAction* mark = Mark(edit);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_TRUE(edit.accessibleDescription().isEmpty());

    TypeText(&edit, QStringLiteral("Names {2026}"));
    EXPECT_EQ(edit.text(), QStringLiteral("Names {2026}"));
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->toolTip(), UnprintableHint("Names {2026}"));
    EXPECT_EQ(edit.accessibleDescription(), mark->toolTip());

    // Back to a text the game prints as typed: the mark and its description go.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(&edit, Qt::Key_Backspace);
    }
    EXPECT_EQ(edit.text(), QStringLiteral("Names"));
    EXPECT_FALSE(mark->isVisible());
    EXPECT_TRUE(edit.accessibleDescription().isEmpty());

    // Text set by the program, as loading a file does, is marked the same way.
    edit.setText(QStringLiteral("\u00A9 Quorvane \u00BC"));
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(mark->toolTip().contains(QStringLiteral("(0xBC)")));
}

}  // namespace
