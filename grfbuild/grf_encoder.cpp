// The built-in encoder, which writes the GRF as `grfcodec -e` does (grf_container.h).
// Where GRFCodec would read a line in a way the line does not show (the header lines it skips,
// a one-digit byte, a lone "/" as a comment), the line is refused rather than guessed at.
#include "grfbuild/grf_encoder.h"

#include <climits>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include "game/utf8.h"
#include "grfbuild/grf_container.h"
#include "nfo/byte_text.h"
#include "nfo/line_splitter.h"
#include "storage/paths.h"
#include "storage/read_file.h"
#include "storage/replace_file.h"

namespace grfbuild {

namespace {

// The byte of two hex digits, -1 where either is no hex digit.
int PairValue(const char* pair) {
    const int high = nfo::HexDigitValue(pair[0]);
    const int low = nfo::HexDigitValue(pair[1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool CommentStartsAt(std::string_view line, std::size_t at) {
    if (at >= line.size()) {
        return false;
    }
    const char c = line[at];
    return c == '#' || c == ';' || (c == '/' && at + 1 < line.size() && line[at + 1] == '/');
}

std::size_t SkipBlanks(std::string_view line, std::size_t at) {
    while (at < line.size() && IsBlank(line[at])) {
        ++at;
    }
    return at;
}

bool IsCommentOrBlank(std::string_view line) {
    const std::size_t at = SkipBlanks(line, 0);
    return at == line.size() || CommentStartsAt(line, at);
}

// The text in double quotes for a message: at most about 40 characters, control characters
// and bytes that are not UTF-8 written as \xNN.
std::string Shown(std::string_view text) {
    constexpr std::size_t kMostShown = 40;
    std::string shown = "\"";
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < text.size() && characters < kMostShown) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
            ++at;
        } else if (const std::size_t length = c >= 0x80 ? game::Utf8CharAt(text, at).length : 0;
                   length > 0) {
            shown.append(text.substr(at, length));
            at += length;
        } else {
            shown += "\\x";
            shown += nfo::HexDigits(c, 2);
            ++at;
        }
        ++characters;
    }
    if (at < text.size()) {
        shown += "...";
    }
    shown += '"';
    return shown;
}

// The word starting at text[at], up to the next blank.
std::string_view WordAt(std::string_view line, std::size_t at) {
    std::size_t end = at;
    while (end < line.size() && !IsBlank(line[end])) {
        ++end;
    }
    return line.substr(at, end - at);
}

// Where a line of hex pairs stopped making sense.
struct DataProblem {
    enum class Kind { BadPair, Quote, Escape };
    Kind kind;
    std::size_t at;
};

// Appends the bytes of the hex pairs in line[at...] to out, up to the end or a comment.
std::optional<DataProblem> AppendHexPairs(std::string_view line, std::size_t at, std::string& out) {
    // Room for every byte the line can hold, written through a pointer and cut back at the end.
    const std::size_t start = out.size();
    out.resize(start + (line.size() - at) / 2 + 1);
    char* written = out.data() + start;
    const char* const text = line.data();
    std::optional<DataProblem> problem;
    for (;;) {
        at = SkipBlanks(line, at);
        // The common case, "XY " after "XY ", without the checks below.
        while (at + 3 <= line.size()) {
            const int value = PairValue(text + at);
            if (value < 0 || text[at + 2] != ' ') {
                break;
            }
            *written++ = static_cast<char>(value);
            at += 3;
        }
        at = SkipBlanks(line, at);
        if (at == line.size() || CommentStartsAt(line, at)) {
            break;
        }
        const char c = text[at];
        if (c == '"') {
            problem = DataProblem{DataProblem::Kind::Quote, at};
            break;
        }
        if (c == '\\') {
            problem = DataProblem{DataProblem::Kind::Escape, at};
            break;
        }
        const int high = nfo::HexDigitValue(c);
        const int low = at + 1 < line.size() ? nfo::HexDigitValue(text[at + 1]) : -1;
        // GRFCodec takes one digit as a byte and splits longer runs; neither is a pair.
        if (high < 0 || low < 0 ||
            (at + 2 < line.size() && !IsBlank(text[at + 2]) && !CommentStartsAt(line, at + 2))) {
            problem = DataProblem{DataProblem::Kind::BadPair, at};
            break;
        }
        *written++ = static_cast<char>(high * 16 + low);
        at += 2;
    }
    out.resize(static_cast<std::size_t>(written - out.data()));
    return problem;
}

bool LooksLikeRealSprite(std::string_view line) {
    for (std::size_t at = line.find('.'); at != std::string_view::npos;
         at = line.find('.', at + 1)) {
        if (at + 4 > line.size()) {
            break;
        }
        std::string extension(line.substr(at + 1, 3));
        for (char& c : extension) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        if ((extension == "pcx" || extension == "png") &&
            (at + 4 == line.size() || IsBlank(line[at + 4]))) {
            return true;
        }
    }
    return false;
}

// The decimal number at line[at...]; false when it does not fit in an int, as GRFCodec's
// reading of it then fails.
bool ReadDecimal(std::string_view line, std::size_t& at, long long& value) {
    value = 0;
    bool fits = true;
    while (at < line.size() && IsDigit(line[at])) {
        value = value * 10 + (line[at] - '0');
        if (value > INT_MAX) {
            fits = false;
            value = INT_MAX;
        }
        ++at;
    }
    return fits;
}

// atoi as GRFCodec applies it to the text after "// (Info version ".
long long InfoVersion(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (IsBlank(text[at]) || text[at] == '\v' || text[at] == '\f')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    ReadDecimal(text, at, value);
    return negative ? -value : value;
}

class Encoder {
  public:
    // The most bytes a text can give is 4 for every 6 characters ("*1 01" and a line end);
    // pages reserved but not written take no memory. The room is only for speed: where the
    // address space is held to a limit, the bytes grow as they come.
    explicit Encoder(std::string_view text) : lines_(text, nfo::NulByte::InLine) {
        try {
            result_.bytes.reserve(text.size() / 3 * 2 + 64);
        } catch (const std::bad_alloc&) {
        }
    }

