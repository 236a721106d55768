#include "ui/frame/form.h"

#include "ui/frame/window_dpi.h"
#include "ui/widgets/paint_buffer.h"

namespace {

// The caption buttons the system offers for the window - on its own caption, on
// the taskbar button's menu, as Alt+Space and Alt+F4 - whichever frame it has.
DWORD buttonStyles(const BorderIcons& icons) {
  return (icons.systemMenu ? WS_SYSMENU : 0) | (icons.minimize ? WS_MINIMIZEBOX : 0) |
         (icons.maximize ? WS_MAXIMIZEBOX : 0);
}

constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

POINT centredOnScreen(SIZE window) {
  return {(GetSystemMetrics(SM_CXSCREEN) - window.cx) / 2, (GetSystemMetrics(SM_CYSCREEN) - window.cy) / 2};
}

}  // namespace

Form::Form(const wchar_t* className, const wchar_t* caption, int clientWidth, int clientHeight,
           const BorderIcons& icons, Theme& theme)
    : WindowlessSurface(theme), theme_(theme), client_{clientWidth, clientHeight} {
  // The skinned frame answers the window's first messages, which come while it is created.
  if (theme.skin()) frame_.emplace(*theme.skin(), theme, PixelSize{clientWidth, clientHeight}, icons);
  style_ = buttonStyles(icons) | WS_CLIPCHILDREN | (frame_ ? WS_POPUP : WS_OVERLAPPED | WS_CAPTION);
  // Made at the system's DPI; which monitor it is on, and so its own DPI, is
  // known once it exists.
  const SIZE size = windowSizeAt(theme.dpi());
  const POINT at = centredOnScreen(size);
  create({className}, caption, style_, kExStyle, RECT{at.x, at.y, at.x + size.cx, at.y + size.cy}, nullptr);
  // No control is built yet, so there is none to place.
  const int dpi = windowDpi(hwnd());
  if (dpi != theme.dpi()) moveToDpi(dpi, centredOnScreen(windowSizeAt(dpi)));
}

SIZE Form::windowSizeAt(int dpi) const {
  if (frame_) return frame_->windowSizeAt(dpi);
  const RECT window =
      systemFrameAround(RECT{0, 0, MulDiv(client_.cx, dpi, 96), MulDiv(client_.cy, dpi, 96)}, style_, kExStyle, dpi);
  return {window.right - window.left, window.bottom - window.top};
}

void Form::takeDpi(int dpi) {
  theme_.setDpi(dpi);
  if (frame_) frame_->takeThemeDpi();
}

// The size is the window's own at the new DPI, which is also what it answers
// when Windows asks before suggesting the rectangle; only the place is taken
// from the suggestion, so moving back and forth never drifts by a pixel.
void Form::moveToDpi(int dpi, POINT topLeft) {
  takeDpi(dpi);
  placeControls();
  const SIZE size = windowSizeAt(dpi);
  SetWindowPos(hwnd(), nullptr, topLeft.x, topLeft.y, size.cx, size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  if (!frame_) fitClientArea();
  RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

// The system's frame is not always the size its functions give for a DPI: Wine
// draws it at the system's DPI whatever the window's. Measured once it is drawn,
// the window grows or shrinks by what the client area misses.
void Form::fitClientArea() {
  RECT client;
  GetClientRect(hwnd(), &client);
  const int missingWidth = theme_.scale(client_.cx) - client.right;
  const int missingHeight = theme_.scale(client_.cy) - client.bottom;
  if (missingWidth == 0 && missingHeight == 0) return;
  RECT window;
  GetWindowRect(hwnd(), &window);
  SetWindowPos(hwnd(), nullptr, 0, 0, window.right - window.left + missingWidth,
               window.bottom - window.top + missingHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::paintBackground(HDC dc, const RECT& client) const { fillRect(dc, client, GetSysColor(COLOR_BTNFACE)); }

bool Form::stepFades() {
  const bool frameMoving = frame_ && frame_->stepFades(hwnd());
  const bool buttonsMoving = WindowlessSurface::stepFades();
  return frameMoving || buttonsMoving;
}

LRESULT Form::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (frame_) {
    if (const auto handled = frame_->handleMessage(hwnd(), message, wParam, lParam)) return *handled;
  }
  switch (message) {
    case WM_GETDPISCALEDSIZE:
      *reinterpret_cast<SIZE*>(lParam) = windowSizeAt(LOWORD(wParam));
      return TRUE;
    case WM_DPICHANGED: {
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      moveToDpi(LOWORD(wParam), POINT{suggested.left, suggested.top});
      return 0;
    }
    case WM_ACTIVATE:
      // Give the focus back to the control that had it when the user returns.
      if (LOWORD(wParam) == WA_INACTIVE) {
        focusWhileInactive_ = GetFocus();
      } else if (focusWhileInactive_ && IsChild(hwnd(), focusWhileInactive_)) {
        SetFocus(focusWhileInactive_);
        return 0;
      }
      return WindowlessSurface::onMessage(message, wParam, lParam);
    default:
      return WindowlessSurface::onMessage(message, wParam, lParam);
  }
}
