#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "app/close_write_gate.h"
#include "app/settings_store.h"

// The application behind the main window: the settings store `Memo1` and the
// settings file beside the program, the live spacing values HSpacing and
// VSpacing, and the Ctrl+F registration. The window shows the spacing and passes
// on what the user does; this keeps it, saves it and hands it to the layouts.
class Application {
 public:
  Application();

  // Start-up of the first copy: the settings file into the store, then Ctrl+F
  // registered to `window`. A file that cannot be read throws AppError before the
  // registration, and the window then works without Ctrl+F. False when another
  // program holds Ctrl+F.
  bool start(HWND window);

  // The spacing texts as the store holds them.
  std::wstring leftRightText() const;
  std::wstring upDownText() const;

  // The texts of the spacing boxes into HSpacing and VSpacing, left-right first;
  // a text that is not an integer throws AppError.
  void takeSpacing(std::wstring_view leftRight, std::wstring_view upDown);

  // The texts of the spacing boxes into the store, and the store into the file.
  void storeSpacing(std::wstring_view leftRight, std::wstring_view upDown);

  // The default spacing into the store; the file is written by save().
  void restoreDefaultSpacing();

  // The store into the settings file; a failure throws AppError and keeps the old file.
  void save();

  // The close's save: skipped while the store never held the text of a file that
  // is there but could not be read, so that file is not written over.
  void saveAtClose();

  // Gives Ctrl+F back to the system.
  void releaseHotkey(HWND window);

 private:
  SettingsStore Memo1;
  std::wstring settingsPath_;
  CloseWriteGate closeWrite_;
};
