// SaveNfoInPlace: a file the writer did not write keeps every line that was not edited; the
// edited ones, sprite numbers, sprite 0's count and the counts of skips around them follow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nfo/in_place_save.h"
#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"
#include "tests/support/test_support.h"

namespace nfo {
namespace {

using Lines = std::vector<std::string>;

// Each line gets its ending, the last one too, so the text closes with a line end and an empty
// entry in the list becomes a blank line. The tests pass the line end in, which lets one list of
// lines serve both LF and CR LF.
std::string Join(const Lines& lines, const std::string& eol) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + eol;
    }
    return text;
}

// A hand-written version 02 file: comments, a two-name action, a German name, another sprite.
const Lines kFile = {
    "// Hand-made names",
    "// (Info version 7)",
    "// Format: spritenum imagefile depth xpos ypos xsize ysize xrel yrel zoom flags",
    "0 * 4 05 00 00 00",
    "1 * 6 07 83 01 03 00 00",
    "2 * 14 08 02 51 56 30 31 44 65 73 63 00 43 6F 00",
    "",
    "// the first trains",
    "3 * 9 04 00 1F 02 00 41 00 42 00",
    "4 * 7 04 00 04 01 00 47 00",
    "5 * 5 01 00 01 01 00  // not a name",
};

// One edit and what it may do to the file. The edit runs on a copy of the loaded set, and the
// changes are turned into the expected text by Apply. Indexes count list entries from 0, comments
// and blank lines included, so in kFile index 8 is the line of sprite 3. The comment test uses the
// same type with indexes into its own list, kCommented.
struct EditCase {
    const char* what;
    std::function<void(NameSet&)> edit;
    // Line index in kFile -> its new lines (none: removed); the other lines stay.
    std::vector<std::pair<std::size_t, Lines>> changes;
};

Lines Apply(const Lines& file, const std::vector<std::pair<std::size_t, Lines>>& changes) {
    Lines out;
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Tells a removed line from an untouched one. A change with an empty list inserts nothing
        // but still sets this, and without it the old line would be copied back.
        bool changed = false;
        for (const auto& [at, lines] : changes) {
            if (at == i) {
                out.insert(out.end(), lines.begin(), lines.end());
                changed = true;
            }
        }
        if (!changed) {
            out.push_back(file[i]);
        }
    }
    return out;
}

