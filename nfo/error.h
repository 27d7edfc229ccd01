// The one failure type of the document layer: a message meant for the user.
#pragma once

#include <stdexcept>
#include <string>

#include "nfo/message.h"

namespace nfo {

// what() is the message in English; the interface shows message() in its own language.
class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& plain) : std::runtime_error(plain), message_(plain) {}
    explicit Error(Message message)
        : std::runtime_error(message.English()), message_(std::move(message)) {}

    const Message& message() const { return message_; }

  private:
    Message message_;
};

}  // namespace nfo
