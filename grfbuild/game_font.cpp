// Choosing the game's font: the letters the names hold, the candidates of each system, and the
// search of the font folders (POSIX folders here, Windows' in game_font_windows.cpp).
#include "grfbuild/game_font.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "game/utf8.h"
#include "storage/paths.h"

namespace grfbuild {

namespace fs = std::filesystem;

namespace {

// Range ends are inclusive. The last range takes in planes 2 and 3, where the rarer ideographs
// lie.
bool IsEastAsian(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which bytes of UTF-8 above 0x7F would be where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The lower-case names of the files under the folders; a folder that cannot be read is skipped.
std::set<std::string> FontFileNames(const std::vector<std::string>& folders) {
    std::set<std::string> names;
    for (const std::string& folder : folders) {
        std::error_code ec;
        // With ec given, a missing folder sets the error instead of throwing, and the loop below
        // is not entered.
        fs::recursive_directory_iterator it(storage::PathOf(folder),
                                            fs::directory_options::skip_permission_denied, ec);
        // A failed increment ends this folder's walk but keeps the names found so far. An error
        // from is_regular_file does not, since increment overwrites ec before the condition reads
        // it.
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec)) {
                names.insert(Lower(storage::TextOf(it->path().filename())));
            }
        }
    }
    return names;
}

}  // namespace

// The strongest need wins: one East Asian character settles it at once, while another character
// above U+00FF only raises the result to Letters. So "é" (U+00E9) gives None and "Ж" (U+0416)
// gives Letters; empty text gives None.
FontNeed FontNeedOf(std::string_view utf8) {
    FontNeed need = FontNeed::None;
    for (std::size_t at = 0; at < utf8.size();) {
        const game::Utf8Char c = game::Utf8CharAt(utf8, at);
        if (IsEastAsian(c.character)) {
            return FontNeed::EastAsian;
        }
        if (c.character > 0xFF) {
            need = FontNeed::Letters;
        }
        // At least one byte is stepped over, so the loop ends even if a length of 0 comes back.
        at += std::max<std::size_t>(c.length, 1);  // a broken sequence is no letter
    }
    return need;
}

// The order is the preference, as ChooseGameFont takes the first installed entry that fits. The
// flag marks the faces accepted for East Asian text.
std::vector<FontCandidate> FontCandidates(System system) {
    if (system == System::Windows) {
        return {{"Arial", "arial.ttf", false},         {"Segoe UI", "segoeui.ttf", false},
                {"Tahoma", "tahoma.ttf", false},       {"Microsoft YaHei", "msyh.ttc", true},
                {"Yu Gothic", "yugothm.ttc", true},    {"MS Gothic", "msgothic.ttc", true},
                {"Malgun Gothic", "malgun.ttf", true}, {"SimSun", "simsun.ttc", true}};
    }
    return {{"DejaVu Sans", "DejaVuSans.ttf", false},
            {"Noto Sans", "NotoSans-Regular.ttf", false},
            {"Liberation Sans", "LiberationSans-Regular.ttf", false},
            {"FreeSans", "FreeSans.ttf", false},
            {"Noto Sans CJK SC", "NotoSansCJK-Regular.ttc", true},
            {"WenQuanYi Zen Hei", "wqy-zenhei.ttc", true},
            {"Droid Sans Fallback", "DroidSansFallbackFull.ttf", true}};
}

#ifndef _WIN32
std::vector<std::string> SystemFontFolders() {
    std::vector<std::string> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string home = storage::HomeFolder();
    // A relative or empty XDG_DATA_HOME is ignored, and the default under the home folder is used
    // instead.
    if (dataHome != nullptr && storage::PathOf(dataHome).is_absolute()) {
        folders.push_back(storage::TextOf(storage::PathOf(dataHome) / "fonts"));
    } else if (!home.empty()) {
        folders.push_back(storage::TextOf(storage::PathOf(home) / ".local" / "share" / "fonts"));
    }
    if (!home.empty()) {
        folders.push_back(storage::TextOf(storage::PathOf(home) / ".fonts"));
    }
#if defined(__APPLE__)
    folders.push_back("/Library/Fonts");
    folders.push_back("/System/Library/Fonts");
#endif
    return folders;
}
#endif

// Returns a face name, or "" when no font is needed or no candidate is installed.
std::string ChooseGameFont(FontNeed need, const std::vector<FontCandidate>& candidates,
                           const std::vector<std::string>& folders) {
    if (need == FontNeed::None) {
        return "";
    }
    // The folders are walked once for all candidates, and not at all when the need is None.
    const std::set<std::string> installed = FontFileNames(folders);
    std::string anyFound;
    for (const FontCandidate& candidate : candidates) {
        if (!installed.contains(Lower(candidate.file))) {
            continue;
        }
        // For Letters any installed candidate will do. For EastAsian with DejaVuSans.ttf and
        // wqy-zenhei.ttc installed, DejaVu Sans is only remembered and WenQuanYi Zen Hei is
        // returned.
        if (need != FontNeed::EastAsian || candidate.eastAsian) {
            return candidate.face;
        }
        // Only the first is kept, so the fallback is the most preferred installed face.
        if (anyFound.empty()) {
            anyFound = candidate.face;
        }
    }
    return anyFound;
}

}  // namespace grfbuild
