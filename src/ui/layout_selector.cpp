/*
 * Reads the layout choice from the four layout boxes, and names the boxes to uncheck when one is
 * checked.
 */
#include "ui/layout_selector.h"

// Example: {false, true, true, false} gives TwoInchFour, the first checked box, although
// OneInchTwelve is checked too.
LayoutChoice CurrentLayout(const std::array<bool, 4>& checkedInBoxOrder) {
  for (std::size_t i = 0; i < kLayoutBoxOrder.size(); ++i) {
    if (checkedInBoxOrder[i]) return kLayoutBoxOrder[i];
  }
  return LayoutChoice::NoLayout;
}

std::array<LayoutChoice, 3> boxesToUncheck(LayoutChoice checkedBox) {
  using enum LayoutChoice;
  switch (checkedBox) {
    case OneInchNine:
      return {TwoInchFour, OneInchTwelve, TwoInchSix};
    case TwoInchFour:
      return {OneInchNine, OneInchTwelve, TwoInchSix};
    case OneInchTwelve:
      return {OneInchNine, TwoInchFour, TwoInchSix};
    case TwoInchSix:
      return {OneInchNine, OneInchTwelve, TwoInchFour};
    case NoLayout:
      break;
  }
  // NoLayout names no box, so all three slots are NoLayout.
  return {NoLayout, NoLayout, NoLayout};
}
