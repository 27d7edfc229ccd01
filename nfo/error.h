// The one failure type of the document layer: a message meant for the user.
#pragma once

#include <stdexcept>
#include <string>

namespace nfo {

class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace nfo
