#pragma once

// A box of the window that is not opened again while it is open. Message boxes run
// their own message loop, which keeps dispatching the timer and the hotkey: without
// this, a repeating cause would stack one box on top of the other.
class OneBoxAtATime {
 public:
  template <class Show>
  void show(Show&& showBox) {
    if (open_) return;
    open_ = true;
    showBox();
    open_ = false;
  }

 private:
  bool open_ = false;
};
