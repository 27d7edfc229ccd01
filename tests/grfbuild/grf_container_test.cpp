// The GRF container: the bytes written for each sprite and the end, and reading them back.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "grfbuild/grf_container.h"

namespace grfbuild {
namespace {

std::string Written(const std::vector<std::string>& sprites) {
    std::string grf;
    GrfWriter writer(grf);
    for (const std::string& sprite : sprites) {
        writer.beginSprite();
        grf += sprite;
        EXPECT_EQ(writer.spriteSize(), sprite.size());
        writer.endSprite();
    }
    writer.finish();
    return grf;
}

std::vector<std::string> Read(std::string_view grf) {
    GrfReader reader(grf);
    std::vector<std::string> sprites;
    for (std::string_view sprite; reader.next(sprite);) {
        sprites.emplace_back(sprite);
    }
    return sprites;
}

TEST(GrfContainer, WritesEachSpriteAfterItsLengthAndTheEndMarkAndReadsThemBack) {
    using namespace std::string_literals;
    EXPECT_EQ(Written({"\x02\x00\x00\x00"s, "\x07\x83\x01\x03\x01\x00"s}),
              "\x04\x00\xFF\x02\x00\x00\x00"
              "\x06\x00\xFF\x07\x83\x01\x03\x01\x00"
              "\x00\x00\x00\x00\x00\x00"s);
    const std::vector<std::string> sprites = {std::string(kMaxPseudoSpriteBytes, 'x'), "a",
                                              std::string(256, '\0'), std::string(255, 'b')};
    const std::string grf = Written(sprites);
    EXPECT_EQ(grf.substr(0, 3), "\xFF\xFF\xFF");
    EXPECT_EQ(grf.substr(kMaxPseudoSpriteBytes + 3 + 4, 3), "\x00\x01\xFF"s);
    EXPECT_EQ(Read(grf), sprites);
}

TEST(GrfContainer, ReadsNoFurtherThanAPseudoSpriteThatIsWhole) {
    using namespace std::string_literals;
    const std::string first = "\x02\x00\xFF\xAB\xCD"s;
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {first, 1},
        {first + "\x03\x00\xFF\x01\x02"s, 1},              // cut short
        {first + "\x03\x00\x01\x01\x02\x03"s, 1},          // a real sprite
        {first + "\x00\x00\x00\x00\x00\x00"s + first, 1},  // after the end mark
        {"\x02\x00"s, 0},
    };
    for (const auto& [grf, count] : cases) {
        EXPECT_EQ(Read(grf).size(), count) << "a GRF of " << grf.size() << " bytes";
    }
}

}  // namespace
}  // namespace grfbuild
