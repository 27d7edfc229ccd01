// GrfWriter and GrfReader.
#include "grfbuild/grf_container.h"

namespace grfbuild {

namespace {

constexpr char kPseudoSprite = '\xFF';

}  // namespace

void GrfWriter::beginSprite() {
    head_ = grf_.size();
    grf_.append(2, '\0');
    grf_ += kPseudoSprite;
}

void GrfWriter::endSprite() {
    const std::size_t size = spriteSize();
    grf_[head_] = static_cast<char>(size & 0xFF);
    grf_[head_ + 1] = static_cast<char>(size >> 8 & 0xFF);
}

void GrfWriter::finish() {
    grf_.append(6, '\0');
}

bool GrfReader::next(std::string_view& sprite) {
    if (grf_.size() - at_ < 3 || grf_[at_ + 2] != kPseudoSprite) {
        return false;
    }
    const std::size_t size = static_cast<unsigned char>(grf_[at_]) |
                             static_cast<std::size_t>(static_cast<unsigned char>(grf_[at_ + 1]))
                                 << 8;
    if (size == 0 || grf_.size() - at_ - 3 < size) {
        return false;
    }
    sprite = grf_.substr(at_ + 3, size);
    at_ += 3 + size;
    return true;
}

}  // namespace grfbuild