TEST(SaveNfoInPlace, RewritesOnlyWhatWasEditedInEitherLineEnd) {
    // Byte counts and name counts move with the text. "Bee" for "B" adds two bytes, so 9 becomes
    // 11. Clearing the first of two names leaves one name that starts at ID 1, so the bytes after
    // the mask go from 02 00 to 01 01. Sprite 0's count moves only where a sprite is added or
    // taken out, from 05 to 06 or 04.
    const EditCase cases[] = {
        {"a name in a two-name action",
         [](NameSet& n) { n.setName(VehicleClass::Trains, 0, "Z"); },
         {{8, {"3 * 9 04 00 1F 02 00 5A 00 42 00"}}}},
        {"a longer name",
         [](NameSet& n) { n.setName(VehicleClass::Trains, 1, "Bee"); },
         {{8, {"3 * 11 04 00 1F 02 00 41 00 42 65 65 00"}}}},
        {"the last name cleared",
         [](NameSet& n) { n.setName(VehicleClass::Trains, 1, ""); },
         {{8, {"3 * 7 04 00 1F 01 00 41 00"}}}},
        {"the first name cleared",
         [](NameSet& n) { n.setName(VehicleClass::Trains, 0, ""); },
         {{8, {"3 * 7 04 00 1F 01 01 42 00"}}}},
        {"both cleared: the sprite goes, the later ones move up",
         [](NameSet& n) {
             // Clearing one of the two would only shorten the action, as the cases above show.
             // With both gone it has no name left to hold, so its line maps to an empty list, and
             // the sprites numbered 4 and 5 become 3 and 4.
             n.setName(VehicleClass::Trains, 0, "");
             n.setName(VehicleClass::Trains, 1, "");
         },
         {{3, {"0 * 4 04 00 00 00"}},
          {8, {}},
          {9, {"3 * 7 04 00 04 01 00 47 00"}},
          {10, {"4 * 5 01 00 01 01 00  // not a name"}}}},
        {"a new name after the last name",
         [](NameSet& n) { n.setName(VehicleClass::Ships, 2, "S"); },
         {{3, {"0 * 4 06 00 00 00"}},
          {9, {"4 * 7 04 00 04 01 00 47 00", "5 * 7 04 02 1F 01 02 53 00"}},
          {10, {"6 * 5 01 00 01 01 00  // not a name"}}}},
        {"the German name",
         [](NameSet& n) { n.setName(0x02, VehicleClass::Trains, 0, "Hund"); },
         {{9, {"4 * 10 04 00 04 01 00 48 75 6E 64 00"}}}},
        {"the description",
         [](NameSet& n) { n.setDescription("Mine"); },
         {{5, {"2 * 14 08 02 51 56 30 31 4D 69 6E 65 00 43 6F 00"}}}},
        {"the file ID, padded as the writer pads it",
         [](NameSet& n) { n.setFileId("AB"); },
         {{5, {"2 * 14 08 02 41 42 30 30 44 65 73 63 00 43 6F 00"}}}},
        {"the climate",
         [](NameSet& n) { n.setClimate(Climate::Toyland); },
         {{4, {"1 * 6 07 83 01 03 03 00"}}}},
        {"all climates: the skip goes",
         [](NameSet& n) { n.setClimate(Climate::All); },
         {{3, {"0 * 4 04 00 00 00"}},
          {4, {}},
          {5, {"1 * 14 08 02 51 56 30 31 44 65 73 63 00 43 6F 00"}},
          {8, {"2 * 9 04 00 1F 02 00 41 00 42 00"}},
          {9, {"3 * 7 04 00 04 01 00 47 00"}},
          {10, {"4 * 5 01 00 01 01 00  // not a name"}}}},
    };
    for (const char* eol : {"\n", "\r\n"}) {
        const std::string text = Join(kFile, eol);
        NameSet loaded;
        // Loaded once for each line end. The cases below edit copies of this set, so no edit
        // carries over into the next case.
        LoadNfoText(text, loaded);
        // Checks the starting point before any edit: the second name of the two-name action is
        // found at ID 1, and mask 04 is read as language 0x02. If either failed, the expected
        // lines below would mean nothing.
        ASSERT_EQ(loaded.name(VehicleClass::Trains, 1), "B");
        ASSERT_EQ(loaded.name(0x02, VehicleClass::Trains, 0), "G");
        for (const EditCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (eol[0] == '\r' ? ", CR LF" : ", LF"));
            NameSet now = loaded;
            c.edit(now);
            // The save gets the original text together with the edited set. The text supplies the
            // lines to keep and the set supplies the names and header values they should now hold.
            const std::optional<InPlaceSave> saved = SaveNfoInPlace(text, now);
            ASSERT_TRUE(saved);
            // Compares the whole text, so comments, blank lines and untouched sprites are checked
            // along with the edited line.
            EXPECT_EQ(saved->text, Join(Apply(kFile, c.changes), eol));
            EXPECT_TRUE(saved->questions.empty());
            // Read back, the file holds what was saved (the file ID as written).
            NameSet back;
            LoadNfoText(saved->text, back);
            // The set may hold a shorter ID than the four bytes in the file, so it is padded
            // before the comparison: "AB" becomes "AB0000" and is cut to "AB00", while "QV01"
            // comes out unchanged.
            now.setFileId((now.fileId() + "0000").substr(0, 4));
            EXPECT_EQ(quorvane::test::Difference(now, back), "");
        }
    }
}

