/*
 * Reads the settings file whole through a FileSystem. The attributes come first, to tell no file
 * from a file that cannot be read; then the file is opened and read in 64 KiB pieces, each call
 * retried through a hold, and the bytes pass through normaliseLineBreaks.
 */
#include "app/settings_file_load.h"

#include <array>

#include "app/file_error.h"
#include "app/hold_retry.h"
#include "app/open_file.h"
#include "app/settings_store.h"

namespace {

std::string readToEnd(FileSystem& fileSystem, const std::wstring& path, FileHandle file) {
  std::string bytes;
  std::array<char, 64 * 1024> buffer;
  for (;;) {
    std::size_t read = 0;
    const SystemError error = retryThroughHold(fileSystem, [&] { return fileSystem.read(file, buffer, read); });
    if (error) throwCannotOpen(fileSystem, path, error);
    // Only a read of zero bytes ends the loop; a short read simply asks again.
    if (read == 0) return bytes;
    bytes.append(buffer.data(), read);
  }
}

}  // namespace

std::optional<std::string> loadSettingsFile(FileSystem& fileSystem, const std::wstring& path) {
  FileAttributes attributes;
  SystemError error = retryThroughHold(fileSystem, [&] { return fileSystem.attributes(path, attributes); });
  if (isNoSuchFile(error) || (!error && attributes.folder)) return std::nullopt;
  if (error) throwCannotOpen(fileSystem, path, error);

  FileHandle handle = 0;
  error = retryThroughHold(fileSystem, [&] { return fileSystem.openForReading(path, handle); });
  // Deleted since we looked: no file after all.
  if (isNoSuchFile(error)) return std::nullopt;
  if (error) throwCannotOpen(fileSystem, path, error);
  const OpenFile file(fileSystem, handle);
  return normaliseLineBreaks(readToEnd(fileSystem, path, file.get()));
}
