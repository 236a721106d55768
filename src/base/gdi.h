#pragma once

#include <windows.h>

#include <utility>

// Owns a GDI object (bitmap, font, brush, pen): deleted when the owner ends.
template <class Handle>
class GdiObject {
 public:
  explicit GdiObject(Handle handle = nullptr) : handle_(handle) {}
  GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  GdiObject& operator=(GdiObject&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~GdiObject() {
    if (handle_) DeleteObject(handle_);
  }

  Handle get() const { return handle_; }

 private:
  Handle handle_;
};

// Selects an object into a DC for the guard's life, then puts back what was there.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  ~SelectedObject() { SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// A window's device context, given back when the guard ends: the client area's
// (the screen's for a null window) or, for `Area::Whole`, the whole window's with
// its frame.
class WindowDc {
 public:
  enum class Area { Client, Whole };
  explicit WindowDc(HWND window, Area area = Area::Client)
      : window_(window), dc_(area == Area::Whole ? GetWindowDC(window) : GetDC(window)) {}
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  ~WindowDc() { ReleaseDC(window_, dc_); }

  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// The header of a 32-bit top-down bitmap without a palette: the layout of the
// pictures we decode and draw, 4 bytes a pixel, rows from the top.
inline BITMAPINFO topDown32BitInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// A memory DC compatible with `reference` (the screen when null).
class MemoryDc {
 public:
  explicit MemoryDc(HDC reference = nullptr) : dc_(CreateCompatibleDC(reference)) {}
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  ~MemoryDc() { DeleteDC(dc_); }

  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// An off-screen picture to draw into, copied to a real DC in one go: what the
// user sees changes at once, never piece by piece. Its pixels are a 32-bit DIB
// section rather than a bitmap compatible with the screen: the same pixels, but
// Wine looks up the display's settings on each making and selecting of a
// screen-compatible bitmap, three round trips to its server each time, and the
// window makes one of these for every paint.
class OffscreenDc {
 public:
  OffscreenDc(HDC reference, int width, int height)
      : memory_(reference),
        bitmap_(newDibSection(width, height)),
        selected_(memory_.get(), bitmap_.get()),
        width_(width),
        height_(height) {
    SetBkMode(memory_.get(), TRANSPARENT);
  }

  HDC dc() const { return memory_.get(); }
  void copyTo(HDC target, int left, int top) const {
    BitBlt(target, left, top, width_, height_, memory_.get(), 0, 0, SRCCOPY);
  }

 private:
  static HBITMAP newDibSection(int width, int height) {
    const BITMAPINFO info = topDown32BitInfo(width, height);
    void* bits = nullptr;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  }

  MemoryDc memory_;
  GdiObject<HBITMAP> bitmap_;
  SelectedObject selected_;
  int width_;
  int height_;
};
