// The built-in encoder: an NFO file of pseudo-sprites to the GRF that `grfcodec -e` writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "grfbuild/grf_build.h"
#include "grfbuild/grf_container.h"
#include "nfo/error.h"

namespace grfbuild {

// A file can warn on every line; the first ones are kept, the rest only counted.
inline constexpr std::size_t kKeptWarnings = 100;

// The longest line read. A sprite holds at most 65535 bytes, and no notation of GRFCodec's
// text form spends more than six characters on a byte ("\b255 "; "XX " three, quoted text one,
// "\UE0A0" two); 1 MiB, sixteen for each byte of the largest sprite, leaves room to spare for
// blanks and a comment. A longer line is a runaway, refused before anything of its size is made.
inline constexpr std::size_t kMaxLineLength = std::size_t{1} << 20;

// Something said about one line of the NFO file; line 1 is the first.
struct LineNote {
    std::size_t line = 0;
    std::string text;  // without the line number, without a final "."
};

// "Line 12: TEXT."
std::string DescribeLine(const LineNote& note);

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

// Lines are cut as the NFO reader cuts them (nfo/line_splitter.h), except that a NUL byte
// belongs to its line, as GRFCodec reads it. The header is read as GRFCodec reads it; then blank
// lines, comment lines ("//", "#" or ";" first) and pseudo-sprites "N * SIZE XX XX ...",
// continued on lines of hex pairs, with spaces or tabs between. A sprite number out of
// sequence and a byte count that differs from the bytes found are warnings; sprite 0's
// content is not looked at. A line longer than kMaxLineLength, which GRFCodec would read, is
// refused. Throws EncodeError for anything else.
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
