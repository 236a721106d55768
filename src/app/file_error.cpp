/*
 * Sorts the few Win32 codes the settings file acts upon and builds the AppError messages for
 * failed opens and creates, with the system's own text as the reason.
 */
#include "app/file_error.h"

#include "base/app_error.h"

namespace {

[[noreturn]] void throwFileError(FileSystem& fileSystem, const wchar_t* what, const std::wstring& path,
                                 SystemError error) {
  throw AppError(std::wstring(what) + L" \"" + path + L"\". " + fileSystem.errorText(error));
}

}  // namespace

bool isNoSuchFile(SystemError error) { return error == kFileNotFound || error == kPathNotFound; }

// Access denied counts as a hold, so a file that is truly barred still waits out every retry
// before its error counts.
bool isHold(SystemError error) {
  return error == kAccessDenied || error == kSharingViolation || error == kLockViolation;
}

void throwCannotOpen(FileSystem& fileSystem, const std::wstring& path, SystemError error) {
  throwFileError(fileSystem, L"Cannot open file", path, error);
}

void throwCannotCreate(FileSystem& fileSystem, const std::wstring& path, SystemError error) {
  throwFileError(fileSystem, L"Cannot create file", path, error);
}
