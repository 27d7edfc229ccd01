// GrfWriter and ReadGrf.
#include "grfbuild/grf_container.h"

#include <algorithm>
#include <cstdint>

#include "nfo/error.h"

namespace grfbuild {

namespace {

constexpr char kPseudoSprite = '\xFF';
constexpr char kSpriteReference = '\xFD';
// The length is given because the text begins with two zero bytes, which would end it at once if
// it were read as a plain C string.
constexpr std::string_view kVersion2Head("\x00\x00GRF\x82\x0D\x0A\x1A\x0A", 10);

// "1234 (0x4D2)"
std::string Offset(std::size_t at) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    // Digits come out lowest first, so each goes in front: 1234 gives 2, then D, then 4, which
    // reads 4D2. The test for an empty text lets offset 0 still produce one digit.
    for (std::size_t n = at; hex.empty() || n > 0; n /= 16) {
        hex.insert(hex.begin(), kDigits[n % 16]);
    }
    return std::to_string(at) + " (0x" + hex + ")";
}

std::string HexByte(unsigned char byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 15]};
}

// A part of a message: a source text of the context grfbuild with its arguments.
nfo::Message M(nfo::TextId text, std::vector<nfo::Message> args = {}) {
    return nfo::Message(text, std::move(args));
}

// Never returns, so the code after a call can rely on the condition that was tested before it.
[[noreturn]] void Damaged(std::size_t at, const nfo::Message& expected, const nfo::Message& found) {
    throw nfo::Error(M(QV_TEXT("grfbuild",
                               "The GRF file is damaged: at offset %1 expected %2, "
                               "found %3"),
                       {Offset(at), expected, found}));
}

// Reads the file front to back; each read names what it expected, for the message when the
// file ends first.
class Bytes {
  public:
    // Only a view is kept, so the file's bytes must outlive the reader and also the pseudo-sprite
    // views taken from it.
    explicit Bytes(std::string_view grf) : grf_(grf) {}

    std::size_t at() const { return at_; }
    std::size_t size() const { return grf_.size(); }
    // Does not check the position. A caller must pass one no greater than size(), because take()
    // subtracts it from the size without a sign.
    void seek(std::size_t at) { at_ = at; }

    std::string_view take(std::size_t count, const nfo::Message& what) {
        // Compares with what is left instead of adding count to the position, so a huge count from
        // a damaged file cannot wrap round and pass. Asking for exactly the remaining bytes
        // succeeds, as does asking for none at the end.
        if (grf_.size() - at_ < count) {
            throw nfo::Error(M(QV_TEXT("grfbuild",
                                       "The GRF file is cut short: at offset %1 "
                                       "expected %2, but the file ends at offset %3"),
                               {Offset(at_), what, Offset(grf_.size())}));
        }
        const std::string_view bytes = grf_.substr(at_, count);
        at_ += count;
        return bytes;
    }
    unsigned char byte(const nfo::Message& what) {
        // The cast keeps bytes from 80 up positive; where char is signed they would otherwise turn
        // negative when widened.
        return static_cast<unsigned char>(take(1, what)[0]);
    }
    std::uint32_t word(const nfo::Message& what) { return little(take(2, what)); }
    std::uint32_t dword(const nfo::Message& what) { return little(take(4, what)); }

  private:
    static std::uint32_t little(std::string_view bytes) {
        std::uint32_t value = 0;
        // Starts at the last byte, the most significant one, and shifts it up: 2C 01 becomes 1,
        // then 1 * 256 + 44 = 300. At most four bytes fit in the result.
        for (std::size_t i = bytes.size(); i-- > 0;) {
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        }
        return value;
    }

    std::string_view grf_;
    std::size_t at_ = 0;
};

nfo::Message ByteCount(std::uint32_t count) {
    return count == 1 ? M(QV_TEXT("grfbuild", "1 byte"))
                      : M(QV_TEXT("grfbuild", "%1 bytes"), {std::to_string(count)});
}

