/*
 * Checks that SendMacro turns each MacroStep into key actions and hands them, in list order, to a
 * sink, either a KeyActionRecorder or a lambda. Tables fix how taps, chords and runs expand, and a
 * long run is counted action by action. KeysBalance replays every layout's macro at several
 * spacings to check that keys go down and come up in stack order.
 */
#include "automation/send_macro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "automation/layout_macro.h"
#include "key_action_recorder.h"
#include "virtual_key_codes.h"

namespace {

using namespace virtual_key_codes;

// Shorthands for a key's press and release as KeyAction values.
constexpr KeyAction Down(std::uint8_t key) { return {key, false}; }
constexpr KeyAction Up(std::uint8_t key) { return {key, true}; }

std::vector<KeyAction> Record(const std::vector<MacroStep>& steps) {
  KeyActionRecorder recorder;
  SendMacro(steps, recorder);
  return recorder.actions;
}

// A named step list and the exact actions it must expand to.
struct ExpansionCase {
  const char* name;
  std::vector<MacroStep> steps;
  std::vector<KeyAction> actions;
};

void PrintTo(const ExpansionCase& c, std::ostream* os) { *os << c.name; }

class SendMacroExpansion : public testing::TestWithParam<ExpansionCase> {};

TEST_P(SendMacroExpansion, DeliversTheKeyActionsOfEachStepInListOrder) {
  // The whole sequence is compared, so extra, missing or reordered actions all fail.
  EXPECT_EQ(Record(GetParam().steps), GetParam().actions);
}

// The cases expect a zero-count run to send nothing and a chord to release its key before its
// modifier.
INSTANTIATE_TEST_SUITE_P(
    Steps, SendMacroExpansion,
    testing::Values(ExpansionCase{"EmptyList", {}, {}},
                    ExpansionCase{"Tap", {{MacroStepKind::Tap, 0, kKeyV, 0}}, {Down(kKeyV), Up(kKeyV)}},
                    ExpansionCase{"ChordHoldsItsModifierAroundTheKey",
                                  {{MacroStepKind::Chord, kControl, kKeyJ, 0}},
                                  {Down(kControl), Down(kKeyJ), Up(kKeyJ), Up(kControl)}},
                    ExpansionCase{"EmptyRun", {{MacroStepKind::Run, 0, kUp, 0}}, {}},
                    ExpansionCase{"RunOfThree",
                                  {{MacroStepKind::Run, 0, kDown, 3}},
                                  {Down(kDown), Up(kDown), Down(kDown), Up(kDown), Down(kDown), Up(kDown)}},
                    // Fields a step kind does not use are ignored.
                    ExpansionCase{"UnusedFieldsIgnored",
                                  {{MacroStepKind::Tap, kAlt, kKeyA, 5},
                                   {MacroStepKind::Chord, kAlt, kKeyE, 5},
                                   {MacroStepKind::Run, kControl, kRight, 1}},
                                  {Down(kKeyA), Up(kKeyA), Down(kAlt), Down(kKeyE), Up(kKeyE), Up(kAlt), Down(kRight),
                                   Up(kRight)}},
                    ExpansionCase{"MixedList",
                                  {{MacroStepKind::Chord, kAlt, kKeyE, 0},
                                   {MacroStepKind::Run, 0, kRight, 0},
                                   {MacroStepKind::Tap, 0, kKeyA, 0},
                                   {MacroStepKind::Run, 0, kUp, 2},
                                   {MacroStepKind::Chord, kControl, kKeyJ, 0}},
                                  {Down(kAlt), Down(kKeyE), Up(kKeyE), Up(kAlt), Down(kKeyA), Up(kKeyA), Down(kUp),
                                   Up(kUp), Down(kUp), Up(kUp), Down(kControl), Down(kKeyJ), Up(kKeyJ), Up(kControl)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SendMacroRun, LongRunAlternatesPressAndReleaseOfItsKey) {
  // 65537 exceeds what 16 bits can count, so the large case checks run lengths past that range.
  for (std::uint32_t count : {1u, 2u, 65537u}) {
    SCOPED_TRACE(count);
    const std::vector<MacroStep> steps = {{MacroStepKind::Run, 0, kRight, count}};
    std::uint64_t delivered = 0;
    bool alternates = true;
    // SendMacro also accepts a callable sink, and the lambda sees each action as it is delivered.
    SendMacro(steps, [&](KeyAction action) {
      // A counter that wraps would never end the run: stop it here as a failure.
      if (delivered == 2ull * count) throw std::length_error("run sends too many actions");
      // Even-numbered actions must be presses of Right and odd-numbered ones its releases.
      alternates = alternates && action == KeyAction{kRight, delivered % 2 == 1};
      ++delivered;
    });
    EXPECT_EQ(delivered, 2ull * count);
    EXPECT_TRUE(alternates);
  }
}

// ---------------------------------------------------------------------------

// Replays the actions against a keyboard: a key goes down only when it is up, a
// release lifts the key that went down last, only a chord's modifier stays down
// under another key, and nothing is left down at the end.
testing::AssertionResult KeysBalance(const std::vector<KeyAction>& actions) {
  // A stack of the keys currently down, with a chord's modifier at the bottom.
  std::vector<std::uint8_t> held;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const KeyAction& action = actions[i];
    if (!action.IsRelease) {
      if (std::find(held.begin(), held.end(), action.VirtualKey) != held.end())
        return testing::AssertionFailure() << "key already down at action " << i;
      // A second key may go down only on top of Control or Alt.
      if (!held.empty() && held.front() != kControl && held.front() != kAlt)
        return testing::AssertionFailure() << "two keys down without a modifier at action " << i;
      // A chord holds at most its modifier and one key.
      if (held.size() == 2) return testing::AssertionFailure() << "three keys down at action " << i;
      held.push_back(action.VirtualKey);
    } else {
      // Releases must come in reverse press order, so a chord lifts its key before its modifier.
      if (held.empty() || held.back() != action.VirtualKey)
        return testing::AssertionFailure() << "release without its press at action " << i;
      held.pop_back();
    }
  }
  if (!held.empty()) return testing::AssertionFailure() << held.size() << " keys left down";
  return testing::AssertionSuccess();
}

class SendMacroKeyState : public testing::TestWithParam<LayoutChoice> {};

TEST_P(SendMacroKeyState, ReleasesEveryKeyItPressesAndLeavesNoneDown) {
  // Ordinary, zero and negative spacings, plus the int32 minimum paired with the maximum, so that
  // emptied and capped runs are checked together.
  const std::pair<std::int32_t, std::int32_t> spacings[] = {
      {106, 141},
      {0, 0},
      {-58, -58},
      {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}};
  for (const auto& [hSpacing, vSpacing] : spacings) {
    SCOPED_TRACE(testing::Message() << hSpacing << ", " << vSpacing);
    EXPECT_TRUE(KeysBalance(Record(BuildLayoutMacro(GetParam(), hSpacing, vSpacing))));
  }
}

INSTANTIATE_TEST_SUITE_P(AllChoices, SendMacroKeyState,
                         testing::Values(LayoutChoice::OneInchNine, LayoutChoice::TwoInchFour,
                                         LayoutChoice::OneInchTwelve, LayoutChoice::TwoInchSix,
                                         LayoutChoice::NoLayout));

}  // namespace
