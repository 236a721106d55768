// The baseline of the start-up benchmark (startup.sh): the least a Win32 program does
// to show quorlen's window - one class, one window of the same size and style, one
// line of Chinese text in Arial, so the CJK font is loaded as for quorlen's
// captions, and the message loop - built and linked as quorlen.exe is, so the
// difference is quorlen's own.
#include <windows.h>

#include <cwchar>

namespace {

constexpr int kWindowWidth = 436;
constexpr int kWindowHeight = 254;

void paint(HWND hwnd) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(hwnd, &paint);
  const HFONT font = CreateFontW(-14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial");
  const HGDIOBJ previous = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  constexpr wchar_t kLine[] = L"恢复默认间距";
  TextOutW(dc, 10, 10, kLine, static_cast<int>(wcslen(kLine)));
  SelectObject(dc, previous);
  DeleteObject(font);
  EndPaint(hwnd, &paint);
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      paint(hwnd);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"BareWindow";
  RegisterClassExW(&windowClass);

  // quorlen's skinned window: a popup that draws its own frame, centred on the screen.
  constexpr DWORD kStyle = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - kWindowWidth) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - kWindowHeight) / 2;
  const HWND hwnd = CreateWindowExW(WS_EX_CONTROLPARENT, L"BareWindow", L"Bare window", kStyle, left, top, kWindowWidth,
                                    kWindowHeight, nullptr, nullptr, instance, nullptr);
  ShowWindow(hwnd, showCommand);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
