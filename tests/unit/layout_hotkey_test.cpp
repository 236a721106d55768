#include "automation/layout_hotkey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "automation/send_macro.h"
#include "key_action_recorder.h"

namespace {

// The words of Ctrl+F's hotkey message: MOD_CONTROL (2) low, the F key (0x46) high.
constexpr std::uintptr_t kCtrlF = 0x0046'0002;

// The hotkey as the window meets it: decide, then type what the decision says
// into a recorder in place of the system's input stream.
struct Outcome {
  HotkeyAnswer answer;
  std::vector<KeyAction> typed;
};

Outcome Press(std::uintptr_t words, std::wstring_view foregroundExeName,
              LayoutChoice choice = LayoutChoice::OneInchNine, std::int32_t hSpacing = 106,
              std::int32_t vSpacing = 141) {
  const HotkeyDecision decision = answerLayoutHotkey(words, foregroundExeName, choice, hSpacing, vSpacing);
  KeyActionRecorder recorder;
  SendMacro(decision.macro, recorder);
  return {decision.answer, recorder.actions};
}

void Tap(std::vector<KeyAction>& keys, std::uint8_t key, std::uint32_t times = 1) {
  for (std::uint32_t i = 0; i < times; ++i) {
    keys.push_back({key, false});
    keys.push_back({key, true});
  }
}

void Chord(std::vector<KeyAction>& keys, std::uint8_t modifier, std::uint8_t key) {
  keys.push_back({modifier, false});
  Tap(keys, key);
  keys.push_back({modifier, true});
}

// Ctrl+0, Ctrl+V, V: what every layout types first.
std::vector<KeyAction> Paste() {
  std::vector<KeyAction> keys;
  Chord(keys, 0x11, 0x30);
  Chord(keys, 0x11, 0x56);
  Tap(keys, 0x56);
  return keys;
}

TEST(LayoutHotkey, SendsNothingWhenTheWindowInFrontIsNotPhotoshop) {
  for (std::wstring_view exeName : {L"Other.exe", L"photoshop.exe", L"Photoshop", L""}) {
    SCOPED_TRACE(testing::Message() << '"' << std::wstring(exeName) << '"');
    const Outcome outcome = Press(kCtrlF, exeName);
    EXPECT_EQ(outcome.answer, HotkeyAnswer::Refuse);
    EXPECT_TRUE(outcome.typed.empty());
  }
}

TEST(LayoutHotkey, IgnoresOtherKeysWithoutAskingAboutTheWindowInFront) {
  const std::uintptr_t others[] = {
      0x0046'0006,  // Ctrl+Shift+F
      0x0046'4002,  // Ctrl+F with the no-repeat bit
      0x0047'0002,  // Ctrl+G
      0x0000'0000,
  };
  for (const std::uintptr_t words : others) {
    SCOPED_TRACE(testing::Message() << std::hex << words);
    for (std::wstring_view exeName : {L"Photoshop.exe", L"Other.exe"}) {
      const Outcome outcome = Press(words, exeName);
      EXPECT_EQ(outcome.answer, HotkeyAnswer::Ignore);
      EXPECT_TRUE(outcome.typed.empty());
    }
  }
}

struct SendCase {
  const char* name;
  LayoutChoice choice;
  std::int32_t hSpacing;
  std::int32_t vSpacing;
  std::vector<KeyAction> typed;
};

void PrintTo(const SendCase& c, std::ostream* os) { *os << c.name; }

// Up 0x26, left 0x25, right 0x27, down 0x28; Ctrl+J (0x11, 0x4A) copies the photo.
std::vector<KeyAction> TwoInchFour(std::uint32_t right, std::uint32_t down) {
  std::vector<KeyAction> keys = Paste();
  Tap(keys, 0x26, 184);
  Tap(keys, 0x25, 115);
  Chord(keys, 0x11, 0x4A);
  Tap(keys, 0x27, right);
  Chord(keys, 0x11, 0x4A);
  Tap(keys, 0x28, down);
  Chord(keys, 0x11, 0x4A);
  Tap(keys, 0x25, right);
  return keys;
}

class LayoutHotkeySends : public testing::TestWithParam<SendCase> {};

TEST_P(LayoutHotkeySends, TypesTheChosenLayoutWithTheGivenSpacingIntoPhotoshop) {
  const SendCase& c = GetParam();
  const Outcome outcome = Press(kCtrlF, L"Photoshop.exe", c.choice, c.hSpacing, c.vSpacing);
  EXPECT_EQ(outcome.answer, HotkeyAnswer::Send);
  EXPECT_EQ(outcome.typed, c.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, LayoutHotkeySends,
    testing::Values(SendCase{"TwoInchFourDefaults", LayoutChoice::TwoInchFour, 106, 141, TwoInchFour(144, 199)},
                    SendCase{"TwoInchFourZero", LayoutChoice::TwoInchFour, 0, 0, TwoInchFour(38, 58)},
                    SendCase{"NoLayoutOnlyPastes", LayoutChoice::NoLayout, 106, 141, Paste()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
