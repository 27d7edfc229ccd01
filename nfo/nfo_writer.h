// NameSet -> NFO text in the form GRFCodec encodes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nfo/name_set.h"

namespace nfo {

using NfoLines = std::vector<std::string>;

// A whole file's text, in one buffer of its size.
class NfoText {
  public:
    std::string_view view() const { return {bytes_.get(), size_}; }

  private:
    friend NfoText BuildNfoText(const NameSet& names);
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
};

// The whole file, each line followed by CR LF.
NfoText BuildNfoText(const NameSet& names);
// Its lines, without their CR LF.
NfoLines BuildNfoLines(const NameSet& names);

}  // namespace nfo
