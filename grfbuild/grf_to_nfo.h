// A GRF as NFO text: every pseudo-sprite a line of its bytes, so that encoding the text gives
// the GRF again where it holds no real sprites.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grfbuild {

struct GrfAsNfo {
    std::string text;  // CR LF line ends, as the writer's
    int container = 1;
    std::size_t sprites = 0;      // all of them, sprite 0 included
    std::size_t realSprites = 0;  // left out: an NFO holds an image only with its file
};

// Reads the GRF with ReadGrf (its errors thrown as they are). The text has the writer's header
// lines, then each pseudo-sprite as "N * SIZE XX XX ...", numbered in order, and
// a comment line where the GRF holds a real sprite.
GrfAsNfo GrfToNfo(std::string_view grf);

}  // namespace grfbuild
