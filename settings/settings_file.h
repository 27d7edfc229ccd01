// The settings file: a small INI reader and writer of our own, and where the file lives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/settings_keys.h"

namespace settings {

// One INI file, read once when made and written by save(). Texts are 8-bit, stored as given:
// backslashes are plain characters. Sections and keys are found regardless of ASCII case.
// A write that was killed half-way leaves a safety copy of the previous file (see
// storage::ReplaceFileContents): the settings are read from it, and the next save starts from it,
// then removes it.
class SettingsFile {
  public:
    // Reads the file now, once; a missing file or one that cannot be read (also what is not a
    // regular file) holds no settings. Never fails and never waits. A relative path is made
    // absolute now, so a later change of the current folder does not move it.
    explicit SettingsFile(const std::string& path);

    const std::string& fullPath() const { return fullPath_; }

    // The value held, whole and byte for byte, or the default when the file did not hold the
    // key and nothing was written to it since.
    std::string ReadTextSetting(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const;
    std::string ReadTextSetting(const Key& key, const std::string& defaultValue = {}) const {
        return ReadTextSetting(key.section, key.name, defaultValue);
    }
    // "0x"/"0X" then hexadecimal, or anything ParseInteger takes; otherwise the default.
    std::int32_t ReadIntSetting(const std::string& section, const std::string& key,
                                std::int32_t defaultValue) const;
    std::int32_t ReadIntSetting(const Key& key, std::int32_t defaultValue) const {
        return ReadIntSetting(key.section, key.name, defaultValue);
    }

    // Holds the value for save(); the value the file held when read or last saved is no change.
    // Throws nfo::Error "Unable to write to FULLPATH" for a name or value that could not be read
    // back (a line break, a key with "=", ...).
    void WriteTextSetting(const std::string& section, const std::string& key,
                          const std::string& value);
    void WriteTextSetting(const Key& key, const std::string& value) {
        WriteTextSetting(key.section, key.name, value);
    }
    void WriteIntSetting(const std::string& section, const std::string& key, std::int32_t value);
    void WriteIntSetting(const Key& key, std::int32_t value) {
        WriteIntSetting(key.section, key.name, value);
    }

    // Whether a write since the last save changed a value.
    bool hasChanges() const { return !changes_.empty(); }
    // Reads the file again and writes just the keys changed since the last save into it, so
    // that what another program wrote meanwhile stays; replaces the whole file safely
    // (storage::ReplaceFileContents: atomically, or in place after a safety copy where the folder
    // is read-only), creating the file, its folder, the section and the key as needed and
    // keeping every other line and the file's line ends. Without changes the file is not
    // touched. Throws nfo::Error "Unable to write to FULLPATH (REASON)." with the system's
    // reason; the previous file is then untouched and the changes are still held.
    void save();

  private:
    struct Change {
        std::string section, key, value;
    };

    std::string fullPath_;
    // The file as read, or as last saved.
    std::string bytes_;
    // In the order first written.
    std::vector<Change> changes_;
};

// The user's configuration folder: $XDG_CONFIG_HOME where it is a full path, else ~/.config;
// "" when no home folder is known.
std::string UserConfigFolder();

// Beside a portable copy, a copy the user runs from a folder of their own: where the program's
// folder, as the kernel finds it, is owned by the user running it and lies outside /usr and
// /opt, the program's name with ".ini" appended in that folder. For an installed program (under
// /usr or /opt, or in a folder the running user does not own), whoever runs it, root included,
// configFolder/quorvane/quorvane.ini ("" when configFolder is empty), never a file beside it.
// Both programs pass `quorvane`'s path, so that they read one file.
std::string SettingsFilePath(const std::string& programPath, const std::string& configFolder);
// The same with UserConfigFolder().
std::string SettingsFilePath(const std::string& programPath);

}  // namespace settings
