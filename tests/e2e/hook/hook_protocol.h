#pragma once

#include <windows.h>

#include <string>

// How the driver talks to quorlen_test_hook.dll inside the tool. The driver hooks
// the tool's GUI thread, posts the request message to one of its windows and waits
// for the named event that the hook sets once the request is done. The hook turns
// the request into WM_NULL, so the tool itself never sees it.
namespace test_hook {

inline constexpr wchar_t kDllName[] = L"quorlen_test_hook.dll";
inline constexpr char kHookProcName[] = "getMessageHook";
inline constexpr wchar_t kRequestMessageName[] = L"QuorlenTestHookRequest";

// The request message's wParam; its lParam is the driver's process id, which names the event.
enum class Request : WPARAM {
  // Done once the thread takes the request with no posted, input, hotkey or sent
  // message left waiting behind it.
  Barrier = 1,
};

inline std::wstring doneEventName(DWORD driverProcessId) {
  return L"QuorlenTestHookDone-" + std::to_wstring(driverProcessId);
}

}  // namespace test_hook