    EncodedGrf run() {
        header();
        while (hasLine()) {
            bodyLine(nextLine());
        }
        finishSprite();
        grf_.finish();
        return std::move(result_);
    }

  private:
    // The sprite whose bytes are being read.
    struct OpenSprite {
        std::size_t line = 0;
        long long claimedBytes = 0;
        long long number = 0;    // as its line gives it, else its place in the file
        std::size_t dataAt = 0;  // where its bytes begin in the GRF

        std::string label() const { return "sprite " + std::to_string(number); }
    };

    bool hasLine() {
        std::string_view line;
        if (!pending_ && lines_.next(line)) {
            pending_ = line;
        }
        return pending_.has_value();
    }

    // Only after hasLine().
    std::string_view nextLine() {
        const std::string_view line = *pending_;
        pending_.reset();
        lineNumber_ = lines_.lineNumber();
        if (line.size() > kMaxLineLength) {
            fail(lineNumber_, "the line has more than " + std::to_string(kMaxLineLength) +
                                  " characters, more than any sprite needs: a sprite holds at "
                                  "most " +
                                  std::to_string(kMaxPseudoSpriteBytes) + " bytes");
        }
        return line;
    }

    [[noreturn]] void fail(std::size_t line, std::string text) const {
        throw EncodeError(LineNote{line, std::move(text)});
    }

    void warn(std::size_t line, std::string text) {
        ++result_.warningCount;
        if (result_.warnings.size() < kKeptWarnings) {
            result_.warnings.push_back(LineNote{line, std::move(text)});
        }
    }

    // GRFCodec wants "// " first; a "// (Info version N)" second line sets how many of the
    // following lines it skips without reading them.
    void header() {
        if (!hasLine()) {
            fail(1, "the file is empty; GRFCodec needs a first line beginning with \"// \"");
        }
        const std::string_view first = nextLine();
        if (!first.starts_with("// ")) {
            fail(1, "GRFCodec needs a first line beginning with \"// \"; found " + Shown(first));
        }
        if (!hasLine()) {
            return;
        }
        constexpr std::string_view kVersion = "// (Info version ";
        const std::string_view second = nextLine();
        if (!second.starts_with(kVersion)) {
            bodyLine(second);  // no version line: GRFCodec reads it as the first sprite's
            return;
        }
        const long long version = InfoVersion(second.substr(kVersion.size()));
        const std::string versionText = "(Info version " + std::to_string(version) + ")";
        if (version > 6) {
            for (;;) {
                if (!hasLine()) {
                    fail(2, "after " + versionText +
                                " GRFCodec reads no sprite until a line beginning with \"// "
                                "Format: \", and there is none");
                }
                const std::string_view line = nextLine();
                if (line.starts_with("// Format: ")) {
                    return;
                }
                if (!IsCommentOrBlank(line)) {
                    fail(lineNumber_, "after " + versionText +
                                          " GRFCodec skips every line up to the one beginning "
                                          "with \"// Format: \", this one too; found " +
                                          Shown(line));
                }
            }
        }
        if (version > 2 && hasLine()) {
            const std::string_view line = nextLine();
            if (!IsCommentOrBlank(line)) {
                fail(lineNumber_, "after " + versionText +
                                      " GRFCodec skips this line as the format line; found " +
                                      Shown(line));
            }
        }
    }

