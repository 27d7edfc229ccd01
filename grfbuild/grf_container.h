// The GRF container. Version 1, as `grfcodec -e` writes it by default and the built-in encoder
// writes it:
//   per sprite   <size:word LE> FF <size bytes>        a pseudo-sprite, sprite 0 included
//                <size:word LE> <info> <height:byte> <width:word> <x:word> <y:word> <data>
//                                                     a real sprite; size counts from <info>, and
//                                                     without info bit 1 it is the size decoded
//   at the end   00 00 00 00 00 00                    a size of 0, then four 00 bytes
// Version 2, as NML writes it:
//   00 00 47 52 46 82 0D 0A 1A 0A                     its signature
//   <offset:dword>                                    the sprite section is this far after it
//   00                                                no compression
//   per sprite   <size:dword> FF <size bytes>          a pseudo-sprite
//                04 00 00 00 FD <id:dword>             a real sprite, held in the sprite section
//   00 00 00 00                                       the end of the sprites
//   sprite section, per entry <id:dword> <size:dword> <size bytes>; an id of 0 ends it
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace grfbuild {

// Version 1 stores a pseudo-sprite's length in 16 bits.
inline constexpr std::size_t kMaxPseudoSpriteBytes = 65535;

// Writes a GRF into `grf` a sprite at a time: a sprite's bytes are appended to the string
// between beginSprite and endSprite.
class GrfWriter {
  public:
    explicit GrfWriter(std::string& grf) : grf_(grf) {}

    // The head of the next pseudo-sprite, its length filled in by endSprite.
    void beginSprite();
    // The bytes appended since beginSprite.
    std::size_t spriteSize() const { return grf_.size() - head_ - kHeadBytes; }
    // Only for a sprite of at most kMaxPseudoSpriteBytes.
    void endSprite();
    // The end mark, after the last sprite.
    void finish();

  private:
    static constexpr std::size_t kHeadBytes = 3;
    std::string& grf_;
    std::size_t head_ = 0;
};

// One sprite of a GRF, in file order.
struct GrfSprite {
    std::size_t offset;      // where its head begins in the file
    bool real;               // an image, passed over
    std::string_view bytes;  // a pseudo-sprite's bytes, in the file read; empty for a real sprite
};

struct GrfContents {
    int container = 1;  // 1 or 2
    std::vector<GrfSprite> sprites;
    std::size_t realSprites() const;
};

// Every sprite of a GRF in container version 1 or 2, sprite 0 included. Bad input (not a GRF, cut
// short, a size past the end, a real sprite whose compression does not decode) throws nfo::Error
// naming the offset and what was expected there.
GrfContents ReadGrf(std::string_view grf);

}  // namespace grfbuild