// An action 04 names a run of consecutive IDs from a first one. Here 03 05 covers IDs 5, 6 and 7,
// so with 6 cleared the run has a gap and needs two actions, one for 5 and one for 7.
TEST(SaveNfoInPlace, ClearingTheMiddleNameSplitsItsAction) {
    const Lines file = {"// x", "0 * 4 02 00 00 00", "1 * 8 08 08 41 42 43 44 00 00",
                        "2 * 11 04 00 7F 03 05 41 00 42 00 43 00", "3 * 7 04 00 7F 01 09 44 00"};
    const std::string text = Join(file, "\n");
    NameSet now;
    LoadNfoText(text, now);
    now.setName(VehicleClass::Trains, 6, "");
    const std::optional<InPlaceSave> saved = SaveNfoInPlace(text, now);
    ASSERT_TRUE(saved);
    // Sprite 0's count is taken from the sprites and not adjusted from the old value. The file
    // said 02 with three sprites after it, and the result says 04 for the four there are now. The
    // action for ID 9 keeps its bytes and only moves from 3 to 4.
    EXPECT_EQ(saved->text, Join({"// x", "0 * 4 04 00 00 00", "1 * 8 08 08 41 42 43 44 00 00",
                                 "2 * 7 04 00 7F 01 05 41 00", "3 * 7 04 00 7F 01 07 43 00",
                                 "4 * 7 04 00 7F 01 09 44 00"},
                                "\n"));
}

