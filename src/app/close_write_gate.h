#pragma once

// Whether closing the window may write the settings file. A file that is there but
// could not be read is not written over by a store that never held its text. The
// user's own step or restore still writes, and once such a write has gone through
// the file holds what the store holds, so the close writes again as usual.
class CloseWriteGate {
 public:
  void loadFailed() { closeMayWrite_ = false; }
  void fileWritten() { closeMayWrite_ = true; }
  bool closeMayWrite() const { return closeMayWrite_; }

 private:
  bool closeMayWrite_ = true;
};
