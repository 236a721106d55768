/*
 * Checks keysReachTarget with a target's integrity level first and the program's own level second.
 * Keys are expected to reach the target only when both levels are known and the target's is not
 * above the program's own.
 */
#include "automation/integrity_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// Mandatory integrity levels as Windows numbers them.
constexpr std::uint32_t kLow = 0x1000;
constexpr std::uint32_t kMedium = 0x2000;
constexpr std::uint32_t kHigh = 0x3000;
constexpr std::uint32_t kSystem = 0x4000;

struct Case {
  const char* what;
  std::optional<std::uint32_t> target;
  std::optional<std::uint32_t> own;
  bool reach;
};

class KeysReachTarget : public testing::TestWithParam<Case> {};

// An equal level counts as reachable. A level that could not be read counts as unreachable, on
// either side.
TEST_P(KeysReachTarget, OnlyWhenTheTargetIsKnownNotToRunAboveUs) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.what);
  EXPECT_EQ(keysReachTarget(c.target, c.own), c.reach);
}

// The kMedium + 0x100 case shows that any numeric excess blocks the keys, not only a whole level
// step.
INSTANTIATE_TEST_SUITE_P(Levels, KeysReachTarget,
                         testing::Values(Case{"target lower", kLow, kMedium, true},
                                         Case{"both medium", kMedium, kMedium, true},
                                         Case{"both high (both as administrator)", kHigh, kHigh, true},
                                         Case{"we run as administrator, target does not", kMedium, kHigh, true},
                                         Case{"target runs as administrator", kHigh, kMedium, false},
                                         Case{"target is a system process", kSystem, kHigh, false},
                                         Case{"target one step above", kMedium + 0x100, kMedium, false},
                                         Case{"target unreadable", std::nullopt, kMedium, false},
                                         Case{"own level unreadable", kMedium, std::nullopt, false},
                                         Case{"neither readable", std::nullopt, std::nullopt, false}));

}  // namespace