// The language byte of a new name follows the file's version; a mask shared by two languages
// keeps the other's name when one changes.
TEST(SaveNfoInPlace, WritesLanguagesAsTheFilesVersionReadsThem) {
    // The version is a hex byte put into the action 08 line, and it decides how the language byte
    // of each action 04 is read. Sprites 0 and 1 are outside the expected text, so a raised
    // version shows here only in how the names are written.
    struct Case {
        const char* what;
        const char* version;
        std::string names;  // the action 04 lines after the header
        std::function<void(NameSet&)> edit;
        std::string expected;  // the lines from sprite 2 on
        std::vector<SaveQuestion> questions;
    };
    // In version 2 the language byte is a mask with one bit for each language: French, 0x03, is 1
    // << 3 = 08, German, 0x02, is 1 << 2 = 04, and 0C is both. In version 8 the byte is the
    // language's ID itself. Changing German in 0C leaves 08 with the old name and adds an action
    // with 04 for the new one, while clearing it only drops the bit.
    const Case cases[] = {
        {"version 8: any language is 7F",
         "08",
         "",
         [](NameSet& n) { n.setName(VehicleClass::Trains, 3, "T"); },
         "2 * 7 04 00 7F 01 03 54 00\n",
         {}},
        {"version 8: Russian under its ID",
         "08",
         "",
         [](NameSet& n) { n.setName(0x07, VehicleClass::Trains, 3, "T"); },
         "2 * 7 04 00 07 01 03 54 00\n",
         {}},
        {"version 2: French by its bit",
         "02",
         "",
         [](NameSet& n) { n.setName(0x03, VehicleClass::Trains, 3, "T"); },
         "2 * 7 04 00 08 01 03 54 00\n",
         {}},
        {"version 2: Russian makes it version 8, without a question where it holds nothing else",
         "02",
         "",
         [](NameSet& n) { n.setName(0x07, VehicleClass::Trains, 3, "T"); },
         "2 * 7 04 00 07 01 03 54 00\n",
         {}},
        {"version 2: German changed in a mask for German and French",
         "02",
         "2 * 7 04 00 0C 01 00 47 00\n",
         [](NameSet& n) { n.setName(0x02, VehicleClass::Trains, 0, "H"); },
         "2 * 7 04 00 08 01 00 47 00\n3 * 7 04 00 04 01 00 48 00\n",
         {}},
        {"version 2: German cleared from that mask",
         "02",
         "2 * 7 04 00 0C 01 00 47 00\n",
         [](NameSet& n) { n.setName(0x02, VehicleClass::Trains, 0, ""); },
         "2 * 7 04 00 08 01 00 47 00\n",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string head =
            std::string("// x\n0 * 4 01 00 00 00\n1 * 8 08 ") + c.version + " 41 42 43 44 00 00\n";
        std::string text = head + c.names;
        if (c.names.empty()) {
            text = head;
        }
        NameSet now;
        LoadNfoText(text, now);
        c.edit(now);
        const std::optional<InPlaceSave> saved = SaveNfoInPlace(text, now);
        ASSERT_TRUE(saved);
        // Looks for the newline before sprite 2 so that the match is at the start of a line, then
        // steps over it. The check for npos is needed because npos + 1 wraps to 0, which would
        // compare the whole file when there is no sprite 2.
        const std::size_t from = saved->text.find("\n2 * ");
        EXPECT_EQ(from == std::string::npos ? std::string() : saved->text.substr(from + 1),
                  c.expected);
        EXPECT_EQ(saved->questions, c.questions);
    }
}

// Names in a language a version 2 file cannot hold make it version 8: the action 08 says so,
// every name's mask becomes the ID of each language it was filed under (a mask of several split,
// one of none left out), and each player sees what they saw; with other sprites it asks first.
TEST(SaveNfoInPlace, RaisesAVersion2FileToVersion8ForALanguageItCannotHold) {
    const std::string text = Join(kFile, "\r\n");
    NameSet now;
    LoadNfoText(text, now);
    now.setName(0x07, VehicleClass::Trains, 0, "R");
    std::optional<InPlaceSave> saved = SaveNfoInPlace(text, now);
    ASSERT_TRUE(saved);
    // Mask 1F becomes 7F, any language, and mask 04 becomes 02, the ID of German. The new name
    // goes after the last name as sprite 5, which pushes the action 01 to 6 and sprite 0's count
    // from 05 to 06. The climate condition and the comments stay as they were.
    EXPECT_EQ(saved->text,
              Join(Apply(kFile, {{3, {"0 * 4 06 00 00 00"}},
                                 {5, {"2 * 14 08 08 51 56 30 31 44 65 73 63 00 43 6F 00"}},
                                 {8, {"3 * 9 04 00 7F 02 00 41 00 42 00"}},
                                 {9, {"4 * 7 04 00 02 01 00 47 00", "5 * 7 04 00 07 01 00 52 00"}},
                                 {10, {"6 * 5 01 00 01 01 00  // not a name"}}}),
                   "\r\n"));
    // The question comes along with the finished text and does not hold it back. This file has an
    // action 01 besides its names; the file below has only names and gives no question.
    EXPECT_EQ(saved->questions,
              std::vector<SaveQuestion>({{SaveQuestion::Kind::VersionRaised, 0, 8}}));
    NameSet back;
    LoadNfoText(saved->text, back);
    EXPECT_EQ(quorvane::test::Difference(now, back), "");

    // Masks of several languages, of English with others, and of none; nothing but names.
    const std::string masks =
        "// x\n0 * 4 05 00 00 00\n1 * 8 08 02 41 42 43 44 00 00\n2 * 9 04 01 0C 02 00 41 00 42 00\n"
        "3 * 7 04 00 1E 01 05 45 00\n4 * 7 04 00 00 01 06 4E 00\n5 * 7 04 00 10 01 07 53 00\n";
    NameSet loaded;
    LoadNfoText(masks, loaded);
    // A mask for two languages is filed under each of them on reading, so French has the name at
    // ID 1 although the file holds it once, in the action with mask 0C.
    ASSERT_EQ(loaded.name(0x03, VehicleClass::RoadVehicles, 1), "B");
    now = loaded;
    now.setName(0x07, VehicleClass::Ships, 0, "R");
    saved = SaveNfoInPlace(masks, now);
    ASSERT_TRUE(saved);
    // Mask 0C splits into two actions, 02 and 03, with both names in each. Mask 1E has the English
    // bit among others and becomes 7F, mask 00 reaches no language and is dropped, and mask 10
    // becomes 04. Five sprites, plus one from the split, less the dropped one, plus the new name,
    // make six.
    EXPECT_EQ(saved->text,
              "// x\n0 * 4 06 00 00 00\n1 * 8 08 08 41 42 43 44 00 00\n"
              "2 * 9 04 01 02 02 00 41 00 42 00\n3 * 9 04 01 03 02 00 41 00 42 00\n"
              "4 * 7 04 00 7F 01 05 45 00\n5 * 7 04 00 04 01 07 53 00\n"
              "6 * 7 04 02 07 01 00 52 00\n");
    EXPECT_TRUE(saved->questions.empty());
    // Starts from an empty set again, so that nothing from the earlier read can pass for something
    // this file holds.
    back = NameSet();
    LoadNfoText(saved->text, back);
    EXPECT_EQ(quorvane::test::Difference(now, back), "");

    // German, French and Spanish alone keep version 2.
    now = loaded;
    // Goes back to the set as loaded, without the name in language 0x07. Language 0x04 has a bit
    // in the version 2 mask, 1 << 4 = 10, so the file has no need of version 8 and the new action
    // simply follows as sprite 6.
    now.setName(0x04, VehicleClass::Ships, 0, "E");
    saved = SaveNfoInPlace(masks, now);
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->text.find("1 * 8 08 02 41 42 43 44 00 00\n"), std::string::npos);
    EXPECT_NE(saved->text.find("\n6 * 7 04 02 10 01 00 45 00\n"), std::string::npos) << saved->text;
}

