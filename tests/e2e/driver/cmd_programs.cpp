// Commands that stand in for a program or start one: a recorder of its command line
// (registered as the browser, it shows what the shell was asked to open), and the
// start-up timer of the benchmark.
#include <windows.h>
#include <psapi.h>

#include <cwchar>
#include <string>

#include "commands.h"
#include "failure.h"
#include "wait.h"
#include "window_query.h"

namespace {

struct Started {
  PROCESS_INFORMATION process{};
  HWND window = nullptr;
  LARGE_INTEGER start{};
  double visibleAfterMs = 0;
};

HWND visibleWindowOf(DWORD processId) {
  for (HWND hwnd : findTopLevelWindows({})) {
    if (processIdOf(hwnd) == processId) return hwnd;
  }
  return nullptr;
}

double millisecondsSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Starts the program from its own folder and waits for its first visible top-level
// window. The poll is 1 ms: the driver's usual 20 ms would blur the figures.
Started startUntilVisible(const std::wstring& exe, DWORD timeoutMs) {
  std::wstring folder = exe.substr(0, exe.find_last_of(L"\\/") + 1);
  std::wstring commandLine = L"\"" + exe + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  Started started;
  QueryPerformanceCounter(&started.start);
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &started.process))
    throw Failure(L"cannot start " + exe + L": error " + std::to_wstring(GetLastError()));
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  while (!(started.window = visibleWindowOf(started.process.dwProcessId))) {
    if (GetTickCount64() >= deadline) {
      TerminateProcess(started.process.hProcess, 1);
      throw Failure(exe + L" showed no window within " + std::to_wstring(timeoutMs) + L" ms");
    }
    Sleep(1);
  }
  started.visibleAfterMs = millisecondsSince(started.start);
  return started;
}

// Closes the program as a user would, so it releases what it holds (quorlen's hotkey)
// before the next run starts.
void closeAndWait(const Started& started, DWORD timeoutMs) {
  PostMessageW(started.window, WM_CLOSE, 0, 0);
  const bool ended = WaitForSingleObject(started.process.hProcess, timeoutMs) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(started.process.hProcess, 1);
  CloseHandle(started.process.hThread);
  CloseHandle(started.process.hProcess);
  if (!ended) throw Failure(L"the program did not end after WM_CLOSE; it was killed");
}

// The program's thread answers a sent message only once it takes messages from
// its queue: the moment the window can be used, which may come after it shows.
double answeredAfterMs(const Started& started, DWORD timeoutMs) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(started.window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &result))
    throw Failure(L"the window did not answer WM_NULL within " + std::to_wstring(timeoutMs) + L" ms");
  return millisecondsSince(started.start);
}

// Holds the program open until the file appears (then removes it), so that the
// benchmark can look at the process from outside while it waits for input.
void holdUntilFileExists(const std::wstring& path, DWORD timeoutMs) {
  if (!waitUntil(timeoutMs, [&] { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }))
    throw Failure(path + L" did not appear within " + std::to_wstring(timeoutMs) + L" ms");
  DeleteFileW(path.c_str());
}

}  // namespace

int echoArguments(const Args& args, Output& out) {
  for (const std::wstring& word : args.positional()) out.line(word);
  return 0;
}

int timeStart(const Args& args, Output& out) {
  const std::wstring exe = args.at(0);
  const long long runs = args.number(L"runs", 1);
  const double settleMs = static_cast<double>(args.number(L"settle", 0));
  const std::wstring hold = args.text(L"hold");
  for (long long run = 0; run < runs; ++run) {
    const Started started = startUntilVisible(exe, args.timeoutMs());
    const double answeredMs = answeredAfterMs(started, args.timeoutMs());
    // The memory figures once the program waits for input, --settle ms after it showed.
    const double shownForMs = millisecondsSince(started.start) - started.visibleAfterMs;
    if (shownForMs < settleMs) Sleep(static_cast<DWORD>(settleMs - shownForMs));
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    const bool measured = GetProcessMemoryInfo(started.process.hProcess, &memory, sizeof memory);
    const DWORD error = GetLastError();
    if (measured) {
      wchar_t line[200];
      swprintf(line, 200, L"visible_ms=%.1f answered_ms=%.1f working_set=%llu peak_working_set=%llu",
               started.visibleAfterMs, answeredMs, static_cast<unsigned long long>(memory.WorkingSetSize),
               static_cast<unsigned long long>(memory.PeakWorkingSetSize));
      out.line(line);
      if (!hold.empty()) holdUntilFileExists(hold, args.timeoutMs());
    }
    closeAndWait(started, args.timeoutMs());
    if (!measured) throw Failure(L"GetProcessMemoryInfo failed with error " + std::to_wstring(error));
  }
  return 0;
}

// The mandatory integrity level of the process that owns a window, as the program
// reads it before it types: "0x3000", or "unreadable" when the process or its
// token cannot be opened.
int integrityLevel(const Args& args, Output& out) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processIdOf(args.hwnd()));
  HANDLE token = nullptr;
  const bool opened = process && OpenProcessToken(process, TOKEN_QUERY, &token);
  BYTE label[SECURITY_MAX_SID_SIZE + sizeof(TOKEN_MANDATORY_LABEL)];
  DWORD size = 0;
  const bool read = opened && GetTokenInformation(token, TokenIntegrityLevel, label, sizeof label, &size);
  if (token) CloseHandle(token);
  if (process) CloseHandle(process);
  if (!read) {
    out.line(L"unreadable");
    return 0;
  }
  const PSID sid = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(label)->Label.Sid;
  wchar_t text[16];
  swprintf(text, 16, L"0x%lx", *GetSidSubAuthority(sid, *GetSidSubAuthorityCount(sid) - 1));
  out.line(text);
  return 0;
}
