// The settings file: INI text parsed line by line, so that a save keeps everything it does not
// change (other sections, comments, line ends), and the rule that places the file.
#include "settings/settings_file.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "nfo/byte_text.h"
#include "nfo/error.h"
#include "storage/paths.h"
#include "storage/read_file.h"
#include "storage/replace_file.h"

#ifdef _WIN32
#include <windows.h>
// after windows.h, which they need
#include <knownfolders.h>
#include <shlobj.h>

#include "storage/windows_text.h"
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// Windows' profile reader drops one pair of matching quotes around a value; a value that would
// lose its blanks or quotes on reading is therefore written inside double quotes.
bool NeedsQuotes(std::string_view value) {
    if (value.empty()) {
        return false;
    }
    return IsBlank(value.front()) || IsBlank(value.back()) ||
           (value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back());
}

struct Line {
    std::string text;
    std::string end;  // "\r\n", "\n", or empty for a last line without one
};

// The file as lines, each keeping its own line end, so that untouched lines come back byte for
// byte.
struct IniText {
    bool bom = false;
    std::vector<Line> lines;

    explicit IniText(std::string_view bytes) {
        if (bytes.starts_with(kBom)) {
            bom = true;
            bytes.remove_prefix(kBom.size());
        }
        while (!bytes.empty()) {
            const std::size_t lf = bytes.find('\n');
            if (lf == std::string_view::npos) {
                lines.push_back({std::string(bytes), ""});
                break;
            }
            std::string_view text = bytes.substr(0, lf);
            const bool crlf = text.ends_with('\r');
            if (crlf) {
                text.remove_suffix(1);
            }
            lines.push_back({std::string(text), crlf ? "\r\n" : "\n"});
            bytes.remove_prefix(lf + 1);
        }
    }

    // The file's own line end for lines we add; LF in a file of ours.
    std::string LineEnd() const {
        for (const Line& line : lines) {
            if (!line.end.empty()) {
                return line.end;
            }
        }
        return "\n";
    }

    std::string Bytes() const {
        std::string out = bom ? std::string(kBom) : std::string();
        for (const Line& line : lines) {
            out += line.text;
            out += line.end;
        }
        return out;
    }
};

