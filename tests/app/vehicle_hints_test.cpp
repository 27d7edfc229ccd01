// The texts about a vehicle and about characters the game will not print, in either of its
// text forms, and the warning mark, form tooltip and form menu that a line edit carries.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "tests/support/typing.h"

#include <string>

#include "app/text_binding.h"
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

// What the game makes of a text in Unicode form: its control codes print as themselves, its
// own code range and controls do not, and the marker alone or broken UTF-8 are told first.
TEST(UnprintableHint, FollowsTheRulesOfTheTextsForm) {
    const std::string marker(game::kUnicodeMarker);
    const QString heading =
        QStringLiteral("The game will not print every character here as typed:");
    struct Case {
        const char* what;
        std::string bytes;
        QStringList lines;  // none: no hint at all
    };
    const Case cases[] = {
        {"braces in Unicode form", marker + "{Red} ~|", {}},
        {"Latin-1 symbols in Unicode form", marker + "\xC2\xA0\xC2\xBC \xE2\x82\xAC", {}},
        {"the game's code range",
         marker + "a\xEE\x80\x80\xEE\x80\x80"
                  "b\xEF\xA3\xBF",
         {heading,
          QStringLiteral("Character U+E000 is in the range where the game keeps its own control "
                         "codes (colours and text substitutions)."),
          QStringLiteral("Character U+F8FF is in the range where the game keeps its own control "
                         "codes (colours and text substitutions).")}},
        {"a control character in Unicode form",
         marker + "a\tb",
         {heading,
          QStringLiteral("Character U+0009 is a control character, which the game does not "
                         "draw.")}},
        {"marker alone",
         marker,
         {QStringLiteral("This text is the Unicode marker (C3 9E) alone: the game shows an empty "
                         "name here.")}},
        {"broken Unicode with a control code",
         marker + "\xD0{",
         {QStringLiteral("Its bytes begin with the Unicode marker (C3 9E), but the rest is not "
                         "valid UTF-8: the game will show a broken text here."),
          heading}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString hint = UnprintableHint(c.bytes);
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(hint.isEmpty()) << hint.toStdString();
            continue;
        }
        const QStringList lines = hint.split(u'\n');
        ASSERT_GE(lines.size(), c.lines.size()) << hint.toStdString();
        EXPECT_EQ(lines.mid(0, c.lines.size()), c.lines) << hint.toStdString();
    }
    // Broken Unicode is read as 8-bit text, with its rules.
    EXPECT_TRUE(UnprintableHint(marker + "\xD0{").contains(QStringLiteral("(0x7B)")));
}

// Letters beyond Latin-1 are said once, as advice, with what a player does; the 8-bit form
// and Latin-1 letters need no word, nor do the game's own control codes.
TEST(FontHint, SaysOnceWhatPlayersDoAboutLettersTheSpriteFontLacks) {
    const QString advice = QStringLiteral(
        "The game's own sprite font has no letters beyond Latin-1: players see \"?\" for the "
        "others here (Cyrillic, for example) unless they set a TrueType font that has them in "
        "openttd.cfg (small_font, medium_font and large_font), or play a game version that "
        "ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).");
    const std::string marker = "\xC3\x9E";
    struct Case {
        const char* name;
        std::string bytes;
        bool advised;
    };
    const Case cases[] = {
        {"Cyrillic", marker + "\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0", true},
        {"Japanese after Latin", marker + "Tokyo \xE6\x97\xA5\xE6\x9C\xAC", true},
        {"Latin-1 in Unicode form", marker + "Z\xC3\xBCrich", false},
        {"8-bit form", "Z\xFCrich \xD0\xA0", false},
        {"a control code of the game", marker + "\xEE\x82\x98Red", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::FontHint(c.bytes), c.advised ? advice : QString()) << c.name;
    }
}

TEST(FormHint, TellsTheFormAndTheByteCount) {
    EXPECT_EQ(app::FormHint("\xC3\x9E\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0"),
              QStringLiteral("Unicode text, 14 bytes"));
    EXPECT_EQ(app::FormHint("Caf\xE9"), QStringLiteral("8-bit text, 4 bytes"));
    EXPECT_EQ(app::FormHint("A"), QStringLiteral("8-bit text, 1 byte"));
    EXPECT_TRUE(app::FormHint("").isEmpty());
}

QAction* Mark(QLineEdit& edit) {
    return edit.findChild<QAction*>(QStringLiteral("unprintableMark"));
}

