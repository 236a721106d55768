#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A system error code as Win32 reports it; 0 is success. The settings file's
// algorithms are portable, so they name the few codes they act upon themselves.
using SystemError = std::uint32_t;

inline constexpr SystemError kNoError = 0;
inline constexpr SystemError kFileNotFound = 2;
inline constexpr SystemError kPathNotFound = 3;
inline constexpr SystemError kAccessDenied = 5;
inline constexpr SystemError kWriteFault = 29;
inline constexpr SystemError kSharingViolation = 32;
inline constexpr SystemError kLockViolation = 33;

using FileHandle = std::uintptr_t;

struct FileAttributes {
  bool folder = false;
  bool readOnly = false;
};

// The file operations the settings file is loaded and saved with, one call each,
// so that every one of them can be made to fail. Each returns kNoError or the
// system's code for what went wrong; paths are full Windows paths.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // kFileNotFound or kPathNotFound when there is nothing of that name.
  virtual SystemError attributes(const std::wstring& path, FileAttributes& attributes) = 0;
  virtual SystemError openForReading(const std::wstring& path, FileHandle& file) = 0;
  // Reads up to buffer.size() bytes; 0 bytes read means the end of the file.
  virtual SystemError read(FileHandle file, std::span<char> buffer, std::size_t& read) = 0;
  // Creates a new empty file of a name of its own in `folder` and gives its path.
  virtual SystemError createTemporaryFile(const std::wstring& folder, std::wstring& path) = 0;
  // Opens for writing, unshared, emptying the file or creating it.
  virtual SystemError openForWriting(const std::wstring& path, FileHandle& file) = 0;
  // Writes some of `bytes`, perhaps not all, and tells how many.
  virtual SystemError write(FileHandle file, std::string_view bytes, std::size_t& written) = 0;
  virtual SystemError flush(FileHandle file) = 0;
  // Closing a handle we opened fails only on a bug of ours; write errors come out
  // at the flush.
  virtual void close(FileHandle file) = 0;
  // Renames `from` to `to` in one step, replacing a file of that name: at every
  // moment `to` names either the old file or the new one.
  virtual SystemError move(const std::wstring& from, const std::wstring& to) = 0;
  virtual SystemError remove(const std::wstring& path) = 0;

  virtual void pause(std::chrono::milliseconds duration) = 0;
  // The system's text for an error, as it stands inside a sentence of ours.
  virtual std::wstring errorText(SystemError error) = 0;
};
