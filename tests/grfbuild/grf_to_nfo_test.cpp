// A GRF as NFO text: the lines it gives, and that the text encodes to the same GRF with both
// encoders where the GRF holds no real sprites.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grfbuild/grf_container.h"
#include "grfbuild/grf_encoder.h"
#include "grfbuild/grf_to_nfo.h"
#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"
#include "tests/support/test_support.h"

namespace grfbuild {
namespace {

using quorvane::test::CrLfText;
using quorvane::test::GrfcodecGrf;

const std::string kHeader =
    "// Decoded from a GRF by Quorvane: every pseudo-sprite as the GRF holds it\r\n"
    "// (Info version 4)\r\n"
    "// Format: spritenum pcxfile xpos ypos compression ysize xsize xrel yrel\r\n"
    "\r\n";

// NFO files of pseudo-sprites only: the writer's, and others with sprites besides names (an
// action 14, an action 00, a counted skip, a long sprite, a wrong sprite 0 count).
std::vector<std::pair<const char*, std::string>> PseudoOnlyFiles() {
    nfo::NameSet everywhere = quorvane::test::WorkedExample();
    everywhere.setClimate(nfo::Climate::All);
    std::string longSprite = "3 * 4000 00 00 01 01 00";
    for (int i = 5; i < 4000; ++i) {
        longSprite += " 41";
    }
    return {
        {"worked example", std::string(nfo::BuildNfoText(quorvane::test::WorkedExample()).view())},
        {"all climates", std::string(nfo::BuildNfoText(everywhere).view())},
        {"other sprites",
         CrLfText(
             {"// Hand-written", "// (Info version 7)",
              "// Format: spritenum imagefile depth xpos ypos xsize ysize xrel yrel zoom flags",
              "0 * 4 06 00 00 00", "1 * 10 14 43 49 4E 46 4F 00 00 00 00",
              "2 * 13 08 08 51 56 00 01 4F 74 68 65 72 00 00", "3 * 9 00 00 01 01 00 06 02 01 00",
              "4 * 5 07 83 01 03 01", "5 * 12 04 00 7F 01 00 52 6F 63 6B 65 74 00",
              "6 * 11 04 00 02 01 00 52 61 6B 65 74 00"})},
        {"a long sprite and a wrong count",
         CrLfText({"// Hand-written", "// (Info version 4)",
                   "// Format: spritenum pcxfile xpos ypos compression ysize xsize xrel yrel",
                   "0 * 4 09 00 00 00", "1 * 8 08 02 41 42 43 44 00 00", "2 * 6 07 83 01 03 00 00",
                   longSprite})},
    };
}

TEST(GrfToNfo, WritesEachPseudoSpriteAsALineOfItsBytes) {
    const EncodedGrf grf = EncodeNfo(nfo::BuildNfoText(quorvane::test::WorkedExample()).view());
    const GrfAsNfo nfo = GrfToNfo(grf.bytes);
    EXPECT_EQ(nfo.text, kHeader +
                            "0 * 4 04 00 00 00\r\n"
                            "1 * 6 07 83 01 03 01 00\r\n"
                            "2 * 14 08 02 41 42 30 30 54 65 73 74 00 4D 65 00\r\n"
                            "3 * 12 04 00 1F 01 00 52 6F 63 6B 65 74 00\r\n"
                            "4 * 11 04 02 1F 01 0A 46 65 72 72 79 00\r\n");
    EXPECT_EQ(nfo.container, 1);
    EXPECT_EQ(nfo.sprites, 5u);
    EXPECT_EQ(nfo.realSprites, 0u);

    // Read as an NFO file, it holds the set it was made from.
    nfo::NameSet written;
    nfo::LoadNfoText(nfo::BuildNfoText(quorvane::test::WorkedExample()).view(), written);
    nfo::NameSet names;
    nfo::LoadNfoText(nfo.text, names);
    EXPECT_EQ(quorvane::test::Difference(written, names), "");
    EXPECT_EQ(names.name(nfo::VehicleClass::Ships, 10), "Ferry");
}

// Made by GRFCodec (container 1 and 2) or the built-in encoder, as NFO text, and encoded again
// by both encoders: the GRF of container 1 each time.
TEST(GrfToNfo, EncodedAgainGivesTheSameGrfWithBothEncoders) {
    if (!quorvane::test::HaveGrfCodec()) {
        GTEST_SKIP() << "grfcodec was not found when the build was configured";
    }
    for (const auto& [what, source] : PseudoOnlyFiles()) {
        SCOPED_TRACE(what);
        const std::string original = GrfcodecGrf(source);
        ASSERT_EQ(EncodeNfo(source).bytes, original);
        const std::pair<const char*, std::string> made[] = {
            {"grfcodec", original},
            {"grfcodec, container 2", GrfcodecGrf(source, {"-g", "2"})},
            {"built-in encoder", EncodeNfo(source).bytes}};
        for (const auto& [by, grf] : made) {
            SCOPED_TRACE(by);
            const GrfAsNfo nfo = GrfToNfo(grf);
            EXPECT_EQ(nfo.realSprites, 0u);
            EXPECT_EQ(EncodeNfo(nfo.text).bytes, original);
            EXPECT_EQ(GrfcodecGrf(nfo.text), original);
        }
    }
}

// Real sprites are left out, each with a comment line in its place; the pseudo-sprites keep
// their order and bytes.
TEST(GrfToNfo, LeavesRealSpritesOutWithALineSayingSo) {
    if (!quorvane::test::HaveGrfCodec()) {
        GTEST_SKIP() << "grfcodec was not found when the build was configured";
    }
    const std::string source =
        CrLfText({"// Hand-written", "// (Info version 4)",
                  "// Format: spritenum pcxfile xpos ypos compression ysize xsize xrel yrel",
                  "0 * 4 04 00 00 00", "1 * 8 08 02 41 42 43 44 00 00",
                  "2 sprites/image.pcx 0 0 01 8 16 -1 -2", "3 * 7 04 00 1F 01 00 41 00",
                  "4 sprites/image.pcx 0 0 03 8 16 0 0"});
    for (const char* container : {"1", "2"}) {
        SCOPED_TRACE(container);
        const GrfAsNfo nfo = GrfToNfo(GrfcodecGrf(source, {"-g", container}));
        EXPECT_EQ(nfo.realSprites, 2u);
        EXPECT_EQ(nfo.sprites, 5u);
        EXPECT_EQ(nfo.text,
                  kHeader +
                      "0 * 4 04 00 00 00\r\n"
                      "1 * 8 08 02 41 42 43 44 00 00\r\n"
                      "// Sprite 2 of the GRF is a real sprite, left out: an NFO holds an image "
                      "only with its file\r\n"
                      "2 * 7 04 00 1F 01 00 41 00\r\n"
                      "// Sprite 4 of the GRF is a real sprite, left out: an NFO holds an image "
                      "only with its file\r\n");
    }
}

TEST(GrfToNfo, BadInputIsRefusedWithTheReadersMessage) {
    const std::string cut =
        EncodeNfo(nfo::BuildNfoText(quorvane::test::WorkedExample()).view()).bytes.substr(0, 30);
    EXPECT_EQ(quorvane::test::ErrorOf([&] { GrfToNfo(cut); }),
              quorvane::test::ErrorOf([&] { ReadGrf(cut); }));
    EXPECT_NE(quorvane::test::ErrorOf([&] { GrfToNfo(cut); }), "");
}

}  // namespace
}  // namespace grfbuild
