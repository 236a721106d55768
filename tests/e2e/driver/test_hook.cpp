#include "test_hook.h"

#include <memory>
#include <string>

#include "failure.h"
#include "output.h"

namespace {

std::wstring dllPath() {
  wchar_t path[MAX_PATH] = L"";
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring full = path;
  return full.substr(0, full.find_last_of(L"\\/") + 1) + test_hook::kDllName;
}

std::wstring lastError() { return L"error " + std::to_wstring(GetLastError()); }

struct HookRemover {
  void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
};
struct ViewUnmapper {
  void operator()(void* view) const { UnmapViewOfFile(view); }
};
struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};

}  // namespace

void askTestHook(HWND hwnd, test_hook::Request request, DWORD timeoutMs, test_hook::Exchange& exchange) {
  const DWORD threadId = GetWindowThreadProcessId(hwnd, nullptr);
  if (!threadId) throw Failure(L"no window " + hwndText(hwnd));
  const std::wstring path = dllPath();
  HMODULE dll = LoadLibraryW(path.c_str());
  if (!dll) throw Failure(L"cannot load " + path + L": " + lastError());
  auto hookProc = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(dll, test_hook::kHookProcName)));
  if (!hookProc) throw Failure(path + L" exports no hook procedure");

  const DWORD driverProcessId = GetCurrentProcessId();
  std::unique_ptr<void, HandleCloser> done(
      CreateEventW(nullptr, FALSE, FALSE, test_hook::doneEventName(driverProcessId).c_str()));
  if (!done) throw Failure(L"cannot create the hook's event: " + lastError());
  std::unique_ptr<void, HandleCloser> mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                                 sizeof exchange,
                                                                 test_hook::exchangeName(driverProcessId).c_str()));
  if (!mapping) throw Failure(L"cannot make the hook's file mapping: " + lastError());
  std::unique_ptr<void, ViewUnmapper> view(MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, sizeof exchange));
  if (!view) throw Failure(L"cannot map the hook's file mapping: " + lastError());
  auto& shared = *static_cast<test_hook::Exchange*>(view.get());
  shared = exchange;
  std::unique_ptr<HHOOK__, HookRemover> hook(SetWindowsHookExW(WH_GETMESSAGE, hookProc, dll, threadId));
  if (!hook) throw Failure(L"cannot hook the thread of " + hwndText(hwnd) + L": " + lastError());

  const UINT requestMessage = RegisterWindowMessageW(test_hook::kRequestMessageName);
  if (!PostMessageW(hwnd, requestMessage, static_cast<WPARAM>(request), static_cast<LPARAM>(driverProcessId)))
    throw Failure(L"PostMessage to " + hwndText(hwnd) + L" failed: " + lastError());
  if (WaitForSingleObject(done.get(), timeoutMs) != WAIT_OBJECT_0)
    throw Failure(L"the thread of window " + hwndText(hwnd) + L" did not take everything queued within " +
                  std::to_wstring(timeoutMs) + L" ms");
  exchange = shared;
}

void askTestHook(HWND hwnd, test_hook::Request request, DWORD timeoutMs) {
  test_hook::Exchange unused{};
  askTestHook(hwnd, request, timeoutMs, unused);
}
