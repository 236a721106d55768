#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "ui/widgets/theme.h"
#include "ui/widgets/windowless.h"

// The windowless controls that live on one window's surface: it paints them
// (other controls first, buttons above them) and turns the window's mouse
// messages into button clicks.
class WindowlessHost {
 public:
  explicit WindowlessHost(const Theme& theme) : theme_(theme) {}

  WindowlessControl& add(std::unique_ptr<WindowlessControl> control) {
    return *controls_.emplace_back(std::move(control));
  }
  SpeedButton& addButton(std::unique_ptr<SpeedButton> button) { return *buttons_.emplace_back(std::move(button)); }

  void paint(HDC dc) const;

  // Handles the mouse and cursor messages of `hwnd`; nothing when it leaves the
  // message to the window.
  std::optional<LRESULT> handleMessage(HWND hwnd, UINT message, LPARAM lParam);

  // One tick of the buttons' fades; true while one still moves.
  bool stepFades(HWND hwnd);

 private:
  SpeedButton* buttonAt(POINT point) const;
  void setHot(HWND hwnd, SpeedButton* button);
  void fadeTo(HWND hwnd, SpeedButton& button, bool active);
  static void repaint(HWND hwnd, const SpeedButton* button);

  const Theme& theme_;
  std::vector<std::unique_ptr<WindowlessControl>> controls_;
  std::vector<std::unique_ptr<SpeedButton>> buttons_;
  SpeedButton* hot_ = nullptr;
  SpeedButton* pressed_ = nullptr;
};
