// The built-in encoder: an NFO file of pseudo-sprites to the GRF that `grfcodec -e` writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "grfbuild/grf_build.h"
#include "grfbuild/grf_container.h"
#include "nfo/error.h"
#include "nfo/sprite_text.h"

namespace grfbuild {

// A file can warn on every line; the first ones are kept, the rest only counted.
inline constexpr std::size_t kKeptWarnings = 100;

// The longest line read (nfo/sprite_text.h).
inline constexpr std::size_t kMaxLineLength = nfo::kMaxLineLength;

// Something said about one line of the NFO file; line 1 is the first.
struct LineNote {
    LineNote() = default;
    LineNote(std::size_t lineNumber, nfo::Message said)
        : line(lineNumber), text(said.English()), message(std::move(said)) {}

    std::size_t line = 0;
    std::string text;      // in English, without the line number, without a final "."
    nfo::Message message;  // the same, for the interface's language
};

// "Line 12: TEXT."
nfo::Message DescribeLine(const LineNote& note);

struct EncodedGrf {
    std::string bytes;  // the GRF file
    std::size_t sprites = 0;
    std::size_t names = 0;           // texts in action 04 sprites
    std::vector<LineNote> warnings;  // the first kKeptWarnings, in line order
    std::size_t warningCount = 0;    // all of them
};

// A line the built-in encoder cannot encode. what() is DescribeLine of note().
class EncodeError : public nfo::Error {
  public:
    explicit EncodeError(LineNote note);
    const LineNote& note() const { return note_; }

  private:
    LineNote note_;
};

// The sprites are read by nfo::SpriteReader, as GRFCodec reads them; real sprites and binary
// includes are refused. A sprite number out of sequence and a byte count that differs from the
// bytes found are warnings; sprite 0's content is not looked at. A line longer than
// kMaxLineLength, which GRFCodec would read, is refused. Throws EncodeError for anything else.
EncodedGrf EncodeNfo(std::string_view nfo);

// NAME.grf in the NFO's folder for NAME.nfo, as GRFCodec is asked to write it.
std::string GrfPathFor(std::string_view nfoPath, const PathRules& rules = kNativePathRules);

struct GrfBuildReport {
    std::string grfPath;  // full path of the file written
    std::size_t sprites = 0;
    std::size_t names = 0;
    std::size_t bytes = 0;
    std::vector<LineNote> warnings;  // the first kKeptWarnings
    std::size_t warningCount = 0;
};

// An NFO file refused for one of its lines: what() is "Cannot encode "FULLPATH". Line N: ...".
class NfoFileEncodeError : public nfo::Error {
  public:
    NfoFileEncodeError(const std::string& nfoPath, LineNote note);
    const LineNote& note() const { return note_; }

  private:
    LineNote note_;
};

// Reads the NFO file, encodes it and replaces the GRF (GrfPathFor when grfPath is empty) in
// one step: on any failure the previous GRF stays as it was and nfo::Error (for a line of the
// file NfoFileEncodeError) says why.
GrfBuildReport MakeGrfFile(const std::string& nfoPath, const std::string& grfPath = {});

}  // namespace grfbuild