// A container 1 real sprite's data, from after its head: stored as they are with info bit 1,
// otherwise compressed (a code byte: 00 to 7F, a run of that many bytes as they are, 00 for 128;
// 80 to FF, a copy of earlier bytes, its length in the high five bits, its distance back in the
// low three and the next byte), decoded only as far as needed to find where it ends.
void PassOverImage(Bytes& in, std::size_t head, unsigned char info, std::uint32_t decodedSize) {
    if ((info & 0x02) != 0) {
        in.take(decodedSize,
                M(QV_TEXT("grfbuild", "the real sprite's %1 of data"), {ByteCount(decodedSize)}));
        return;
    }
    std::uint32_t decoded = 0;
    while (decoded < decodedSize) {
        // Kept before the code is read, so that a complaint about a run or copy points at its code
        // byte and not past it.
        const std::size_t codeAt = in.at();
        const unsigned char code =
            in.byte(M(QV_TEXT("grfbuild",
                              "the next code of the real sprite at offset %1, which "
                              "decodes to %2"),
                      {Offset(head), ByteCount(decodedSize)}));
        // Cannot wrap, because both branches refuse a length above this before adding it to
        // decoded. Each code adds at least 1, so the loop also comes to an end.
        const std::uint32_t left = decodedSize - decoded;
        if (code < 0x80) {
            const std::uint32_t run = code == 0 ? 128 : code;
            if (run > left) {
                Damaged(
                    codeAt,
                    M(QV_TEXT("grfbuild", "a run of at most %1 in the real sprite at offset %2"),
                      {ByteCount(left), Offset(head)}),
                    M(QV_TEXT("grfbuild", "one of %1"), {ByteCount(run)}));
            }
            in.take(run, M(QV_TEXT("grfbuild", "a run of %1 in the real sprite at offset %2"),
                           {ByteCount(run), Offset(head)}));
            decoded += run;
        } else {
            // Codes 80 to FF give lengths 16 down to 1. For example EA followed by 05: EA >> 3 is
            // 29, so the length is 3, and the low bits 2 make the distance 2 * 256 + 5 = 517.
            const auto length = static_cast<std::uint32_t>(32 - (code >> 3));
            const std::uint32_t back =
                static_cast<std::uint32_t>(code & 7) << 8 |
                in.byte(
                    M(QV_TEXT("grfbuild", "the distance of a copy in the real sprite at offset %1"),
                      {Offset(head)}));
            // A copy may not reach back before the start of this sprite's own decoded data. Only
            // the count of decoded bytes is needed for that, so no image is built.
            if (length > left || back > decoded) {
                Damaged(codeAt,
                        M(QV_TEXT("grfbuild",
                                  "a copy of at most %1 from at most %2 back in the "
                                  "real sprite at offset %3"),
                          {ByteCount(left), ByteCount(decoded), Offset(head)}),
                        M(QV_TEXT("grfbuild", "one of %1 from %2 back"),
                          {ByteCount(length), ByteCount(back)}));
            }
            decoded += length;
        }
    }
}

void ReadVersion1(Bytes& in, GrfContents& out) {
    for (;;) {
        const std::size_t head = in.at();
        const std::uint32_t size =
            in.word(M(QV_TEXT("grfbuild", "a sprite's size (2 bytes), or 00 00 after the last")));
        // Returns at the first size of 0; the four 00 bytes that follow it in the end mark are not
        // read.
        if (size == 0) {
            return;
        }
        const unsigned char info =
            in.byte(M(QV_TEXT("grfbuild", "the type of the sprite at offset %1"), {Offset(head)}));
        // The constant is a char, which may be signed, so the byte is converted to match; an
        // unsigned 255 would not equal a char of -1.
        if (static_cast<char>(info) == kPseudoSprite) {
            out.sprites.push_back({head, false,
                                   in.take(size, M(QV_TEXT("grfbuild", "a pseudo-sprite of %1"),
                                                   {ByteCount(size)}))});
            continue;
        }
        // Height takes 1 byte and width, x and y take 2 each. With the info byte already read they
        // make the 8 bytes that size includes besides the image.
        in.take(7, M(QV_TEXT("grfbuild", "the rest of a real sprite's head (7 bytes)")));
        // Has to come before the subtraction below, which would wrap for a smaller size. A size of
        // exactly 8 leaves no image data to pass over.
        if (size < 8) {
            Damaged(head, M(QV_TEXT("grfbuild", "a real sprite of at least 8 bytes")),
                    M(QV_TEXT("grfbuild", "a size of %1"), {ByteCount(size)}));
        }
        PassOverImage(in, head, info, size - 8);
        out.sprites.push_back({head, true, {}});
    }
}

