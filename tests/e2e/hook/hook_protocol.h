#pragma once

#include <windows.h>

#include <string>

// How the driver talks to quorlen_test_hook.dll inside the tool. The driver hooks
// the tool's GUI thread, posts the request message to one of its windows and waits
// for the named event that the hook sets once the request is done. The hook turns
// the request into WM_NULL, so the tool itself never sees it.
namespace test_hook {

inline constexpr wchar_t kDllName[] = L"quorlen_test_hook.dll";
inline constexpr char kHookProcName[] = "getMessageHook";
inline constexpr wchar_t kRequestMessageName[] = L"QuorlenTestHookRequest";

// The request message's wParam; its lParam is the driver's process id, which names the event.
enum class Request : WPARAM {
  // Done once the thread takes the request with no posted, input, hotkey or sent
  // message left waiting behind it.
  Barrier = 1,
  // What Windows does when the window moves to a monitor of another DPI: asks the
  // window for its size at that DPI (WM_GETDPISCALEDSIZE) and sends WM_DPICHANGED
  // with the rectangle of that size at `Exchange::topLeft`. A message sent from
  // another process would carry the rectangle's address into nothing.
  ChangeDpi = 2,
  // Paints what waits to be painted, then counts the process's GDI objects.
  CountGdiObjects = 3,
};

// What a request takes and answers beyond its kind, in a file mapping the driver
// makes before it posts the request.
struct Exchange {
  UINT dpi;           // ChangeDpi: the new DPI
  POINT topLeft;      // ChangeDpi: where the suggested rectangle lies
  SIZE scaledSize;    // ChangeDpi: the window's answer to WM_GETDPISCALEDSIZE
  BOOL sizeAnswered;  // ChangeDpi: whether it answered at all
  LONG gdiObjects;    // CountGdiObjects: the count, -1 when it cannot be read
};

inline std::wstring doneEventName(DWORD driverProcessId) {
  return L"QuorlenTestHookDone-" + std::to_wstring(driverProcessId);
}

inline std::wstring exchangeName(DWORD driverProcessId) {
  return L"QuorlenTestHookExchange-" + std::to_wstring(driverProcessId);
}

}  // namespace test_hook
