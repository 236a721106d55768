#pragma once

#include <windows.h>

#include "../hook/hook_protocol.h"

// Puts quorlen_test_hook.dll (beside driver.exe) on the GUI thread of `hwnd`,
// posts `request` to `hwnd` and waits until the hook inside that thread has
// carried it out; the hook comes off again before this returns. `exchange` goes
// to the hook with the request and comes back with its answers. Throws Failure
// when the hook cannot be set or the request is not done within `timeoutMs`.
void askTestHook(HWND hwnd, test_hook::Request request, DWORD timeoutMs, test_hook::Exchange& exchange);
void askTestHook(HWND hwnd, test_hook::Request request, DWORD timeoutMs);
