/*
 * Finds a window's DPI and the system frame's outer rectangle at a DPI. It uses the per-DPI user32
 * functions when they are present and the system-wide ones otherwise.
 */
#include "ui/frame/window_dpi.h"

#include "base/gdi.h"

namespace {

// Bound at run time: Windows 7 has neither, and a program that imports them
// would not start there.
template <typename Function>
Function* user32Function(const char* name) {
  // Null when user32 lacks the function. Casting through void* turns the FARPROC into the wanted
  // function pointer type.
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

using GetDpiForWindowFunction = UINT WINAPI(HWND);
using AdjustWindowRectExForDpiFunction = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);

}  // namespace

int systemDpi() { return GetDeviceCaps(WindowDc(nullptr).get(), LOGPIXELSY); }

int windowDpi(HWND hwnd) {
  static const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  const UINT dpi = getDpiForWindow ? getDpiForWindow(hwnd) : 0;
  // A zero answer, or a missing function, falls back to the system DPI.
  return dpi ? static_cast<int>(dpi) : systemDpi();
}

RECT systemFrameAround(const RECT& client, DWORD style, DWORD exStyle, int dpi) {
  static const auto adjustForDpi = user32Function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
  RECT window = client;
  // A failed per-DPI call may have changed window, so it is reset before the fallback, which
  // ignores dpi.
  if (!adjustForDpi || !adjustForDpi(&window, style, FALSE, exStyle, dpi)) {
    window = client;
    AdjustWindowRectEx(&window, style, FALSE, exStyle);
  }
  return window;
}
