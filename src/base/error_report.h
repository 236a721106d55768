#pragma once

#include <windows.h>

#include <functional>

// Runs `handler`; an error that escapes it is shown by the error report, owned by
// `owner`'s top-level window, and the program goes on.
void runReportingErrors(HWND owner, const std::function<void()>& handler);
