/*
 * Paints a container window's background by its kind: the group box's framed body and caption
 * strip, the status panel's frame and text, the panel's frame, or a bare face for the status bar.
 * Each part comes from the skin's picture of the element when the theme has one, and from a plain
 * fill otherwise. The same drawing answers WM_PRINTCLIENT for children. Edit boxes inside are
 * coloured from the theme's "edit" element. The theme is held by reference, so it must outlive the
 * container.
 */
#include "ui/widgets/container.h"

#include <algorithm>

#include "ui/widgets/paint_buffer.h"

namespace {

// Each known kind maps to its registered class name; any other kind falls to the default case.
const wchar_t* className(ControlKind kind) {
  switch (kind) {
    case ControlKind::GroupBox:
      return L"TbsSkinGroupBox";
    case ControlKind::Panel:
      return L"TbsSkinPanel";
    case ControlKind::StatusBar:
      return L"TbsSkinStatusBar";
    case ControlKind::StatusPanel:
      return L"TbsSkinStatusPanel";
    default:
      return L"";
  }
}

// Height of the group box's caption strip in 96-DPI pixels, scaled by the theme before use.
constexpr int kCaptionHeight = 22;
// Text keeps this far from the left and right edges of its strip.
constexpr int kCaptionTextInset = 4;

}  // namespace

// create() runs in the body, after every member is set, because messages arrive during creation
// and read them; the window text comes from text_, since `text` has already been moved from.
Container::Container(ControlKind kind, HWND parent, const RECT& bounds, std::wstring text, std::wstring element,
                     const Theme& theme)
    : WindowlessSurface(theme), kind_(kind), text_(std::move(text)), element_(std::move(element)), theme_(theme) {
  // WS_EX_CONTROLPARENT lets Tab move into the edit and check boxes inside.
  create({className(kind)}, text_.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
         WS_EX_CONTROLPARENT, bounds, parent);
}

// Draws the element's picture part over `box`; without a skin, a plain face and,
// where `framed`, a frame around it.
void Container::paintPart(HDC dc, std::string_view part, const RECT& box, COLORREF plainFace, bool framed) const {
  // A skin picture, when found, stands in for both the plain face and the frame.
  if (theme_.drawPart(dc, element_, part, box)) return;
  fillRect(dc, box, plainFace);
  if (framed) frameRect(dc, box, theme_.element(element_).frame);
}

void Container::paintBackground(HDC dc, const RECT& client) const {
  const ElementStyle& style = theme_.element(element_);
  switch (kind_) {
    case ControlKind::GroupBox: {
      RECT caption = client;
      // The caption is clamped to the client height: at 144 DPI the strip is 33 pixels, so a box
      // 20 pixels high gets a 20-pixel caption and an empty body.
      caption.bottom = std::min<LONG>(theme_.scale(kCaptionHeight), client.bottom);
      RECT body = client;
      body.top = caption.bottom;
      paintPart(dc, "frame", body, style.face, true);
      paintPart(dc, "caption", caption, RGB(20, 44, 20), false);
      // Shrinks the text box on each side only, by 4 pixels at 96 DPI or 6 at 144.
      InflateRect(&caption, -theme_.scale(kCaptionTextInset), 0);
      drawTextLine(dc, text_.c_str(), caption, theme_.elementFont(element_), style.text,
                   alignmentFormat(style.align) | DT_VCENTER);
      break;
    }
    case ControlKind::StatusPanel:
      paintPart(dc, "frame", client, style.face, true);
      // Text starts at the scaled inset and runs to the right edge, left-aligned whatever the
      // style's alignment.
      drawTextLine(dc, text_.c_str(), RECT{theme_.scale(kCaptionTextInset), 0, client.right, client.bottom},
                   theme_.elementFont(element_), style.text, DT_LEFT | DT_VCENTER);
      break;
    case ControlKind::Panel:
      paintPart(dc, "frame", client, style.face, true);
      break;
    // StatusBar, and any other kind, gets a face with no frame.
    default:
      paintPart(dc, "frame", client, style.face, false);
      break;
  }
}

LRESULT Container::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PRINTCLIENT: {
      // Children that draw over our background ask for it this way.
      RECT client;
      GetClientRect(hwnd(), &client);
      // Draws into the DC passed in wParam over the whole client area; lParam is not read.
      paintBackground(reinterpret_cast<HDC>(wParam), client);
      return 0;
    }
    case WM_CTLCOLOREDIT: {
      const auto editWindow = reinterpret_cast<HWND>(lParam);
      // Every edit inside takes the "edit" element's colours, not this container's element.
      const ElementStyle& style = theme_.element(L"edit");
      const HDC dc = reinterpret_cast<HDC>(wParam);
      // The focus is checked on each request, so the text colour follows whichever edit holds the
      // focus when it paints.
      SetTextColor(dc, GetFocus() == editWindow ? style.activeText : style.text);
      SetBkColor(dc, style.face);
      SetDCBrushColor(dc, style.face);
      // The DC brush takes the colour set on this DC just above, so no brush is created or freed
      // per message.
      return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
    }
    default:
      return WindowlessSurface::onMessage(message, wParam, lParam);
  }
}
