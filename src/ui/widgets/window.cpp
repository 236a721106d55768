#include "ui/widgets/window.h"

#include "base/error_report.h"
#include "ui/widgets/fade.h"
#include "ui/widgets/paint_buffer.h"

Window::~Window() {
  // The derived parts are gone: what the window hears while it is destroyed goes
  // to this base and the class's own procedure.
  if (hwnd_) DestroyWindow(hwnd_);
}

WNDPROC Window::registerClass(const ClassSettings& settings) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (settings.systemClass) {
    GetClassInfoExW(nullptr, settings.systemClass, &windowClass);
  } else {
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.style = settings.style;
  }
  const WNDPROC classProc = windowClass.lpfnWndProc;
  WNDCLASSEXW registered{};
  registered.cbSize = sizeof registered;
  if (!GetClassInfoExW(instance, settings.name, &registered)) {
    // Loaded once, with the class: Wine asks the display's settings at each load.
    if (!settings.systemClass) windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = settings.name;
    RegisterClassExW(&windowClass);
  }
  return classProc;
}

void Window::create(const ClassSettings& windowClass, const wchar_t* text, DWORD style, DWORD exStyle,
                    const RECT& bounds, HWND parent) {
  classProc_ = registerClass(windowClass);
  paintsItself_ = windowClass.systemClass == nullptr;
  CreateWindowExW(exStyle, windowClass.name, text, style, bounds.left, bounds.top, bounds.right - bounds.left,
                  bounds.bottom - bounds.top, parent, nullptr, GetModuleHandleW(nullptr), this);
}

LRESULT Window::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCPAINT:
      // A window without a frame has no non-client area to paint; the system
      // would still fetch a window DC for it, about a millisecond under Wine
      // for each of the window's controls as it shows.
      if (paintsItself_ && !hasFrame()) return 0;
      break;
    case WM_ERASEBKGND:
      if (!paintsItself_) break;
      return 1;  // the paint hook covers the whole client area
    case WM_PAINT: {
      if (!paintsItself_) break;
      const PaintBuffer buffer(hwnd_);
      paint(buffer.dc(), buffer.client());
      return 0;
    }
    case WM_TIMER:
      if (wParam != kFadeTimer) break;
      if (!stepFades()) KillTimer(hwnd_, kFadeTimer);
      return 0;
    default:
      break;
  }
  return CallWindowProcW(classProc_, hwnd_, message, wParam, lParam);
}

bool Window::hasFrame() const {
  RECT window;
  RECT client;
  GetWindowRect(hwnd_, &window);
  GetClientRect(hwnd_, &client);
  return window.right - window.left != client.right || window.bottom - window.top != client.bottom;
}

void Window::paint(HDC, const RECT&) const {}

bool Window::stepFades() { return false; }

LRESULT CALLBACK Window::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return CallWindowProcW(self->classProc_, hwnd, message, wParam, lParam);
  }
  LRESULT result = 0;
  runReportingErrors(hwnd, [&] { result = self->onMessage(message, wParam, lParam); });
  return result;
}
