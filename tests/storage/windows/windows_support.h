// What the Windows storage tests share: UTF-8 paths made and looked at with the system's own
// wide calls (never through the code being tested), Windows' words for an error, the test
// program started again as a child that saves.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace wintest {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The folder this test program is in.
std::string ProgramFolder();

// FOLDER\NAME.
std::string Join(const std::string& folder, const std::string& name);

// Windows' own words for an error code, as FormatMessageW gives them, without the final ".".
std::string SystemText(DWORD code);

void MakeFolder(const std::string& path);
void MakeFile(const std::string& path, std::string_view bytes);
// The file's bytes, or "<missing>".
std::string FileText(const std::string& path);
// Sorted names in a folder, hidden ones included, as UTF-8.
std::vector<std::string> Names(const std::string& folder);
// The file's identity (volume and index): the same after a write in place, new after a replace.
std::string Identity(const std::string& path);

// When the file was last written, as text to compare; "" when there is none.
std::string LastWrite(const std::string& path);

// Starts this test program again as a child that saves the two contents alternately to path
// for ever (see windows_main.cpp); the process handle, for TerminateProcess.
HANDLE StartSaver(const std::string& path, std::size_t sizeA, std::size_t sizeB);

// Starts this test program again as a child that restores the safety copy left for path.
HANDLE StartRestorer(const std::string& path);

// The child's side: restores the copy that FindSafetyCopy offers for path, then ends.
[[noreturn]] void RestoreOnce(const std::string& path);

// The child's side: saves `sizeA` bytes of 'a' then `sizeB` bytes of 'b', and again.
[[noreturn]] void SaveForever(const std::string& path, std::size_t sizeA, std::size_t sizeB);

}  // namespace wintest
