#pragma once

#include <cstdint>
#include <optional>

// Windows drops, without a word, every synthesised key aimed at a process that
// runs at a higher integrity level than the sender (Photoshop started "as
// administrator"). So the layout goes out only when both levels could be read
// and the target's is not above our own.
bool keysReachTarget(std::optional<std::uint32_t> targetLevel, std::optional<std::uint32_t> ownLevel);
