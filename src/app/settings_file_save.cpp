#include "app/settings_file_save.h"

#include "app/file_error.h"
#include "app/hold_retry.h"
#include "app/open_file.h"
#include "app/path_folder.h"

namespace {

SystemError writeAll(FileSystem& fileSystem, FileHandle file, std::string_view bytes) {
  while (!bytes.empty()) {
    std::size_t written = 0;
    const SystemError error = retryThroughHold(fileSystem, [&] { return fileSystem.write(file, bytes, written); });
    if (error) return error;
    // A write that takes nothing would be asked again for ever.
    if (written == 0) return kWriteFault;
    bytes.remove_prefix(written);
  }
  return kNoError;
}

SystemError writeTemporaryFile(FileSystem& fileSystem, const std::wstring& temporary, std::string_view bytes) {
  FileHandle handle = 0;
  SystemError error = retryThroughHold(fileSystem, [&] { return fileSystem.openForWriting(temporary, handle); });
  if (error) return error;
  const OpenFile file(fileSystem, handle);
  error = writeAll(fileSystem, file.get(), bytes);
  if (error) return error;
  return retryThroughHold(fileSystem, [&] { return fileSystem.flush(file.get()); });
}

SystemError moveFile(FileSystem& fileSystem, const std::wstring& from, const std::wstring& to) {
  return retryThroughHold(fileSystem, [&] { return fileSystem.move(from, to); });
}

void removeFile(FileSystem& fileSystem, const std::wstring& path) {
  // What cannot be removed stays; there is nothing better to do with it.
  retryThroughHold(fileSystem, [&] { return fileSystem.remove(path); });
}

}  // namespace

void writeSettingsFile(FileSystem& fileSystem, const std::wstring& path, std::string_view bytes) {
  FileAttributes attributes;
  SystemError error = retryThroughHold(fileSystem, [&] { return fileSystem.attributes(path, attributes); });
  if (error && !isNoSuchFile(error)) throwCannotCreate(fileSystem, path, error);
  const bool exists = !error;
  // Renaming over a file ignores its read-only attribute, so honour it ourselves;
  // and a folder of that name is not ours to replace.
  if (exists && (attributes.readOnly || attributes.folder)) throwCannotCreate(fileSystem, path, kAccessDenied);

  std::wstring temporary;
  error = retryThroughHold(fileSystem, [&] { return fileSystem.createTemporaryFile(folderOf(path), temporary); });
  if (error) throwCannotCreate(fileSystem, path, error);
  error = writeTemporaryFile(fileSystem, temporary, bytes);
  // One rename puts the new file in the old one's place: whenever the program is
  // stopped, the name holds the old bytes or the new ones. (ReplaceFileW, which
  // keeps the old file's attributes, renames twice under Wine, and a kill between
  // the two left no settings file at all.)
  if (!error) error = moveFile(fileSystem, temporary, path);
  if (error) {
    removeFile(fileSystem, temporary);
    throwCannotCreate(fileSystem, path, error);
  }
}
