// Arbitrary bytes into the GRF container reader: it refuses them with a message naming an
// offset, or gives sprites that lie inside the file in order, sprite 0 first; their NFO text
// encodes to a GRF of the same pseudo-sprites.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "grfbuild/grf_container.h"
#include "grfbuild/grf_encoder.h"
#include "grfbuild/grf_to_nfo.h"
#include "nfo/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view grf(reinterpret_cast<const char*>(data), size);
    grfbuild::GrfContents contents;
    try {
        contents = grfbuild::ReadGrf(grf);
    } catch (const nfo::Error& e) {
        if (std::string_view(e.what()).find(" at offset ") == std::string_view::npos) {
            std::abort();
        }
        return 0;
    }
    std::size_t after = 0;
    for (const grfbuild::GrfSprite& sprite : contents.sprites) {
        if (sprite.offset < after || sprite.offset >= size) {
            std::abort();
        }
        if (!sprite.real) {
            const auto start = static_cast<std::size_t>(sprite.bytes.data() - grf.data());
            if (sprite.bytes.empty() || start <= sprite.offset ||
                start + sprite.bytes.size() > size) {
                std::abort();
            }
            after = start + sprite.bytes.size();
        } else {
            after = sprite.offset + 1;
        }
    }
    if (contents.sprites.empty() || contents.sprites[0].bytes.size() != 4) {
        std::abort();
    }

    const grfbuild::GrfAsNfo nfo = grfbuild::GrfToNfo(grf);
    const grfbuild::EncodedGrf encoded = grfbuild::EncodeNfo(nfo.text);
    const grfbuild::GrfContents again = grfbuild::ReadGrf(encoded.bytes);
    if (again.container != 1 || again.realSprites() != 0 ||
        again.sprites.size() + nfo.realSprites != contents.sprites.size()) {
        std::abort();
    }
    std::size_t k = 0;
    for (const grfbuild::GrfSprite& sprite : contents.sprites) {
        if (!sprite.real && again.sprites[k++].bytes != sprite.bytes) {
            std::abort();
        }
    }
    return 0;
}
