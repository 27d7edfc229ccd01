// Arbitrary bytes into the built-in encoder: it refuses with a line number inside the text or
// writes a GRF whose sprite list is whole and holds as many sprites as it reports.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "grfbuild/grf_encoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    grfbuild::EncodedGrf grf;
    try {
        grf = grfbuild::EncodeNfo(text);
    } catch (const grfbuild::EncodeError& e) {
        std::size_t lines = 1;
        for (std::size_t i = 0; i < size; ++i) {
            if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == size || text[i + 1] != '\n'))) {
                ++lines;
            }
        }
        if (e.note().line < 1 || e.note().line > lines || e.note().text.empty()) {
            std::abort();
        }
        return 0;
    }
    std::size_t at = 0;
    std::size_t sprites = 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(grf.bytes[i]); };
    for (;;) {
        if (at + 2 > grf.bytes.size()) {
            std::abort();
        }
        const std::size_t length = byte(at) | static_cast<std::size_t>(byte(at + 1)) << 8;
        at += 2;
        if (length == 0) {
            break;
        }
        if (at + 1 + length > grf.bytes.size() || byte(at) != 0xFF) {
            std::abort();
        }
        at += 1 + length;
        ++sprites;
    }
    if (sprites != grf.sprites || at + 4 != grf.bytes.size() ||
        grf.warnings.size() > grfbuild::kKeptWarnings || grf.warnings.size() > grf.warningCount) {
        std::abort();
    }
    return 0;
}
