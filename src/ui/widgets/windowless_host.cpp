/*
 * Paints the host's windowless controls and turns the window's mouse messages into speed-button
 * clicks. hot_ follows the button under the mouse and aims its hover fade. pressed_ holds the
 * button taken by a left press until the capture ends. Repaints invalidate only a button's bounds,
 * and the fade timer keeps ticking through stepFades until no fade moves.
 */
#include "ui/widgets/windowless_host.h"

#include <windowsx.h>

void WindowlessHost::paint(HDC dc) const {
  for (const auto& control : controls_) control->paint(dc, theme_);
  for (const auto& button : buttons_) button->paint(dc, theme_);
}

SpeedButton* WindowlessHost::buttonAt(POINT point) const {
  // When boxes overlap, the first button added that holds the point is chosen.
  for (const auto& button : buttons_) {
    if (PtInRect(&button->bounds(), point)) return button.get();
  }
  return nullptr;
}

void WindowlessHost::repaint(HWND hwnd, const SpeedButton* button) {
  if (button) InvalidateRect(hwnd, &button->bounds(), FALSE);
}

void WindowlessHost::fadeTo(HWND hwnd, SpeedButton& button, bool active) {
  // An element that does not fade jumps straight to its target, so moving() is false and no timer
  // starts.
  button.hover.aim(active, theme_.element(button.element()).fades);
  repaint(hwnd, &button);
  if (button.hover.moving()) startFadeTimer(hwnd);
}

bool WindowlessHost::stepFades(HWND hwnd) {
  bool moving = false;
  for (const auto& button : buttons_) {
    if (!button->hover.moving()) continue;
    button->hover.step();
    repaint(hwnd, button.get());
    // Each moving button steps once per tick; the result is true while any has not yet reached its
    // target.
    moving = moving || button->hover.moving();
  }
  return moving;
}

void WindowlessHost::setHot(HWND hwnd, SpeedButton* button) {
  // Further moves over the same button change nothing; a leave is requested only when a new button
  // becomes hot.
  if (button == hot_) return;
  if (hot_) fadeTo(hwnd, *hot_, false);
  hot_ = button;
  if (hot_) {
    fadeTo(hwnd, *hot_, true);
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
    TrackMouseEvent(&track);
  }
}

std::optional<LRESULT> WindowlessHost::handleMessage(HWND hwnd, UINT message, LPARAM lParam) {
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_SETCURSOR: {
      POINT cursor;
      GetCursorPos(&cursor);
      ScreenToClient(hwnd, &cursor);
      // WM_SETCURSOR's lParam holds a hit-test code rather than a point, so the cursor position is
      // read instead. Outside a button, the window's own handling sets the cursor.
      if (LOWORD(lParam) != HTCLIENT || !buttonAt(cursor)) return std::nullopt;
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    }
    case WM_MOUSEMOVE:
      // While a press is held, only the pressed button can be hot, and only with the mouse inside
      // it: dragging out raises it, and dragging back presses it again.
      setHot(hwnd, pressed_ ? (PtInRect(&pressed_->bounds(), point) ? pressed_ : nullptr) : buttonAt(point));
      if (pressed_ && pressed_->down != (hot_ == pressed_)) {
        pressed_->down = hot_ == pressed_;
        repaint(hwnd, pressed_);
      }
      return 0;
    case WM_MOUSELEAVE:
      setHot(hwnd, nullptr);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      pressed_ = buttonAt(point);
      // A press outside every button is left to the window.
      if (!pressed_) return std::nullopt;
      pressed_->down = true;
      repaint(hwnd, pressed_);
      SetCapture(hwnd);
      return 0;
    case WM_LBUTTONUP: {
      // Kept aside because ReleaseCapture clears pressed_ before the click runs.
      SpeedButton* released = pressed_;
      if (!released) return std::nullopt;
      const bool inside = PtInRect(&released->bounds(), point);
      ReleaseCapture();  // ends the press through WM_CAPTURECHANGED
      if (inside) released->click();
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Losing the capture in any other way also cancels the press, with no click.
      if (pressed_) {
        pressed_->down = false;
        repaint(hwnd, pressed_);
        pressed_ = nullptr;
      }
      return 0;
    default:
      return std::nullopt;
  }
}
