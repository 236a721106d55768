#pragma once

#include <optional>

#include "ui/frame/skinned_frame.h"
#include "ui/widgets/windowless_surface.h"

// A top-level window of a fixed client size, opened centred on the screen, whose
// client surface holds windowless controls. With a skin its frame is the skin's;
// without one it keeps the system's caption and borders.
//
// Everything in it is scaled by the DPI of the monitor it is on: it opens at that
// DPI, and when it is moved to a monitor of another DPI its frame, fonts and
// controls are laid out again at the new one.
class Form : public WindowlessSurface {
 public:
  Form(const wchar_t* className, const wchar_t* caption, int clientWidth, int clientHeight, const BorderIcons& icons,
       Theme& theme);

 protected:
  LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void paintBackground(HDC dc, const RECT& client) const override;
  bool stepFades() override;

  const Theme& theme() const { return theme_; }

  // Places the controls again at the theme's DPI, which has changed.
  virtual void placeControls() {}

 private:
  SIZE windowSizeAt(int dpi) const;
  void takeDpi(int dpi);
  void moveToDpi(int dpi, POINT topLeft);
  void fitClientArea();

  Theme& theme_;
  SIZE client_;
  DWORD style_;
  std::optional<SkinnedFrame> frame_;
  HWND focusWhileInactive_ = nullptr;
};