// "[name]" gives name; anything else is not a section header.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (!line.starts_with('[')) {
        return std::nullopt;
    }
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
    line = Trim(line);
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyValue> SplitKeyValue(std::string_view line) {
    if (IsComment(line) || SectionName(line)) {
        return std::nullopt;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyValue{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

// Where a key lives: the first match in file order, the same line for reading and writing.
struct Place {
    std::optional<std::size_t> keyLine;
    // Just after the header or the last value of the first matching section.
    std::optional<std::size_t> insertAt;
};

Place Find(const IniText& ini, std::string_view section, std::string_view key) {
    Place place;
    bool inSection = false;
    bool firstSection = false;
    for (std::size_t i = 0; i < ini.lines.size(); ++i) {
        const std::string& text = ini.lines[i].text;
        if (auto name = SectionName(text)) {
            inSection = SameName(*name, section);
            firstSection = inSection && !place.insertAt;
            if (firstSection) {
                place.insertAt = i + 1;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (auto kv = SplitKeyValue(text)) {
            if (SameName(kv->key, key)) {
                place.keyLine = i;
                return place;
            }
            if (firstSection) {
                place.insertAt = i + 1;
            }
        }
    }
    return place;
}

std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Names we would not find again on reading cannot be written.
bool IsStorableName(std::string_view name, bool isKey) {
    if (name.empty() || HasLineBreak(name) || Trim(name) != name) {
        return false;
    }
    if (isKey) {
        return name.find('=') == std::string_view::npos && name.front() != ';' &&
               name.front() != '#' && name.front() != '[';
    }
    return name.find(']') == std::string_view::npos;
}

// The value the text holds for the key, if it holds the key.
std::optional<std::string> HeldValue(const IniText& ini, std::string_view section,
                                     std::string_view key) {
    if (Place place = Find(ini, section, key); place.keyLine) {
        return Unquote(SplitKeyValue(ini.lines[*place.keyLine].text)->value);
    }
    return std::nullopt;
}

// Replaces the key's line, or adds one (and the section) where a reader finds it first.
void SetValue(IniText& ini, const std::string& section, const std::string& key,
              const std::string& value) {
    const std::string eol = ini.LineEnd();
    const std::string line = key + "=" + (NeedsQuotes(value) ? "\"" + value + "\"" : value);
    const Place place = Find(ini, section, key);
    if (place.keyLine) {
        ini.lines[*place.keyLine].text = line;
        return;
    }
    if (!ini.lines.empty() && ini.lines.back().end.empty()) {
        ini.lines.back().end = eol;
    }
    if (place.insertAt) {
        ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(*place.insertAt),
                         Line{line, eol});
    } else {
        ini.lines.push_back({"[" + section + "]", eol});
        ini.lines.push_back({line, eol});
    }
}

// "Unable to write to FULLPATH (REASON)." The final "." is ours: none follows a ")" on its own.
nfo::Error WriteFailure(const std::string& fullPath, const nfo::Message& reason) {
    return nfo::Error(
        nfo::Message(QV_TEXT("settings", "Unable to write to %1 (%2)."), {fullPath, reason}));
}

#ifdef _WIN32

// The program's folder when a portable.txt beside the program says that it is a portable copy
// (as the zip ships it); nullopt for an installed one.
std::optional<fs::path> PortableFolder(const std::string& programPath) {
    // As text: the path is UTF-8, which std::filesystem does not take for narrow strings here.
    const std::size_t cut = programPath.find_last_of("\\/");
    if (cut == std::string::npos || cut + 1 == programPath.size()) {
        return std::nullopt;
    }
    const std::string folder = programPath.substr(0, cut + 1);
    const std::wstring marker = storage::WideText(folder + "portable.txt");
    const DWORD attributes = ::GetFileAttributesW(marker.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::nullopt;
    }
    return storage::PathOf(folder);
}

#else

// The folder, as the kernel finds it, of a copy the user runs from a folder of their own;
// nullopt for an installed program.
std::optional<fs::path> PortableFolder(const std::string& programPath) {
    // No program's name (no program found): nothing to put a file beside.
    if (storage::PathOf(programPath).filename().empty()) {
        return std::nullopt;
    }
    // Not made absolute by text first: "link/.." is what the kernel makes of it.
    std::string folder = storage::TextOf(storage::PathOf(programPath).parent_path());
    if (folder.empty()) {
        folder = ".";
    }
    const std::optional<std::string> own = storage::OwnFolderPath(folder);
    if (!own) {
        return std::nullopt;
    }
    // Where packages and installers put programs, even where the user owns the folder (root
    // owns /usr/bin).
    const fs::path real = storage::PathOf(*own);
    auto top = real.begin();
    if (top != real.end()) {
        ++top;
    }
    if (top != real.end() && (*top == "usr" || *top == "opt")) {
        return std::nullopt;
    }
    return real;
}

#endif

}  // namespace

namespace settings {

SettingsFile::SettingsFile(const std::string& path) : fullPath_(storage::FullPath(path)) {
    const std::optional<storage::SafetyCopy> copy = storage::FindSafetyCopy(fullPath_);
    if (!storage::ReadFileBytes(copy ? copy->copyPath : fullPath_, bytes_)) {
        bytes_.clear();
    }
}

std::string SettingsFile::ReadTextSetting(const std::string& section, const std::string& key,
                                          const std::string& defaultValue) const {
    for (const Change& change : changes_) {
        if (SameName(change.section, section) && SameName(change.key, key)) {
            return change.value;
        }
    }
    return HeldValue(IniText(bytes_), section, key).value_or(defaultValue);
}

std::int32_t SettingsFile::ReadIntSetting(const std::string& section, const std::string& key,
                                          std::int32_t defaultValue) const {
    std::string text = ReadTextSetting(section, key, "");
    // A missing key is the common case (a first start): no exception thrown for it.
    if (text.empty()) {
        return defaultValue;
    }
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.replace(0, 2, "$");
    }
    try {
        return nfo::ParseInteger(text);
    } catch (const nfo::Error&) {
        return defaultValue;
    }
}

void SettingsFile::WriteTextSetting(const std::string& section, const std::string& key,
                                    const std::string& value) {
    if (!IsStorableName(section, false) || !IsStorableName(key, true) || HasLineBreak(value)) {
        throw nfo::Error(nfo::Message(QV_TEXT("settings", "Unable to write to %1"), {fullPath_}));
    }
    const bool held = HeldValue(IniText(bytes_), section, key) == value;
    for (auto change = changes_.begin(); change != changes_.end(); ++change) {
        if (SameName(change->section, section) && SameName(change->key, key)) {
            if (held) {
                changes_.erase(change);
            } else {
                change->value = value;
            }
            return;
        }
    }
    if (!held) {
        changes_.push_back({section, key, value});
    }
}

void SettingsFile::WriteIntSetting(const std::string& section, const std::string& key,
                                   std::int32_t value) {
    WriteTextSetting(section, key, std::to_string(value));
}

void SettingsFile::save() {
    if (changes_.empty()) {
        return;
    }
    std::string existing;
    nfo::Message reason;
    std::error_code ec;
    const fs::file_status status = fs::status(storage::PathOf(fullPath_), ec);
    // What a killed write had replaced, instead of what it left half-written.
    const std::optional<storage::SafetyCopy> copy = storage::FindSafetyCopy(fullPath_);
    if (copy) {
        if (!storage::ReadFileBytes(copy->copyPath, existing, reason)) {
            throw WriteFailure(fullPath_, reason);
        }
    } else if (fs::exists(status)) {
        // A file we cannot read cannot be rewritten without losing what it holds.
        if (!storage::ReadFileBytes(fullPath_, existing, reason)) {
            throw WriteFailure(fullPath_, reason);
        }
    } else if (status.type() != fs::file_type::not_found) {
        throw WriteFailure(fullPath_, storage::SystemReason(ec));
    } else {
        // The per-user configuration folder may not exist yet.
        const fs::path folder = storage::PathOf(fullPath_).parent_path();
        if (!folder.empty() && !fs::exists(folder, ec)) {
            fs::create_directories(folder, ec);
            if (ec) {
                throw WriteFailure(fullPath_, storage::SystemReason(ec));
            }
        }
    }

    IniText ini(existing);
    for (const Change& change : changes_) {
        SetValue(ini, change.section, change.key, change.value);
    }
    std::string merged = ini.Bytes();
    try {
        storage::ReplaceFileContents(fullPath_, merged);
    } catch (const storage::ReplaceFileError& e) {
        throw WriteFailure(fullPath_, e.reason.empty()
                                          ? nfo::Message(storage::SystemReason(e.errnoValue))
                                          : e.reason);
    }
    if (copy) {
        storage::DiscardSafetyCopy(*copy);
    }
    bytes_ = std::move(merged);
    changes_.clear();
}

#ifdef _WIN32

// %APPDATA%, where the system keeps it (it may have been moved).
std::string UserConfigFolder() {
    wchar_t* folder = nullptr;
    std::string found;
    if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder) ==
        S_OK) {
        found = storage::Utf8Text(folder);
    }
    ::CoTaskMemFree(folder);
    return found;
}

#else

std::string UserConfigFolder() {
    // A relative value is to be ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME");
        xdg && storage::PathOf(xdg).is_absolute()) {
        return xdg;
    }
    const std::string home = storage::HomeFolder();
    return home.empty() ? std::string() : storage::TextOf(storage::PathOf(home) / ".config");
}

