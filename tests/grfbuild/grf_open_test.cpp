// GRFs made by GRFCodec (container 1) and the built-in encoder from the NFO fixtures of every
// form, and by NML (container 2, with language files) from small sources of our own, opened as the
// window opens them: their NFO text encodes to the same GRF where they hold no real sprites, the
// document reads them as it reads the NFO they were made from, and the game shows the names read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_languages.h"
#include "game/game_text.h"
#include "game/vehicle_info.h"
#include "grfbuild/game_check.h"
#include "grfbuild/game_run.h"
#include "grfbuild/grf_container.h"
#include "grfbuild/grf_encoder.h"
#include "grfbuild/grf_to_nfo.h"
#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"
#include "tests/support/game_support.h"
#include "tests/support/test_support.h"

namespace grfbuild {
namespace {

namespace fs = std::filesystem;
using quorvane::test::ErrorOf;
using quorvane::test::ReadBytes;
using quorvane::test::RunGrfcodec;
using quorvane::test::RunProgram;
using quorvane::test::TempDir;

// Debian's nmlc, "" when it is not installed.
std::string Nmlc() {
    for (const char* folder : {"/usr/bin", "/usr/local/bin"}) {
        const fs::path program = fs::path(folder) / "nmlc";
        if (fs::exists(program)) {
            return program.string();
        }
    }
    return "";
}

struct Made {
    std::string what;
    std::string grf;
    std::string nfo;  // the NFO text the GRF was made from: the source, or NML's own --nfo
};

// Every GRF of the sources, made in the scratch folder.
std::vector<Made> MadeGrfs(const TempDir& work) {
    fs::copy(fs::path(QUORVANE_FIXTURES) / "sprite_text" / "sources", work.path(),
             fs::copy_options::recursive);
    fs::copy(fs::path(QUORVANE_FIXTURES) / "nfo_forms", work.path(), fs::copy_options::recursive);
    fs::copy(fs::path(QUORVANE_FIXTURES) / "all_climates.nfo", work / "all_climates.nfo");
    quorvane::test::WriteBytes(work / "example.nfo",
                               nfo::BuildNfoText(quorvane::test::WorkedExample()).view());
    std::vector<Made> made;
    for (const char* name : {"example", "all_climates", "version2_hand", "version7_crlf",
                             "version8_skips", "names", "actions", "include"}) {
        const std::string nfo = ReadBytes(work / (std::string(name) + ".nfo"));
        EXPECT_EQ(RunGrfcodec({"-e", "-q", std::string(name) + ".grf", "."}, work.path(),
                              work / "grfcodec.log"),
                  0)
            << ReadBytes(work / "grfcodec.log");
        made.push_back({std::string(name) + ", GRFCodec",
                        ReadBytes(work / (std::string(name) + ".grf")), nfo});
        if (std::string(name) != "include") {  // the built-in encoder has no binary includes
            made.push_back({std::string(name) + ", built-in encoder", EncodeNfo(nfo).bytes, nfo});
        }
    }
    for (const char* name : {"vehicles", "picture"}) {
        const std::string base = name;
        EXPECT_EQ(RunProgram({.program = Nmlc(),
                              .args = {"--quiet", "--nfo=" + base + ".nml.nfo",
                                       "--grf=" + base + ".grf", base + ".nml"},
                              .folder = work.path(),
                              .out = work / "nmlc.log",
                              .err = work / "nmlc.log"}),
                  0)
            << ReadBytes(work / "nmlc.log");
        made.push_back({base + ", NML", ReadBytes(work / (base + ".grf")),
                        ReadBytes(work / (base + ".nml.nfo"))});
    }
    return made;
}

// Whether the game draws the 8-bit text as its bytes say, without control codes.
bool DrawnAsItIs(std::string_view bytes) {
    if (game::IssueOf(bytes) != game::TextIssue::None) {
        return false;
    }
    return bytes.starts_with("\xC3\x9E") || std::none_of(bytes.begin(), bytes.end(), [](char c) {
               return game::UnprintableReason(static_cast<unsigned char>(c)) != nullptr;
           });
}

#define REQUIRE_TOOLS()                                                \
    if (!quorvane::test::HaveGrfCodec() || Nmlc().empty()) {           \
        GTEST_SKIP() << "needs grfcodec and nml (scripts/setup test)"; \
    }

TEST(GrfOpen, EncodedAgainEachGrfIsByteIdenticalWhereItHasNoRealSprites) {
    REQUIRE_TOOLS();
    TempDir work;
    for (const Made& made : MadeGrfs(work)) {
        SCOPED_TRACE(made.what);
        const GrfAsNfo nfo = GrfToNfo(made.grf);
        const GrfContents before = ReadGrf(made.grf);
        EXPECT_EQ(nfo.container, made.what.ends_with("NML") ? 2 : 1);
        EXPECT_EQ(nfo.realSprites, made.what.starts_with("picture") ? 1u : 0u);
        const std::string again = EncodeNfo(nfo.text).bytes;
        EXPECT_EQ(quorvane::test::GrfcodecGrf(nfo.text), again);
        if (nfo.container == 1 && nfo.realSprites == 0) {
            EXPECT_EQ(again, made.grf);
        }
        // Container 2 holds the same sprites, in container 1 now; real sprites are left out.
        std::vector<std::string_view> pseudo;
        for (const GrfSprite& sprite : before.sprites) {
            if (!sprite.real) {
                pseudo.push_back(sprite.bytes);
            }
        }
        std::vector<std::string_view> pseudoAgain;
        const GrfContents after = ReadGrf(again);
        for (const GrfSprite& sprite : after.sprites) {
            pseudoAgain.push_back(sprite.bytes);
        }
        EXPECT_EQ(pseudoAgain, pseudo);
        if (nfo.container == 2 && nfo.realSprites == 0) {
            EXPECT_EQ(quorvane::test::GrfcodecGrf(nfo.text, {"-g", "2"}), made.grf);
        }
    }
}

// The document reads the GRF's NFO text as it reads the NFO the GRF was made from (NML's own in
// its quoted form): the same names, header and climate, or the same refusal.
TEST(GrfOpen, EachGrfReadsAsTheNfoItWasMadeFrom) {
    REQUIRE_TOOLS();
    TempDir work;
    for (const Made& made : MadeGrfs(work)) {
        SCOPED_TRACE(made.what);
        nfo::NameSet fromGrf;
        nfo::NameSet fromNfo;
        const std::string grfError =
            ErrorOf([&] { nfo::LoadNfoText(GrfToNfo(made.grf).text, fromGrf); });
        EXPECT_EQ(grfError, ErrorOf([&] { nfo::LoadNfoText(made.nfo, fromNfo); }));
        EXPECT_EQ(quorvane::test::Difference(fromNfo, fromGrf), "");
    }
}

// Opened from their GRFs, the sets the document reads whole show in the game as read: the
// add-on active in the climate it renames in, every name of a vehicle the climate offers as
// typed (but for names with the game's control codes, which it draws otherwise).
TEST(GrfOpen, TheGameShowsTheNamesReadFromTheGrf) {
    REQUIRE_GAME_AND_GRFCODEC();
    if (Nmlc().empty()) {
        GTEST_SKIP() << "needs nml (scripts/setup test)";
    }
    TempDir work;
    int sets = 0;
    int shown = 0;
    for (const Made& made : MadeGrfs(work)) {
        nfo::NameSet names;
        if (!ErrorOf([&] { nfo::LoadNfoText(GrfToNfo(made.grf).text, names); }).empty()) {
            continue;  // not read whole: EachGrfReadsAsTheNfoItWasMadeFrom compares the refusal
        }
        SCOPED_TRACE(made.what);
        const nfo::Climate climate = nfo::GameClimates(names.climate()).front();
        const GameCheckOutcome outcome = RunGameCheck({game, made.grf, {climate}});
        ASSERT_EQ(outcome.status, GameCheckOutcome::Status::Done) << outcome.message;
        ASSERT_EQ(outcome.runs.size(), 1u);
        const ClimateCheck check = CompareWithGame(&names, outcome.runs[0].run, climate);
        EXPECT_EQ(check.addOn, AddOnState::Active);
        for (const CheckLine& line : check.lines) {
            if (!line.offered || !DrawnAsItIs(names.name(line.cls, line.index))) {
                continue;
            }
            EXPECT_TRUE(line.showsAsTyped()) << nfo::TabCaption(line.cls) << " " << line.index
                                             << ": " << line.typed << " / " << line.shown;
            ++shown;
        }
        // Nor is a name missed: every vehicle the game shows renamed has a name read that an
        // English player sees (the game's interface in the check).
        for (const GameVehicle& vehicle : outcome.runs[0].run.vehicles) {
            const std::string& own = game::OriginalVehicle(vehicle.cls, vehicle.index).name;
            if (vehicle.offered && vehicle.name != own) {
                EXPECT_NE(game::NameShown(names, game::kEnglishUk, vehicle.cls, vehicle.index, own)
                              .source,
                          game::NameSource::Game)
                    << nfo::TabCaption(vehicle.cls) << " " << vehicle.index << " shows as "
                    << vehicle.name;
            }
        }
        ++sets;
    }
    // All but the binary include's, which has no action 08.
    EXPECT_EQ(sets, 16);
    EXPECT_GE(shown, 4);
}

}  // namespace
}  // namespace grfbuild
