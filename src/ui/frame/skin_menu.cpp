/*
 * A skinned popup menu run modally by trackSkinMenu. MenuWindow is a topmost tool window that
 * never activates, holding one child MenuItemWindow per item, stacked top to bottom at heights
 * taken from the skin's pictures. trackSkinMenu captures the mouse to it and runs its own message
 * loop until finish() sets finished_, giving every message to takeKey before dispatching it. A
 * chosen command or the place and time of a dismissing press is collected in outcome_, which the
 * loop returns.
 */
#include "ui/frame/skin_menu.h"

#include <windowsx.h>

#include <algorithm>
#include <cwctype>
#include <memory>
#include <string>
#include <vector>

#include "ui/skin/skin_drawing.h"
#include "ui/widgets/paint_buffer.h"
#include "ui/widgets/window.h"

namespace {

constexpr wchar_t kMenuClass[] = L"QuorlenMenu";
constexpr wchar_t kItemClass[] = L"QuorlenMenuItem";
// Room left and right of an item's texts, and between caption and shortcut.
constexpr int kTextPadding = 16;
constexpr int kShortcutGap = 24;

// "Minimize to Tray" has nothing to act on, as no notification-area icon is
// attached to the window: it is shown, greyed.
bool actionable(const SystemMenuItem& item) {
  return item.command != SystemCommand::Separator && item.command != SystemCommand::MinimizeToTray;
}

// The letter after the "&", lower case; none for a caption without one.
wchar_t mnemonic(std::wstring_view caption) {
  const auto amp = caption.find(L'&');
  if (amp == std::wstring_view::npos || amp + 1 == caption.size()) return L'\0';
  return static_cast<wchar_t>(std::towlower(caption[amp + 1]));
}

class MenuItemWindow : public Window {
 public:
  MenuItemWindow(HWND menu, const RECT& bounds, const SystemMenuItem& item, const Skin& skin, const Theme& theme)
      : item_(item), skin_(skin), theme_(theme) {
    std::wstring text(item.caption);
    // The window text joins caption and shortcut with a tab; painting reads item_ instead. Items
    // that cannot be chosen are created disabled.
    if (!item.shortcut.empty()) text += L"\t" + std::wstring(item.shortcut);
    create({kItemClass}, text.c_str(), WS_CHILD | WS_VISIBLE | (actionable(item) ? 0 : WS_DISABLED), 0, bounds, menu);
  }

  const SystemMenuItem& item() const { return item_; }
  void setHighlighted(bool highlighted) {
    // Repaints only on a change, so mouse moves within one item cause no redraw.
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    InvalidateRect(hwnd(), nullptr, FALSE);
  }

 protected:
  void paint(HDC dc, const RECT& client) const override {
    const SkinMenu& menu = skin_.description().menu;
    if (item_.command == SystemCommand::Separator) {
      drawPicturePart(dc, skin_, menu.separator, client, theme_.dpi());
      return;
    }
    drawPicturePart(dc, skin_, highlighted_ ? menu.highlightedItem : menu.item, client, theme_.dpi());
    // Greying wins over highlighting: a disabled item keeps the disabled colour even while
    // highlighted.
    const COLORREF colour = !actionable(item_) ? menu.disabledColour
                            : highlighted_     ? menu.highlightColour
                                               : menu.colour;
    const HFONT font = theme_.font(menu.font.name, menu.font.height, menu.font.bold);
    RECT text = client;
    // One rectangle, trimmed by the padding on both sides, holds the shortcut aligned right and
    // the caption aligned left.
    InflateRect(&text, -theme_.scale(kTextPadding), 0);
    drawTextLine(dc, std::wstring(item_.shortcut).c_str(), text, font, colour, DT_RIGHT | DT_VCENTER);
    // The caption underlines its mnemonic.
    const SelectedObject selected(dc, font);
    SetTextColor(dc, colour);
    // Without DT_NOPREFIX, DrawTextW hides the "&" and underlines the letter after it; widestItem
    // measures the caption the same way, so the widths agree.
    DrawTextW(dc, std::wstring(item_.caption).c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }

 private:
  SystemMenuItem item_;
  const Skin& skin_;
  const Theme& theme_;
  bool highlighted_ = false;
};

class MenuWindow : public Window {
 public:
  MenuWindow(HWND owner, POINT at, std::span<const SystemMenuItem> items, const Skin& skin, const Theme& theme)
      : skin_(skin), theme_(theme) {
    const SkinMenu& menu = skin.description().menu;
    const SkinMargins& m = menu.window.margins;
    const RECT inside{theme.scale(m.left), theme.scale(m.top), theme.scale(m.right), theme.scale(m.bottom)};
    // The window is the skin's scaled margins around the widest item; its height is the sum of the
    // item heights.
    const int itemWidth = widestItem(items);
    int height = inside.top;
    for (const SystemMenuItem& item : items) height += itemHeight(item);
    height += inside.bottom;
    const SIZE size{inside.left + itemWidth + inside.right, height};

    // WS_EX_NOACTIVATE keeps the owner active, so keyboard input still goes to the owner's focus
    // window and reaches the menu only through takeKey in trackSkinMenu's loop.
    create({kMenuClass}, L"", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, placeOnScreen(at, size),
           owner);
    int top = inside.top;
    for (const SystemMenuItem& item : items) {
      // Items are child windows in the menu's client coordinates, each starting where the one
      // above ended.
      const RECT bounds{inside.left, top, inside.left + itemWidth, top + itemHeight(item)};
      items_.push_back(std::make_unique<MenuItemWindow>(hwnd(), bounds, item, skin, theme));
      top = bounds.bottom;
    }
    ShowWindow(hwnd(), SW_SHOWNOACTIVATE);
  }

