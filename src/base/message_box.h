#pragma once

#include <windows.h>

#include <string>

// Every message box of the program, in the look of the common controls of
// version 6: the system's theme on today's Windows. Only the boxes use them, so
// the manifest that names them is active around a box and nowhere else: the
// window starts without loading them.
int showMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style);

// The program's own notice: plain look, title caption, no icon, one OK button.
void showSimpleMessage(HWND owner, const std::wstring& text);

// The report of an error that escaped a handler: stop icon, title caption, the
// text ending with a period.
void showErrorReport(HWND owner, const std::wstring& message);
