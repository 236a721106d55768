#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "ui/frame/frame_layout.h"
#include "ui/widgets/fade.h"
#include "ui/widgets/theme.h"

// The window's frame drawn from the skin in place of the system's caption and
// borders: it sizes the client area by the skin's borders, paints the frame,
// answers hit-testing and the mouse on it, and owns the system menu and rolling
// up. Everything else the window does goes on as for any window.
class SkinnedFrame {
 public:
  SkinnedFrame(const Skin& skin, const Theme& theme, PixelSize client, const BorderIcons& icons);

  // The window's size at `dpi` as it is now, rolled up or not.
  SIZE windowSizeAt(int dpi) const;
  // Lays the frame out again at the theme's DPI, which has changed.
  void takeThemeDpi();

  // Handles a message of the framed window; nothing when the window's own handling
  // or the system's should take it.
  std::optional<LRESULT> handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  // One tick of the frame's fades, painting the frame; true while one still moves.
  bool stepFades(HWND hwnd);

 private:
  LRESULT hitTest(HWND hwnd, POINT screen) const;
  std::optional<CaptionButtonKind> buttonAt(HWND hwnd, POINT screen) const;
  bool enabled(CaptionButtonKind button) const;
  WindowState state(HWND hwnd) const;

  // The whole frame, or only its caption band, where the caption and its buttons
  // lie: all that a fade changes.
  void paint(HWND hwnd, bool captionBandOnly = false) const;
  void setHot(HWND hwnd, std::optional<CaptionButtonKind> button);
  bool fading() const;
  void startFades(HWND hwnd);

  std::optional<LRESULT> onCaptionPress(HWND hwnd, WPARAM hit);
  LRESULT onCapturedMouse(HWND hwnd, UINT message, LPARAM lParam);
  POINT belowSystemMenuButton(HWND hwnd) const;
  void openSystemMenu(HWND hwnd, POINT at, bool fromButton);
  void run(HWND hwnd, CaptionButtonKind button);
  void run(HWND hwnd, SystemCommand command);
  void toggleRollUp(HWND hwnd);

  SIZE windowSize(const FrameLayout& layout) const;

  const Skin& skin_;
  const Theme& theme_;
  PixelSize client_;
  FrameLayout layout_;
  BorderIcons icons_;
  Fade activation_;
  std::array<Fade, kCaptionButtonCount> hover_;
  std::optional<CaptionButtonKind> hot_;
  std::optional<CaptionButtonKind> pressed_;
  bool rolledUp_ = false;
};