// A skip that counts the sprites after it covers what was added among them or after its last.
TEST(SaveNfoInPlace, AdjustsTheCountOfASkipAroundTheNamesOrAsks) {
    struct Case {
        const char* what;
        std::string extra;  // a line before the skip
        std::function<void(NameSet&)> edit;
        std::string skip;  // the skip's line after the save
        std::vector<SaveQuestion> questions;
    };
    // The last byte of sprite 2 is its count, and 02 covers sprites 3 and 4, the two names. A name
    // for planes is added after sprite 4, just past the old range, and the count grows to 03 to
    // take it in. Clearing the only name of sprite 3 removes that sprite and leaves 01.
    const Case cases[] = {
        {"a name added",
         "",
         [](NameSet& n) { n.setName(VehicleClass::Planes, 0, "P"); },
         "2 * 9 07 88 04 06 51 56 30 31 03",
         {}},
        {"a name taken out",
         "",
         [](NameSet& n) { n.setName(VehicleClass::Trains, 0, ""); },
         "2 * 9 07 88 04 06 51 56 30 31 01",
         {}},
        {"a name changed",
         "",
         [](NameSet& n) { n.setName(VehicleClass::Trains, 0, "Q"); },
         "2 * 9 07 88 04 06 51 56 30 31 02",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text =
            "// x\r\n0 * 4 04 00 00 00\r\n1 * 14 08 02 51 56 30 31 44 65 73 63 00 43 6F 00\r\n"
            "2 * 9 07 88 04 06 51 56 30 31 02\r\n3 * 7 04 00 1F 01 00 41 00\r\n"
            "4 * 7 04 00 1F 01 01 42 00\r\n";
        NameSet now;
        LoadNfoText(text, now);
        c.edit(now);
        const std::optional<InPlaceSave> saved = SaveNfoInPlace(text, now);
        ASSERT_TRUE(saved);
        // The line ends on both sides make this match a whole line, so a skip with further bytes
        // after its count would not pass.
        EXPECT_NE(saved->text.find("\r\n" + c.skip + "\r\n"), std::string::npos) << saved->text;
        EXPECT_EQ(saved->questions, c.questions);
    }

    // With labels, a skip's count may be a label: it is left alone, and the save asks.
    const std::string labelled =
        "// x\n0 * 4 05 00 00 00\n1 * 10 08 02 41 42 43 44 00 00\n2 * 3 10 02 00\n"
        "3 * 6 07 83 01 03 00 02\n4 * 7 04 00 1F 01 00 41 00\n5 * 3 10 02 00\n";
    NameSet now;
    LoadNfoText(labelled, now);
    now.setName(VehicleClass::Trains, 1, "B");
    const std::optional<InPlaceSave> saved = SaveNfoInPlace(labelled, now);
    ASSERT_TRUE(saved);
    // The skip ends in 02, and the file also has action 10 sprites with the label 02, so the byte
    // can be read either way. Read as a count it would have to become 03 for the added name; read
    // as a label it must stay. The line also keeps its number, since the new name goes in after
    // sprite 4.
    EXPECT_NE(saved->text.find("\n3 * 6 07 83 01 03 00 02\n"), std::string::npos);
    EXPECT_EQ(saved->questions,
              std::vector<SaveQuestion>({{SaveQuestion::Kind::LabelsMayBeCounts, 0, 0}}));
}

// GRFCodec's own decoded form: numbers right-aligned, a tab before the data.
TEST(SaveNfoInPlace, KeepsTheColumnsOfADecodedFile) {
    // Nine sprites follow sprite 0, so one more takes the last number from 9 to 10 and the count
    // from 09 to 0A, which is ten in hexadecimal. The new sprite 3 has to take on the same padding
    // and tab as the lines around it.
    const std::string text =
        "// Automatically generated by GRFCODEC. Do not modify!\n// (Info version 32)\n"
        "// Escapes: 2+ = 71 = D= = DR 2- = 71- = DF\n// Format: spritenum imagefile depth xpos "
        "ypos xsize ysize xrel yrel zoom flags\n"
        "    0 * 4\t 09 00 00 00\n    1 * 8\t 08 08 41 42 43 44 00 00\n"
        "    2 * 7\t 04 00 7F 01 00 41 00\n    3 * 1\t 00\n    4 * 1\t 00\n    5 * 1\t 00\n"
        "    6 * 1\t 00\n    7 * 1\t 00\n    8 * 1\t 00\n    9 * 1\t 00\n";
    NameSet now;
    LoadNfoText(text, now);
    now.setName(VehicleClass::Trains, 5, "F");
    const std::optional<InPlaceSave> saved = SaveNfoInPlace(text, now);
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->text.find("    0 * 4\t 0A 00 00 00\n    1 * 8\t 08 08 41 42 43 44 00 00\n"
                               "    2 * 7\t 04 00 7F 01 00 41 00\n    3 * 7\t 04 00 7F 01 05 46 "
                               "00\n    4 * 1\t 00\n"),
              std::string::npos)
        << saved->text;
    // The number column stays five characters wide, so 10 has three spaces before it where 9 had
    // four.
    EXPECT_NE(saved->text.find("\n   10 * 1\t 00\n"), std::string::npos) << saved->text;
}

