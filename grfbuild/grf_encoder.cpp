// The built-in encoder, which writes the GRF as `grfcodec -e` does (grf_container.h), of the
// sprites that nfo/sprite_text.h reads as GRFCodec reads them.
#include "grfbuild/grf_encoder.h"

#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

#include "grfbuild/grf_container.h"
#include "nfo/sprite_text.h"
#include "storage/paths.h"
#include "storage/read_file.h"
#include "storage/replace_file.h"

namespace grfbuild {

namespace {

// Encodes NFO text to GRF bytes and saves them as a file. MakeGrfFile settles the target path,
// reads the NFO and passes its text to EncodeNfo, which runs one Encoder. That takes sprites from
// the reader one at a time and appends them to a byte string it shares with its GrfWriter. A
// doubtful sprite only adds a warning; one that cannot be encoded ends the run with an exception,
// to which MakeGrfFile adds the file's path. Saving comes after the whole text is encoded. The
// assertion keeps the reader's sprite limit equal to the container's.
static_assert(nfo::kMaxSpriteBytes == kMaxPseudoSpriteBytes);

// Good for one run: run() moves the result out. The text is held as a view, so its owner must
// outlive the encoder.
class Encoder {
  public:
    // The most bytes a text can give is 4 for every 6 characters ("*1 01" and a line end);
    // pages reserved but not written take no memory. The room is only for speed: where the
    // address space is held to a limit, the bytes grow as they come.
    explicit Encoder(std::string_view text) : text_(text) {
        try {
            // 600 characters reserve 600 / 3 * 2 + 64 = 464 bytes. Dividing first keeps the
            // product from overflowing.
            result_.bytes.reserve(text.size() / 3 * 2 + 64);
        } catch (const std::bad_alloc&) {
        }
    }

    EncodedGrf run() {
        try {
            nfo::SpriteReader reader(text_);
            nfo::SpriteSource sprite;
            while (reader.next(sprite)) {
                encode(sprite);
            }
        } catch (const nfo::SpriteTextError& e) {
            throw EncodeError(LineNote{e.line(), e.note()});
        }
        // Has to follow the last sprite and come before the bytes are moved out.
        grf_.finish();
        return std::move(result_);
    }

  private:
    [[noreturn]] void fail(std::size_t line, nfo::Message text) const {
        throw EncodeError(LineNote{line, std::move(text)});
    }

    void warn(std::size_t line, nfo::Message text) {
        // Counted before the limit is checked, so 150 warnings give a count of 150 with 100 kept.
        ++result_.warningCount;
        if (result_.warnings.size() < kKeptWarnings) {
            result_.warnings.push_back(LineNote{line, std::move(text)});
        }
    }

    // A sprite number out of sequence and a byte count that differs from the bytes found are
    // warned about, as GRFCodec does; sprite 0's content is not looked at.
    void encode(const nfo::SpriteSource& sprite) {
        // The reader counts a sprite's lines from 0, LineNote from 1.
        const std::size_t line = sprite.firstLine + 1;
        if (sprite.kind == nfo::SpriteKind::Real) {
            fail(line, {QV_TEXT("grfbuild",
                                "%1 is a real sprite (a picture from a file), which the "
                                "built-in encoder cannot encode; set the GRFCodec "
                                "path to encode this file"),
                        {nfo::ShownText(sprite.line)}});
        }
        if (sprite.kind == nfo::SpriteKind::Other) {
            fail(line, nfo::Message(QV_TEXT("grfbuild",
                                            "\"**\" includes a binary file, which the "
                                            "built-in encoder cannot encode; set the "
                                            "GRFCodec path to encode this file")));
        }
        // The sprites encoded so far, which is also the number this one gets. A 7 at place 5 is
        // warned about and encoded as 5; an 8 after it is warned about too, as place 6 is due. A
        // negative number is not checked.
        const auto place = static_cast<long long>(result_.sprites);
        if (sprite.number >= 0 && sprite.number != place) {
            const std::string expected = std::to_string(place);
            warn(line, {QV_TEXT("grfbuild",
                                "sprite number %1 where %2 was expected; it is "
                                "encoded as sprite %2"),
                        {std::to_string(sprite.number), expected}});
        }
        const std::size_t size = sprite.bytes.size();
        if (static_cast<long long>(size) != sprite.claimedSize) {
            // The warning names the sprite as the file does, or by its place where the number is
            // negative.
            const long long number = sprite.number >= 0 ? sprite.number : place;
            warn(line, {QV_TEXT("grfbuild",
                                "sprite %1 says %2 bytes but has %3; the %3 bytes "
                                "are encoded"),
                        {std::to_string(number), std::to_string(sprite.claimedSize),
                         std::to_string(size)}});
        }
        // The append has to stay between these two calls: endSprite is given no size, and the
        // sprite's bytes go straight into the string the writer shares.
        grf_.beginSprite();
        result_.bytes += sprite.bytes;
        grf_.endSprite();
        // The fourth byte of an action 04 sprite counts its texts. The cast keeps a count such as
        // 0xC8 at 200 where char is signed; shorter sprites have no such byte and add nothing.
        if (sprite.bytes[0] == '\x04' && size >= 4) {
            result_.names += static_cast<unsigned char>(sprite.bytes[3]);
        }
        ++result_.sprites;
    }

