/*
 * Stretches the picture's pixels over its whole box with halftone smoothing, through a top-down
 * 32-bit header.
 */
#include "ui/widgets/image.h"

#include "base/gdi.h"

void Image::paint(HDC dc, const Theme&) const {
  const BITMAPINFO info = topDown32BitInfo(picture_.width, picture_.height);
  const RECT& box = bounds();
  SetStretchBltMode(dc, HALFTONE);
  StretchDIBits(dc, box.left, box.top, box.right - box.left, box.bottom - box.top, 0, 0, picture_.width,
                picture_.height, picture_.pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}
