/*
 * Declares the Win32 implementation of FileSystem, which settings_file.cpp creates for each load
 * and save and passes to the portable code.
 */
#pragma once

#include "app/file_system.h"

// The settings file's operations as Win32 calls, one each, with the error that
// GetLastError gives.
class Win32FileSystem final : public FileSystem {
 public:
  SystemError attributes(const std::wstring& path, FileAttributes& attributes) override;
  SystemError openForReading(const std::wstring& path, FileHandle& file) override;
  SystemError read(FileHandle file, std::span<char> buffer, std::size_t& read) override;
  SystemError createTemporaryFile(const std::wstring& folder, std::wstring& path) override;
  SystemError openForWriting(const std::wstring& path, FileHandle& file) override;
  SystemError write(FileHandle file, std::string_view bytes, std::size_t& written) override;
  SystemError flush(FileHandle file) override;
  // CloseHandle's result is dropped, so a close reports nothing.
  void close(FileHandle file) override;
  SystemError move(const std::wstring& from, const std::wstring& to) override;
  SystemError remove(const std::wstring& path) override;
  // Blocks the calling thread with Sleep, which is how a hold retry waits.
  void pause(std::chrono::milliseconds duration) override;
  std::wstring errorText(SystemError error) override;
};