// Comments at the end of a sprite's lines and between them, with comment characters in
// quoted text (escaped quotes in it too) that are no comment.
const Lines kCommented = {
    "// Commented names",
    "// (Info version 7)",
    "// Format: spritenum imagefile depth xpos ypos xsize ysize xrel yrel zoom flags",
    "0 * 4 04 00 00 00",
    "1 * 14 08 02 51 56 30 31 44 65 73 63 00 43 6F 00",
    "2 * 10 04 00 1F 01 03 \"Name\" 00 // my note",
    "3 * 14 04 02 1F 01 00 \"A//B \\\"C#\\\"\" 00\t; real",
    "4 * 9 04 00 1F 02 05 41 00  # first",
    "  // between",
    "",
    "  42 00 // second",
    "// after",
};

TEST(SaveNfoInPlace, KeepsTheCommentsOfTheSpritesItRewrites) {
    const EditCase cases[] = {
        {"a trailing comment stays at the end of the line",
         [](NameSet& n) { n.setName(VehicleClass::Trains, 3, "New"); },
         {{5, {"2 * 9 04 00 1F 01 03 4E 65 77 00 // my note"}}}},
        {"comment characters in quoted text are text",
         [](NameSet& n) { n.setName(VehicleClass::Ships, 0, "S"); },
         {{6, {"3 * 7 04 02 1F 01 00 53 00\t; real"}}}},
        {"a multi-line sprite: its comments and blank lines after the rewritten line",
         [](NameSet& n) { n.setName(VehicleClass::Trains, 6, "Z"); },
         {{7, {"4 * 9 04 00 1F 02 05 41 00 5A 00  # first"}}, {10, {"  // second"}}}},
        {"a sprite taken out leaves its comments",
         [](NameSet& n) {
             // Both names of sprite 4 have to go before the sprite does. It is the last one, so
             // nothing is renumbered and only sprite 0's count drops, from 04 to 03. The comment
             // on its first line moves to the start of that line, while the one on its last line
             // keeps its indent.
             n.setName(VehicleClass::Trains, 5, "");
             n.setName(VehicleClass::Trains, 6, "");
         },
         {{3, {"0 * 4 03 00 00 00"}}, {7, {"# first"}}, {10, {"  // second"}}}},
    };
    for (const char* eol : {"\n", "\r\n"}) {
        const std::string text = Join(kCommented, eol);
        NameSet loaded;
        LoadNfoText(text, loaded);
        // Checks the reading before the saving: the slashes, the # and the escaped quotes belong
        // to the name, and the next check finds the second name of sprite 4 across the lines
        // between its bytes.
        ASSERT_EQ(loaded.name(VehicleClass::Ships, 0), "A//B \"C#\"");
        ASSERT_EQ(loaded.name(VehicleClass::Trains, 6), "B");
        for (const EditCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (eol[0] == '\r' ? ", CR LF" : ", LF"));
            NameSet now = loaded;
            c.edit(now);
            const std::optional<InPlaceSave> saved = SaveNfoInPlace(text, now);
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->text, Join(Apply(kCommented, c.changes), eol));
            EXPECT_TRUE(saved->questions.empty());
            NameSet back;
            LoadNfoText(saved->text, back);
            EXPECT_EQ(quorvane::test::Difference(now, back), "");
        }
    }
}

