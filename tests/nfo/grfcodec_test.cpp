// Debian's GRFCodec encodes our files: the GRF holds exactly the sprites of our lines, in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "grfbuild/grf_container.h"
#include "nfo/byte_text.h"
#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"
#include "tests/support/test_support.h"

namespace nfo {
namespace {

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

// The pseudo-sprites of a GRF in order; problem says what else it holds, if anything.
std::vector<std::string> SpritesOfGrf(const std::string& grf, std::string& problem) {
    std::vector<std::string> sprites;
    try {
        for (const grfbuild::GrfSprite& sprite : grfbuild::ReadGrf(grf).sprites) {
            if (sprite.real) {
                problem = "sprite " + std::to_string(sprites.size()) + " is not a pseudo sprite";
            }
            sprites.emplace_back(sprite.bytes);
        }
    } catch (const Error& error) {
        problem = error.what();
    }
    return sprites;
}

// The game's Unicode form (C3 9E, then UTF-8) in names and in the description, the marker
// alone, and bytes that begin as that form without being UTF-8.
NameSet UnicodeSet() {
    const std::string m = "\xC3\x9E";
    NameSet names;
    names.setFileId("QVUT");
    names.setDescription(m + "\xD0\x98\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xB0 \xE5\x90\x8D\xE5\x89\x8D");
    names.setCopyright(m +
                       "\xC2\xA9 \xC5\x81\xC3\xB3"
                       "d\xC5\xBA");
    names.setName(VehicleClass::Trains, 0, m + "\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0");
    names.setName(VehicleClass::Trains, 1, m + "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x9A\x82");
    names.setName(VehicleClass::Trains, 2, m);
    names.setName(VehicleClass::Ships, 0, m + "{Ferry} \xEE\x80\x81");
    names.setName(VehicleClass::Planes, 0, m + "\xD0 \xED\xA0\x80 \xC0\xAF");
    return names;
}

// The decoded NFO's sprite lines as GRFCodec writes them ("    3 * 20\t 04 00 ...", long ones
// over several lines), each as one line with its words joined by single spaces.
NfoLines DecodedSpriteLines(const std::string& text) {
    NfoLines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        std::string joined;
        std::size_t at = start;
        while (at < end) {
            while (at < end && static_cast<unsigned char>(text[at]) <= ' ') {
                ++at;
            }
            std::size_t word = at;
            while (at<end&& static_cast<unsigned char>(text[at])> ' ') {
                ++at;
            }
            if (at > word) {
                joined += (joined.empty() ? "" : " ") + text.substr(word, at - word);
            }
        }
        // A long sprite goes on over lines of its bytes alone.
        const bool sprite =
            joined.find(" * ") != std::string::npos && joined.find(" * ") == joined.find(' ');
        if (sprite) {
            lines.push_back(joined);
        } else if (!joined.empty() && joined[0] != '/' && !lines.empty()) {
            lines.back() += " " + joined;
        }
        start = end + 1;
    }
    return lines;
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
    if (!quorvane::test::HaveGrfCodec()) {
        GTEST_SKIP() << "grfcodec was not found when the build was configured";
    }
    struct Case {
        const char* name;
        NameSet names;
    };
    NameSet toyland;
    toyland.setClimate(Climate::Toyland);
    toyland.setName(VehicleClass::Trains, 2, "Toyo");
    // Written again byte for byte (climate_test.cpp), so the golden file itself is encoded.
    NameSet everywhere;
    LoadNfoText(ReadBytes(std::string(QUORVANE_FIXTURES) + "/all_climates.nfo"), everywhere);
    const Case cases[] = {{"example", WorkedExample()},
                          {"full", FullSet()},
                          {"toyland", toyland},
                          {"all-climates", everywhere},
                          {"unicode", UnicodeSet()},
                          {"three-languages", quorvane::test::ThreeLanguageTrain()},
                          {"old-languages", quorvane::test::OldLanguages()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir work;
        TempDir logs;
        const std::string base = c.name;
        const NfoLines lines = BuildNfoLines(c.names);
        quorvane::test::WriteBytes(work / (base + ".nfo"), BuildNfoText(c.names).view());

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

        // Decoded as plain hexadecimal, the sprites are our bytes again.
        TempDir scratch;
        quorvane::test::WriteBytes(scratch / (base + ".grf"), grf);
        ASSERT_EQ(RunGrfcodec({"-d", "-t", "-xx", base + ".grf", "."}, scratch.path(),
                              logs / "decode.log"),
                  0)
            << ReadBytes(logs / "decode.log");
        EXPECT_EQ(SpritesOfLines(DecodedSpriteLines(ReadBytes(scratch / (base + ".nfo")))),
                  expected);
    }
}

// GRFCodec checks sprite 0's count against the sprites after it and says so on a mismatch:
// nothing the writer makes, and no checked-in file in its form, may draw a word from it.
TEST(Grfcodec, EncodesEveryFileWeWriteWithoutAWarning) {
    if (!quorvane::test::HaveGrfCodec()) {
        GTEST_SKIP() << "grfcodec was not found when the build was configured";
    }
    struct Case {
        std::string name;
        std::string text;
    };
    std::vector<Case> cases = {
        {"example", std::string(BuildNfoText(WorkedExample()).view())},
        {"full", std::string(BuildNfoText(FullSet()).view())},
        {"none", std::string(BuildNfoText(NameSet()).view())},
        {"three", std::string(BuildNfoText(quorvane::test::ThreeLanguageTrain()).view())},
        {"old", std::string(BuildNfoText(quorvane::test::OldLanguages()).view())}};
    for (const char* fixture : {"toyland", "text_forms"}) {
        const std::string text = ReadBytes(std::string(QUORVANE_FIXTURES) + "/" + fixture + ".nfo");
        // Only a file in the writer's own form says what the writer makes.
        NameSet loaded;
        LoadNfoText(text, loaded);
        EXPECT_EQ(BuildNfoText(loaded).view(), text) << fixture;
        cases.push_back({fixture, text});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir work;
        TempDir logs;
        quorvane::test::WriteBytes(work / (c.name + ".nfo"), c.text);
        ASSERT_EQ(RunGrfcodec({"-e", c.name + ".grf", "."}, work.path(), logs / "encode.log"), 0);
        EXPECT_EQ(ReadBytes(logs / "encode.log"), "");
    }
}

// A file written before sprite 0 counted only the sprites after it still loads, and its next
// save writes the count GRFCodec expects.
TEST(Grfcodec, AFileWithTheOldCountLoadsAndSavesTheRightOne) {
    std::string old(BuildNfoText(WorkedExample()).view());
    const std::string now = "0 * 4 04 00 00 00\r\n";
    const std::size_t at = old.find(now);
    ASSERT_NE(at, std::string::npos);
    old.replace(at, now.size(), "0 * 4 05 00 00 00\r\n");
    NameSet loaded;
    LoadNfoText(old, loaded);
    NameSet expected = WorkedExample();
    expected.setFileId("AB00");  // as written
    EXPECT_EQ(quorvane::test::Difference(expected, loaded), "");
    EXPECT_NE(std::string_view(BuildNfoText(loaded).view()).find(now), std::string_view::npos);
}

}  // namespace
}  // namespace nfo
