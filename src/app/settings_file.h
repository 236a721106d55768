#pragma once

#include <optional>
#include <string>
#include <string_view>

// "配置文件.txt" in the folder of the program's own executable (not the working
// folder), so the settings follow the program wherever it is started from.
std::wstring settingsFilePath();

// The settings file's load and save (settings_file_load.h, settings_file_save.h)
// over the Windows file system.
std::optional<std::string> loadSettingsFile(const std::wstring& path);
void writeSettingsFile(const std::wstring& path, std::string_view bytes);
