/*
 * Applies key presses to a list of photos. Ctrl+V adds a photo at the sheet's centre, Ctrl+J
 * copies the last one, the arrows nudge the last photo by one unit, and the sequence Alt+E, A, 9
 * swaps its width and height. menu_ records how far into that sequence the previous key got, and
 * every key resets it.
 */
#include "sheet.h"

#include <utility>

namespace {
// A one-inch photo, a little smaller than the default spacing so neighbours keep a gap.
constexpr int kPhotoWidth = 100;
constexpr int kPhotoHeight = 140;
}  // namespace

void Sheet::keyDown(UINT vk, bool ctrl, bool alt) {
  if (vk == VK_CONTROL || vk == VK_MENU || vk == VK_SHIFT) return;  // only chords count
  // Every non-modifier key clears the step, so the sequence holds only when its keys come one
  // after another. For example, Alt+E then Left leaves menu_ at None, and a following A does
  // nothing.
  const MenuStep menu = std::exchange(menu_, MenuStep::None);
  if (alt) {
    if (vk == 'E') menu_ = MenuStep::EditMenu;
    return;
  }
  if (ctrl) {
    if (vk == 'V') photos_.push_back({kWidth / 2, kHeight / 2, kPhotoWidth, kPhotoHeight});
    // The copy sits exactly on the original and, being last, becomes the photo the arrows and the
    // quarter turn act on.
    if (vk == 'J' && current()) photos_.push_back(photos_.back());
    return;
  }
  switch (vk) {
    case 'A':
      if (menu == MenuStep::EditMenu) menu_ = MenuStep::Transform;
      break;
    case '9':
      if (menu == MenuStep::Transform) turnQuarter();
      break;
    case VK_LEFT:
      move(-1, 0);
      break;
    case VK_RIGHT:
      move(1, 0);
      break;
    case VK_UP:
      move(0, -1);
      break;
    case VK_DOWN:
      move(0, 1);
      break;
    default:
      break;
  }
}

// Only the last photo moves; on an empty sheet arrow keys are ignored.
void Sheet::move(int dx, int dy) {
  if (photos_.empty()) return;
  photos_.back().centreX += dx;
  photos_.back().centreY += dy;
}

void Sheet::turnQuarter() {
  if (photos_.empty()) return;
  std::swap(photos_.back().width, photos_.back().height);
}
