#pragma once

#include <chrono>

#include "app/file_error.h"
#include "app/file_system.h"

// A hold by another program usually ends within half a second, so a call refused
// for one is tried a few more times in that span before its error counts.
inline constexpr int kHoldAttempts = 6;
inline constexpr std::chrono::milliseconds kHoldPause{100};

template <class Call>
SystemError retryThroughHold(FileSystem& fileSystem, Call call) {
  SystemError error = call();
  for (int attempt = 1; attempt < kHoldAttempts && isHold(error); ++attempt) {
    fileSystem.pause(kHoldPause);
    error = call();
  }
  return error;
}