// The writer's own files, old count or new, are left to the writer; so is a file not read
// whole.
TEST(SaveNfoInPlace, LeavesTheWritersFilesAndFilesReadInPartToTheWriter) {
    const NameSet example = quorvane::test::WorkedExample();
    std::string old(BuildNfoText(example).view());
    const std::string now = "0 * 4 04 00 00 00";
    // The old count is one higher, 05 for the same four sprites. Both strings have the same
    // length, so nothing else in the file moves. If the example no longer held this line, find
    // would give npos and replace would throw, so the test could not go on with two equal texts.
    old.replace(old.find(now), now.size(), "0 * 4 05 00 00 00");
    for (const std::string& text : {std::string(BuildNfoText(example).view()), old}) {
        // An empty result from the save means that the file is left to the writer, and it is
        // expected here even though the set matches the text.
        EXPECT_TRUE(InWritersForm(text, example));
        EXPECT_FALSE(SaveNfoInPlace(text, example));
    }
    // 4Z is not a pair of hex digits, so the second sprite cannot be read as bytes. The text in
    // the next check has a climate condition but no action 08. Neither gives a save in place.
    EXPECT_FALSE(SaveNfoInPlace("// x\n1 * 10 08 02 41 42 43 44 00 00\n2 * 2 4Z\n", example));
    EXPECT_FALSE(SaveNfoInPlace("// x\n1 * 6 07 83 01 03 00 00\n", example));
}

}  // namespace
}  // namespace nfo
