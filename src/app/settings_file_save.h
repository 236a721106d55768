#pragma once

#include <string>
#include <string_view>

#include "app/file_system.h"

// Writes `bytes` exactly (no byte-order mark, nothing added) as the settings file.
// They go to a temporary file beside it first, which then takes the settings
// file's place in one step, so a crash, a full disk or a failing call leaves the
// old file or the new one, never a part of either. A failure throws AppError
// "Cannot create file "<path>". <reason>", keeps the old file and removes the
// temporary one; a read-only file or a folder of that name is never replaced.
void writeSettingsFile(FileSystem& fileSystem, const std::wstring& path, std::string_view bytes);
