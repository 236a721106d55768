#pragma once

#include <windows.h>

// The DPI a window is shown at and the system frame's size at a DPI. Windows 10
// answers them for each monitor; where it lacks the functions (Windows 7 and 8)
// every monitor has the system's DPI, and the frame is that of the system's DPI.
int windowDpi(HWND hwnd);
int systemDpi();

// The window rectangle around a client area of `client` at `dpi`.
RECT systemFrameAround(const RECT& client, DWORD style, DWORD exStyle, int dpi);
