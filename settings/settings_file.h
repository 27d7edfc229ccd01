// The settings file: a small INI reader and writer of our own, and where the file lives.
#pragma once

#include <cstdint>
#include <string>

namespace settings {

// One INI file, opened anew for every read or write. Texts are 8-bit, stored as given:
// backslashes are plain characters. Sections and keys are found regardless of ASCII case.
// A write that was killed half-way leaves a safety copy of the previous file (see
// nfo::ReplaceFileContents): reads take the settings from it, and the next write starts from
// it, then removes it.
class SettingsFile {
  public:
    // A relative path is made absolute now, so a later change of the current folder does not move
    // it.
    explicit SettingsFile(const std::string& path);

    const std::string& fullPath() const { return fullPath_; }

    // The stored value, whole and byte for byte, or the default when the file or the key is
    // missing or the file cannot be read (also when it is not a regular file); never fails and
    // never waits.
    std::string ReadTextSetting(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const;
    // "0x"/"0X" then hexadecimal, or anything ParseInteger takes; otherwise the default.
    std::int32_t ReadIntSetting(const std::string& section, const std::string& key,
                                std::int32_t defaultValue) const;

    // Replace the whole file safely (nfo::ReplaceFileContents: atomically, or in place after a
    // safety copy where the folder is read-only), creating the file, its folder, the section and
    // the key as needed and keeping every other line and the file's line ends. Throws nfo::Error
    // "Unable to write to FULLPATH"; the previous file is then untouched.
    void WriteTextSetting(const std::string& section, const std::string& key,
                          const std::string& value) const;
    void WriteIntSetting(const std::string& section, const std::string& key,
                         std::int32_t value) const;

  private:
    std::string fullPath_;
};

// The program's path with ".ini" appended (its extension replaced on Windows). When no file
// exists there and that folder cannot be written, the same file name in configFolder instead.
std::string SettingsFilePath(const std::string& programPath, const std::string& configFolder);
// The same for the running program and Qt's per-user application configuration folder.
std::string SettingsFilePath();

}  // namespace settings
