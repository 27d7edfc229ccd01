// Arbitrary bytes into ParseSpriteText: it refuses with a line number inside the text, or gives
// sprites in order within the text's lines, the same one at a time, whose bytes read back the
// same when written as plain hex pairs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "nfo/byte_text.h"
#include "nfo/sprite_text.h"

namespace {

// Counts line ends plus one. A CR directly before an LF is passed over because the LF counts for
// the pair, while a lone CR counts itself, so "a\r\nb\rc" gives 3. Text that ends with a line end
// counts the empty line after it too, which is why callers use the result as an upper limit and
// not as an exact count.
std::size_t LineCount(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++lines;
        }
    }
    return lines;
}

// `line` is a view, so this compares its characters and not where they lie.
bool SameSprite(const nfo::SpriteSource& a, const nfo::SpriteSource& b) {
    return a.kind == b.kind && a.firstLine == b.firstLine && a.lineCount == b.lineCount &&
           a.number == b.number && a.bytes == b.bytes && a.claimedSize == b.claimedSize &&
           a.line == b.line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nfo::SpriteText read;
    try {
        read = nfo::ParseSpriteText(text);
    } catch (const nfo::SpriteTextError& e) {
        // Error lines count from 1, unlike firstLine below, which counts from 0.
        if (e.line() < 1 || e.line() > LineCount(text) || e.text().empty()) {
            std::abort();
        }
        return 0;
    }
    if (read.lineCount > LineCount(text)) {
        std::abort();
    }
    std::size_t after = 0;
    std::string hex = "// x\n// (Info version 4)\n// format\n";
    for (const nfo::SpriteSource& sprite : read.sprites) {
        // The kind test is true in both bad cases: a pseudo-sprite without bytes, and another kind
        // that carries some. The pointer tests require `line` to be a view into the input itself,
        // not into a copy.
        if (sprite.firstLine < after || sprite.lineCount == 0 ||
            sprite.firstLine + sprite.lineCount > read.lineCount ||
            (sprite.kind == nfo::SpriteKind::Pseudo) == sprite.bytes.empty() ||
            sprite.bytes.size() > nfo::kMaxSpriteBytes || sprite.line.empty() ||
            sprite.line.data() < text.data() ||
            sprite.line.data() + sprite.line.size() > text.data() + text.size()) {
            std::abort();
        }
        // The next sprite may start here or later, so gaps are accepted but overlaps are not.
        after = sprite.firstLine + sprite.lineCount;
        if (sprite.kind == nfo::SpriteKind::Pseudo) {
            hex += "* " + std::to_string(sprite.bytes.size()) + " " +
                   nfo::TextToHexBytes(sprite.bytes) + "\n";
        }
    }

    // The whole text was accepted above, so an error thrown from here on is left uncaught and ends
    // the run as a finding.
    nfo::SpriteReader reader(text);
    nfo::SpriteSource sprite;
    std::size_t n = 0;
    while (reader.next(sprite)) {
        // The bound comes first, so a reader that gives too many sprites aborts before the index
        // is used; too few shows after the loop.
        if (n >= read.sprites.size() || !SameSprite(sprite, read.sprites[n])) {
            std::abort();
        }
        ++n;
    }
    if (n != read.sprites.size() || reader.lineCount() != read.lineCount) {
        std::abort();
    }

    const nfo::SpriteText again = nfo::ParseSpriteText(hex);
    std::size_t k = 0;
    // `again` holds pseudo-sprites alone, so k advances only on those: for pseudo, other, pseudo,
    // the third sprite is compared with again.sprites[1].
    for (const nfo::SpriteSource& s : read.sprites) {
        if (s.kind != nfo::SpriteKind::Pseudo) {
            continue;
        }
        if (k >= again.sprites.size() || again.sprites[k].bytes != s.bytes) {
            std::abort();
        }
        ++k;
    }
    if (k != again.sprites.size()) {
        std::abort();
    }
    return 0;
}
