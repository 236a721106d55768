/*
 * Carries out each FileSystem operation with one Win32 call and returns the GetLastError code on
 * failure, which the portable settings code compares with its own named constants. Handles travel
 * as FileHandle integers and are cast back to HANDLE for each call. A read or write moves at most
 * 1 MiB, so callers loop on the counts they get back.
 */
#include "app/win32_file_system.h"

#include <windows.h>

#include <algorithm>

#include "base/system_error_text.h"

// Errors pass through unchanged, so the portable constants must equal these Win32 codes.
static_assert(kFileNotFound == ERROR_FILE_NOT_FOUND && kPathNotFound == ERROR_PATH_NOT_FOUND &&
              kAccessDenied == ERROR_ACCESS_DENIED && kWriteFault == ERROR_WRITE_FAULT &&
              kSharingViolation == ERROR_SHARING_VIOLATION && kLockViolation == ERROR_LOCK_VIOLATION);

namespace {

// GetLastError is read straight after the failing call, before anything else can change it.
SystemError resultOf(BOOL succeeded) { return succeeded ? kNoError : GetLastError(); }

HANDLE handleOf(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

SystemError createFile(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition, FileHandle& file) {
  const HANDLE handle =
      CreateFileW(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return GetLastError();
  file = reinterpret_cast<FileHandle>(handle);
  return kNoError;
}

// One call moves at most this much, well inside what a DWORD counts.
constexpr std::size_t kLargestTransfer = 1 << 20;

}  // namespace

SystemError Win32FileSystem::attributes(const std::wstring& path, FileAttributes& attributes) {
  const DWORD value = GetFileAttributesW(path.c_str());
  if (value == INVALID_FILE_ATTRIBUTES) return GetLastError();
  attributes = {.folder = (value & FILE_ATTRIBUTE_DIRECTORY) != 0, .readOnly = (value & FILE_ATTRIBUTE_READONLY) != 0};
  return kNoError;
}

SystemError Win32FileSystem::openForReading(const std::wstring& path, FileHandle& file) {
  // While the file is open, others may read it but not write to it.
  return createFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, file);
}

SystemError Win32FileSystem::read(FileHandle file, std::span<char> buffer, std::size_t& read) {
  DWORD count = 0;
  // The cap keeps the cast to DWORD exact; the loader's 64 KiB buffer is well under it.
  const DWORD wanted = static_cast<DWORD>(std::min(buffer.size(), kLargestTransfer));
  const SystemError error = resultOf(ReadFile(handleOf(file), buffer.data(), wanted, &count, nullptr));
  read = count;
  return error;
}

SystemError Win32FileSystem::createTemporaryFile(const std::wstring& folder, std::wstring& path) {
  wchar_t name[MAX_PATH];
  // A unique number of zero makes GetTempFileNameW create the empty file itself, so the name is
  // taken on disk before it is returned.
  if (!GetTempFileNameW(folder.c_str(), L"qrl", 0, name)) return GetLastError();
  path = name;
  return kNoError;
}

SystemError Win32FileSystem::openForWriting(const std::wstring& path, FileHandle& file) {
  // No sharing and CREATE_ALWAYS: the file is emptied, and no one else can open it while it is
  // being written.
  return createFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS, file);
}

SystemError Win32FileSystem::write(FileHandle file, std::string_view bytes, std::size_t& written) {
  DWORD count = 0;
  const DWORD wanted = static_cast<DWORD>(std::min(bytes.size(), kLargestTransfer));
  const SystemError error = resultOf(WriteFile(handleOf(file), bytes.data(), wanted, &count, nullptr));
  written = count;
  return error;
}

SystemError Win32FileSystem::flush(FileHandle file) { return resultOf(FlushFileBuffers(handleOf(file))); }

void Win32FileSystem::close(FileHandle file) { CloseHandle(handleOf(file)); }

SystemError Win32FileSystem::move(const std::wstring& from, const std::wstring& to) {
  // MOVEFILE_WRITE_THROUGH holds the call back until the move is on disk.
  return resultOf(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

SystemError Win32FileSystem::remove(const std::wstring& path) { return resultOf(DeleteFileW(path.c_str())); }

void Win32FileSystem::pause(std::chrono::milliseconds duration) { Sleep(static_cast<DWORD>(duration.count())); }

std::wstring Win32FileSystem::errorText(SystemError error) { return systemErrorText(error); }
