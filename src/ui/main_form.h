#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "automation/layout_choice.h"
#include "ui/frame/form.h"
#include "ui/main_form_layout.h"
#include "ui/one_box_at_a_time.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/container.h"
#include "ui/widgets/edit.h"
#include "ui/widgets/timer.h"

// The program's one window. It is built from its stored layout; its handlers take
// what the user and the system do to the application: start-up and close, the
// spacing settings, the layout choice and the Ctrl+F hotkey.
class TForm1 : public Form {
 public:
  explicit TForm1(Theme& theme);

  // A second copy of the program turns itself away during creation.
  bool turnedAway() const { return turnedAway_; }

  // The window opens with the focus on the chosen layout's box: the spacing boxes
  // are changed with the buttons, not typed into.
  HWND initialFocus() const { return layoutBoxes_.front()->hwnd(); }

  void FormCreate();
  void FormClose();
  void WMHotKey(LPARAM lParam);
  void Timer5Timer();

  void bsSkinSpeedButton2Click();  // "退出"
  void bsSkinSpeedButton3Click();  // "进入淘宝店"
  void bsSkinSpeedButton4Click();  // "恢复默认间距"
  void bsSkinSpeedButton6Click();  // up-down +1
  void bsSkinSpeedButton7Click();  // left-right +1
  void bsSkinSpeedButton8Click();  // up-down -1
  void bsSkinSpeedButton9Click();  // left-right -1
  void bsSkinCheckRadioBox7Click();
  void bsSkinCheckRadioBox8Click();
  void bsSkinCheckRadioBox2Click();
  void bsSkinCheckRadioBox3Click();

 protected:
  LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void placeControls() override;

 private:
  // A control of the stored layout as built: a child window or a windowless one.
  struct PlacedControl {
    const ControlRecord* record;
    HWND window;
    WindowlessControl* windowless;
  };

  void buildControls();
  void stepSpacing(Edit& box, int delta);
  void showStoreInBoxes();
  CheckBox& layoutBox(LayoutChoice choice);
  void applyLayoutExclusion(LayoutChoice clicked);
  LayoutChoice CurrentLayout();
  void onTimerTick();
  void showRefusal(const wchar_t* text);

  std::map<std::wstring, std::unique_ptr<Container>, std::less<>> containers_;
  std::map<std::wstring, std::unique_ptr<Edit>, std::less<>> edits_;
  std::map<std::wstring, std::unique_ptr<CheckBox>, std::less<>> checkBoxes_;
  std::vector<PlacedControl> placed_;

  Edit* bsSkinEdit4 = nullptr;              // left-right spacing
  Edit* bsSkinEdit3 = nullptr;              // up-down spacing
  std::array<CheckBox*, 4> layoutBoxes_{};  // in the order the choice is read

  Application app_;
  std::optional<Timer> Timer5;
  OneBoxAtATime refreshReport_;
  OneBoxAtATime refusal_;
  bool turnedAway_ = false;
};
