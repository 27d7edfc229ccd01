// Full paths, the user's own folders, and the texts that name a file and the system's reason.
#pragma once

#include <optional>
#include <string>

namespace storage {

// Relative paths made absolute against the current folder; empty stays empty.
std::string FullPath(const std::string& path);

// The system's reason for an errno value, without a final ".", to follow a sentence of ours.
std::string SystemReason(int errnoValue);

// "Cannot create file "FULLPATH". REASON" for an errno value.
std::string CannotCreateFileMessage(const std::string& path, int errnoValue);
// "Cannot open file "FULLPATH". REASON" for an errno value, or for a reason of our own.
std::string CannotOpenFileMessage(const std::string& path, int errnoValue);
std::string CannotOpenFileMessage(const std::string& path, const std::string& reason);

// The user's home folder: $HOME, else the account's own; "" when neither is known.
std::string HomeFolder();

// The folder's full path as the kernel finds it (links followed, ".." as the kernel takes it)
// when the running user owns it; nullopt when another user does or it cannot be opened.
std::optional<std::string> OwnFolderPath(const std::string& folder);

}  // namespace storage
