// An NFO file's text as GRFCodec reads it: its header and its sprites, each with the lines it
// spans.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nfo/error.h"
#include "nfo/line_splitter.h"

namespace nfo {

// A sprite holds at most this many bytes in a GRF of container version 1, which is what
// `grfcodec -e` writes.
inline constexpr std::size_t kMaxSpriteBytes = 65535;

// The longest line read. No notation of GRFCodec's text form spends more than six characters
// on a byte ("\b255 "; "XX " three, quoted text one, "\UE0A0" two); 1 MiB, sixteen for each
// byte of the largest sprite, leaves room to spare for blanks and a comment. A longer line is
// a runaway, refused before anything of its size is made.
inline constexpr std::size_t kMaxLineLength = std::size_t{1} << 20;

// Other: binary includes ("N ** FILE").
enum class SpriteKind { Pseudo, Real, Other };

struct SpriteSource {
    SpriteKind kind = SpriteKind::Pseudo;
    std::size_t firstLine = 0;   // 0-based
    std::size_t lineCount = 0;   // the lines it spans, comments between its lines included
    long long number = -1;       // as written, -1 when none
    std::string bytes;           // a pseudo-sprite's data
    long long claimedSize = -1;  // a pseudo-sprite's size as written after "*", -1 otherwise
    // Its first line from its first character on, a view into the text read.
    std::string_view line;
};

struct SpriteText {
    long long infoVersion = 0;  // from "// (Info version N)", 0 when absent
    std::vector<SpriteSource> sprites;
    std::size_t lineCount = 0;
};

// A line that cannot be read. line() is 1-based; what() is "Line N: TEXT.".
class SpriteTextError : public Error {
  public:
    SpriteTextError(std::size_t line, Message note);
    std::size_t line() const { return line_; }
    // Without the line number and without a final ".".
    std::string text() const { return note_.English(); }
    const Message& note() const { return note_; }

  private:
    std::size_t line_;
    Message note_;
};

// The text in double quotes for a message: at most about 40 characters, control characters
// and bytes that are not UTF-8 written as \xNN.
std::string ShownText(std::string_view text);

// Lines are those of LineSplitter with NulByte::InLine, as GRFCodec reads a NUL as a byte of
// its line (for a text without a NUL byte, SplitLines' lines). The header is read as GRFCodec
// reads it; then blank lines, comment lines ("//", "#" or ";" first), pseudo-sprites
// "N * SIZE DATA" continued on lines of data, real sprites (a picture from a file, with
// "|" lines for its other forms) and binary includes "N ** FILE". Where GRFCodec would read a
// line in a way the line does not show (the header lines it skips, a one-digit byte, a lone
// "/" as a comment), the line is refused rather than guessed at. Throws SpriteTextError.
SpriteText ParseSpriteText(std::string_view text);

// Where the comment at the end of a line of a sprite read whole begins (its "//", "#" or ";"
// outside quoted text); npos for none. quoteEscapes: a backslash in quoted text escapes the
// character after it, as from Info version 7 on.
std::size_t TrailingCommentAt(std::string_view line, bool quoteEscapes);

// The same, a sprite at a time, for a text too large to hold twice.
// Grf: a sprite and a line as long as a GRF of container version 1 can hold them, as the
// encoder needs; None: any length, as the document's reader needs for the names the writer
// writes whatever their length.
enum class SpriteLimits { Grf, None };

class SpriteReader {
  public:
    // Reads the header.
    explicit SpriteReader(std::string_view text, SpriteLimits limits = SpriteLimits::Grf);

    long long infoVersion() const { return infoVersion_; }
    // The next sprite into sprite (its bytes' room is reused); false after the last.
    bool next(SpriteSource& sprite);
    // After next() threw: the sprite finished before the failing line that it had not given
    // yet, into sprite; false when there is none.
    bool takeFinished(SpriteSource& sprite);
    // The lines read so far; all of them once next() gave false.
    std::size_t lineCount() const { return lines_.lineNumber(); }

  private:
    bool takeLine(std::string_view& line);
    void putBack(std::string_view line);
    [[noreturn]] void fail(std::size_t line, Message text) const;
    void header();
    void skipToFormatLine(const std::string& versionText);
    void readEscapes(std::string_view line);
    // Reads the line; where it ends the open sprite, that sprite waits in finished_.
    void bodyLine(std::string_view line);
    void spriteLine(std::string_view line, long long number, bool hasNumber, std::size_t at);
    void dataLine(std::string_view line, std::size_t first);
    void startReal(std::string_view line, std::size_t first);
    void appendData(std::string_view line, std::size_t at, bool onSpriteLine);
    std::size_t appendEscape(std::string_view line, std::size_t at);
    std::size_t appendQuoted(std::string_view line, std::size_t at);
    void finishOpen();
    // The sprite's number as its line gives it, else its place.
    std::string spriteNumber(long long number) const;

    LineSplitter lines_;
    SpriteLimits limits_;
    std::optional<std::string_view> pending_;  // a line put back, read again next
    std::size_t lineNumber_ = 0;               // 1-based, of the line being read
    long long infoVersion_ = 0;
    long long effectiveVersion_ = 1;  // as GRFCodec takes it: 1 without a version line
    std::map<std::string, int, std::less<>> customEscapes_;  // from "// Escapes: " lines
    std::size_t place_ = 0;                                  // sprites before the open one

    // The sprite being read.
    bool open_ = false;
    SpriteSource current_;
    bool hasContent_ = false;   // a byte or a quoted text: GRFCodec continues it on data lines
    std::size_t lastLine_ = 0;  // 1-based, its last line so far

    bool done_ = false;  // a finished sprite waits in finished_
    SpriteSource finished_;
};

}  // namespace nfo
