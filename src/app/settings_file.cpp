/*
 * Connects the portable load and save to a Win32FileSystem made for each call, and places the
 * settings file beside the running executable.
 */
#include "app/settings_file.h"

#include <windows.h>

#include "app/path_folder.h"
#include "app/settings_file_load.h"
#include "app/settings_file_save.h"
#include "app/win32_file_system.h"

namespace {

std::wstring executablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A length that fills the buffer means the path was cut short, so the buffer doubles and the
    // call repeats: MAX_PATH (260), then 520.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::wstring settingsFilePath() { return folderOf(executablePath()) + L"配置文件.txt"; }

std::optional<std::string> loadSettingsFile(const std::wstring& path) {
  Win32FileSystem fileSystem;
  return loadSettingsFile(fileSystem, path);
}

void writeSettingsFile(const std::wstring& path, std::string_view bytes) {
  Win32FileSystem fileSystem;
  writeSettingsFile(fileSystem, path, bytes);
}
