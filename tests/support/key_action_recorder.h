#pragma once

#include <vector>

#include "automation/key_action.h"

// A sink for SendMacro that keeps every key action it is handed, in order.
struct KeyActionRecorder {
  std::vector<KeyAction> actions;
  void operator()(KeyAction action) { actions.push_back(action); }
};