  bool finished() const { return finished_; }
  const MenuOutcome& outcome() const { return outcome_; }

  // The keyboard works the menu while it is open; true when the message was its.
  bool takeKey(const MSG& message) {
    switch (message.message) {
      case WM_KEYDOWN:
        switch (message.wParam) {
          case VK_ESCAPE:
            finish();
            break;
          case VK_UP:
            moveHighlight(-1);
            break;
          case VK_DOWN:
            moveHighlight(+1);
            break;
          case VK_RETURN:
            // Return with nothing highlighted does nothing.
            if (highlighted_) choose(*highlighted_);
            break;
          default:
            // For any other key, TranslateMessage queues the WM_CHAR that the mnemonic case below
            // receives on a later turn of the loop.
            TranslateMessage(&message);
            break;  // for the mnemonics' WM_CHAR
        }
        // Every key press is swallowed, so the owner's controls see no keys while the menu is
        // open.
        return true;
      case WM_CHAR: {
        const auto key = static_cast<wchar_t>(std::towlower(static_cast<wchar_t>(message.wParam)));
        for (const auto& item : items_) {
          // The first choosable item in order whose mnemonic matches wins; a later item with the
          // same letter can't be reached by key.
          if (actionable(item->item()) && mnemonic(item->item().caption) == key) {
            choose(*item);
            break;
          }
        }
        return true;
      }
      case WM_SYSKEYDOWN:
        // Alt, F10 and Alt combinations close the menu without a choice.
        finish();
        return true;
      case WM_KEYUP:
      case WM_SYSKEYUP:
      case WM_SYSCHAR:
      case WM_DEADCHAR:
      case WM_SYSDEADCHAR:
        // These are swallowed too, so no part of a keystroke leaks to the owner.
        return true;
      default:
        return false;
    }
  }

 protected:
  LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    // With the mouse captured, positions arrive in the menu's client coordinates even outside it,
    // which is how presses outside are recognised below.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
      case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
      case WM_MOUSEMOVE:
        // Over a separator, a greyed item or outside the menu this passes null and clears the
        // highlight.
        highlight(itemAt(point));
        return 0;
      case WM_LBUTTONUP:
      case WM_RBUTTONUP:
        // The release of the press that opened the menu lands here too; only a
        // release over an item chooses.
        if (MenuItemWindow* item = itemAt(point)) choose(*item);
        return 0;
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDBLCLK:
      case WM_MBUTTONDBLCLK: {
        RECT client;
        GetClientRect(hwnd(), &client);
        // A press inside the menu does nothing; the choice is made on release.
        if (PtInRect(&client, point)) return 0;
        POINT screen = point;
        ClientToScreen(hwnd(), &screen);
        // The dismissing press is recorded in screen coordinates with its time in outcome_ for
        // whoever called trackSkinMenu.
        outcome_.dismissingPress = screen;
        outcome_.dismissingPressTime = GetMessageTime();
        finish();
        return 0;
      }
      case WM_CAPTURECHANGED:
        // Losing the capture to another window ends the menu.
        finish();
        return 0;
      case WM_ACTIVATEAPP:
        // The program losing activation ends the menu.
        if (!wParam) finish();
        return 0;
      default:
        return Window::onMessage(message, wParam, lParam);
    }
  }

  void paint(HDC dc, const RECT& client) const override {
    drawPicturePart(dc, skin_, skin_.description().menu.window, client, theme_.dpi());
  }

 private:
  int itemHeight(const SystemMenuItem& item) const {
    const SkinMenu& menu = skin_.description().menu;
    // An item is as tall as its skin picture's rectangle, scaled to the theme's DPI.
    return theme_.scale((item.command == SystemCommand::Separator ? menu.separator : menu.item).rect.height());
  }

