// Full paths, the user's own folders, and the texts that name a file and the system's reason.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "nfo/message.h"

namespace storage {

// A path from our text and back. Our paths are the file system's bytes on POSIX and UTF-8 on
// Windows, where std::filesystem would read narrow text in the ANSI code page instead.
std::filesystem::path PathOf(const std::string& text);
std::string TextOf(const std::filesystem::path& path);

// Relative paths made absolute against the current folder, without "." parts; ".." is kept, as
// after a symbolic link only the kernel knows where it leads. Empty stays empty.
std::string FullPath(const std::string& path);

// The system's reason for an errno value, without a final ".", to follow a sentence of ours.
std::string SystemReason(int errnoValue);
// The same for an error code, std::filesystem's say: on Windows a system_category code is
// Windows' own, and gets Windows' words; generic_category is an errno value everywhere.
std::string SystemReason(const std::error_code& error);

// "Cannot create file "FULLPATH". REASON" for an errno value.
nfo::Message CannotCreateFileMessage(const std::string& path, int errnoValue);
// "Cannot open file "FULLPATH". REASON" for an errno value, or for a reason of our own.
nfo::Message CannotOpenFileMessage(const std::string& path, int errnoValue);
nfo::Message CannotOpenFileMessage(const std::string& path, const nfo::Message& reason);
// "Cannot create file "FULLPATH". REASON" for a reason in words (Windows' own, say).
nfo::Message CannotCreateFileMessage(const std::string& path, const nfo::Message& reason);

// Where the symbolic link at path leads, when path itself is one: the file the kernel reaches
// through it for this user, or, where that is nothing (a dangling link, a loop, a link the
// kernel refuses to follow), the link's own text, for the user to see.
std::optional<std::string> SymbolicLinkAt(const std::string& path);

// The user's home folder: $HOME, else the account's own; "" when neither is known.
std::string HomeFolder();

// The folder's full path as the kernel finds it (links followed, ".." as the kernel takes it)
// when the running user owns it; nullopt when another user does or it cannot be opened.
std::optional<std::string> OwnFolderPath(const std::string& folder);

}  // namespace storage
