#include "base/message_box.h"

#include "base/build_config.h"
#include "base/error_text.h"

namespace {

// The exe's manifest resource that names the common controls.
constexpr WORD kMessageBoxesManifest = 3;

// Made on the first box and kept; INVALID_HANDLE_VALUE when it cannot be made, and
// the boxes then have the classic look.
HANDLE messageBoxesContext() {
  static const HANDLE context = [] {
    wchar_t exe[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    ACTCTXW description{};
    description.cbSize = sizeof description;
    description.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    description.lpSource = exe;
    description.hModule = GetModuleHandleW(nullptr);
    description.lpResourceName = MAKEINTRESOURCEW(kMessageBoxesManifest);
    return CreateActCtxW(&description);
  }();
  return context;
}

}  // namespace

int showMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style) {
  const HANDLE context = messageBoxesContext();
  ULONG_PTR cookie = 0;
  const bool active = context != INVALID_HANDLE_VALUE && ActivateActCtx(context, &cookie);
  const int answer = MessageBoxW(owner, text, caption, style);
  if (active) DeactivateActCtx(0, cookie);
  return answer;
}

void showSimpleMessage(HWND owner, const std::wstring& text) {
  showMessageBox(owner, text.c_str(), QUORLEN_APP_TITLE, MB_OK);
}

void showErrorReport(HWND owner, const std::wstring& message) {
  showMessageBox(owner, withFinalPeriod(message).c_str(), QUORLEN_APP_TITLE, MB_OK | MB_ICONSTOP);
}
