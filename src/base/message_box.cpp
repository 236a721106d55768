#include "base/message_box.h"

#include "base/build_config.h"
#include "base/error_text.h"

void showSimpleMessage(HWND owner, const std::wstring& text) {
  MessageBoxW(owner, text.c_str(), QUORLEN_APP_TITLE, MB_OK);
}

void showErrorReport(HWND owner, const std::wstring& message) {
  MessageBoxW(owner, withFinalPeriod(message).c_str(), QUORLEN_APP_TITLE, MB_OK | MB_ICONSTOP);
}
