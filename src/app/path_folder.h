#pragma once

#include <string>

// The folder part of a Windows path, with its trailing backslash.
inline std::wstring folderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\') + 1); }
