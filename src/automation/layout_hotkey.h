#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "automation/key_action.h"
#include "automation/layout_choice.h"

// What the program does with a hotkey message.
enum class HotkeyAnswer {
  Ignore,  // not Ctrl+F itself: nothing at all
  Refuse,  // Ctrl+F while the window in front is not Photoshop's: the user is told
  Send,    // Ctrl+F into Photoshop: the layout's macro is typed
};

struct HotkeyDecision {
  HotkeyAnswer answer;
  std::vector<MacroStep> macro;  // empty unless the answer is Send
};

// The Ctrl+F road: the hotkey message's words (modifiers low, key high), the
// executable name of the process whose window is in front, the layout choice and
// the live spacing values decide what happens.
HotkeyDecision answerLayoutHotkey(std::uintptr_t words, std::wstring_view foregroundExeName,
                                  LayoutChoice choice, std::int32_t hSpacing, std::int32_t vSpacing);