void ReadVersion2(Bytes& in, GrfContents& out) {
    in.seek(kVersion2Head.size());
    const std::uint32_t offset =
        in.dword(M(QV_TEXT("grfbuild", "the sprite section's offset (4 bytes)")));
    // The offset counts from the byte after its own field, at 14: an offset of 20 puts the section
    // at 34.
    const std::size_t section = in.at() + offset;
    // Must hold before the later seek to the section. An offset that lands exactly at the end of
    // the file passes here, and reading the first section ID then reports the file as cut short.
    if (offset > in.size() - in.at()) {
        Damaged(kVersion2Head.size(),
                M(QV_TEXT("grfbuild",
                          "the offset of a sprite section within the file, which "
                          "ends at offset %1"),
                  {Offset(in.size())}),
                M(QV_TEXT("grfbuild", "one that points to offset %1"), {Offset(section)}));
    }
    const std::size_t compressionAt = in.at();
    const nfo::Message compressionByte = M(QV_TEXT("grfbuild", "the compression byte 00"));
    if (const unsigned char compression = in.byte(compressionByte); compression != 0) {
        Damaged(compressionAt, compressionByte, HexByte(compression));
    }
    for (;;) {
        const std::size_t head = in.at();
        const std::uint32_t size = in.dword(
            M(QV_TEXT("grfbuild", "a sprite's size (4 bytes), or 00 00 00 00 after the last")));
        if (size == 0) {
            break;
        }
        const unsigned char type =
            in.byte(M(QV_TEXT("grfbuild", "the type of the sprite at offset %1"), {Offset(head)}));
        // Here size leaves out the type byte, so the data is taken at its full size.
        if (static_cast<char>(type) == kPseudoSprite) {
            out.sprites.push_back({head, false,
                                   in.take(size, M(QV_TEXT("grfbuild", "a pseudo-sprite of %1"),
                                                   {ByteCount(size)}))});
        } else if (static_cast<char>(type) == kSpriteReference) {
            if (size != 4) {
                Damaged(head, M(QV_TEXT("grfbuild", "a sprite reference of 4 bytes")),
                        M(QV_TEXT("grfbuild", "one of %1"), {ByteCount(size)}));
            }
            // The ID is passed over, not stored; the sprite is recorded only as real, at the
            // offset of this reference.
            in.take(4, M(QV_TEXT("grfbuild", "the sprite section ID of a real sprite (4 bytes)")));
            out.sprites.push_back({head, true, {}});
        } else {
            Damaged(
                head + 4,
                M(QV_TEXT("grfbuild", "a pseudo-sprite (FF) or a reference to a real sprite (FD)")),
                HexByte(type));
        }
    }
    // The section is reached through its offset, not by reading on from the end of the sprite
    // list.
    in.seek(section);
    const nfo::Message sectionId =
        M(QV_TEXT("grfbuild", "a sprite section ID (4 bytes), or 00 00 00 00 after the last"));
    const nfo::Message entrySize =
        M(QV_TEXT("grfbuild", "the size of a sprite section entry (4 bytes)"));
    // Entries are walked to see that each one fits in the file and that the list has its end mark;
    // nothing from them goes into the result.
    while (in.dword(sectionId) != 0) {
        const std::uint32_t size = in.dword(entrySize);
        in.take(size, M(QV_TEXT("grfbuild", "a sprite section entry of %1"), {ByteCount(size)}));
    }
}

}  // namespace

void GrfWriter::beginSprite() {
    // An index, not a pointer, because appending the sprite's bytes may move the string's storage.
    // The two zero bytes hold the place of the length until endSprite.
    head_ = grf_.size();
    grf_.append(2, '\0');
    grf_ += kPseudoSprite;
}

void GrfWriter::endSprite() {
    const std::size_t size = spriteSize();
    // Low byte first: 300 bytes are written as 2C 01. At least one byte must have been appended,
    // since a length of 0 is what ReadVersion1 takes for the end of the sprites.
    grf_[head_] = static_cast<char>(size & 0xFF);
    grf_[head_ + 1] = static_cast<char>(size >> 8 & 0xFF);
}

void GrfWriter::finish() {
    grf_.append(6, '\0');
}

std::size_t GrfContents::realSprites() const {
    // In version 2 this counts references, so two references to one section entry count as two.
    return static_cast<std::size_t>(
        std::count_if(sprites.begin(), sprites.end(), [](const GrfSprite& s) { return s.real; }));
}

GrfContents ReadGrf(std::string_view grf) {
    GrfContents out;
    Bytes in(grf);
    // Both containers begin with sprite 0, a pseudo-sprite of 4 bytes (the sprite count), as
    // the game requires; version 2 after its signature, whose first two bytes would end version 1.
    std::string_view first;
    // Tested first, because a version 2 file starts with 00 00 and would fail the version 1 test
    // below.
    if (grf.starts_with(kVersion2Head)) {
        out.container = 2;
        // Cut short before it, the reading says where.
        first = grf.size() >= kVersion2Head.size() + 10 ? grf.substr(kVersion2Head.size() + 5, 5)
                                                        : std::string_view();
        // A list that starts with a size of 0 is let through here, so that the check after
        // ReadVersion2 can report it as the end of the sprites, not as another sprite.
        if (!first.empty() && !first.starts_with(std::string_view("\0\0\0\0", 4)) &&
            first != std::string_view("\x04\x00\x00\x00\xFF", 5)) {
            Damaged(kVersion2Head.size() + 5,
                    M(QV_TEXT("grfbuild", "sprite 0 (04 00 00 00 FF and the sprite count)")),
                    M(QV_TEXT("grfbuild", "another sprite")));
        }
        ReadVersion2(in, out);
        if (out.sprites.empty()) {
            Damaged(kVersion2Head.size() + 5,
                    M(QV_TEXT("grfbuild", "sprite 0 (04 00 00 00 FF and the sprite count)")),
                    M(QV_TEXT("grfbuild", "the end of the sprites")));
        }
    } else {
        // A file cut short within that head is said to be so.
        const std::string_view sprite0("\x04\x00\xFF", 3);
        // Compares only as many bytes as the file has, so a file holding just 04 goes on to
        // ReadVersion1, which reports where it was cut short. An empty file would match any start,
        // hence its own test.
        if (grf.empty() || !sprite0.starts_with(grf.substr(0, sprite0.size()))) {
            throw nfo::Error(M(QV_TEXT(
                "grfbuild",
                "This is not a GRF file: at offset 0 expected sprite 0 (04 00 FF and the sprite "
                "count) or the signature of GRF container version 2 (00 00 47 52 46 82 0D 0A 1A "
                "0A)")));
        }
        ReadVersion1(in, out);
    }
    return out;
}

}  // namespace grfbuild
