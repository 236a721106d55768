/*
 * Appends one text line per key message to a file that is emptied when the log is constructed. If
 * the file cannot be opened, every write is dropped without error.
 */
#include "key_log.h"

#include <cstdio>

KeyLog::KeyLog(const std::wstring& path)
    : file_(CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

KeyLog::~KeyLog() {
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
}

void KeyLog::write(bool down, UINT vk, LPARAM lParam) {
  if (file_ == INVALID_HANDLE_VALUE) return;
  char line[32];
  // Masking vk to one byte and lParam to 32 bits bounds each line at 17 characters, "down 11
  // 001d0001" plus the newline, well inside the 32-byte buffer.
  int length = std::snprintf(line, sizeof line, "%s %02x %08lx\n", down ? "down" : "up", vk & 0xff,
                             static_cast<unsigned long>(lParam & 0xffffffff));
  DWORD written = 0;
  WriteFile(file_, line, static_cast<DWORD>(length), &written, nullptr);
}
