#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "automation/key_action.h"
#include "automation/layout_choice.h"

// What the program does with a hotkey message.
enum class HotkeyAnswer {
  Ignore,          // not Ctrl+F itself: nothing at all
  Refuse,          // Ctrl+F while the window in front is not Photoshop's: the user is told
  RefuseElevated,  // Ctrl+F into a Photoshop that Windows would not let our keys reach
                   // (it runs as administrator, or its level cannot be read): the user is told
  Send,            // Ctrl+F into Photoshop: the layout's macro is typed
};

struct HotkeyDecision {
  HotkeyAnswer answer;
  std::vector<MacroStep> macro;  // empty unless the answer is Send
};

// The process whose window is in front, as the window finds it.
struct ForegroundProcess {
  std::wstring_view exeName;
  std::optional<std::uint32_t> integrityLevel;  // nothing when it cannot be read
};

// The Ctrl+F road: the hotkey message's words (modifiers low, key high), the
// process in front and our own integrity level, the layout choice and the live
// spacing values decide what happens.
HotkeyDecision answerLayoutHotkey(std::uintptr_t words, const ForegroundProcess& foreground,
                                  std::optional<std::uint32_t> ownIntegrityLevel, LayoutChoice choice,
                                  std::int32_t hSpacing, std::int32_t vSpacing);
