// Message's English form and the one-pass filling of arguments.
#include "nfo/message.h"

namespace nfo {

std::string FillArguments(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // The digit becomes a zero-based index, so %1 gives 0. With a single argument, %2
            // gives 1, fails the test below, and its two characters are copied one by one.
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string Message::English() const {
    if (isPlain()) {
        return plain_;
    }
    std::vector<std::string> args;
    args.reserve(args_.size());
    for (const Message& arg : args_) {
        // An argument can hold arguments of its own, so it is filled before it goes into this
        // text.
        args.push_back(arg.English());
    }
    return FillArguments(id_.source, args);
}

}  // namespace nfo
