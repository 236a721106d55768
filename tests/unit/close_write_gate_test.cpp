#include "app/close_write_gate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum class Event { LoadFailed, FileWritten };

struct GateCase {
  std::vector<Event> events;
  bool closeMayWrite;
};

class CloseWriteGateTest : public testing::TestWithParam<GateCase> {};

TEST_P(CloseWriteGateTest, LetsTheCloseWriteOnlyWhatTheFileWasReadIntoOrWrittenFrom) {
  CloseWriteGate gate;
  for (const Event event : GetParam().events) {
    if (event == Event::LoadFailed) gate.loadFailed();
    if (event == Event::FileWritten) gate.fileWritten();
  }
  EXPECT_EQ(gate.closeMayWrite(), GetParam().closeMayWrite);
}

INSTANTIATE_TEST_SUITE_P(Runs, CloseWriteGateTest,
                         testing::Values(
                             // Loaded, or no file at all: the close writes (and creates a missing file).
                             GateCase{{}, true}, GateCase{{Event::FileWritten}, true},
                             // The file was there but unreadable: the store never held it.
                             GateCase{{Event::LoadFailed}, false},
                             // A step or restore wrote the file since: the file holds what the store holds.
                             GateCase{{Event::LoadFailed, Event::FileWritten}, true},
                             GateCase{{Event::LoadFailed, Event::FileWritten, Event::FileWritten}, true}));

}  // namespace
