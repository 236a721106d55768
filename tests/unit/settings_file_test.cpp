/*
 * Drives the settings file's load and save runs against a fake file system, then checks three
 * things: the outcome, the files left behind and the calls the run made. Each fault test first
 * runs a clean load or save on a fresh fake and finds the step at which a named operation first
 * happens. It then plants a fault at that step in a second fake, so every fault follows the run's
 * own order of calls. The cases cover which failures count as no file, reads and writes that stop
 * part way, the single rename that puts a new file in place, and errors that are tried again for a
 * short while.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "fake_file_system.h"
#include "settings_file_run.h"

namespace {

using namespace std::chrono_literals;

// The two contents differ only in their first line, so the files left after a save show whether it
// replaced the settings file.
const std::string kOldBytes = "98\r\n150\r\n";
const std::string kNewBytes = "99\r\n150\r\n";

// A fault that lasts longer than any retry.
constexpr int kForGood = 1000;

// The step at which a clean run makes its first call of `operation`.
std::size_t firstStep(const std::vector<FileCall>& calls, const std::string& operation) {
  // If the operation never occurs, EXPECT_NE records a failure but the function still returns, and
  // the distance is then calls.size().
  const auto call =
      std::find_if(calls.begin(), calls.end(), [&](const FileCall& c) { return c.operation == operation; });
  EXPECT_NE(call, calls.end()) << operation;
  return static_cast<std::size_t>(call - calls.begin());
}

// Each call builds a fresh fake holding the old bytes and keeps only its record of calls, so step
// numbers never depend on an earlier run.
std::vector<FileCall> cleanLoad() {
  FakeFileSystem fileSystem = folderWith(kOldBytes);
  runLoad(fileSystem);
  return fileSystem.calls;
}

std::vector<FileCall> cleanSave() {
  FakeFileSystem fileSystem = folderWith(kOldBytes);
  runSave(fileSystem, kNewBytes);
  return fileSystem.calls;
}

// --- Which failures mean "no file" --------------------------------------------

struct LookCase {
  const char* operation;
  SystemError error;
  RunOutcome outcome;
};

void PrintTo(const LookCase& c, std::ostream* out) { *out << c.operation << " fails with " << c.error; }

class SettingsFileLook : public testing::TestWithParam<LookCase> {};

// The fault lasts kForGood attempts, so no retry clears it, and in every case the settings file
// must keep the old bytes.
TEST_P(SettingsFileLook, OnlyNoSuchFileOrPathCountsAsNoFile) {
  FakeFileSystem fileSystem = folderWith(kOldBytes);
  fileSystem.faults = {{firstStep(cleanLoad(), GetParam().operation), GetParam().error, kForGood}};
  EXPECT_EQ(runLoad(fileSystem), GetParam().outcome);
  EXPECT_EQ(fileSystem.files, onlySettingsFile(kOldBytes));
}

// No file is an outcome with no bytes and an empty message, unlike a failed open, which carries a
// cannotOpen message.
const RunOutcome kNoFile{std::nullopt, L""};

// Only codes 2 and 3 give kNoFile, both at the look and at the open; every other code gives no
// bytes and the cannotOpen message for that same code.
INSTANTIATE_TEST_SUITE_P(ErrorCodes, SettingsFileLook,
                         testing::Values(LookCase{"attributes", 2, kNoFile}, LookCase{"attributes", 3, kNoFile},
                                         LookCase{"attributes", 5, {std::nullopt, cannotOpen(5)}},
                                         LookCase{"attributes", 21, {std::nullopt, cannotOpen(21)}},
                                         LookCase{"attributes", 32, {std::nullopt, cannotOpen(32)}},
                                         LookCase{"attributes", 53, {std::nullopt, cannotOpen(53)}},
                                         LookCase{"attributes", 123, {std::nullopt, cannotOpen(123)}},
                                         LookCase{"attributes", 1117, {std::nullopt, cannotOpen(1117)}},
                                         // Gone between the look and the open.
                                         LookCase{"openForReading", 2, kNoFile}, LookCase{"openForReading", 3, kNoFile},
                                         LookCase{"openForReading", 5, {std::nullopt, cannotOpen(5)}},
                                         LookCase{"openForReading", 32, {std::nullopt, cannotOpen(32)}},
                                         LookCase{"openForReading", 33, {std::nullopt, cannotOpen(33)}},
                                         LookCase{"openForReading", 1117, {std::nullopt, cannotOpen(1117)}}));

// A folder at the settings path loads as no file, and a save fails with cannotCreate(5), creating
// no file and leaving the folder in place.
TEST(SettingsFileFolder, IsNoFileToLoadAndIsNeverReplaced) {
  FakeFileSystem fileSystem;
  fileSystem.folders = {kSettingsPath};
  EXPECT_EQ(runLoad(fileSystem), kNoFile);
  EXPECT_EQ(runSave(fileSystem, kNewBytes), (RunOutcome{std::nullopt, cannotCreate(5)}));
  EXPECT_TRUE(fileSystem.files.empty());
  EXPECT_EQ(fileSystem.folders, std::set<std::wstring>{kSettingsPath});
}

// --- Reading and writing part way ---------------------------------------------

class SettingsFilePartialRead : public testing::TestWithParam<int> {};

TEST_P(SettingsFilePartialRead, IsReportedAndGivesNoStore) {
  // The fake reads 4 bytes a call: the old bytes take two reads and one more finds the end.
  const std::size_t read = firstStep(cleanLoad(), "read") + static_cast<std::size_t>(GetParam());
  // With a parameter of 2 the fault hits the third read, the one that would only find the end, so
  // the load must fail even after all bytes have arrived.
  FakeFileSystem fileSystem = folderWith(kOldBytes);
  fileSystem.faults = {{read, kDeviceError, kForGood}};
  EXPECT_EQ(runLoad(fileSystem), (RunOutcome{std::nullopt, cannotOpen(kDeviceError)}));
  // The handle must be closed even though the load failed.
  EXPECT_EQ(fileSystem.openFiles(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FirstMiddleAndEnd, SettingsFilePartialRead, testing::Values(0, 1, 2));

TEST(SettingsFileWrite, ThatTakesNothingIsAFaultAndNotALoopWithoutEnd) {
  FakeFileSystem fileSystem = folderWith(kOldBytes);
  // With writesNothing the fake accepts zero bytes per write; the save must end with
  // cannotCreate(29), leave the old file and close every handle.
  fileSystem.writesNothing = true;
  EXPECT_EQ(runSave(fileSystem, kNewBytes), (RunOutcome{std::nullopt, cannotCreate(29)}));
  EXPECT_EQ(fileSystem.files, onlySettingsFile(kOldBytes));
  EXPECT_EQ(fileSystem.openFiles(), 0u);
}

TEST(SettingsFileWrite, KeepsAReadOnlyFileAsItIs) {
  FakeFileSystem fileSystem = folderWith(kOldBytes);
  // A read-only settings file makes the save fail with cannotCreate(5), and its old bytes stay.
  fileSystem.readOnly = {kSettingsPath};
  EXPECT_EQ(runSave(fileSystem, kNewBytes), (RunOutcome{std::nullopt, cannotCreate(5)}));
  EXPECT_EQ(fileSystem.files, onlySettingsFile(kOldBytes));
}

// --- The new file in place ---------------------------------------------------------

// Whenever the program is stopped, the settings file's name must hold the old bytes
// or the new ones: the old file is neither removed nor renamed first, and the new
// one takes its name by a single rename.
TEST(SettingsFileWrite, PutsTheNewFileInPlaceWithOneRenameAndNothingElse) {
  const std::vector<FileCall> clean = cleanSave();
  // The temporary file is whatever the first openForWriting of a clean save opens.
  const std::wstring temporary = clean.at(firstStep(clean, "openForWriting")).subject;
  std::vector<FileCall> touchingTheFile;
  for (const FileCall& call : clean) {
    // Attribute lookups are skipped since they change nothing; any other call whose subject
    // contains the settings path counts, including a move, whose subject joins source and target
    // with " -> ".
    if (call.operation != "attributes" && call.subject.find(kSettingsPath) != std::wstring::npos) {
      touchingTheFile.push_back(call);
    }
  }
  // Exactly one such call may occur: the move from the temporary name onto the settings path.
  EXPECT_EQ(touchingTheFile, (std::vector<FileCall>{{"move", temporary + L" -> " + kSettingsPath}}));
}

// --- A hold for a moment ----------------------------------------------------------

struct HoldCase {
  SystemError error;
  // How many attempts in a row fail before the call goes through; kForGood means it never does.
  int attempts;
  // Whether the run waits for the call to be allowed, and whether that wait is
  // long enough.
  bool waits;
  bool waitedOut;
};

void PrintTo(const HoldCase& c, std::ostream* out) {
  *out << "error " << c.error << " for " << c.attempts << " attempts";
}

class SettingsFileHold : public testing::TestWithParam<HoldCase> {};

// paused is the total wait the fake was asked for, and it must stay at or below 500 ms in every
// case.
TEST_P(SettingsFileHold, IsTriedAgainForAboutHalfASecondAtLoadAndSave) {
  const HoldCase& c = GetParam();
  FakeFileSystem loading = folderWith(kOldBytes);
  // The load case faults the first open.
  loading.faults = {{firstStep(cleanLoad(), "openForReading"), c.error, c.attempts}};
  const RunOutcome loaded = c.waitedOut ? RunOutcome{kOldBytes, L""} : RunOutcome{std::nullopt, cannotOpen(c.error)};
  EXPECT_EQ(runLoad(loading), loaded);
  EXPECT_EQ(loading.paused > 0ms, c.waits);
  EXPECT_LE(loading.paused, 500ms);

  FakeFileSystem saving = folderWith(kOldBytes);
  // The save case faults the move, the step that puts the new file in place.
  saving.faults = {{firstStep(cleanSave(), "move"), c.error, c.attempts}};
  // A save that succeeds gives a default RunOutcome.
  const RunOutcome saved = c.waitedOut ? RunOutcome{} : RunOutcome{std::nullopt, cannotCreate(c.error)};
  EXPECT_EQ(runSave(saving, kNewBytes), saved);
  // When the move keeps failing, the settings file must still hold the old bytes.
  EXPECT_EQ(saving.files, onlySettingsFile(c.waitedOut ? kNewBytes : kOldBytes));
  EXPECT_EQ(saving.paused > 0ms, c.waits);
  EXPECT_LE(saving.paused, 500ms);
}

// Three failures of the three retried codes are outlasted, while kForGood failures are not;
// kDeviceError and kWriteFault fail on the first attempt with no wait at all.
INSTANTIATE_TEST_SUITE_P(
    Codes, SettingsFileHold,
    testing::Values(HoldCase{kAccessDenied, 3, true, true}, HoldCase{kSharingViolation, 3, true, true},
                    HoldCase{kLockViolation, 3, true, true}, HoldCase{kAccessDenied, kForGood, true, false},
                    HoldCase{kSharingViolation, kForGood, true, false}, HoldCase{kLockViolation, kForGood, true, false},
                    HoldCase{kDeviceError, 1, false, false}, HoldCase{kWriteFault, 1, false, false}));

}  // namespace
