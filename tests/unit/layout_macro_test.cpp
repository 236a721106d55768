/*
 * Checks the key actions that BuildLayoutMacro produces for each LayoutChoice by expanding its
 * steps through SendMacro into a KeyActionRecorder and reading the recording back.
 * VisitedPositions replays the arrow presses to find where each Ctrl+J fires. Describe turns
 * everything after the fixed ten-action prologue into a short text. Parameterised tables then pin
 * step counts, action counts, positions and run lengths. The cases show each spacing run as
 * spacing plus a per-layout offset, emptied when that is negative and stopped at a cap when it is
 * large, even at the int32 extremes.
 */
#include "automation/layout_macro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "automation/send_macro.h"
#include "key_action_recorder.h"
#include "virtual_key_codes.h"

namespace {

using namespace virtual_key_codes;

// The int32 extremes, used to check that adding a layout's offset to a spacing neither wraps nor
// produces an oversized run.
constexpr std::int32_t kMinSpacing = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxSpacing = std::numeric_limits<std::int32_t>::max();

// Records every key action SendMacro delivers for the given steps, in delivery order.
std::vector<KeyAction> Expand(const std::vector<MacroStep>& steps) {
  KeyActionRecorder recorder;
  SendMacro(steps, recorder);
  return recorder.actions;
}

// Builds the macro for a choice and its spacings and expands it in one call.
std::vector<KeyAction> Expand(LayoutChoice choice, std::int32_t hSpacing, std::int32_t vSpacing) {
  return Expand(BuildLayoutMacro(choice, hSpacing, vSpacing));
}

// An offset in arrow presses; x grows with Right and shrinks with Left, y grows with Down and
// shrinks with Up.
struct Point {
  int x;
  int y;
  bool operator==(const Point&) const = default;
};

// Lets gtest print a Point as (x, y) in failure messages.
void PrintTo(const Point& point, std::ostream* os) { *os << '(' << point.x << ", " << point.y << ')'; }

// Where the photo stands, in arrow presses from where the first arrow press
// starts: at each Ctrl+J, then once more after the last key.
std::vector<Point> VisitedPositions(std::span<const KeyAction> actions) {
  std::vector<Point> visited;
  Point at{0, 0};
  bool controlDown = false;
  for (const KeyAction& action : actions) {
    // Control is tracked before releases are skipped, so its release clears the flag and only a J
    // pressed while Control is down counts as a copy chord.
    if (action.VirtualKey == kControl) controlDown = !action.IsRelease;
    if (action.IsRelease) continue;
    switch (action.VirtualKey) {
      case kLeft:
        --at.x;
        break;
      case kRight:
        ++at.x;
        break;
      case kUp:
        --at.y;
        break;
      case kDown:
        ++at.y;
        break;
      case kKeyJ:
        if (controlDown) visited.push_back(at);
        break;
      default:
        break;
    }
  }
  // The extra entry is where the last run ends, so the result holds one more entry than there are
  // Ctrl+J chords; for NoLayout it is just {0, 0}.
  visited.push_back(at);
  return visited;
}

// The actions after the prologue, written short: "^J" for
// Ctrl+J, "!E" for Alt+E, "A" for a tap of A, "U212" for 212 up presses in a row
// (L, R and D likewise). Expects well-formed steps; malformed ones throw.
std::string Describe(const std::vector<KeyAction>& actions) {
  // Ctrl+0 and Ctrl+V take four actions each and the V tap two, which makes ten.
  constexpr std::size_t kPrologueActions = 10;
  std::string text;
  for (std::size_t i = kPrologueActions; i < actions.size();) {
    const std::uint8_t key = actions.at(i).VirtualKey;
    if (!text.empty()) text += ' ';
    // A modifier opens a chord spanning four actions; the next action is the chord's key, printed
    // as its code cast to a character, which the expected texts such as ^J and !E rely on.
    if (key == kControl || key == kAlt) {
      text += key == kControl ? '^' : '!';
      text += static_cast<char>(actions.at(i + 1).VirtualKey);
      i += 4;
    } else if (key >= kLeft && key <= kDown) {
      int presses = 0;
      // Each press and release pair counts once, so U212 stands for 424 actions; two back-to-back
      // runs of the same arrow would show as one count.
      for (; i < actions.size() && actions[i].VirtualKey == key; i += 2) ++presses;
      text += "LURD"[key - kLeft] + std::to_string(presses);
    } else {
      // Anything else is a tap of two actions, such as the A and 9 in the TwoInchSix text.
      text += static_cast<char>(key);
      i += 2;
    }
  }
  return text;
}

// Expected positions when every later run is empty and each photo lands on the same spot.
std::vector<Point> Repeated(Point point, std::size_t times) { return std::vector<Point>(times, point); }

// ---------------------------------------------------------------------------

struct MacroFigures {
  const char* name;
  LayoutChoice choice;
  // Steps beyond the three prologue steps (two chords and a tap); OneInchNine has two fixed runs,
  // eight chords and eight spacing runs, 18 in all.
  std::size_t stepsAfterPrologue;
  // Ctrl+J chords, one fewer than the photos on the sheet.
  std::size_t copyChords;
  std::size_t actionsWithDefaults;  // spacing 106, 141
  std::size_t actionsWithZero;      // spacing 0, 0
};

// Names each instance after its layout in gtest output.
void PrintTo(const MacroFigures& c, std::ostream* os) { *os << c.name; }

class LayoutMacroFigures : public testing::TestWithParam<MacroFigures> {};

TEST_P(LayoutMacroFigures, HasTheLayoutsStepsChordsAndKeyActionCounts) {
  const MacroFigures& expected = GetParam();
  const std::vector<MacroStep> steps = BuildLayoutMacro(expected.choice, 106, 141);
  const std::vector<KeyAction> actions = Expand(steps);
  EXPECT_EQ(steps.size(), 3 + expected.stepsAfterPrologue);
  // Subtracts the final resting position that VisitedPositions appends after the last key.
  EXPECT_EQ(VisitedPositions(actions).size() - 1, expected.copyChords);
  // OneInchNine at 106, 141 gives 10 prologue actions, 2×(212+134) for the fixed move, 8×4 for the
  // chords and 2×(4×107+2×142) for the runs, 2586 in all.
  EXPECT_EQ(actions.size(), expected.actionsWithDefaults);
  // At zero spacing OneInchNine keeps one-press runs, while all of OneInchTwelve's spacing runs
  // empty out, leaving 746 = 10 + 692 + 44.
  EXPECT_EQ(Expand(expected.choice, 0, 0).size(), expected.actionsWithZero);
}

// The NoLayout row expects only the prologue: three steps, ten actions and no chords.
INSTANTIATE_TEST_SUITE_P(AllChoices, LayoutMacroFigures,
                         testing::Values(MacroFigures{"OneInchNine", LayoutChoice::OneInchNine, 18, 8, 2586, 750},
                                         MacroFigures{"TwoInchFour", LayoutChoice::TwoInchFour, 8, 3, 1594, 888},
                                         MacroFigures{"OneInchTwelve", LayoutChoice::OneInchTwelve, 24, 11, 3266, 746},
                                         MacroFigures{"TwoInchSix", LayoutChoice::TwoInchSix, 16, 5, 2674, 1058},
                                         MacroFigures{"NoLayout", LayoutChoice::NoLayout, 0, 0, 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

TEST(LayoutMacroPrologue, PastesAndSelectsTheSameWayForEveryChoice) {
  // The ten actions that Describe skips as the prologue.
  const std::vector<KeyAction> prologue = {
      {kControl, false}, {kKey0, false}, {kKey0, true}, {kControl, true},  // Ctrl+0
      {kControl, false}, {kKeyV, false}, {kKeyV, true}, {kControl, true},  // Ctrl+V
      {kKeyV, false},    {kKeyV, true}};                                   // V
  for (LayoutChoice choice : {LayoutChoice::OneInchNine, LayoutChoice::TwoInchFour, LayoutChoice::OneInchTwelve,
                              LayoutChoice::TwoInchSix, LayoutChoice::NoLayout}) {
    SCOPED_TRACE(static_cast<int>(choice));
    const std::vector<KeyAction> actions = Expand(choice, 106, 141);
    ASSERT_GE(actions.size(), prologue.size());
    // Only a prefix is compared, so the layout's own actions may follow it.
    EXPECT_TRUE(std::equal(prologue.begin(), prologue.end(), actions.begin()));
  }
  // With NoLayout even the extreme spacings add nothing, so the macro is exactly the prologue.
  EXPECT_EQ(Expand(LayoutChoice::NoLayout, kMaxSpacing, kMinSpacing), prologue);
}

// ---------------------------------------------------------------------------

TEST(LayoutMacroKeys, TypeEachSheetsRunsAndChordsInOrder) {
  struct Case {
    LayoutChoice choice;
    std::int32_t hSpacing;
    std::int32_t vSpacing;
    const char* keys;
  };
  // Each run is the spacing plus a per-layout offset: OneInchNine's 107 and 142 are 106+1 and
  // 141+1, OneInchTwelve's 105 and 140 are 106−1 and 141−1, and TwoInchFour's 144 and 199 are
  // 106+38 and 141+58.
  const Case cases[] = {
      {LayoutChoice::OneInchNine, 106, 141,
       "U212 L134 ^J R107 ^J R107 ^J D142 ^J L107 ^J L107 ^J D142 ^J R107 ^J R107"},
      {LayoutChoice::TwoInchFour, 106, 141, "U184 L115 ^J R144 ^J D199 ^J L144"},
      {LayoutChoice::OneInchTwelve, 106, 141,
       "U212 L134 ^J R105 ^J R105 ^J D140 ^J L105 ^J L105 ^J D140 ^J R105 ^J R105 ^J D140 "
       "^J L105 ^J L105"},
      {LayoutChoice::TwoInchSix, 106, 141, "U184 L115 ^J D199 ^J !E A 9 U227 R173 ^J D140 ^J D140 ^J D140"},
      // An empty run drops only its own presses.
      {LayoutChoice::TwoInchSix, 106, -58, "U184 L115 ^J ^J !E A 9 U28 R173 ^J ^J ^J"},
      {LayoutChoice::NoLayout, 106, 141, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    // For TwoInchSix the up run is vSpacing+86, so 227 at 141 and 28 at −58; the first down run
    // (vSpacing+58) and the later ones (vSpacing−1) are all empty at −58.
    EXPECT_EQ(Describe(Expand(c.choice, c.hSpacing, c.vSpacing)), c.keys);
  }
}

// ---------------------------------------------------------------------------

// Where each sheet puts its photos, in arrow presses from where the first run
// starts: the fixed move to the first photo, then each neighbour the spacing plus
// the layout's own offset away. The action count guards against runs that cancel
// each other out between two positions.
struct PositionCase {
  const char* name;
  LayoutChoice choice;
  std::int32_t hSpacing;
  std::int32_t vSpacing;
  // The Ctrl+J positions followed by where the last run ends, which is the last photo's spot.
  std::vector<Point> positions;
  // Total recorded actions, prologue included.
  std::size_t actions;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class LayoutMacroPositions : public testing::TestWithParam<PositionCase> {};

TEST_P(LayoutMacroPositions, VisitsThePhotoPositionsInSheetOrder) {
  const PositionCase& c = GetParam();
  const std::vector<KeyAction> actions = Expand(c.choice, c.hSpacing, c.vSpacing);
  EXPECT_EQ(VisitedPositions(actions), c.positions);
  EXPECT_EQ(actions.size(), c.actions);
}

// At zero spacing TwoInchFour's runs of 38 and 58 presses take the first photo at (−115, −184) to
// (−77, −184), then to (−77, −126), then back to (−115, −126), for 888 actions.
INSTANTIATE_TEST_SUITE_P(
    Spacings, LayoutMacroPositions,
    testing::Values(
        PositionCase{"OneInchNine_Defaults",
                     LayoutChoice::OneInchNine,
                     106,
                     141,
                     {{-134, -212},
                      {-27, -212},
                      {80, -212},
                      {80, -70},
                      {-27, -70},
                      {-134, -70},
                      {-134, 72},
                      {-27, 72},
                      {80, 72}},
                     2586},
        PositionCase{"TwoInchFour_Defaults",
                     LayoutChoice::TwoInchFour,
                     106,
                     141,
                     {{-115, -184}, {29, -184}, {29, 15}, {-115, 15}},
                     1594},
        PositionCase{"OneInchTwelve_Defaults",
                     LayoutChoice::OneInchTwelve,
                     106,
                     141,
                     {{-134, -212},
                      {-29, -212},
                      {76, -212},
                      {76, -72},
                      {-29, -72},
                      {-134, -72},
                      {-134, 68},
                      {-29, 68},
                      {76, 68},
                      {76, 208},
                      {-29, 208},
                      {-134, 208}},
                     3266},
        PositionCase{"TwoInchSix_Defaults",
                     LayoutChoice::TwoInchSix,
                     106,
                     141,
                     {{-115, -184}, {-115, 15}, {58, -212}, {58, -72}, {58, 68}, {58, 208}},
                     2674},
        PositionCase{"OneInchNine_Zero",
                     LayoutChoice::OneInchNine,
                     0,
                     0,
                     {{-134, -212},
                      {-133, -212},
                      {-132, -212},
                      {-132, -211},
                      {-133, -211},
                      {-134, -211},
                      {-134, -210},
                      {-133, -210},
                      {-132, -210}},
                     750},
        PositionCase{"TwoInchFour_Zero",
                     LayoutChoice::TwoInchFour,
                     0,
                     0,
                     {{-115, -184}, {-77, -184}, {-77, -126}, {-115, -126}},
                     888},
        PositionCase{"OneInchTwelve_Zero", LayoutChoice::OneInchTwelve, 0, 0, Repeated({-134, -212}, 12), 746},
        PositionCase{"TwoInchSix_Zero",
                     LayoutChoice::TwoInchSix,
                     0,
                     0,
                     {{-115, -184}, {-115, -126}, {-48, -212}, {-48, -212}, {-48, -212}, {-48, -212}},
                     1058},
        // No sideways press after the fixed move, but every chord and both down runs.
        PositionCase{"OneInchNine_HSpacingMinus1",
                     LayoutChoice::OneInchNine,
                     -1,
                     141,
                     {{-134, -212},
                      {-134, -212},
                      {-134, -212},
                      {-134, -70},
                      {-134, -70},
                      {-134, -70},
                      {-134, 72},
                      {-134, 72},
                      {-134, 72}},
                     1302},
        // Eleven Ctrl+J back to back after the fixed move.
        PositionCase{"OneInchTwelve_SpacingsOne", LayoutChoice::OneInchTwelve, 1, 1, Repeated({-134, -212}, 12), 746},
        PositionCase{"OneInchTwelve_SpacingsNegative", LayoutChoice::OneInchTwelve, -300, -7,
                     Repeated({-134, -212}, 12), 746},
        PositionCase{"TwoInchFour_HSpacingMinus38",
                     LayoutChoice::TwoInchFour,
                     -38,
                     141,
                     {{-115, -184}, {-115, -184}, {-115, 15}, {-115, 15}},
                     1018},
        PositionCase{"TwoInchFour_HSpacingMinus37",
                     LayoutChoice::TwoInchFour,
                     -37,
                     141,
                     {{-115, -184}, {-114, -184}, {-114, 15}, {-115, 15}},
                     1022},
        // The first down run is empty; the up run still climbs 28 presses.
        PositionCase{"TwoInchSix_VSpacingMinus58",
                     LayoutChoice::TwoInchSix,
                     106,
                     -58,
                     {{-115, -184}, {-115, -184}, {58, -212}, {58, -212}, {58, -212}, {58, -212}},
                     1038}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

struct SheetStart {
  LayoutChoice choice;
  Point firstPosition;
  // Photos on the sheet, which is also the number of positions VisitedPositions returns.
  std::size_t photos;
};

// The first photo's position reached by the fixed move, which the cases show does not depend on
// the spacings.
constexpr SheetStart kSheets[] = {
    {LayoutChoice::OneInchNine, {-134, -212}, 9},
    {LayoutChoice::TwoInchFour, {-115, -184}, 4},
    {LayoutChoice::OneInchTwelve, {-134, -212}, 12},
    {LayoutChoice::TwoInchSix, {-115, -184}, 6},
};

TEST(LayoutMacroExtremes, MostNegativeSpacingEmptiesRunsInsteadOfWrapping) {
  for (const SheetStart& sheet : kSheets) {
    SCOPED_TRACE(static_cast<int>(sheet.choice));
    // With both spacings at the minimum every spacing run is empty, so each photo lands on the
    // first position.
    EXPECT_EQ(VisitedPositions(Expand(sheet.choice, kMinSpacing, kMinSpacing)),
              Repeated(sheet.firstPosition, sheet.photos));

    // With only the horizontal spacing at the minimum, vertical runs still move but x never leaves
    // the first column.
    const std::vector<Point> visited = VisitedPositions(Expand(sheet.choice, kMinSpacing, 141));
    ASSERT_EQ(visited.size(), sheet.photos);
    for (const Point& position : visited) EXPECT_EQ(position.x, sheet.firstPosition.x);
  }
}

TEST(LayoutMacroExtremes, LargestSpacingGivesCappedRunsAndABoundedMacro) {
  struct Case {
    LayoutChoice choice;
    std::size_t actions;  // every spacing run at the cap
  };
  // TwoInchSix, for example, is 10 prologue actions, 598 for the fixed move, 28 for six chords and
  // two taps, and 120000 for six runs of 10000 presses, 120636 in all.
  for (const Case& c : {Case{LayoutChoice::OneInchNine, 160734}, Case{LayoutChoice::TwoInchFour, 60620},
                        Case{LayoutChoice::OneInchTwelve, 220746}, Case{LayoutChoice::TwoInchSix, 120636}}) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    const std::vector<MacroStep> steps = BuildLayoutMacro(c.choice, kMaxSpacing, kMaxSpacing);
    // 27 is OneInchTwelve's step count, the largest: three prologue steps plus 24.
    EXPECT_LE(steps.size(), 27u);
    // No step may ask for more presses than the cap, however large the spacing.
    for (const MacroStep& step : steps) EXPECT_LE(step.Count, kMaxRunLength);
    EXPECT_EQ(Expand(steps).size(), c.actions);
  }
}

TEST(LayoutMacroExtremes, RunsUpToTheCapAreExactAndLongerOnesStopAtIt) {
  struct Case {
    std::int32_t spacing;
    int run;  // "1寸9张" runs are spacing + 1 presses long
  };
  // Spacing 9998 gives 9999 presses and 9999 just reaches the 10000 cap; 10000 and the int32
  // maximum both stop at it instead of overflowing.
  for (const Case& c : {Case{9998, 9999}, Case{9999, 10000}, Case{10000, 10000}, Case{kMaxSpacing, 10000}}) {
    SCOPED_TRACE(c.spacing);
    const std::vector<Point> visited = VisitedPositions(Expand(LayoutChoice::OneInchNine, c.spacing, c.spacing));
    ASSERT_EQ(visited.size(), 9u);
    // visited[1] − visited[0] spans the first Right run and visited[3] − visited[2] the first Down
    // run.
    EXPECT_EQ(visited[1].x - visited[0].x, c.run);
    EXPECT_EQ(visited[3].y - visited[2].y, c.run);
  }
}

}  // namespace
