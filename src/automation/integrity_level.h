#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

// The mandatory integrity level of a process (the last sub-authority of its token's
// label: 0x2000 medium, 0x3000 high, ...), or nothing when the process cannot be
// opened or its token read.
std::optional<std::uint32_t> processIntegrityLevel(DWORD processId);
