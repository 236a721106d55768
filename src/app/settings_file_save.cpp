#include "app/settings_file_save.h"

#include "app/file_error.h"
#include "app/hold_retry.h"
#include "app/open_file.h"
#include "app/path_folder.h"

namespace {

SystemError writeAll(FileSystem& fileSystem, FileHandle file, std::string_view bytes) {
  while (!bytes.empty()) {
    std::size_t written = 0;
    const SystemError error =
        retryThroughHold(fileSystem, [&] { return fileSystem.write(file, bytes, written); });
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

// Puts the written temporary file in the place of the existing settings file.
void replaceSettingsFile(FileSystem& fileSystem, const std::wstring& path, const std::wstring& temporary) {
  // With a backup name, a replace that fails half way leaves the old file under a
  // name we know.
  const std::wstring backup = temporary + L".bak";
  const SystemError replaceError =
      retryThroughHold(fileSystem, [&] { return fileSystem.replace(path, temporary, backup); });
  SystemError error = replaceError;
  if (error == kUnableToMoveReplacement || error == kUnableToMoveReplacement2) {
    // The new settings still have the temporary name: the old file kept its name
    // (1176) or went to the backup name (1177). Moving them in finishes the job.
    error = moveFile(fileSystem, temporary, path);
    // Before the new settings are dropped, the old ones get their name back.
    if (error && replaceError == kUnableToMoveReplacement2 && moveFile(fileSystem, backup, path)) {
      // Neither could: the two files left are the only copies of the old
      // settings and of the new ones, and both stay.
      throwCannotCreate(fileSystem, path, error);
    }
  }
  if (error) {
    removeFile(fileSystem, temporary);
    throwCannotCreate(fileSystem, path, error);
  }
  removeFile(fileSystem, backup);
}

}  // namespace

void writeSettingsFile(FileSystem& fileSystem, const std::wstring& path, std::string_view bytes) {
  FileAttributes attributes;
  SystemError error = retryThroughHold(fileSystem, [&] { return fileSystem.attributes(path, attributes); });
  if (error && !isNoSuchFile(error)) throwCannotCreate(fileSystem, path, error);
  const bool exists = !error;
  // Replacing a file ignores its read-only attribute, so honour it ourselves; and a
  // folder of that name is not ours to replace.
  if (exists && (attributes.readOnly || attributes.folder)) throwCannotCreate(fileSystem, path, kAccessDenied);

  std::wstring temporary;
  error = retryThroughHold(fileSystem, [&] { return fileSystem.createTemporaryFile(folderOf(path), temporary); });
  if (error) throwCannotCreate(fileSystem, path, error);
  error = writeTemporaryFile(fileSystem, temporary, bytes);
  if (!error && exists) {
    replaceSettingsFile(fileSystem, path, temporary);
    return;
  }
  // Nothing to replace: the temporary file takes the free name.
  if (!error) error = moveFile(fileSystem, temporary, path);
  if (error) {
    removeFile(fileSystem, temporary);
    throwCannotCreate(fileSystem, path, error);
  }
}
