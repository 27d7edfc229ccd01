// The GRF container, version 1, as `grfcodec -e` writes it by default; written by the built-in
// encoder and read by the game check:
//   per sprite   <length:word LE> FF <length bytes>    pseudo-sprites, sprite 0 included, in order
//   at the end   00 00 00 00 00 00                    a length of 0, then four 00 bytes
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// Reads the pseudo-sprites of a GRF in order.
class GrfReader {
  public:
    explicit GrfReader(std::string_view grf) : grf_(grf) {}

    // The next pseudo-sprite's bytes; false at the end mark and where the file holds anything
    // else (a real sprite, a sprite cut short by the end of the file).
    bool next(std::string_view& sprite);

  private:
    std::string_view grf_;
    std::size_t at_ = 0;
};

}  // namespace grfbuild
