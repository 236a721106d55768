#pragma once

#include <windows.h>

// Asks the shell to open an address with the program registered for it, as
// ShellExecuteW's "open" does. The shell library is loaded on the first call,
// not at start: it and the libraries it brings weigh about a megabyte, and most
// runs never open anything.
void shellOpen(HWND owner, const wchar_t* address);
