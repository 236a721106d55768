#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "base/app_error.h"
#include "app/settings_file_load.h"
#include "app/settings_file_save.h"
#include "fake_file_system.h"

inline const std::wstring kFolder = L"C:\\Studio\\Quorlen\\";
inline const std::wstring kSettingsPath = kFolder + L"配置文件.txt";

// An error that no retry helps: the disk itself fails.
inline constexpr SystemError kDeviceError = 1117;

// What a load or a save ends with: the store a load gives, or the report.
struct RunOutcome {
  std::optional<std::string> store;
  std::wstring report;
  bool operator==(const RunOutcome&) const = default;
};

inline void PrintTo(const RunOutcome& outcome, std::ostream* out) {
  *out << "store " << (outcome.store ? testing::PrintToString(*outcome.store) : "none") << ", report "
       << testing::PrintToString(outcome.report);
}

inline std::wstring cannotOpen(SystemError error) {
  return L"Cannot open file \"" + kSettingsPath + L"\". system error " + std::to_wstring(error);
}

inline std::wstring cannotCreate(SystemError error) {
  return L"Cannot create file \"" + kSettingsPath + L"\". system error " + std::to_wstring(error);
}

inline RunOutcome runLoad(FakeFileSystem& fileSystem) {
  try {
    return {loadSettingsFile(fileSystem, kSettingsPath), L""};
  } catch (const AppError& error) {
    return {std::nullopt, error.message()};
  }
}

inline RunOutcome runSave(FakeFileSystem& fileSystem, const std::string& bytes) {
  try {
    writeSettingsFile(fileSystem, kSettingsPath, bytes);
    return {};
  } catch (const AppError& error) {
    return {std::nullopt, error.message()};
  }
}

using Files = std::map<std::wstring, std::string>;

// The folder's files when the settings file holds `bytes` and nothing else is there.
inline Files onlySettingsFile(const std::string& bytes) { return {{kSettingsPath, bytes}}; }

// A folder that holds the settings file with `bytes`, or no file at all.
inline FakeFileSystem folderWith(const std::optional<std::string>& bytes) {
  FakeFileSystem fileSystem;
  if (bytes) fileSystem.files[kSettingsPath] = *bytes;
  return fileSystem;
}
