#include "ui/widgets/edit.h"

#include "base/gdi.h"

namespace {

constexpr wchar_t kClassName[] = L"TbsSkinEdit";
// The skin's frame takes this much of each side; the text keeps the rest.
constexpr int kSkinFrameWidth = 2;

}  // namespace

Edit::Edit(HWND parent, const RECT& bounds, const std::wstring& text, const Theme& theme)
    : theme_(theme), skinned_(theme.part(L"edit", "normal") && theme.part(L"edit", "active")) {
  create({.name = kClassName, .systemClass = L"EDIT"}, text.c_str(),
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | (skinned_ ? 0 : WS_BORDER), 0, bounds, parent);
  takeThemeFont();
}

void Edit::takeThemeFont() {
  SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(theme_.elementFont(L"edit")), FALSE);
}

std::wstring Edit::text() const {
  std::wstring text(GetWindowTextLengthW(hwnd()) + 1, L'\0');
  text.resize(GetWindowTextW(hwnd(), text.data(), static_cast<int>(text.size())));
  return text;
}

void Edit::setText(const std::wstring& text) {
  // Setting the same text again would only reset the caret and flicker.
  if (text != this->text()) SetWindowTextW(hwnd(), text.c_str());
}

// The frame in the edit's non-client area: its "active" picture while the box has
// the focus, its "normal" one otherwise.
void Edit::paintSkinFrame() const {
  RECT window;
  GetWindowRect(hwnd(), &window);
  RECT client;
  GetClientRect(hwnd(), &client);
  MapWindowPoints(hwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  OffsetRect(&client, -window.left, -window.top);
  OffsetRect(&window, -window.left, -window.top);

  const WindowDc dc(hwnd(), WindowDc::Area::Whole);
  const OffscreenDc buffer(dc.get(), window.right, window.bottom);
  theme_.drawPart(buffer.dc(), L"edit", GetFocus() == hwnd() ? "active" : "normal", window);
  ExcludeClipRect(dc.get(), client.left, client.top, client.right, client.bottom);
  buffer.copyTo(dc.get(), 0, 0);
}

LRESULT Edit::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!skinned_) return Window::onMessage(message, wParam, lParam);
  switch (message) {
    case WM_NCCALCSIZE: {
      RECT& rect = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : *reinterpret_cast<RECT*>(lParam);
      InflateRect(&rect, -theme_.scale(kSkinFrameWidth), -theme_.scale(kSkinFrameWidth));
      return 0;
    }
    case WM_NCPAINT:
      paintSkinFrame();
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      const LRESULT result = Window::onMessage(message, wParam, lParam);
      paintSkinFrame();
      return result;
    }
    default:
      return Window::onMessage(message, wParam, lParam);
  }
}
