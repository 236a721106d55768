#include <string>

#include "commands.h"
#include "failure.h"
#include "test_hook.h"

int changeDpi(const Args& args, Output& out) {
  test_hook::Exchange exchange{};
  exchange.dpi = static_cast<UINT>(args.numberAt(0));
  exchange.topLeft = {static_cast<LONG>(args.numberAt(1)), static_cast<LONG>(args.numberAt(2))};
  askTestHook(args.hwnd(), test_hook::Request::ChangeDpi, args.timeoutMs(), exchange);
  out.line(exchange.sizeAnswered
               ? std::to_wstring(exchange.scaledSize.cx) + L" " + std::to_wstring(exchange.scaledSize.cy)
               : L"unanswered");
  return 0;
}

int countGdiObjects(const Args& args, Output& out) {
  test_hook::Exchange exchange{};
  askTestHook(args.hwnd(), test_hook::Request::CountGdiObjects, args.timeoutMs(), exchange);
  if (exchange.gdiObjects < 0) throw Failure(L"the process's GDI objects cannot be counted here");
  out.line(std::to_wstring(exchange.gdiObjects));
  return 0;
}