#endif

std::string SettingsFilePath(const std::string& programPath, const std::string& configFolder) {
    if (const std::optional<fs::path> folder = PortableFolder(programPath)) {
        fs::path name = storage::PathOf(programPath).filename();
#ifdef _WIN32
        name.replace_extension(".ini");
#else
        name += ".ini";
#endif
        return storage::TextOf(*folder / name);
    }
    if (configFolder.empty()) {
        return {};
    }
#ifdef _WIN32
    constexpr const char* kFolderName = "Quorvane";
#else
    constexpr const char* kFolderName = "quorvane";
#endif
    const fs::path folder = storage::PathOf(configFolder);
    const fs::path file = (folder / kFolderName / "quorvane.ini").lexically_normal();
#ifndef _WIN32
    // Earlier versions kept the file in Qt's application folder, "Quorvane": a user's settings
    // and recent files stay where they are until the file in the new place exists.
    std::error_code ec;
    const fs::path earlier = (folder / "Quorvane" / "quorvane.ini").lexically_normal();
    if (!fs::exists(file, ec) && fs::is_regular_file(earlier, ec)) {
        return storage::TextOf(earlier);
    }
#endif
    return storage::TextOf(file);
}

std::string SettingsFilePath(const std::string& programPath) {
    return SettingsFilePath(programPath, UserConfigFolder());
}

}  // namespace settings
