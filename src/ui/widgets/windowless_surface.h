#pragma once

#include <windows.h>

#include "ui/widgets/theme.h"
#include "ui/widgets/window.h"
#include "ui/widgets/windowless_host.h"

// A window whose client surface holds windowless controls: they get its mouse
// messages, are painted over its background and fade on its timer.
class WindowlessSurface : public Window {
 public:
  WindowlessHost& windowless() { return windowless_; }

 protected:
  explicit WindowlessSurface(const Theme& theme) : windowless_(theme) {}

  LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void paint(HDC dc, const RECT& client) const override;
  bool stepFades() override;

  // What lies beneath the controls.
  virtual void paintBackground(HDC dc, const RECT& client) const = 0;

 private:
  WindowlessHost windowless_;
};
