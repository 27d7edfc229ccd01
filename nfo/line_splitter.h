// How NFO text is cut into lines: the one splitter of the reader and the built-in encoder.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace nfo {

// The one rule in which the encoder, reading as GRFCodec reads, differs from the reader: what a
// NUL byte is. The reader takes the first NUL as the end of the text; GRFCodec reads it as a
// byte of its line, and the encoder then refuses the line for it.
enum class NulByte { EndsText, InLine };

// Cuts a text into lines without copying them. Lines end at CR LF, a lone CR or a lone LF; a
// line end at the very end of the text begins no further line.
class LineSplitter {
  public:
    explicit LineSplitter(std::string_view text, NulByte nul = NulByte::EndsText)
        : text_(text), nul_(nul) {}

    // The next line without its line end, a view into the text; false after the last. hasTab,
    // when given, tells whether the line holds a tab.
    bool next(std::string_view& line, bool* hasTab = nullptr);
    // The number of the line that next() gave last, 1 for the first.
    std::size_t lineNumber() const { return lineNumber_; }
    // Where the NUL that ended the text was met, npos before that (and always with
    // NulByte::InLine).
    std::size_t nulAt() const { return nulAt_; }

  private:
    std::string_view text_;
    NulByte nul_;
    std::size_t pos_ = 0;
    std::size_t lineNumber_ = 0;
    std::size_t nulAt_ = std::string_view::npos;
};

// Every line of the text by LineSplitter with NulByte::EndsText.
std::vector<std::string_view> SplitLines(std::string_view text);
// The lines with content that SplitLines leaves out after the first NUL.
std::size_t LinesAfterNul(std::string_view text);

}  // namespace nfo
