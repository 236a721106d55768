#include "base/shell_open.h"

#include <shellapi.h>

void shellOpen(HWND owner, const wchar_t* address) {
  // Loaded once and kept: the shell may go on working in threads of its own after
  // the call returns. shell32.dll is a known DLL, so it always comes from the
  // system folder.
  static decltype(&ShellExecuteW) shellExecute = nullptr;
  if (!shellExecute) {
    if (const HMODULE shell = LoadLibraryW(L"shell32.dll")) {
      shellExecute =
          reinterpret_cast<decltype(&ShellExecuteW)>(reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteW")));
    }
  }
  if (shellExecute) shellExecute(owner, L"open", address, nullptr, nullptr, SW_SHOW);
}
