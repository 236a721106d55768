#pragma once

#include <windows.h>

#include <string>

// One line per key message, "down 11 001d0001" or "up 11 c01d0001": the virtual-key
// code and the message's lParam in hex, which holds the repeat count, the scan code
// (bits 16-23), the extended-key flag (bit 24) and the previous and transition states.
// Written straight to the file so a scenario can wait on it while keys still arrive.
class KeyLog {
 public:
  explicit KeyLog(const std::wstring& path);
  ~KeyLog();
  KeyLog(const KeyLog&) = delete;
  KeyLog& operator=(const KeyLog&) = delete;

  void write(bool down, UINT vk, LPARAM lParam);

 private:
  HANDLE file_;
};
