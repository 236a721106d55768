// quorlen_test_hook.dll: a WH_GETMESSAGE hook the driver puts on the tool's GUI
// thread, so that requests are carried out inside the tool, in the order the
// thread takes its messages.
#include <windows.h>
#include <winternl.h>

#include <cstddef>

#include "hook_protocol.h"

namespace {

// A thread takes sent messages first, then posted ones, then input, so a posted
// request can be taken while earlier input still waits. Only when nothing but
// paint and timer messages is left has everything queued before it been taken.
// The kinds are named one by one: the headers' QS_INPUT takes in touch and pointer
// bits that Wine refuses, and a refused call would answer "nothing waiting".
constexpr UINT kTakenFromQueue = QS_KEY | QS_MOUSEMOVE | QS_MOUSEBUTTON | QS_POSTMESSAGE | QS_HOTKEY;

bool waiting(UINT kinds) { return (HIWORD(GetQueueStatus(kinds)) & kinds) != 0; }

void postAgain(const MSG& request) { PostMessageW(request.hwnd, request.message, request.wParam, request.lParam); }

void signalDone(DWORD driverProcessId) {
  HANDLE done = OpenEventW(EVENT_MODIFY_STATE, FALSE, test_hook::doneEventName(driverProcessId).c_str());
  if (!done) return;  // the driver gave up waiting and is gone
  SetEvent(done);
  CloseHandle(done);
}

// A barrier taken while older messages still wait. Posted again at once, it would
// be taken before any waiting input, again and again; so it waits here until the
// thread takes the last of them, and is posted again then, to be taken once that
// message has been handled.
MSG deferredBarrier{};
bool barrierDeferred = false;

void barrier(const MSG& request) {
  if (waiting(kTakenFromQueue)) {
    deferredBarrier = request;
    barrierDeferred = true;
  } else if (waiting(QS_SENDMESSAGE)) {
    postAgain(request);  // taken after the sent messages, which go first
  } else {
    signalDone(static_cast<DWORD>(request.lParam));
  }
}

// The driver's file mapping for one request, open while the request is carried out.
class Exchange {
 public:
  explicit Exchange(DWORD driverProcessId)
      : mapping_(OpenFileMappingW(FILE_MAP_WRITE, FALSE, test_hook::exchangeName(driverProcessId).c_str())),
        view_(mapping_ ? static_cast<test_hook::Exchange*>(
                             MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, sizeof(test_hook::Exchange)))
                       : nullptr) {}
  ~Exchange() {
    if (view_) UnmapViewOfFile(view_);
    if (mapping_) CloseHandle(mapping_);
  }
  test_hook::Exchange& operator*() const { return *view_; }
  test_hook::Exchange* operator->() const { return view_; }
  explicit operator bool() const { return view_ != nullptr; }

 private:
  HANDLE mapping_;
  test_hook::Exchange* view_;
};

void changeDpi(HWND window, test_hook::Exchange& exchange) {
  SIZE size{};
  exchange.sizeAnswered =
      SendMessageW(window, WM_GETDPISCALEDSIZE, exchange.dpi, reinterpret_cast<LPARAM>(&size)) != FALSE;
  exchange.scaledSize = size;
  if (!exchange.sizeAnswered) {
    // Windows then scales the window's rectangle as it is.
    RECT now;
    GetWindowRect(window, &now);
    const UINT dpi = GetDpiForWindow(window);
    size = {MulDiv(now.right - now.left, exchange.dpi, dpi), MulDiv(now.bottom - now.top, exchange.dpi, dpi)};
  }
  RECT suggested{exchange.topLeft.x, exchange.topLeft.y, exchange.topLeft.x + size.cx, exchange.topLeft.y + size.cy};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(exchange.dpi, exchange.dpi), reinterpret_cast<LPARAM>(&suggested));
}

// Windows counts them with GetGuiResources. Wine 8 does not (it answers 0 and
// ERROR_CALL_NOT_IMPLEMENTED), but keeps the process's objects in a handle table
// laid out as Windows' own, which the process environment block points to: one
// 24-byte entry per handle, whose type byte is 0 once the object is deleted.
LONG countFromHandleTable() {
  if constexpr (sizeof(void*) != 8) {
    return -1;  // Wine leaves the 32-bit block's pointer empty
  } else {
    constexpr std::size_t kTableOffset = 0xF8;
    constexpr std::size_t kEntrySize = 24;
    constexpr std::size_t kTypeOffset = 14;
    PROCESS_BASIC_INFORMATION process{};
    if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process, sizeof process, nullptr))
      return -1;
    const auto* environment = reinterpret_cast<const BYTE*>(process.PebBaseAddress);
    const auto* table = *reinterpret_cast<const BYTE* const*>(environment + kTableOffset);
    MEMORY_BASIC_INFORMATION region{};
    if (!table || !VirtualQuery(table, &region, sizeof region) || region.State != MEM_COMMIT) return -1;
    const std::size_t entries = (static_cast<const BYTE*>(region.BaseAddress) + region.RegionSize - table) / kEntrySize;
    LONG count = 0;
    for (std::size_t i = 0; i < entries; ++i) count += table[i * kEntrySize + kTypeOffset] != 0;
    return count;
  }
}

LONG countGdiObjects(HWND window) {
  // Fonts and bitmaps made while painting are counted once the paint is done.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  SetLastError(0);
  const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (counted || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return static_cast<LONG>(counted);
  return countFromHandleTable();
}

void carryOut(const MSG& request) {
  const auto driverProcessId = static_cast<DWORD>(request.lParam);
  switch (static_cast<test_hook::Request>(request.wParam)) {
    case test_hook::Request::Barrier:
      barrier(request);
      return;
    case test_hook::Request::ChangeDpi:
      if (const Exchange exchange{driverProcessId}) changeDpi(request.hwnd, *exchange);
      break;
    case test_hook::Request::CountGdiObjects:
      if (const Exchange exchange{driverProcessId}) exchange->gdiObjects = countGdiObjects(request.hwnd);
      break;
  }
  signalDone(driverProcessId);
}

void taken(MSG& msg) {
  static const UINT requestMessage = RegisterWindowMessageW(test_hook::kRequestMessageName);
  if (msg.message == requestMessage) {
    carryOut(msg);
    msg.message = WM_NULL;  // the tool itself never sees a request
  } else if (barrierDeferred && !waiting(kTakenFromQueue)) {
    barrierDeferred = false;
    postAgain(deferredBarrier);
  }
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK getMessageHook(int code, WPARAM removal, LPARAM lParam) {
  // A peek that leaves the message in the queue will see it again when it takes it.
  if (code == HC_ACTION && removal == PM_REMOVE) taken(*reinterpret_cast<MSG*>(lParam));
  return CallNextHookEx(nullptr, code, removal, lParam);
}
