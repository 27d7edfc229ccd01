// The GRF container: the bytes written for each sprite and the end, and reading them back.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "grfbuild/grf_container.h"
#include "nfo/error.h"
#include "tests/support/test_support.h"

namespace grfbuild {
namespace {

// Checks the GRF container's bytes in both directions: what GrfWriter puts around each sprite, and
// what ReadGrf makes of container 1 and 2, whole or broken. Written drives the writer in its order
// of calls: beginSprite, the sprite's bytes appended straight to the shared string, endSprite, and
// finish once at the end. Read flattens the result to strings and ErrorOf turns a thrown error
// into text, so the tables can compare plain values. The last test reads files made by the real
// GRFCodec and is skipped without it.
std::string Written(const std::vector<std::string>& sprites) {
    std::string grf;
    GrfWriter writer(grf);
    for (const std::string& sprite : sprites) {
        writer.beginSprite();
        grf += sprite;
        // The size must count the bytes appended to grf since beginSprite, although they did not
        // pass through the writer.
        EXPECT_EQ(writer.spriteSize(), sprite.size());
        writer.endSprite();
    }
    writer.finish();
    return grf;
}

// The pseudo-sprites' bytes, and "<real>" for each real sprite.
std::vector<std::string> Read(std::string_view grf) {
    std::vector<std::string> sprites;
    for (const GrfSprite& sprite : ReadGrf(grf).sprites) {
        sprites.emplace_back(sprite.real ? "<real>" : std::string(sprite.bytes));
    }
    return sprites;
}

// An empty string means the bytes were read without an error. Only nfo::Error is caught, so
// another exception fails the test.
std::string ErrorOf(std::string_view grf) {
    try {
        ReadGrf(grf);
    } catch (const nfo::Error& error) {
        return error.what();
    }
    return "";
}

// Container 1's first sprite: size 04 00, FF, then four bytes of content, which the tables take
// with substr(3). The length 7 is given because the literal holds zero bytes and would otherwise
// end at the first one.
const std::string kSprite0 = std::string("\x04\x00\xFF\x02\x00\x00\x00", 7);
// Six zero bytes, as finish writes them: the size 00 00 that ends the sprites and four more.
const std::string kEnd(6, '\0');
// Container 2's signature, a sprite section offset of 0x0E, no compression and sprite 0.
const std::string kHead2 = std::string("\x00\x00GRF\x82\x0D\x0A\x1A\x0A\x0E\x00\x00\x00\x00", 15) +
                           std::string("\x04\x00\x00\x00\xFF\x01\x00\x00\x00", 9);

TEST(GrfContainer, WritesEachSpriteAfterItsLengthAndTheEndMarkAndReadsThemBack) {
    using namespace std::string_literals;
    EXPECT_EQ(Written({"\x02\x00\x00\x00"s, "\x07\x83\x01\x03\x01\x00"s}),
              "\x04\x00\xFF\x02\x00\x00\x00"
              "\x06\x00\xFF\x07\x83\x01\x03\x01\x00"
              "\x00\x00\x00\x00\x00\x00"s);
    // Sizes picked for their two bytes, low byte first: 65535 is the largest that fits, 256 gives
    // 00 01, whose leading zero must not pass for the end mark, and 255 gives FF 00. Content of
    // zeros must come through as well.
    const std::vector<std::string> sprites = {"\x04\x00\x00\x00"s,
                                              std::string(kMaxPseudoSpriteBytes, 'x'), "a",
                                              std::string(256, '\0'), std::string(255, 'b')};
    const std::string grf = Written(sprites);
    EXPECT_EQ(grf.substr(7, 3), "\xFF\xFF\xFF");
    // Sprite 0 fills the first 7 bytes. Past the 65535-byte sprite with its 3-byte head and the 4
    // bytes of "a" (3 + 1) lies the size of the 256-byte sprite, 00 01.
    EXPECT_EQ(grf.substr(7 + kMaxPseudoSpriteBytes + 3 + 4, 3), "\x00\x01\xFF"s);
    EXPECT_EQ(Read(grf), sprites);
}

// Real sprites passed over: in container 1 by their head's size, with info bit 1 as stored and
// otherwise by decoding the compression (runs, and copies of earlier bytes) to their size; in
// container 2 as references into the sprite section.
TEST(GrfContainer, PassesOverRealSpritesInBothContainers) {
    using namespace std::string_literals;
    const std::string head = "\x02\x03\x00\x00\x00\x00\x00"s;  // height 2, width 3, offsets 0
    // In container 1 the size counts the info byte, the 7-byte head and the data: 0B is 11, or 1 +
    // 7 + 3 for "abc". Compressed data counts as decoded: hexadecimal 11 is 17, or 8 + 9, from
    // four plain bytes, a copy of four and a copy of one. The "Z" after a real sprite shows that
    // reading went on at the right byte. Literals such as "\x04" and "abcd" stay apart because a
    // hex escape would take in the hex digits after it.
    const struct {
        const char* what;
        std::string grf;
        // Container 2's section offset counts from the end of its own field, at 14: 1D is 29 and
        // leads to 43, the byte after the sprites' four-byte end mark. The entry numbered 7 there
        // is what the FD sprite refers to.
        int container;
        std::vector<std::string> sprites;
    } cases[] = {
        {"stored",
         kSprite0 + "\x0B\x00\x03"s + head + "abc" + "\x01\x00\xFFZ"s + kEnd,
         1,
         {kSprite0.substr(3), "<real>", "Z"}},
        {"a run of 128 (code 00)",
         kSprite0 + "\x88\x00\x01"s + head + "\x00"s + std::string(128, 'r') + kEnd,
         1,
         {kSprite0.substr(3), "<real>"}},
        // 04 "abcd", then E0 04: four bytes from four back; F8 01: one byte from one back.
        {"runs and copies",
         kSprite0 + "\x11\x00\x01"s + head +
             "\x04"
             "abcd\xE0\x04\xF8\x01"s +
             "\x01\x00\xFFZ"s + kEnd,
         1,
         {kSprite0.substr(3), "<real>", "Z"}},
        {"container 2: a reference, and a pseudo-sprite after it",
         std::string("\x00\x00GRF\x82\x0D\x0A\x1A\x0A\x1D\x00\x00\x00\x00", 15) +
             "\x04\x00\x00\x00\xFF\x01\x00\x00\x00"s + "\x04\x00\x00\x00\xFD\x07\x00\x00\x00"s +
             "\x01\x00\x00\x00\xFFZ"s + "\x00\x00\x00\x00"s +
             "\x07\x00\x00\x00\x03\x00\x00\x00\x04\x00\x01"s + "\x00\x00\x00\x00"s,
         2,
         {"\x01\x00\x00\x00"s, "<real>", "Z"}},
        {"container 2 without real sprites",
         kHead2 + "\x00\x00\x00\x00"s + "\x00\x00\x00\x00"s,
         2,
         {"\x01\x00\x00\x00"s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorOf(c.grf), "");
        EXPECT_EQ(ReadGrf(c.grf).container, c.container);
        EXPECT_EQ(Read(c.grf), c.sprites);
    }
}

// What is wrong, where: the offset of what was expected, and what was found there.
TEST(GrfContainer, BadInputNamesTheOffsetAndWhatWasExpectedThere) {
    using namespace std::string_literals;
    const std::string head = "\x02\x03\x00\x00\x00\x00\x00"s;
    // Expected where the beginning matches neither container; an incomplete signature such as 00
    // 00 GRF also ends here, while 04 00 alone counts as a file cut short.
    const std::string notGrf =
        "This is not a GRF file: at offset 0 expected sprite 0 (04 00 FF and the sprite count) "
        "or the signature of GRF container version 2 (00 00 47 52 46 82 0D 0A 1A 0A)";
    // Missing bytes make the file "cut short", bytes that contradict the format make it "damaged".
    // The run and copy rows decode to 11 - 8 = 3 bytes: a run of 5 is too long at once, and after
    // one plain byte only 2 remain to fill and only 1 lies behind. Section offsets count from 14,
    // so FF gives 14 + 255 = 269, past the end, but 0C gives 26, exactly the end, and passes; the
    // cut at 24 is then reported.
    const std::pair<std::string, std::string> cases[] = {
        {"", notGrf},
        {"hello world, not a grf", notGrf},
        {"\x02\x00\xFF\xAB\xCD"s, notGrf},
        {"\x00\x00GRF"s, notGrf},
        {"\x04\x00"s,
         "The GRF file is cut short: at offset 2 (0x2) expected the type of the sprite at offset "
         "0 (0x0), but the file ends at offset 2 (0x2)"},
        {kSprite0,
         "The GRF file is cut short: at offset 7 (0x7) expected a sprite's size (2 bytes), or 00 "
         "00 after the last, but the file ends at offset 7 (0x7)"},
        {kSprite0 + "\x03\x00\xFF\x01\x02"s,
         "The GRF file is cut short: at offset 10 (0xA) expected a pseudo-sprite of 3 bytes, but "
         "the file ends at offset 12 (0xC)"},
        {kSprite0 + "\xFF\xFF\xFF"s + std::string(300, 'x'),
         "The GRF file is cut short: at offset 10 (0xA) expected a pseudo-sprite of 65535 bytes, "
         "but the file ends at offset 310 (0x136)"},
        {kSprite0 + "\x09\x00\x01\x02\x03"s,
         "The GRF file is cut short: at offset 10 (0xA) expected the rest of a real sprite's head "
         "(7 bytes), but the file ends at offset 12 (0xC)"},
        {kSprite0 + "\x05\x00\x01"s + head + kEnd,
         "The GRF file is damaged: at offset 7 (0x7) expected a real sprite of at least 8 bytes, "
         "found a size of 5 bytes"},
        {kSprite0 + "\x0B\x00\x03"s + head + "ab",
         "The GRF file is cut short: at offset 17 (0x11) expected the real sprite's 3 bytes of "
         "data, but the file ends at offset 19 (0x13)"},
        {kSprite0 + "\x0B\x00\x01"s + head +
             "\x05"
             "abcde"s +
             kEnd,
         "The GRF file is damaged: at offset 17 (0x11) expected a run of at most 3 bytes in the "
         "real sprite at offset 7 (0x7), found one of 5 bytes"},
        {kSprite0 + "\x0B\x00\x01"s + head +
             "\x01"
             "a\xF0\x02"s +
             kEnd,
         "The GRF file is damaged: at offset 19 (0x13) expected a copy of at most 2 bytes from at "
         "most 1 byte back in the real sprite at offset 7 (0x7), found one of 2 bytes from 2 "
         "bytes back"},
        {kSprite0 + "\x0B\x00\x01"s + head +
             "\x01"
             "a"s,
         "The GRF file is cut short: at offset 19 (0x13) expected the next code of the real "
         "sprite at offset 7 (0x7), which decodes to 3 bytes, but the file ends at offset 19 "
         "(0x13)"},
        {std::string("\x00\x00GRF\x82\x0D\x0A\x1A\x0A\x04\x63\x64", 13),
         "The GRF file is cut short: at offset 10 (0xA) expected the sprite section's offset (4 "
         "bytes), but the file ends at offset 13 (0xD)"},
        {std::string("\x00\x00GRF\x82\x0D\x0A\x1A\x0A\x01\x00\x00\x00\x00\x04\x00", 17),
         "The GRF file is cut short: at offset 15 (0xF) expected a sprite's size (4 bytes), or 00 "
         "00 00 00 after the last, but the file ends at offset 17 (0x11)"},
        {std::string("\x00\x00GRF\x82\x0D\x0A\x1A\x0A\xFF\x00\x00\x00\x00", 15),
         "The GRF file is damaged: at offset 10 (0xA) expected the offset of a sprite section "
         "within the file, which ends at offset 15 (0xF), found one that points to offset 269 "
         "(0x10D)"},
        {std::string("\x00\x00GRF\x82\x0D\x0A\x1A\x0A\x01\x00\x00\x00\x02", 15),
         "The GRF file is damaged: at offset 14 (0xE) expected the compression byte 00, found 02"},
        {std::string("\x00\x00GRF\x82\x0D\x0A\x1A\x0A\x01\x00\x00\x00\x00", 15) +
             "\x05\x00\x00\x00\xFF\x01\x00\x00\x00\x00"s,
         "The GRF file is damaged: at offset 15 (0xF) expected sprite 0 (04 00 00 00 FF and the "
         "sprite count), found another sprite"},
        {std::string("\x00\x00GRF\x82\x0D\x0A\x1A\x0A\x04\x00\x00\x00\x00", 15) +
             std::string(8, '\0'),
         "The GRF file is damaged: at offset 15 (0xF) expected sprite 0 (04 00 00 00 FF and the "
         "sprite count), found the end of the sprites"},
        {kHead2 + "\x02\x00\x00\x00\x01\x00\x00"s,
         "The GRF file is damaged: at offset 28 (0x1C) expected a pseudo-sprite (FF) or a "
         "reference to a real sprite (FD), found 01"},
        {kHead2 + "\x05\x00\x00\x00\xFD\x01\x00\x00\x00\x00"s,
         "The GRF file is damaged: at offset 24 (0x18) expected a sprite reference of 4 bytes, "
         "found one of 5 bytes"},
        {std::string("\x00\x00GRF\x82\x0D\x0A\x1A\x0A\x0C\x00\x00\x00\x00", 15) +
             kHead2.substr(15) + "\x00\x00"s,
         "The GRF file is cut short: at offset 24 (0x18) expected a sprite's size (4 bytes), or "
         "00 00 00 00 after the last, but the file ends at offset 26 (0x1A)"},
        {kHead2 + "\x00\x00\x00\x00"s + "\x01\x00\x00\x00\x09\x00\x00\x00\x01"s,
         "The GRF file is cut short: at offset 36 (0x24) expected a sprite section entry of 9 "
         "bytes, but the file ends at offset 37 (0x25)"},
    };
    for (const auto& [grf, message] : cases) {
        SCOPED_TRACE(message);
        EXPECT_EQ(ErrorOf(grf), message);
    }
}

// GRFCodec's own GRFs in both containers, a real sprite compressed and one stored among the
// pseudo-sprites: each pseudo-sprite read as written, each real sprite passed over.
TEST(GrfContainer, ReadsWhatGrfcodecWritesInBothContainers) {
    // Only this test needs the installed program; the hand-written bytes above are checked without
    // it.
    if (!quorvane::test::HaveGrfCodec()) {
        GTEST_SKIP() << "grfcodec was not found when the build was configured";
    }
    using namespace std::string_literals;
    // Sprites 2 and 4 are real, with compression 01 and 03. The first sprite's 05 is the number of
    // sprites after it.
    const std::string nfo =
        "// Made for a test\r\n"
        "// (Info version 4)\r\n"
        "// Format: spritenum pcxfile xpos ypos compression ysize xsize xrel yrel\r\n"
        "0 * 4 05 00 00 00\r\n"
        "1 * 8 08 02 41 42 43 44 00 00\r\n"
        "2 sprites/image.pcx 0 0 01 8 16 -1 -2\r\n"
        "3 * 6 04 00 1F 01 00 41 00\r\n"
        "4 sprites/image.pcx 0 0 03 8 16 0 0\r\n"
        "5 * 3 02 03 04\r\n";
    const std::vector<std::string> sprites = {"\x05\x00\x00\x00"s,
                                              "\x08\x02\x41\x42\x43\x44\x00\x00"s,
                                              "<real>",
                                              "\x04\x00\x1F\x01\x00\x41\x00"s,
                                              "<real>",
                                              "\x02\x03\x04"s};
    for (const int container : {1, 2}) {
        SCOPED_TRACE(container);
        const std::string grf = quorvane::test::GrfcodecGrf(nfo, {"-g", std::to_string(container)});
        // ASSERT, because ReadGrf below would throw on the same bytes; an empty result stops here
        // too, as it is no GRF file.
        ASSERT_EQ(ErrorOf(grf), "");
        const GrfContents contents = ReadGrf(grf);
        EXPECT_EQ(contents.container, container);
        EXPECT_EQ(contents.realSprites(), 2u);
        EXPECT_EQ(Read(grf), sprites);
        // Each pseudo-sprite's head is where the one before it ends.
        EXPECT_EQ(contents.sprites[0].offset, container == 1 ? 0u : 15u);
        // Size plus info byte: 2 + 1 in container 1, 4 + 1 in container 2. Sprite 1 therefore
        // starts at 0 + 3 + 4 = 7 or at 15 + 5 + 4 = 24.
        const std::size_t headBytes = container == 1 ? 3 : 5;
        for (std::size_t i = 1; i < contents.sprites.size(); ++i) {
            const GrfSprite& before = contents.sprites[i - 1];
            // How many bytes a real sprite takes in the file is not known here, so the offset
            // after one is left unchecked.
            if (!before.real) {
                EXPECT_EQ(contents.sprites[i].offset,
                          before.offset + headBytes + before.bytes.size())
                    << "sprite " << i;
            }
        }
    }
}

}  // namespace
}  // namespace grfbuild
