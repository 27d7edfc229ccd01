// GrfToNfo.
#include "grfbuild/grf_to_nfo.h"

#include "grfbuild/grf_container.h"
#include "nfo/byte_text.h"

namespace grfbuild {

// Writes each pseudo-sprite that ReadGrf finds as a numbered line of hex bytes, and a comment line
// in place of each real sprite.
GrfAsNfo GrfToNfo(std::string_view grf) {
    const GrfContents contents = ReadGrf(grf);
    GrfAsNfo out;
    out.container = contents.container;
    out.sprites = contents.sprites.size();
    out.realSprites = contents.realSprites();
    // An estimate to spare reallocations: 3 characters a byte and 32 for the rest of a line, so a
    // 10-byte sprite adds 62. The text still grows if it falls short.
    std::size_t length = 256;
    for (const GrfSprite& sprite : contents.sprites) {
        length += 32 + 3 * sprite.bytes.size();
    }
    std::string& text = out.text;
    text.reserve(length);
    text +=
        "// Decoded from a GRF by Quorvane: every pseudo-sprite as the GRF holds it\r\n"
        "// (Info version 4)\r\n"
        "// Format: spritenum pcxfile xpos ypos compression ysize xsize xrel yrel\r\n"
        "\r\n";
    std::size_t number = 0;
    for (std::size_t i = 0; i < contents.sprites.size(); ++i) {
        const GrfSprite& sprite = contents.sprites[i];
        if (sprite.real) {
            text += "// Sprite " + std::to_string(i) +
                    " of the GRF is a real sprite, left out: an NFO holds an image only with its "
                    "file\r\n";
            continue;
        }
        text += std::to_string(number++) + " * " + std::to_string(sprite.bytes.size()) + " ";
        text += nfo::TextToHexBytes(sprite.bytes);
        text += "\r\n";
    }
    return out;
}

}  // namespace grfbuild