    void bodyLine(std::string_view line) {
        const std::size_t first = SkipBlanks(line, 0);
        if (first == line.size() || CommentStartsAt(line, first)) {
            return;
        }
        std::size_t at = first;
        long long number = 0;
        const bool numberFits = ReadDecimal(line, at, number);
        const bool hasNumber = at > first;
        const std::size_t star = SkipBlanks(line, at);
        if (star < line.size() && line[star] == '*') {
            if (!numberFits) {
                fail(lineNumber_, "sprite number " + Shown(WordAt(line, first)) +
                                      " is larger than GRFCodec reads");
            }
            spriteLine(line, hasNumber ? std::optional<long long>(number) : std::nullopt, star + 1);
        } else {
            continuationLine(line, first);
        }
    }

    // "N * SIZE XX XX ..."; N may be left out, as GRFCodec allows.
    void spriteLine(std::string_view line, std::optional<long long> number, std::size_t at) {
        if (at < line.size() && line[at] == '*') {
            fail(lineNumber_,
                 "\"**\" includes a binary file, which the built-in encoder cannot "
                 "encode; set the GRFCodec path to encode this file");
        }
        at = SkipBlanks(line, at);
        const std::size_t countStart = at;
        long long claimed = 0;
        const bool claimedFits = ReadDecimal(line, at, claimed);
        if (at == countStart ||
            (at < line.size() && !IsBlank(line[at]) && !CommentStartsAt(line, at))) {
            fail(lineNumber_,
                 "a byte count was expected after \"*\"; found " + Shown(WordAt(line, countStart)));
        }
        if (!claimedFits) {
            fail(lineNumber_, "byte count " + Shown(WordAt(line, countStart)) +
                                  " is larger than GRFCodec reads");
        }

        finishSprite();
        const auto place = static_cast<long long>(result_.sprites);
        if (number && *number != place) {
            const std::string expected = std::to_string(place);
            warn(lineNumber_, "sprite number " + std::to_string(*number) + " where " + expected +
                                  " was expected; it is encoded as sprite " + expected);
        }
        grf_.beginSprite();
        sprite_ = OpenSprite{lineNumber_, claimed, number.value_or(place), result_.bytes.size()};
        appendData(line, at, true);
    }

    void continuationLine(std::string_view line, std::size_t first) {
        const bool inSprite = sprite_ && grf_.spriteSize() > 0;
        if (!inSprite && LooksLikeRealSprite(line)) {
            failRealSprite(line, first);
        }
        appendData(line, first, false);
        if (!inSprite) {
            fail(lineNumber_, "found " + Shown(line.substr(first)) +
                                  " where a sprite line \"N * SIZE XX XX ...\" or a comment "
                                  "was expected; hex pairs continue a sprite only after its "
                                  "first byte");
        }
    }

    [[noreturn]] void failRealSprite(std::string_view line, std::size_t first) const {
        fail(lineNumber_, Shown(line.substr(first)) +
                              " is a real sprite (a picture from a file), which the built-in "
                              "encoder cannot encode; set the GRFCodec path to encode this file");
    }

    void appendData(std::string_view line, std::size_t at, bool spriteLine) {
        const std::optional<DataProblem> problem = AppendHexPairs(line, at, result_.bytes);
        if (problem) {
            describeProblem(line, *problem, spriteLine);
        }
        if (sprite_ && grf_.spriteSize() > kMaxPseudoSpriteBytes) {
            fail(sprite_->line, sprite_->label() + " has more than " +
                                    std::to_string(kMaxPseudoSpriteBytes) +
                                    " bytes, the most a sprite holds in a GRF of container "
                                    "version 1");
        }
    }

