/*
 * Moves the spacing between the settings file, the store Memo1 and the live HSpacing and VSpacing.
 * start loads the file before Ctrl+F is registered, and every save reopens the close's write that
 * a failed load shut.
 */
#include "app/application.h"

#include "app/hotkey_registration.h"
#include "app/integer_text.h"
#include "app/settings_file.h"
#include "app/spacing.h"
#include "base/ansi_text.h"
#include "base/app_error.h"

namespace {
// The store's lines: the left-right spacing first, the up-down spacing second.
constexpr std::size_t kLeftRightLine = 0;
constexpr std::size_t kUpDownLine = 1;
}  // namespace

Application::Application() : settingsPath_(settingsFilePath()) {}

bool Application::start(HWND window) {
  try {
    if (auto text = loadSettingsFile(settingsPath_)) Memo1.load(std::move(*text));
  } catch (const AppError&) {
    // Shut the close's write before rethrowing, so the file that could not be read outlives the
    // window's close.
    closeWrite_.loadFailed();
    throw;
  }
  return registerLayoutHotkey(window);
}

std::wstring Application::leftRightText() const { return fromAnsi(Memo1.line(kLeftRightLine)); }
std::wstring Application::upDownText() const { return fromAnsi(Memo1.line(kUpDownLine)); }

void Application::takeSpacing(std::wstring_view leftRight, std::wstring_view upDown) {
  // HSpacing is set before the up-down text is parsed, so a bad up-down text throws with HSpacing
  // already changed.
  HSpacing = parseIntegerText(leftRight);
  VSpacing = parseIntegerText(upDown);
}

void Application::storeSpacing(std::wstring_view leftRight, std::wstring_view upDown) {
  Memo1.setLine(kLeftRightLine, toAnsi(leftRight));
  Memo1.setLine(kUpDownLine, toAnsi(upDown));
  save();
}

void Application::restoreDefaultSpacing() {
  Memo1.setLine(kLeftRightLine, "106");
  Memo1.setLine(kUpDownLine, "141");
}

void Application::save() {
  writeSettingsFile(settingsPath_, Memo1.text());
  // Reached only when the write did not throw, so a failed save leaves the gate as it was.
  closeWrite_.fileWritten();
}

void Application::saveAtClose() {
  if (closeWrite_.closeMayWrite()) save();
}

void Application::releaseHotkey(HWND window) { releaseLayoutHotkey(window); }
