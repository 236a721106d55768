#include "ui/widgets/windowless_surface.h"

LRESULT WindowlessSurface::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const auto handled = windowless_.handleMessage(hwnd(), message, lParam)) return *handled;
  return Window::onMessage(message, wParam, lParam);
}

void WindowlessSurface::paint(HDC dc, const RECT& client) const {
  paintBackground(dc, client);
  windowless_.paint(dc);
}

bool WindowlessSurface::stepFades() { return windowless_.stepFades(hwnd()); }