// An edit bound as the window binds the description: typed text stored by the game's rule.
struct BoundEdit {
    BoundEdit() {
        app::RefuseUnstorable(&edit, game::CharacterRange::AnyButNul);
        QObject::connect(&edit, &QLineEdit::textEdited, &edit,
                         [this](const QString& text) { bytes = app::StoredText(bytes, text); });
        app::MarkUnprintable(
            &edit, [this] { return bytes; }, [this](std::string to) { bytes = std::move(to); });
    }
    std::string bytes;
    QLineEdit edit;
};

TEST(MarkUnprintable, ShowsWhileTheStoredTextCallsForItAndNeverChangesIt) {
    BoundEdit bound;
    QLineEdit& edit = bound.edit;
    QAction* mark = Mark(edit);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_TRUE(edit.accessibleDescription().isEmpty());
    EXPECT_TRUE(edit.toolTip().isEmpty());

    TypeText(&edit, QStringLiteral("Names {2026}"));
    EXPECT_EQ(edit.text(), QStringLiteral("Names {2026}"));
    EXPECT_TRUE(mark->isVisible());
    // Its icon is looked up only now; it is the warning sign all the same.
    EXPECT_EQ(mark->icon().pixmap(16).toImage(), app::UnprintableMarkIcon().pixmap(16).toImage());
    EXPECT_FALSE(mark->icon().pixmap(16).isNull());
    EXPECT_EQ(mark->toolTip(), UnprintableHint("Names {2026}"));
    EXPECT_EQ(edit.accessibleDescription(), mark->toolTip());
    EXPECT_EQ(edit.toolTip(), QStringLiteral("8-bit text, 12 bytes"));

    // Back to a text the game prints as typed: the mark and its description go.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(&edit, Qt::Key_Backspace);
    }
    EXPECT_EQ(edit.text(), QStringLiteral("Names"));
    EXPECT_FALSE(mark->isVisible());
    EXPECT_TRUE(edit.accessibleDescription().isEmpty());

    // In Unicode form the braces print as themselves.
    TypeText(&edit, QStringLiteral(" \u20AC{1}"));
    EXPECT_EQ(bound.bytes, "\xC3\x9ENames \xE2\x82\xAC{1}");
    EXPECT_FALSE(mark->isVisible());
    // The euro sign is beyond Latin-1: the font hint follows the form.
    EXPECT_EQ(edit.toolTip(),
              QStringLiteral("Unicode text, 14 bytes\n\n") + app::FontHint(bound.bytes));
    EXPECT_FALSE(app::FontHint(bound.bytes).isEmpty());

    // Text set by the program, as loading a file does, is marked the same way.
    bound.bytes = "\xA9 Quorvane \xBC";
    edit.setText(app::ShownText(bound.bytes));
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(mark->toolTip().contains(QStringLiteral("(0xBC)")));
    // Bytes that change under the same text need a word.
    bound.bytes = "\xC3\x9E\xC2\xA9 Quorvane \xC2\xBC";
    app::RefreshMarks(&edit);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(edit.toolTip(), QStringLiteral("Unicode text, 16 bytes"));
}

// Opens the edit's context menu and triggers the entry with that text, if there is one; gives
// whether there was.
bool ChooseFromContextMenu(QLineEdit& edit, const QString& entry) {
    bool found = false;
    QTimer::singleShot(0, &edit, [&] {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "no context menu";
            return;
        }
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                found = true;
                action->trigger();
            }
        }
        menu->close();
    });
    emit edit.customContextMenuRequested(QPoint(2, 2));
    return found;
}

TEST(MarkUnprintable, TheContextMenuChangesTheFormAndKeepsTheText) {
    BoundEdit bound;
    QLineEdit& edit = bound.edit;
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    TypeText(&edit, QStringLiteral("{A}"));
    ASSERT_TRUE(Mark(edit)->isVisible());
    EXPECT_FALSE(ChooseFromContextMenu(edit, QStringLiteral("Store as 8-bit text")));

    ASSERT_TRUE(ChooseFromContextMenu(edit, QStringLiteral("Store as Unicode text")));
    EXPECT_EQ(bound.bytes, "\xC3\x9E{A}");
    EXPECT_EQ(edit.text(), QStringLiteral("{A}"));
    EXPECT_FALSE(Mark(edit)->isVisible());
    EXPECT_EQ(edit.toolTip(), QStringLiteral("Unicode text, 5 bytes"));
    // Typing on keeps the form.
    TypeText(&edit, QStringLiteral("!"));
    EXPECT_EQ(bound.bytes, "\xC3\x9E{A}!");

    ASSERT_TRUE(ChooseFromContextMenu(edit, QStringLiteral("Store as 8-bit text")));
    EXPECT_EQ(bound.bytes, "{A}!");
    EXPECT_TRUE(Mark(edit)->isVisible());
    EXPECT_EQ(edit.text(), QStringLiteral("{A}!"));
}

}  // namespace
