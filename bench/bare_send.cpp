// The baseline of the send benchmark (ctrl_f_to_last_key.sh): the least a program
// does to answer Ctrl+F with a layout - the hotkey, a message loop and the same
// keybd_event calls quorlen makes for 1寸12张 at the default spacing, with no look
// at the foreground window - built and linked as quorlen.exe is, so the
// difference is quorlen's own.
#include <windows.h>

#include <vector>

#include "automation/layout_macro.h"
#include "automation/send_macro.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const std::vector<MacroStep> macro = BuildLayoutMacro(LayoutChoice::OneInchTwelve, 106, 141);
  if (!RegisterHotKey(nullptr, 1, MOD_CONTROL, 'F')) return 1;
  // A hidden window whose only use is to tell the bench the hotkey is held.
  CreateWindowExW(0, L"STATIC", L"bare_send", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message != WM_HOTKEY) continue;
    SendMacro(macro, [](KeyAction action) {
      keybd_event(action.VirtualKey, 0, action.IsRelease ? KEYEVENTF_KEYUP : 0, 0);
    });
  }
  return 0;
}
