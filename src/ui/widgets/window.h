#pragma once

#include <windows.h>

#include <optional>

// Base of every window of ours: the window procedure forwards to the C++ object
// (kept in GWLP_USERDATA from WM_NCCREATE on), and an error that escapes a
// handler is reported there, at the one dispatch point, and the program goes on.
//
// A handler that may leave a message to the next one answers with an
// std::optional<LRESULT>: a value when it took the message, nothing when not.
class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND hwnd() const { return hwnd_; }

 protected:
  struct ClassSettings {
    const wchar_t* name;
    UINT style = 0;
    // A system control's class (L"EDIT", ...) that ours is built on: it keeps that
    // class's looks, and the system's procedure takes what onMessage passes on
    // and paints the window itself.
    const wchar_t* systemClass = nullptr;
  };

  // Registers the class on first use and creates the window.
  void create(const ClassSettings& windowClass, const wchar_t* text, DWORD style, DWORD exStyle, const RECT& bounds,
              HWND parent);

  // What a window passes on here is handled as every window of ours handles it:
  // the paint hook, the fade ticks, and the class's own procedure for the rest.
  virtual LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // The paint hook: draws the client area into a buffer that reaches the screen in
  // one go, so a repaint never flickers. Not called for a system control's class.
  virtual void paint(HDC dc, const RECT& client) const;

  // The fade timer ticks while any fade of the window moves: a fade that is aimed
  // starts it (startFadeTimer), and each tick steps the fades until this reports
  // that none moves any more.
  virtual bool stepFades();

 private:
  static WNDPROC registerClass(const ClassSettings& settings);
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  bool hasFrame() const;

  HWND hwnd_ = nullptr;
  WNDPROC classProc_ = DefWindowProcW;
  bool paintsItself_ = true;
};