    [[noreturn]] void describeProblem(std::string_view line, const DataProblem& problem,
                                      bool spriteLine) const {
        if (!spriteLine && LooksLikeRealSprite(line)) {
            failRealSprite(line, SkipBlanks(line, 0));
        }
        switch (problem.kind) {
            case DataProblem::Kind::Quote: {
                const std::size_t close = line.find('"', problem.at + 1);
                const std::string_view quoted =
                    close == std::string_view::npos
                        ? line.substr(problem.at + 1)
                        : line.substr(problem.at + 1, close - problem.at - 1);
                fail(lineNumber_, "the quoted text " + Shown(quoted) +
                                      " is written in GRFCodec's own notation, which the built-in "
                                      "encoder does not read; write it as hex pairs or set the "
                                      "GRFCodec path");
            }
            case DataProblem::Kind::Escape:
                fail(lineNumber_, "the escape " + Shown(WordAt(line, problem.at)) +
                                      " is written in GRFCodec's own notation, which the built-in "
                                      "encoder does not read; write it as hex pairs or set the "
                                      "GRFCodec path");
            case DataProblem::Kind::BadPair:
                break;
        }
        const std::string_view word = WordAt(line, problem.at);
        if (!spriteLine && problem.at == SkipBlanks(line, 0)) {
            fail(lineNumber_, "found " + Shown(line.substr(problem.at)) +
                                  " where a sprite line \"N * SIZE XX XX ...\" or a comment "
                                  "was expected");
        }
        fail(lineNumber_, Shown(word) +
                              " is not a hex pair; each byte is two of the digits "
                              "0-9 and A-F, with a space or tab between bytes");
    }

    void finishSprite() {
        if (!sprite_) {
            return;
        }
        OpenSprite sprite = std::move(*sprite_);
        sprite_.reset();
        const std::size_t size = grf_.spriteSize();
        if (size == 0) {
            fail(sprite.line, sprite.label() + " has no bytes");
        }
        if (static_cast<long long>(size) != sprite.claimedBytes) {
            warn(sprite.line, sprite.label() + " says " + std::to_string(sprite.claimedBytes) +
                                  " bytes but has " + std::to_string(size) + "; the " +
                                  std::to_string(size) + " bytes are encoded");
        }
        grf_.endSprite();
        const std::string_view bytes = std::string_view(result_.bytes).substr(sprite.dataAt);
        if (bytes[0] == '\x04' && size >= 4) {
            result_.names += static_cast<unsigned char>(bytes[3]);
        }
        ++result_.sprites;
    }

    nfo::LineSplitter lines_;
    std::optional<std::string_view> pending_;  // read by hasLine(), not yet taken
    std::size_t lineNumber_ = 0;
    std::optional<OpenSprite> sprite_;
    EncodedGrf result_;
    GrfWriter grf_{result_.bytes};
};

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (std::filesystem::equivalent(storage::PathOf(a), storage::PathOf(b), ec)) {
        return true;
    }
    return storage::FullPath(a) == storage::FullPath(b);
}

}  // namespace

std::string DescribeLine(const LineNote& note) {
    return "Line " + std::to_string(note.line) + ": " + note.text + ".";
}

EncodeError::EncodeError(LineNote note) : nfo::Error(DescribeLine(note)), note_(std::move(note)) {}

NfoFileEncodeError::NfoFileEncodeError(const std::string& nfoPath, LineNote note)
    : nfo::Error("Cannot encode \"" + storage::FullPath(nfoPath) + "\". " + DescribeLine(note)),
      note_(std::move(note)) {}

EncodedGrf EncodeNfo(std::string_view nfo) {
    return Encoder(nfo).run();
}

std::string GrfPathFor(std::string_view nfoPath, const PathRules& rules) {
    const GrfCommand command = BuildGrfCommand(nfoPath, "", rules);
    return command.nfoFolder + command.grfFileName;
}

GrfBuildReport MakeGrfFile(const std::string& nfoPath, const std::string& grfPath) {
    GrfBuildReport report;
    report.grfPath = storage::FullPath(grfPath.empty() ? GrfPathFor(nfoPath) : grfPath);
    if (SameFile(nfoPath, report.grfPath)) {
        throw nfo::Error("Cannot create file \"" + report.grfPath +
                         "\". It is the NFO file being encoded");
    }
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
