#pragma once

#include <windows.h>

#include <string>

#include "ui/widgets/theme.h"
#include "ui/widgets/window.h"

// A single-line edit box: the system's edit control under a class name of ours,
// coloured by its parent. With the skin's pictures its frame is the skin's.
class Edit : public Window {
 public:
  Edit(HWND parent, const RECT& bounds, const std::wstring& text, const Theme& theme);

  std::wstring text() const;
  void setText(const std::wstring& text);
  // Takes the theme's font again, after the theme's DPI has changed.
  void takeThemeFont();

 protected:
  LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void paintSkinFrame() const;

  const Theme& theme_;
  bool skinned_;
};
