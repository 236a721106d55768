#pragma once

#include <string>

#include "app/file_system.h"

// Only "no such file" (nor such folder on the way) means there is no file; any other
// failure to look at a file leaves open what it holds.
bool isNoSuchFile(SystemError error);

// A scanner, indexer or backup agent that has the file open for a moment: the call
// may well succeed when tried again.
bool isHold(SystemError error);

// "Cannot open file "<path>". <reason>", as loading reports.
[[noreturn]] void throwCannotOpen(FileSystem& fileSystem, const std::wstring& path, SystemError error);
// "Cannot create file "<path>". <reason>", as saving reports.
[[noreturn]] void throwCannotCreate(FileSystem& fileSystem, const std::wstring& path, SystemError error);
