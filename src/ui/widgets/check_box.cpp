/*
 * Implements CheckBox's window. paint draws the parent's background, then the skin's checked or
 * unchecked mark (or a plain drawn one when the theme has no such part), then the text and, with
 * focus, a focus rectangle. onMessage turns mouse and key messages into setChecked and setHover
 * calls. Hover is a Fade whose level blends the active mark and the active text colour over the
 * normal ones. setHover starts the fade timer, and stepFades advances the fade one step per call
 * and reports whether it is still moving.
 */
#include "ui/widgets/check_box.h"

#include <windowsx.h>

#include "ui/widgets/paint_buffer.h"

namespace {
constexpr wchar_t kClassName[] = L"TbsSkinCheckRadioBox";
// Unscaled sizes: every use passes them through theme_.scale.
constexpr int kMarkSize = 13;
constexpr int kTextGap = 5;
}  // namespace

CheckBox::CheckBox(HWND parent, const RECT& bounds, std::wstring text, bool checked, const Theme& theme)
    : text_(std::move(text)), checked_(checked), theme_(theme) {
  create({kClassName}, text_.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0, bounds, parent);
}

void CheckBox::setChecked(bool checked) {
  checked_ = checked;
  // Setting the same value still repaints and calls the handler. UpdateWindow paints at once,
  // before the handler runs.
  InvalidateRect(hwnd(), nullptr, FALSE);
  UpdateWindow(hwnd());
  if (onClick_) onClick_();
}

// Without a skin: a white square framed in the element's colour, with a tick when checked.
void CheckBox::paintPlainMark(HDC dc, const RECT& mark) const {
  const COLORREF colour = theme_.element(L"checkbox").frame;
  fillRect(dc, mark, RGB(255, 255, 255));
  frameRect(dc, mark, colour);
  if (!checked_) return;
  const int size = mark.right - mark.left;
  const GdiObject<HPEN> pen(CreatePen(PS_SOLID, theme_.scale(2), colour));
  const SelectedObject selected(dc, pen.get());
  // For a 13-pixel mark the tick runs through (2, 6), (5, 9) and (10, 3), counted from the mark's
  // top-left corner.
  const POINT tick[] = {{mark.left + size / 5, mark.top + size / 2},
                        {mark.left + size * 2 / 5, mark.top + size * 3 / 4},
                        {mark.left + size * 4 / 5, mark.top + size / 4}};
  Polyline(dc, tick, 3);
}

void CheckBox::setHover(bool hover) {
  hover_.aim(hover, theme_.element(L"checkbox").fades);
  InvalidateRect(hwnd(), nullptr, FALSE);
  // Only a fade still under way needs the timer.
  if (hover_.moving()) startFadeTimer(hwnd());
}

bool CheckBox::stepFades() {
  hover_.step();
  InvalidateRect(hwnd(), nullptr, FALSE);
  return hover_.moving();
}

void CheckBox::paint(HDC dc, const RECT& client) const {
  // Flat: the parent's background shows through around the mark and the text.
  POINT origin{0, 0};
  // The parent paints itself into this dc with its origin shifted by the box's position, so the
  // part of the parent under the box lands at 0, 0.
  MapWindowPoints(hwnd(), GetParent(hwnd()), &origin, 1);
  SetViewportOrgEx(dc, -origin.x, -origin.y, nullptr);
  SendMessageW(GetParent(hwnd()), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  SetViewportOrgEx(dc, 0, 0, nullptr);

  const ElementStyle& style = theme_.element(L"checkbox");
  const char* const look = checked_ ? "checked" : "unchecked";
  const PicturePart* picture = theme_.part(L"checkbox", look);
  const SIZE size = picture ? SIZE{theme_.scale(picture->rect.width()), theme_.scale(picture->rect.height())}
                            : SIZE{theme_.scale(kMarkSize), theme_.scale(kMarkSize)};
  // Centred vertically: a 20-pixel-high box with an unscaled 13-pixel mark puts the mark at top 3.
  const int top = (client.bottom - size.cy) / 2;
  const RECT mark{0, top, size.cx, top + size.cy};
  if (picture) {
    theme_.drawPart(dc, L"checkbox", look, mark);
    // The active look is drawn over the normal one with the hover fade's level, so it grows while
    // the mouse stays and fades when the mouse leaves.
    theme_.drawPart(dc, L"checkbox", std::string(look) + "_active", mark, hover_.level());
  } else {
    paintPlainMark(dc, mark);
  }

  RECT textBox{mark.right + theme_.scale(kTextGap), 0, client.right, client.bottom};
  const HFONT font = theme_.elementFont(L"checkbox");
  drawTextLine(dc, text_.c_str(), textBox, font, mixColours(style.text, style.activeText, hover_.level()),
               DT_LEFT | DT_VCENTER);
  if (GetFocus() == hwnd()) {
    const SelectedObject selected(dc, font);
    RECT focus = textBox;
    // DT_CALCRECT only measures the text from the top of textBox; the offset then centres it the
    // way DT_VCENTER centred the drawn text.
    DrawTextW(dc, text_.c_str(), -1, &focus, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    OffsetRect(&focus, 0, (client.bottom - focus.bottom) / 2);
    InflateRect(&focus, 1, 1);
    DrawFocusRect(dc, &focus);
  }
}

LRESULT CheckBox::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd(), nullptr, FALSE);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_BUTTON;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd());
      pressed_ = true;
      SetCapture(hwnd());
      return 0;
    case WM_LBUTTONUP: {
      // ReleaseCapture sends WM_CAPTURECHANGED, which clears pressed_, so pressed_ is read first.
      const bool wasPressed = pressed_;
      ReleaseCapture();
      RECT client;
      GetClientRect(hwnd(), &client);
      // Toggles only when the press began on the box and the release falls inside its client area;
      // dragging off before releasing cancels the click.
      if (wasPressed && PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) {
        setChecked(!checked_);
      }
      return 0;
    }
    case WM_CAPTURECHANGED:
      pressed_ = false;
      return 0;
    case WM_MOUSEMOVE:
      // hovering_ lets only the first move after entering start the hover and ask for a single
      // WM_MOUSELEAVE.
      if (!hovering_) {
        hovering_ = true;
        setHover(true);
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
        TrackMouseEvent(&track);
      }
      return 0;
    case WM_MOUSELEAVE:
      hovering_ = false;
      setHover(false);
      return 0;
    case WM_KEYUP:
      // Space toggles on its release.
      if (wParam == VK_SPACE) setChecked(!checked_);
      return 0;
    default:
      return Window::onMessage(message, wParam, lParam);
  }
}
