/*
 * True only when both levels were read and the target's does not exceed ours.
 */
#include "automation/integrity_check.h"

bool keysReachTarget(std::optional<std::uint32_t> targetLevel, std::optional<std::uint32_t> ownLevel) {
  return targetLevel && ownLevel && *targetLevel <= *ownLevel;
}
