/*
 * Answers the layout hotkey by checks in a fixed order: a message that isLayoutHotkey rejects is
 * ignored, then a foreground exe name that isPhotoshopExeName rejects is refused, then a target
 * keysReachTarget rejects; only after all three is the macro built.
 */
#include "automation/layout_hotkey.h"

#include "automation/hotkey_gate.h"
#include "automation/integrity_check.h"
#include "automation/layout_macro.h"

HotkeyDecision answerLayoutHotkey(std::uintptr_t words, const ForegroundProcess& foreground,
                                  std::optional<std::uint32_t> ownIntegrityLevel, LayoutChoice choice,
                                  std::int32_t hSpacing, std::int32_t vSpacing) {
  if (!isLayoutHotkey(words)) return {HotkeyAnswer::Ignore, {}};
  if (!isPhotoshopExeName(foreground.exeName)) return {HotkeyAnswer::Refuse, {}};
  if (!keysReachTarget(foreground.integrityLevel, ownIntegrityLevel)) return {HotkeyAnswer::RefuseElevated, {}};
  return {HotkeyAnswer::Send, BuildLayoutMacro(choice, hSpacing, vSpacing)};
}
