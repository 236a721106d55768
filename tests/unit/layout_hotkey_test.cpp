#include "automation/layout_hotkey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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

// Mandatory integrity levels as Windows numbers them: a program started normally
// runs at medium, one started "as administrator" at high.
constexpr std::uint32_t kLow = 0x1000;
constexpr std::uint32_t kMedium = 0x2000;
constexpr std::uint32_t kHigh = 0x3000;

Outcome Press(std::uintptr_t words, std::wstring_view foregroundExeName,
              LayoutChoice choice = LayoutChoice::OneInchNine, std::int32_t hSpacing = 106, std::int32_t vSpacing = 141,
              std::optional<std::uint32_t> foregroundLevel = kMedium, std::optional<std::uint32_t> ownLevel = kMedium) {
  const HotkeyDecision decision =
      answerLayoutHotkey(words, {foregroundExeName, foregroundLevel}, ownLevel, choice, hSpacing, vSpacing);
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

struct LevelCase {
  const char* name;
  std::optional<std::uint32_t> photoshop;
  std::optional<std::uint32_t> own;
  HotkeyAnswer answer;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class LayoutHotkeyLevels : public testing::TestWithParam<LevelCase> {};

// Windows drops keys sent up to a process of a higher integrity level without a
// word, so such a press is refused with its own message instead of typing nothing.
TEST_P(LayoutHotkeyLevels, TypesOnlyIntoAPhotoshopKnownNotToRunAboveUs) {
  const LevelCase& c = GetParam();
  const Outcome outcome = Press(kCtrlF, L"Photoshop.exe", LayoutChoice::NoLayout, 106, 141, c.photoshop, c.own);
  EXPECT_EQ(outcome.answer, c.answer);
  EXPECT_EQ(outcome.typed, c.answer == HotkeyAnswer::Send ? Paste() : std::vector<KeyAction>{});
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LayoutHotkeyLevels,
    testing::Values(LevelCase{"PhotoshopLower", kLow, kMedium, HotkeyAnswer::Send},
                    LevelCase{"BothMedium", kMedium, kMedium, HotkeyAnswer::Send},
                    LevelCase{"BothAsAdministrator", kHigh, kHigh, HotkeyAnswer::Send},
                    LevelCase{"PhotoshopAsAdministrator", kHigh, kMedium, HotkeyAnswer::RefuseElevated},
                    LevelCase{"PhotoshopUnreadable", std::nullopt, kMedium, HotkeyAnswer::RefuseElevated},
                    LevelCase{"OwnLevelUnreadable", kMedium, std::nullopt, HotkeyAnswer::RefuseElevated}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutHotkey, AnotherProgramInFrontIsRefusedAsNotPhotoshopWhateverItsLevel) {
  for (const std::optional<std::uint32_t> level :
       {std::optional<std::uint32_t>(kHigh), std::optional<std::uint32_t>()}) {
    const Outcome outcome = Press(kCtrlF, L"Other.exe", LayoutChoice::OneInchNine, 106, 141, level, kMedium);
    EXPECT_EQ(outcome.answer, HotkeyAnswer::Refuse);
    EXPECT_TRUE(outcome.typed.empty());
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
