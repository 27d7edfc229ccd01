// Hand-written NFO files in the field's usual forms (tests/fixtures/nfo_forms), and GRFCodec's own
// decoded form: each reads as the game shows it, GRFCodec and the built-in encoder make the same
// GRF of it, and an edited name changes only its own line.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/vehicle_info.h"
#include "grfbuild/game_check.h"
#include "grfbuild/game_run.h"
#include "grfbuild/grf_encoder.h"
#include "nfo/in_place_save.h"
#include "nfo/nfo_reader.h"
#include "tests/support/game_support.h"
#include "tests/support/test_support.h"

namespace grfbuild {
namespace {

using nfo::Climate;
using nfo::NameSet;
using nfo::VehicleClass;
using quorvane::test::ReadBytes;
using quorvane::test::TempDir;

struct Name {
    nfo::LanguageId language;
    VehicleClass cls;
    int index;
    const char* text;
};

struct Form {
    const char* file;  // in tests/fixtures
    Climate climate;   // the one the game check runs in
    const char* fileId;
    std::vector<Name> names;  // every name the reader files, by language
    std::function<void(NameSet&)> edit;
    // The 0-based lines the edit rewrites (sprite 0's included where its count changes) and
    // the lines it adds.
    std::set<std::size_t> rewritten;
    std::size_t added;
};

const std::vector<Form>& Forms() {
    static const std::vector<Form> forms = {
        {"nfo_forms/version2_hand.nfo",
         Climate::Temperate,
         "HND1",
         {{nfo::kAllLanguages, VehicleClass::Trains, 8, "Jubilee"},
          {nfo::kAllLanguages, VehicleClass::Trains, 9, "A4 Steam"},
          {0x02, VehicleClass::Trains, 8, "Jubil\xE4um"},
          {0x03, VehicleClass::RoadVehicles, 0, "Autobus"},
          {0x04, VehicleClass::RoadVehicles, 0, "Autobus"},
          {nfo::kAllLanguages, VehicleClass::Ships, 2, "Ferry Boat"}},
         [](NameSet& n) { n.setName(VehicleClass::Trains, 9, "A4"); },
         {10},
         0},
        {"nfo_forms/version7_crlf.nfo",
         Climate::All,
         "HND2",
         {{nfo::kAllLanguages, VehicleClass::Planes, 0, "Sampson"},
          {0x1F, VehicleClass::Planes, 1, "Dutch"},
          {0x01, VehicleClass::Planes, 2, "UK Dart"},
          {nfo::kAllLanguages, VehicleClass::RoadVehicles, 0, "City Bus"},
          {nfo::kAllLanguages, VehicleClass::RoadVehicles, 1, "Town Bus"}},
         [](NameSet& n) { n.setName(VehicleClass::RoadVehicles, 1, "Village Bus"); },
         {9},
         0},
        {"nfo_forms/version8_skips.nfo",
         Climate::Temperate,
         "HND3",
         {{nfo::kAllLanguages, VehicleClass::Trains, 10, "Big SH"},
          {nfo::kAllLanguages, VehicleClass::RoadVehicles, 7, "Coal Lorry"},
          {nfo::kAllLanguages, VehicleClass::Planes, 11, "Darwin"}},
         [](NameSet& n) {
             n.setName(VehicleClass::Trains, 10, "Big SH Eight");
             n.setName(VehicleClass::Planes, 5, "Luckett");  // added after the last name
         },
         {3, 7},
         1},
        {"sprite_text/names.d.nfo",
         Climate::Temperate,
         "QV\x07\x01",
         {},  // read in its own test; here it is encoded and edited
         [](NameSet& n) { n.setName(VehicleClass::Ships, 0, "Tanker"); },
         {16},
         0},
    };
    return forms;
}

std::string Fixture(const char* file) {
    return ReadBytes(std::string(QUORVANE_FIXTURES) + "/" + file);
}

// The lines of a text with their line ends.
std::vector<std::string> LinesWithEnds(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

TEST(NfoForms, EachReadsAsItsNamesAndFileId) {
    for (const Form& form : Forms()) {
        if (form.names.empty()) {
            continue;
        }
        SCOPED_TRACE(form.file);
        NameSet read;
        nfo::ReadReport report;
        ASSERT_EQ(
            quorvane::test::ErrorOf([&] { nfo::LoadNfoText(Fixture(form.file), read, &report); }),
            "");
        EXPECT_EQ(report.linesNotKept, 0u);
        NameSet expected;
        expected.setClimate(form.climate);
        expected.setFileId(form.fileId);
        expected.setDescription(read.description());
        expected.setCopyright("Me");
        for (const Name& name : form.names) {
            expected.setName(name.language, name.cls, name.index, name.text);
        }
        EXPECT_EQ(quorvane::test::Difference(expected, read), "");
    }
}

TEST(NfoForms, GrfcodecAndTheBuiltInEncoderMakeTheSameGrf) {
    if (!quorvane::test::HaveGrfCodec()) {
        GTEST_SKIP() << "grfcodec was not found when the build was configured";
    }
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.file);
        const std::string text = Fixture(form.file);
        TempDir dir;
        quorvane::test::WriteBytes(dir / "names.nfo", text);
        ASSERT_EQ(quorvane::test::RunGrfcodec({"-e", "names.grf", "."}, dir.path(), dir / "log"),
                  0);
        EXPECT_EQ(ReadBytes(dir / "log"), "");  // no warning either
        EXPECT_EQ(EncodeNfo(text).bytes, ReadBytes(dir / "names.grf"));
    }
}

// The byte diff of before and after: only the edited name's line, sprite 0's where the count
// changes, and a new name's line; the result reads back to the edited names.
TEST(NfoForms, AnEditedNameChangesOnlyItsLine) {
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.file);
        const std::string text = Fixture(form.file);
        NameSet names;
        nfo::LoadNfoText(text, names);
        form.edit(names);
        const std::optional<nfo::InPlaceSave> saved = nfo::SaveNfoInPlace(text, names);
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->questions.empty());

        const std::vector<std::string> before = LinesWithEnds(text);
        const std::vector<std::string> after = LinesWithEnds(saved->text);
        ASSERT_EQ(after.size(), before.size() + form.added);
        std::set<std::size_t> rewritten;
        std::size_t added = 0;
        for (std::size_t b = 0, a = 0; b < before.size() || a < after.size();) {
            if (b < before.size() && a < after.size() && before[b] == after[a]) {
                ++a;
                ++b;
            } else if (b < before.size() && form.rewritten.contains(b) && !rewritten.contains(b)) {
                rewritten.insert(b);
                // The line end stays the file's own.
                EXPECT_EQ(after[a].ends_with("\r\n"), before[b].ends_with("\r\n")) << after[a];
                ++a;
                ++b;
            } else {
                ++added;
                ++a;
            }
        }
        EXPECT_EQ(rewritten, form.rewritten);
        EXPECT_EQ(added, form.added);

        NameSet back;
        nfo::LoadNfoText(saved->text, back);
        EXPECT_EQ(quorvane::test::Difference(names, back), "");
    }
}

