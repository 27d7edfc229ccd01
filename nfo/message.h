// A text for the user as the layers without Qt make it: a source text with its context, which
// the interface puts into its own language, and its arguments.
#pragma once

#include <string>
#include <vector>

// Marks a source text for the translations: scripts/translations reads it as Qt's
// QT_TRANSLATE_NOOP, so the context and text are found in the sources as they stand.
#define QV_TEXT(context, text) (::nfo::TextId{context, text})
// The same for a source text given on as it is, to be translated in that context.
#define QV_NOOP(context, text) text

namespace nfo {

struct TextId {
    const char* context = nullptr;
    const char* source = nullptr;  // English; %1 to %9 stand for the arguments
};

// Either a source text and its arguments, or a plain text that is never translated (a path,
// bytes read from a file, the system's reason).
class Message {
  public:
    Message() = default;
    // Plain; implicit, so that a path or a reason is simply given as an argument.
    Message(std::string plain) : plain_(std::move(plain)) {}
    Message(TextId id, std::vector<Message> args = {}) : id_(id), args_(std::move(args)) {}

    bool isPlain() const { return id_.source == nullptr; }
    // A plain text with nothing in it.
    bool empty() const { return isPlain() && plain_.empty(); }
    const TextId& id() const { return id_; }
    const std::vector<Message>& args() const { return args_; }
    const std::string& plain() const { return plain_; }

    // In English: the source text with each %N replaced, in one pass, by argument N.
    std::string English() const;

  private:
    TextId id_;
    std::vector<Message> args_;
    std::string plain_;
};

// Replaces %1 to %9 in text, in one pass (an argument holding "%2" stays as it is); a %N
// without its argument stays as written.
std::string FillArguments(const std::string& text, const std::vector<std::string>& args);

}  // namespace nfo
