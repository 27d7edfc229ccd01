// The order of the places OpenTTD is looked for on Windows, and a tolerant reader of Steam's
// libraryfolders.vdf; neither touches the system, so both are tested on every platform.
#include "grfbuild/game_folders.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace grfbuild {

namespace {

// Windows' spelling-insensitive form of a path, for telling whether two name one folder.
std::string FolderKey(const std::string& path) {
    std::string key;
    for (const char c : path) {
        key += c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (key.size() > 3 && key.back() == '\\') {
        key.pop_back();
    }
    return key;
}

std::string Join(std::string folder, std::string_view tail) {
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) {
        folder.pop_back();
    }
    return folder + '\\' + std::string(tail);
}

struct Token {
    enum class Kind { Text, Open, Close } kind;
    std::string text;
};

// The next token of KeyValues text: a quoted or bare word, "{" or "}"; nothing at the end.
// Comments (// to the end of the line) and bracketed conditions ([$WIN32]) are skipped.
std::optional<Token> NextToken(std::string_view text, std::size_t& at) {
    while (at < text.size()) {
        const char c = text[at];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++at;
        } else if (text.substr(at, 2) == "//") {
            const std::size_t end = text.find('\n', at);
            at = end == std::string_view::npos ? text.size() : end;
        } else if (c == '[') {
            const std::size_t end = text.find(']', at);
            at = end == std::string_view::npos ? text.size() : end + 1;
        } else {
            break;
        }
    }
    if (at >= text.size()) {
        return std::nullopt;
    }
    if (text[at] == '{' || text[at] == '}') {
        const bool open = text[at] == '{';
        ++at;
        return Token{open ? Token::Kind::Open : Token::Kind::Close, {}};
    }
    std::string word;
    if (text[at] == '"') {
        ++at;
        while (at < text.size() && text[at] != '"') {
            // Steam doubles the backslashes of its paths.
            if (text[at] == '\\' && at + 1 < text.size()) {
                const char next = text[at + 1];
                if (next == '\\' || next == '"') {
                    word += next;
                    at += 2;
                    continue;
                }
            }
            word += text[at++];
        }
        ++at;  // the closing quote, or past the end of unfinished text
    } else {
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) &&
               text[at] != '{' && text[at] != '}' && text[at] != '"') {
            word += text[at++];
        }
    }
    return Token{Token::Kind::Text, word};
}

bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

bool IsPathKey(const std::string& key) {
    return key.size() == 4 && std::equal(key.begin(), key.end(), "path", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

std::vector<std::string> WindowsGameFolders(const WindowsGamePlaces& places) {
    std::vector<std::string> folders;
    std::vector<std::string> keys;
    const auto add = [&](const std::string& folder) {
        if (folder.empty()) {
            return;
        }
        std::string key = FolderKey(folder);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(std::move(key));
            folders.push_back(folder);
        }
    };
    for (const std::string& folder : places.installFolders) {
        add(folder);
    }
    for (const std::string& folder : places.programFiles) {
        if (!folder.empty()) {
            add(Join(folder, "OpenTTD"));
        }
    }
    std::vector<std::string> libraries;
    libraries.push_back(places.steamFolder);
    libraries.insert(libraries.end(), places.steamLibraries.begin(), places.steamLibraries.end());
    for (const std::string& library : libraries) {
        if (!library.empty()) {
            add(Join(library, "steamapps\\common\\OpenTTD"));
        }
    }
    return folders;
}

std::vector<std::string> SteamLibraryFolders(std::string_view vdfText) {
    std::vector<std::string> libraries;
    std::size_t at = 0;
    int depth = 0;
    std::optional<std::string> key;  // a word waiting for its value or its block
    while (const std::optional<Token> token = NextToken(vdfText, at)) {
        if (token->kind == Token::Kind::Open) {
            ++depth;
            key.reset();
        } else if (token->kind == Token::Kind::Close) {
            depth = std::max(0, depth - 1);
            key.reset();
        } else if (!key) {
            key = token->text;
        } else {
            // "path" inside a library's block; a numbered value directly in the outer block.
            if ((IsPathKey(*key) || (depth == 1 && IsNumber(*key))) && !token->text.empty()) {
                libraries.push_back(token->text);
            }
            key.reset();
        }
    }
    return libraries;
}

}  // namespace grfbuild
