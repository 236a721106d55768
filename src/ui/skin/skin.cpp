#include "ui/skin/skin.h"

#include <cstring>

#include "base/app_error.h"
#include "ui/pictures/stored_picture.h"
#include "ui/skin/little_endian.h"
#include "ui/skin/skin_fit.h"

Skin::Picture Skin::toBitmap(const SkinBitmap& picture) {
  // Kept in the depth it is stored in: a palette picture takes a quarter of the
  // memory of a 32-bit copy, and GDI looks the palette up as it stretches a part.
  const std::uint8_t* file = picture.file.data();
  const auto* info = reinterpret_cast<const BITMAPINFO*>(file + 14);
  void* bits = nullptr;
  Picture result{GdiObject<HBITMAP>(CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0)), picture.width,
                 picture.height};
  if (!result.bitmap.get()) throw AppError(L"Not enough memory for the skin's pictures");
  // The reader has checked that the rows the header declares lie in the file.
  const auto pixelBytes = bmpRowBytes(picture.width, info->bmiHeader.biBitCount) * picture.height;
  std::memcpy(bits, file + le32(file + 10), static_cast<std::size_t>(pixelBytes));
  return result;
}

Skin::Skin(const StoredSkin& stored) : description_(parseSkinDescription(stored.text)) {
  std::vector<PixelSize> sizes;
  for (const SkinBitmap& picture : stored.pictures) sizes.push_back({picture.width, picture.height});
  checkSkinFitsPictures(description_, {stored.frame.width, stored.frame.height}, sizes);

  pictures_.push_back(toBitmap(stored.frame));
  for (const SkinBitmap& picture : stored.pictures) pictures_.push_back(toBitmap(picture));
}

SIZE Skin::pictureSize(int picture) const {
  const Picture& found = pictureAt(picture);
  return {found.width, found.height};
}

COLORREF Skin::pixel(const PicturePart& part, int x, int y) const {
  const MemoryDc dc;
  const SelectedObject selected(dc.get(), bitmap(part.picture));
  return GetPixel(dc.get(), part.rect.left + x, part.rect.top + y);
}

std::unique_ptr<const Skin> loadStoredSkin() {
  return std::make_unique<const Skin>(readStoredSkin(storedPicture(L"SKIN")));
}