  int widestItem(std::span<const SystemMenuItem> items) const {
    const SkinFont& font = skin_.description().menu.font;
    const MemoryDc dc;
    const SelectedObject selected(dc.get(), theme_.font(font.name, font.height, font.bold));
    const auto width = [&](std::wstring_view text, UINT format) {
      RECT box{};
      // DT_CALCRECT only measures; the box starts at 0, so its right edge is the text width.
      DrawTextW(dc.get(), std::wstring(text).c_str(), -1, &box, format | DT_CALCRECT | DT_SINGLELINE);
      return static_cast<int>(box.right);
    };
    int widest = 0;
    for (const SystemMenuItem& item : items) {
      int itemWidth = width(item.caption, 0);
      // The shortcut is measured with DT_NOPREFIX so an "&" in it counts as a character; in the
      // caption it is hidden, as when painted.
      if (!item.shortcut.empty()) itemWidth += theme_.scale(kShortcutGap) + width(item.shortcut, DT_NOPREFIX);
      widest = std::max(widest, itemWidth);
    }
    return widest + 2 * theme_.scale(kTextPadding);
  }

  // The menu opens at `at`, moved left or flipped up where it would leave the screen.
  static RECT placeOnScreen(POINT at, SIZE size) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    // Kept inside the work area horizontally: with the area 0 to 1920 and a menu 200 wide, at.x
    // 1800 becomes 1720.
    const LONG left = std::max(work.left, std::min(at.x, work.right - size.cx));
    // Opens below the point when it fits, otherwise above it, not past the top: with the bottom at
    // 1040, at.y 1000 and a height of 300, top is 700.
    const LONG top = at.y + size.cy <= work.bottom ? at.y : std::max(work.top, at.y - size.cy);
    return {left, top, left + size.cx, top + size.cy};
  }

  MenuItemWindow* itemAt(POINT point) const {
    for (const auto& item : items_) {
      RECT bounds;
      GetWindowRect(item->hwnd(), &bounds);
      // A RECT is two POINTs, so both corners are mapped from the screen into the menu's client
      // area.
      MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&bounds), 2);
      // A greyed item or separator under the point yields null, so it can be neither highlighted
      // nor chosen.
      if (PtInRect(&bounds, point)) return actionable(item->item()) ? item.get() : nullptr;
    }
    return nullptr;
  }

  void highlight(MenuItemWindow* item) {
    for (const auto& each : items_) each->setHighlighted(each.get() == item);
    highlighted_ = item;
  }

  // Moves the highlight to the next item that can be chosen, going round at the ends.
  void moveHighlight(int direction) {
    const auto count = static_cast<int>(items_.size());
    int index = -1;
    for (int i = 0; i < count; ++i) {
      if (items_[i].get() == highlighted_) index = i;
    }
    // With nothing highlighted the start sits just outside the list, so the first step lands on
    // the first item going down or the last going up.
    if (index < 0) index = direction > 0 ? -1 : count;
    // At most one round of steps, so a menu with no choosable item leaves the highlight as it is;
    // an empty menu takes no step.
    for (int step = 1; step <= count; ++step) {
      // The double modulo keeps the index non-negative, as % can be negative in C++: with 5 items,
      // index 0 and direction -1 it gives 4.
      MenuItemWindow* candidate = items_[((index + direction * step) % count + count) % count].get();
      if (actionable(candidate->item())) return highlight(candidate);
    }
  }

  void choose(const MenuItemWindow& item) {
    outcome_.chosen = item.item().command;
    finish();
  }

  void finish() {
    // Only sets the flag; the loop in trackSkinMenu sees it and returns.
    finished_ = true;
    // Wakes the menu's message loop, which may be waiting for input.
    PostMessageW(hwnd(), WM_NULL, 0, 0);
  }

  const Skin& skin_;
  const Theme& theme_;
  std::vector<std::unique_ptr<MenuItemWindow>> items_;
  MenuItemWindow* highlighted_ = nullptr;
  MenuOutcome outcome_;
  bool finished_ = false;
};

}  // namespace

MenuOutcome trackSkinMenu(HWND owner, POINT at, std::span<const SystemMenuItem> items, const Skin& skin,
                          const Theme& theme) {
  MenuWindow menu(owner, at, items, skin, theme);
  // Capture routes mouse messages outside the menu to it, so an outside press dismisses it.
  SetCapture(menu.hwnd());
  MSG message;
  while (!menu.finished()) {
    if (!GetMessageW(&message, nullptr, 0, 0)) {
      // GetMessageW returns 0 on WM_QUIT, which this loop took from the queue.
      PostQuitMessage(static_cast<int>(message.wParam));  // for the program's own loop
      break;
    }
    if (menu.takeKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Released only if still the menu's; when another window took it, WM_CAPTURECHANGED has already
  // ended the menu.
  if (GetCapture() == menu.hwnd()) ReleaseCapture();
  return menu.outcome();
}
