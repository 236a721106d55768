#pragma once

#include <optional>
#include <string>

#include "app/file_system.h"

// The settings file's bytes with every line break made CR LF, or nothing when
// there is no file of that name (a folder of that name is no file either). A file
// that is there but cannot be read to its end throws AppError
// "Cannot open file "<path>". <reason>": a store that missed part of the file
// would later be written over all of it.
std::optional<std::string> loadSettingsFile(FileSystem& fileSystem, const std::wstring& path);
