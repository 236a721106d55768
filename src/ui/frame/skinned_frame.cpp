/*
 * Draws and drives a skin-painted window frame in place of the system one. It answers the framed
 * window's non-client messages through handleMessage, and returns nothing to leave a message to
 * the window or the system. Hit-testing maps points to HT codes through the FrameLayout's insets
 * and window-relative button rectangles; the non-client mouse messages map those codes back to
 * caption buttons. A press on a button captures the mouse, and a release over the same button runs
 * it. Hover and activation are Fade values: each change aims a fade and starts a timer, and
 * stepFades advances them and repaints only the caption band.
 */
#include "ui/frame/skinned_frame.h"

#include <windowsx.h>

#include <algorithm>

#include "ui/frame/frame_painter.h"
#include "ui/frame/skin_menu.h"

namespace {

// What hit-testing answers over each caption button, in CaptionButtonKind order.
// The system has no code for a roll-up button; HTOBJECT is one it never acts on.
constexpr std::array<LRESULT, kCaptionButtonCount> kButtonHits = {HTSYSMENU, HTMINBUTTON, HTMAXBUTTON, HTOBJECT,
                                                                  HTCLOSE};

// Inverts kButtonHits: the slot holding the hit code is the button's kind, so HTCLOSE in slot 4
// gives the kind with value 4. Codes outside the table, such as HTCAPTION or HTBORDER, give
// nothing.
std::optional<CaptionButtonKind> buttonOfHit(WPARAM hit) {
  for (std::size_t i = 0; i < kButtonHits.size(); ++i) {
    if (static_cast<WPARAM>(kButtonHits[i]) == hit) return static_cast<CaptionButtonKind>(i);
  }
  return std::nullopt;
}

// The enum value indexes layout_.buttons, hover_ and kButtonHits, which all follow
// CaptionButtonKind order.
std::size_t index(CaptionButtonKind button) { return static_cast<std::size_t>(button); }

RECT windowRect(HWND hwnd) {
  RECT window;
  GetWindowRect(hwnd, &window);
  return window;
}

// GET_X_LPARAM and GET_Y_LPARAM keep the sign, which matters on monitors left of or above the
// primary one.
POINT screenPoint(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// The window's own commands go the way the system's caption buttons send them,
// so whatever the window does on them (its close handling) runs as usual.
void post(HWND hwnd, WPARAM systemCommand) { PostMessageW(hwnd, WM_SYSCOMMAND, systemCommand, 0); }

}  // namespace

// The layout is computed once, at the theme's DPI; takeThemeDpi computes it again when that DPI
// changes.
SkinnedFrame::SkinnedFrame(const Skin& skin, const Theme& theme, PixelSize client, const BorderIcons& icons)
    : skin_(skin), theme_(theme), client_(client), layout_(frameLayout(skin, client, theme.dpi())), icons_(icons) {}

// The width is always the layout's; only the height depends on whether the window is rolled up.
SIZE SkinnedFrame::windowSize(const FrameLayout& layout) const {
  return {layout.window.cx, rolledUp_ ? layout.rolledUpHeight : layout.window.cy};
}

// Lays out at dpi without keeping the result, so layout_ stays at the theme's DPI.
SIZE SkinnedFrame::windowSizeAt(int dpi) const { return windowSize(frameLayout(skin_, client_, dpi)); }

void SkinnedFrame::takeThemeDpi() { layout_ = frameLayout(skin_, client_, theme_.dpi()); }

bool SkinnedFrame::enabled(CaptionButtonKind button) const { return captionButtonEnabled(button, icons_); }

// Minimized wins over rolled up, since a rolled-up window can also be minimized.
WindowState SkinnedFrame::state(HWND hwnd) const {
  if (IsIconic(hwnd)) return WindowState::Minimized;
  return rolledUp_ ? WindowState::RolledUp : WindowState::Normal;
}

// layout_.buttons are relative to the window's top-left corner, so the screen point is moved into
// that space first. The first button in enum order whose rectangle holds the point wins.
std::optional<CaptionButtonKind> SkinnedFrame::buttonAt(HWND hwnd, POINT screen) const {
  const RECT window = windowRect(hwnd);
  const POINT point{screen.x - window.left, screen.y - window.top};
  for (std::size_t i = 0; i < kCaptionButtonCount; ++i) {
    if (PtInRect(&layout_.buttons[i], point)) return static_cast<CaptionButtonKind>(i);
  }
  return std::nullopt;
}

// The order matters: client first, then buttons, then caption or border. When the window is rolled
// up the client rectangle's bottom can lie above its top, and PtInRect then never answers
// HTCLIENT. Example: window top 50, top inset 30, client top 80. A point at y 60 off every button
// is HTCAPTION; a point at y 90 left of the client is HTBORDER.
LRESULT SkinnedFrame::hitTest(HWND hwnd, POINT screen) const {
  const RECT window = windowRect(hwnd);
  const RECT& insets = layout_.insets;
  const RECT client{window.left + insets.left, window.top + insets.top, window.right - insets.right,
                    window.bottom - insets.bottom};
  if (PtInRect(&client, screen)) return HTCLIENT;
  if (const auto button = buttonAt(hwnd, screen)) return kButtonHits[index(*button)];
  // The borders are plain border: the window has a fixed size.
  return screen.y < client.top ? HTCAPTION : HTBORDER;
}

void SkinnedFrame::paint(HWND hwnd, bool captionBandOnly) const {
  const RECT window = windowRect(hwnd);
  const SIZE size{window.right - window.left, window.bottom - window.top};
  FrameLook look;
  // The buffer holds the text plus its terminator. The second resize trims it to the characters
  // actually copied, which can be fewer if the title changed between the two calls.
  look.caption.resize(GetWindowTextLengthW(hwnd) + 1);
  look.caption.resize(GetWindowTextW(hwnd, look.caption.data(), static_cast<int>(look.caption.size())));
  look.activation = activation_.level();
  for (std::size_t i = 0; i < kCaptionButtonCount; ++i) {
    look.hover[i] = hover_[i].level();
    look.enabled[i] = enabled(static_cast<CaptionButtonKind>(i));
  }

  const WindowDc dc(hwnd, WindowDc::Area::Whole);
  // The buffer covers the full width but, on a fade tick, only the caption band. The band is
  // clamped to the window's height, because a rolled-up window can be shorter than the top inset.
  const OffscreenDc buffer(dc.get(), size.cx, captionBandOnly ? std::min(layout_.insets.top, size.cy) : size.cy);
  paintFrame(buffer.dc(), size, layout_, look, skin_, theme_);
  const RECT& insets = layout_.insets;
  // Clipping out the client rectangle keeps the buffer's copy off the window's client content, so
  // only the frame is replaced.
  ExcludeClipRect(dc.get(), insets.left, insets.top, size.cx - insets.right, size.cy - insets.bottom);
  buffer.copyTo(dc.get(), 0, 0);
}

// Checks every fade: the activation fade and each button's hover fade.
bool SkinnedFrame::fading() const {
  bool moving = activation_.moving();
  for (const Fade& fade : hover_) moving = moving || fade.moving();
  return moving;
}

void SkinnedFrame::startFades(HWND hwnd) {
  if (fading()) startFadeTimer(hwnd);
}

// When nothing moves, nothing is stepped or painted and the result is false. Otherwise every fade
// steps once and the caption band is repainted, except while minimized, when no frame is shown.
// The result after the step tells whether another tick is needed.
bool SkinnedFrame::stepFades(HWND hwnd) {
  if (!fading()) return false;
  activation_.step();
  for (Fade& fade : hover_) fade.step();
  if (!IsIconic(hwnd)) paint(hwnd, true);
  return fading();
}

// The same button again changes nothing, so repeated WM_NCMOUSEMOVE over one button does not
// restart its fade. The old hot button's fade turns back and the new one's turns on.
void SkinnedFrame::setHot(HWND hwnd, std::optional<CaptionButtonKind> button) {
  if (button == hot_) return;
  if (hot_) hover_[index(*hot_)].aim(false);
  hot_ = button;
  if (hot_) {
    hover_[index(*hot_)].aim(true);
    // TME_NONCLIENT asks for WM_NCMOUSELEAVE when the pointer leaves the non-client area, and that
    // message clears the hot button. Tracking is requested again each time a button becomes hot.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_NONCLIENT, hwnd, 0};
    TrackMouseEvent(&track);
  }
  startFades(hwnd);
}

// Does nothing without the roll-up icon or while minimized. Only the height changes. The resize
// brings WM_NCCALCSIZE, which leaves a rolled-up window no client area.
void SkinnedFrame::toggleRollUp(HWND hwnd) {
  if (!icons_.rollUp || IsIconic(hwnd)) return;
  rolledUp_ = !rolledUp_;
  const SIZE size = windowSize(layout_);
  SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Minimize and Close go through WM_SYSCOMMAND; roll-up resizes the window directly.
void SkinnedFrame::run(HWND hwnd, CaptionButtonKind button) {
  switch (button) {
    case CaptionButtonKind::Minimize:
      post(hwnd, SC_MINIMIZE);
      break;
    case CaptionButtonKind::RollUp:
      toggleRollUp(hwnd);
      break;
    case CaptionButtonKind::Close:
      post(hwnd, SC_CLOSE);
      break;
    case CaptionButtonKind::SystemMenu:  // acts on the press, not here
    case CaptionButtonKind::Maximize:
      break;  // the window has no maximized state
  }
}

// Restore first undoes minimizing, else undoes rolling up, else does nothing. RollUp only rolls
// up, because toggling an already rolled-up window would unroll it.
void SkinnedFrame::run(HWND hwnd, SystemCommand command) {
  switch (command) {
    case SystemCommand::Minimize:
      post(hwnd, SC_MINIMIZE);
      break;
    case SystemCommand::Restore:
      if (IsIconic(hwnd)) {
        post(hwnd, SC_RESTORE);
      } else if (rolledUp_) {
        toggleRollUp(hwnd);
      }
      break;
    case SystemCommand::RollUp:
      if (!rolledUp_) toggleRollUp(hwnd);
      break;
    case SystemCommand::Close:
      post(hwnd, SC_CLOSE);
      break;
    case SystemCommand::Maximize:
    case SystemCommand::MinimizeToTray:
    case SystemCommand::Separator:
      break;
  }
}

// The screen point at the system menu button's lower-left corner, where the menu opens.
POINT SkinnedFrame::belowSystemMenuButton(HWND hwnd) const {
  const RECT window = windowRect(hwnd);
  const RECT& button = layout_.button(CaptionButtonKind::SystemMenu);
  return {window.left + button.left, window.top + button.bottom};
}

void SkinnedFrame::openSystemMenu(HWND hwnd, POINT at, bool fromButton) {
  // The time of the message that opened the menu; a double click is measured from it.
  const LONG openedAt = GetMessageTime();
  // The items depend on the current state: minimized, rolled up or normal.
  const std::vector<SystemMenuItem> items = systemMenuItems(icons_, state(hwnd));
  const MenuOutcome outcome = trackSkinMenu(hwnd, at, items, skin_, theme_);
  // Once tracking returns, hwnd is no longer used unless it still names a window.
  if (!IsWindow(hwnd)) return;
  // The system menu button's double click closes the window. Its first press
  // opened the menu, so the second one arrives as the press that dismisses it.
  const bool doubleClick = fromButton && outcome.dismissingPress &&
                           buttonAt(hwnd, *outcome.dismissingPress) == CaptionButtonKind::SystemMenu &&
                           static_cast<DWORD>(outcome.dismissingPressTime - openedAt) <= GetDoubleClickTime();
  // Example: menu opened at 1000 ms, dismissing press on the same button at 1300 ms, double-click
  // time 500: the difference, 300, is at most 500, so the window closes and no chosen item runs.
  if (doubleClick) {
    post(hwnd, SC_CLOSE);
  } else if (outcome.chosen) {
    run(hwnd, *outcome.chosen);
  }
}

// Returns 0 to swallow the press and nothing to let the system take it. A press on HTBORDER is
// swallowed, while HTCAPTION passes on, so the system still moves the window. A press on a
// disabled button is swallowed and does nothing.
std::optional<LRESULT> SkinnedFrame::onCaptionPress(HWND hwnd, WPARAM hit) {
  const auto button = buttonOfHit(hit);
  if (!button) return hit == HTBORDER ? std::optional<LRESULT>(0) : std::nullopt;
  if (!enabled(*button)) return 0;
  if (*button == CaptionButtonKind::SystemMenu) {
    // The system menu opens on the press itself, with fromButton set so that a second press on the
    // button can close the window.
    openSystemMenu(hwnd, belowSystemMenuButton(hwnd), true);
    return 0;
  }
  // The button acts when the mouse is released over it, as a push button does.
  pressed_ = button;
  setHot(hwnd, button);
  // Capture routes WM_MOUSEMOVE and WM_LBUTTONUP to this window, and with pressed_ set
  // handleMessage sends them to onCapturedMouse.
  SetCapture(hwnd);
  return 0;
}

// Called only while pressed_ holds a button, which handleMessage checks. Captured mouse messages
// carry client coordinates; they are turned into screen coordinates so that buttonAt can test
// them.
LRESULT SkinnedFrame::onCapturedMouse(HWND hwnd, UINT message, LPARAM lParam) {
  POINT screen = screenPoint(lParam);  // in client coordinates here
  ClientToScreen(hwnd, &screen);
  const bool over = buttonAt(hwnd, screen) == pressed_;
  if (message == WM_MOUSEMOVE) {
    // While the button is held, it is hot only when the pointer is over it, so its highlight
    // follows the pointer off the button and back.
    setHot(hwnd, over ? pressed_ : std::nullopt);
    return 0;
  }
  const CaptionButtonKind released = *pressed_;
  // pressed_ is cleared before ReleaseCapture, so the WM_CAPTURECHANGED that ReleaseCapture sends
  // finds no press and passes on, leaving the hot state as it is.
  pressed_.reset();
  ReleaseCapture();
  // A release off the button drops the press without acting.
  if (over) run(hwnd, released);
  return 0;
}

std::optional<LRESULT> SkinnedFrame::handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A minimized window shows only its taskbar button: the system handles it.
  const bool iconic = IsIconic(hwnd);
  switch (message) {
    case WM_NCCALCSIZE: {
      if (iconic) return std::nullopt;
      // With wParam set, the proposed client rectangle is the first one in NCCALCSIZE_PARAMS;
      // otherwise lParam points at a bare RECT. Example: a rolled-up window from y 100 to 130 with
      // insets of 28 at the top and 6 at the bottom gives top 128 and bottom 124. The bottom is
      // then raised to 128.
      RECT& rect = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : *reinterpret_cast<RECT*>(lParam);
      const RECT& insets = layout_.insets;
      rect.left += insets.left;
      rect.top += insets.top;
      rect.right -= insets.right;
      rect.bottom = std::max(rect.top, rect.bottom - insets.bottom);  // rolled up: no client area
      return 0;
    }
    case WM_NCHITTEST:
      if (iconic) return std::nullopt;
      return hitTest(hwnd, screenPoint(lParam));
    case WM_NCPAINT:
      if (iconic) return std::nullopt;
      paint(hwnd);
      return 0;
    case WM_NCACTIVATE:
      // The fade is aimed even while minimized, so it is at the right level when the frame shows
      // again. Returning TRUE lets the activation change go ahead without the system painting its
      // own frame.
      activation_.aim(wParam != FALSE);
      startFades(hwnd);
      if (iconic) return std::nullopt;
      return TRUE;
    case WM_NCMOUSEMOVE: {
      // Disabled buttons never become hot. Nothing is returned, so default handling still sees the
      // move.
      const auto button = buttonOfHit(wParam);
      setHot(hwnd, button && enabled(*button) ? button : std::nullopt);
      return std::nullopt;
    }
    case WM_NCMOUSELEAVE:
      // During a press the captured mouse drives the hot state, so leaving the non-client area
      // does not clear it.
      if (!pressed_) setHot(hwnd, std::nullopt);
      return 0;
    case WM_NCLBUTTONDBLCLK:
      // A double click on the caption rolls the window up or down instead of maximizing it. A
      // double click on the system menu button closes the window. On any other button the second
      // click counts as another press.
      if (wParam == HTCAPTION) {
        toggleRollUp(hwnd);
        return 0;
      }
      if (wParam == HTSYSMENU) {
        post(hwnd, SC_CLOSE);
        return 0;
      }
      return onCaptionPress(hwnd, wParam);
    case WM_NCLBUTTONDOWN:
      return onCaptionPress(hwnd, wParam);
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
      // Right presses on the caption or a button are swallowed. Only the release on the caption
      // acts, opening the skin menu at the cursor.
      if (wParam == HTCAPTION || buttonOfHit(wParam)) return 0;
      return std::nullopt;
    case WM_NCRBUTTONUP:
      if (wParam == HTCAPTION) {
        openSystemMenu(hwnd, screenPoint(lParam), false);
        return 0;
      }
      // A right release on a button is swallowed as well.
      return buttonOfHit(wParam) ? std::optional<LRESULT>(0) : std::nullopt;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      // These messages act here only as captured input during a press; otherwise the window's own
      // handling takes them.
      if (!pressed_) return std::nullopt;
      return onCapturedMouse(hwnd, message, lParam);
    case WM_CAPTURECHANGED:
      // If another window takes the capture, the press ends without running its button and the hot
      // state is cleared.
      if (!pressed_) return std::nullopt;
      pressed_.reset();
      setHot(hwnd, std::nullopt);
      return 0;
    case WM_SYSCOMMAND:
      // The system uses the low four bits of the command, so they are masked off before comparing.
      switch (wParam & 0xFFF0) {
        case SC_MAXIMIZE:
        case SC_SIZE:
          return 0;  // fixed size, and no maximized state
        case SC_KEYMENU:
          // Alt+Space opens the frame's own system menu, below its button; the
          // system's menu mode would track a menu the frame does not show.
          if (lParam == L' ' && !iconic) openSystemMenu(hwnd, belowSystemMenuButton(hwnd), false);
          // Other keyboard menu requests, such as Alt alone, are swallowed too, so the system's
          // menu mode is never entered.
          return 0;
        default:
          return std::nullopt;
      }
    default:
      return std::nullopt;
  }
}
