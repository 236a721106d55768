/*
 * Runs a handler and reports what escapes it as std::exception (an AppError's message, any other
 * one's what() widened) in a box owned by the root window.
 */
#include "base/error_report.h"

#include "base/app_error.h"
#include "base/ascii_text.h"
#include "base/message_box.h"

void runReportingErrors(HWND owner, const std::function<void()>& handler) {
  const HWND topLevel = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
  try {
    handler();
  } catch (const AppError& error) {
    showErrorReport(topLevel, error.message());
  } catch (const std::exception& error) {
    showErrorReport(topLevel, widen(error.what()));
  }
}
