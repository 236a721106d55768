/*
 * Turns the skin's 96-DPI frame figures into pixels for one window at one DPI. The geometry is
 * first worked out at 96 DPI from the frame picture and the client size, then each figure is
 * scaled with MulDiv, rounding to nearest: at 144 DPI a 10-pixel border becomes 15.
 */
#include "ui/frame/frame_layout.h"

FrameLayout frameLayout(const Skin& skin, PixelSize client, int dpi) {
  const auto scale = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
  const SkinFrame& frame = skin.description().frame;
  const SIZE picture = skin.pictureSize(kFramePicture);
  const FrameGeometry geometry = frameGeometry(frame, {picture.cx, picture.cy}, client);
  const auto scaled = [&](const SkinRect& inPicture) {
    // Caption text and buttons are placed in the caption band for the 96-DPI window width first,
    // so buttons anchored to the right edge follow the window's width before scaling.
    const SkinRect r = placeInCaptionBand(frame, picture.cx, inPicture, geometry.window.width);
    return RECT{scale(r.left), scale(r.top), scale(r.right), scale(r.bottom)};
  };

  const FrameInsets& insets = geometry.insets;
  FrameLayout layout{};
  layout.insets = {scale(insets.left), scale(insets.top), scale(insets.right), scale(insets.bottom)};
  // Scaled as the client area and the borders are, so the client keeps its exact size.
  layout.window = {scale(client.width) + layout.insets.left + layout.insets.right,
                   scale(client.height) + layout.insets.top + layout.insets.bottom};
  layout.rolledUpHeight = scale(geometry.rolledUpHeight);
  layout.captionText = scaled(frame.captionText);
  for (std::size_t i = 0; i < kCaptionButtonCount; ++i) layout.buttons[i] = scaled(frame.buttons[i].normal.rect);
  return layout;
}
