// quorlen_test_hook.dll: a WH_GETMESSAGE hook the driver puts on the tool's GUI
// thread, so that requests are carried out inside the tool, in the order the
// thread takes its messages.
#include <windows.h>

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

void carryOut(const MSG& request) {
  switch (static_cast<test_hook::Request>(request.wParam)) {
    case test_hook::Request::Barrier:
      barrier(request);
      break;
  }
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
