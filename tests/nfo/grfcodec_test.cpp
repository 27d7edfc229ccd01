// Debian's GRFCodec encodes our files: the GRF holds exactly the sprites of our lines, in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "nfo/byte_text.h"
#include "nfo/nfo_file.h"
#include "tests/support/test_support.h"

namespace nfo {
namespace {

using quorvane::test::kGrfCodec;
using quorvane::test::ReadBytes;
using quorvane::test::RunGrfcodec;
using quorvane::test::TempDir;
using quorvane::test::WorkedExample;

// The bytes of each sprite line "N * COUNT XX XX ...", in file order.
std::vector<std::string> SpritesOfLines(const NfoLines& lines) {
    std::vector<std::string> sprites;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == '/') {
            continue;
        }
        const std::size_t star = line.find(" * ");
        const std::size_t bytes = line.find(' ', star + 3);
        sprites.push_back(HexBytesToText(line.substr(bytes + 1)));
        EXPECT_EQ(std::stoul(line.substr(star + 3, bytes - star - 3)), sprites.back().size())
            << "byte count of: " << line.substr(0, 40);
    }
    return sprites;
}

// Container version 1: per sprite a 16-bit little-endian length, type 0xFF for a pseudo
// sprite, the bytes; a length of 0 ends the list.
std::vector<std::string> SpritesOfGrf(const std::string& grf, std::string& problem) {
    std::vector<std::string> sprites;
    std::size_t at = 0;
    for (;;) {
        if (at + 2 > grf.size()) {
            problem = "no end of the sprite list";
            return sprites;
        }
        const std::size_t length = static_cast<unsigned char>(grf[at]) |
                                   static_cast<std::size_t>(static_cast<unsigned char>(grf[at + 1]))
                                       << 8;
        at += 2;
        if (length == 0) {
            return sprites;
        }
        if (at + 1 + length > grf.size()) {
            problem = "sprite runs past the end";
            return sprites;
        }
        if (static_cast<unsigned char>(grf[at]) != 0xFF) {
            problem = "sprite " + std::to_string(sprites.size()) + " is not a pseudo sprite";
            return sprites;
        }
        sprites.push_back(grf.substr(at + 1, length));
        at += 1 + length;
    }
}

// Every vehicle named, with every byte value a name may hold.
NameSet FullSet() {
    NameSet names;
    names.setClimate(Climate::Tropical);
    names.setFileId("Q\xE9v1");
    names.setDescription("Every vehicle renamed");
    names.setCopyright("(c) 2026 \xA9");
    int n = 0;
    for (VehicleClass cls : kAllClasses) {
        for (int i = 0; i < NameSet::tableSize(cls); ++i, ++n) {
            std::string name = std::string(TabCaption(cls)) + " " + std::to_string(i) + " ";
            name.push_back(static_cast<char>(1 + n % 255));
            name.push_back(static_cast<char>(255 - n % 255));
            names.setName(cls, i, name);
        }
    }
    return names;
}

TEST(Grfcodec, EncodesExactlyTheSpritesOfOurLines) {
    struct stat st {};
    if (::stat(kGrfCodec, &st) != 0) {
        GTEST_SKIP() << "grfcodec was not found when the build was configured";
    }
    struct Case {
        const char* name;
        NameSet names;
    };
    NameSet toyland;
    toyland.setClimate(Climate::Toyland);
    toyland.setName(VehicleClass::Trains, 2, "Toyo");
    const Case cases[] = {{"example", WorkedExample()}, {"full", FullSet()}, {"toyland", toyland}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir work;
        TempDir logs;
        const std::string base = c.name;
        const NfoLines lines = BuildNfoLines(c.names);
        SaveLines(work / (base + ".nfo"), lines);

        ASSERT_EQ(RunGrfcodec({"-e", base + ".grf", "."}, work.path(), logs / "encode.log"), 0)
            << ReadBytes(logs / "encode.log");
        const std::string grf = ReadBytes(work / (base + ".grf"));
        std::string problem;
        const std::vector<std::string> sprites = SpritesOfGrf(grf, problem);
        EXPECT_EQ(problem, "");
        const std::vector<std::string> expected = SpritesOfLines(lines);
        ASSERT_EQ(sprites.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(sprites[i], expected[i]) << "sprite " << i;
        }

        TempDir scratch;
        quorvane::test::WriteBytes(scratch / (base + ".grf"), grf);
        EXPECT_EQ(RunGrfcodec({"-d", base + ".grf"}, scratch.path(), logs / "decode.log"), 0)
            << ReadBytes(logs / "decode.log");
    }
}

}  // namespace
}  // namespace nfo