// The real game, as an English (UK) player sees it, shows what the reader read: every name it
// shows for all languages (or for English), and the game's own name everywhere else.
TEST(NfoForms, TheGameShowsTheNamesTheReaderReads) {
    REQUIRE_GAME_AND_GRFCODEC();
    for (const Form& form : Forms()) {
        if (form.names.empty()) {
            continue;  // control codes in 8-bit names, which the game draws otherwise
        }
        SCOPED_TRACE(form.file);
        const std::string text = Fixture(form.file);
        NameSet names;
        nfo::LoadNfoText(text, names);
        TempDir dir;
        quorvane::test::WriteBytes(dir / "names.nfo", text);
        ASSERT_EQ(quorvane::test::RunGrfcodec({"-e", "names.grf", "."}, dir.path(), dir / "log"),
                  0);
        const GameCheckOutcome outcome =
            RunGameCheck({game, ReadBytes(dir / "names.grf"), {form.climate}});
        ASSERT_EQ(outcome.status, GameCheckOutcome::Status::Done) << outcome.message;
        ASSERT_EQ(outcome.runs.size(), 1u);
        const Climate climate = outcome.runs[0].climate;
        const ClimateCheck check = CompareWithGame(&names, outcome.runs[0].run, climate);
        EXPECT_EQ(check.addOn, AddOnState::Active);
        EXPECT_GT(check.typedOffered, 0);
        EXPECT_TRUE(check.passed()) << CheckTable({check});
        std::set<std::pair<VehicleClass, int>> typed;
        for (const CheckLine& line : check.lines) {
            typed.insert({line.cls, line.index});
        }
        for (const GameVehicle& v : outcome.runs[0].run.vehicles) {
            if (v.offered && !typed.contains({v.cls, v.index})) {
                EXPECT_EQ(v.name, game::OriginalVehicle(v.cls, v.index).name)
                    << nfo::TabCaption(v.cls) << " " << v.index;
            }
        }
    }
}

}  // namespace
}  // namespace grfbuild
