// Windows only: paths and texts are UTF-8 in our strings and UTF-16 in the system's wide calls.
#pragma once

#include <string>

namespace storage {

// UTF-8 to UTF-16 and back; invalid sequences become U+FFFD.
std::wstring WideText(const std::string& utf8);
std::string Utf8Text(const std::wstring& wide);

// Windows' own words for an error code (GetLastError's), without the final ".".
std::string WindowsReason(unsigned long code);

}  // namespace storage
