#include "automation/layout_hotkey.h"

#include "automation/hotkey_gate.h"
#include "automation/layout_macro.h"

HotkeyDecision answerLayoutHotkey(std::uintptr_t words, std::wstring_view foregroundExeName,
                                  LayoutChoice choice, std::int32_t hSpacing, std::int32_t vSpacing) {
  if (!isLayoutHotkey(words)) return {HotkeyAnswer::Ignore, {}};
  if (!isPhotoshopExeName(foregroundExeName)) return {HotkeyAnswer::Refuse, {}};
  return {HotkeyAnswer::Send, BuildLayoutMacro(choice, hSpacing, vSpacing)};
}
