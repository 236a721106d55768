/*
 * Checks each rectangle that a parsed skin description places in its pictures against the pixel
 * sizes of those pictures, and throws through throwDamagedSkin at the first one that does not fit.
 * FitCheck holds the size of the frame picture and the sizes of the further pictures.
 * checkSkinFitsPictures walks the frame, the caption buttons, the menu, the tooltip and every
 * element part in turn, and hands each one to FitCheck with the wording its complaint uses.
 */
#include "ui/skin/skin_fit.h"

#include <string>

#include "base/ascii_text.h"
#include "ui/skin/stored_skin.h"

namespace {

// Right and bottom are exclusive, so a rect may end exactly at the picture's edge: in a 64×32
// picture, {48, 0, 64, 32} fits and {48, 0, 65, 32} does not.
bool fits(const SkinRect& rect, PixelSize picture) {
  return rect.left >= 0 && rect.top >= 0 && rect.right <= picture.width && rect.bottom <= picture.height;
}

class FitCheck {
 public:
  FitCheck(PixelSize framePicture, std::span<const PixelSize> pictures)
      : framePicture_(framePicture), pictures_(pictures) {}

  void inFrame(const SkinRect& rect, const std::wstring& what) const {
    if (!fits(rect, framePicture_)) throwDamagedSkin(what + L" lies outside the frame picture");
  }

  void part(const PicturePart& part, const std::wstring& what) const {
    // kFramePicture sends the part to the frame picture. Any other number indexes pictures_ only
    // after it is checked to exist: picture 3 with two further pictures throws "names picture 3,
    // which it lacks".
    if (part.picture == kFramePicture) return inFrame(part.rect, what);
    if (part.picture >= static_cast<int>(pictures_.size())) {
      throwDamagedSkin(what + L" names picture " + std::to_wstring(part.picture) + L", which it lacks");
    }
    if (!fits(part.rect, pictures_[part.picture])) {
      throwDamagedSkin(what + L" lies outside picture " + std::to_wstring(part.picture));
    }
  }

 private:
  PixelSize framePicture_;
  std::span<const PixelSize> pictures_;
};

// In CaptionButtonKind order, so index i names frame.buttons[i] in the complaint.
constexpr const wchar_t* kButtonNames[] = {L"system menu", L"minimize", L"maximize", L"roll-up", L"close"};

}  // namespace

void checkSkinFitsPictures(const SkinDescription& skin, PixelSize framePicture, std::span<const PixelSize> pictures) {
  const FitCheck check(framePicture, pictures);
  const SkinFrame& frame = skin.frame;
  check.inFrame(frame.client, L"the client area");
  check.inFrame(frame.captionText, L"the caption text");
  // Only the stretch columns are being checked, so the rectangle gets the whole height of the
  // frame picture.
  check.inFrame({frame.stretchLeft, 0, frame.stretchRight, framePicture.height}, L"the stretch");
  check.part(frame.activeCaption, L"the active caption");
  for (std::size_t i = 0; i < kCaptionButtonCount; ++i) {
    const std::wstring name = std::wstring(L"the ") + kButtonNames[i] + L" button's ";
    const CaptionButtonParts& button = frame.buttons[i];
    check.part(button.normal, name + L"normal picture");
    check.part(button.active, name + L"active picture");
    if (button.disabled) check.part(*button.disabled, name + L"disabled picture");
  }
  check.part(skin.menu.window, L"the menu window");
  check.part(skin.menu.item, L"the menu item");
  check.part(skin.menu.highlightedItem, L"the highlighted menu item");
  check.part(skin.menu.separator, L"the menu separator");
  check.part(skin.tooltip.window, L"the tooltip window");
  for (const auto& [elementName, element] : skin.elements) {
    for (const auto& [partName, part] : element.parts) {
      check.part(part, L"element " + widen(elementName) + L"'s " + widen(partName));
    }
  }
}