    std::string_view text_;
    EncodedGrf result_;
    // Declared after result_, because members are built in that order and this one takes
    // result_.bytes.
    GrfWriter grf_{result_.bytes};
};

// equivalent() sees through links and different spellings, but reports an error where a file does
// not exist; the full paths are then compared as text.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (std::filesystem::equivalent(storage::PathOf(a), storage::PathOf(b), ec)) {
        return true;
    }
    return storage::FullPath(a) == storage::FullPath(b);
}

}  // namespace

nfo::Message DescribeLine(const LineNote& note) {
    return nfo::Message(QV_TEXT("grfbuild", "Line %1: %2."),
                        {std::to_string(note.line), note.message});
}

// The base is built before note_, so DescribeLine reads the note before it is moved from.
EncodeError::EncodeError(LineNote note) : nfo::Error(DescribeLine(note)), note_(std::move(note)) {}

NfoFileEncodeError::NfoFileEncodeError(const std::string& nfoPath, LineNote note)
    : nfo::Error(nfo::Message(QV_TEXT("grfbuild", "Cannot encode \"%1\". %2"),
                              {storage::FullPath(nfoPath), DescribeLine(note)})),
      note_(std::move(note)) {}

EncodedGrf EncodeNfo(std::string_view nfo) {
    return Encoder(nfo).run();
}

std::string GrfPathFor(std::string_view nfoPath, const PathRules& rules) {
    // No codec path is needed, as only the folder and file name are used. They are joined without
    // a separator, so nfoFolder has to end with its own.
    const GrfCommand command = BuildGrfCommand(nfoPath, "", rules);
    return command.nfoFolder + command.grfFileName;
}

GrfBuildReport MakeGrfFile(const std::string& nfoPath, const std::string& grfPath) {
    GrfBuildReport report;
    report.grfPath = storage::FullPath(grfPath.empty() ? GrfPathFor(nfoPath) : grfPath);
    // Checked before anything is read or written, since saving would otherwise replace the source
    // with its own encoding.
    if (SameFile(nfoPath, report.grfPath)) {
        throw nfo::Error(storage::CannotCreateFileMessage(
            report.grfPath, nfo::Message(QV_TEXT("grfbuild", "It is the NFO file being encoded"))));
    }
    // Declared outside the block so that it outlives the NFO text, whose memory is released before
    // the save.
    EncodedGrf grf;
    {
        storage::FileBytes text;
        storage::ReadRegularFile(nfoPath, text);
        try {
            grf = EncodeNfo(text.view());
        } catch (const EncodeError& e) {
            throw NfoFileEncodeError(nfoPath, e.note());
        }
    }
    storage::SaveBytes(report.grfPath, grf.bytes);
    report.sprites = grf.sprites;
    report.names = grf.names;
    report.bytes = grf.bytes.size();
    report.warningCount = grf.warningCount;
    report.warnings = std::move(grf.warnings);
    return report;
}

}  // namespace grfbuild
