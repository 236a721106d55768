// Every call that loading or saving the settings file makes can fail. A clean run
// counts the calls; then each of them is made to fail in turn, for good and for a
// moment, and the run must still end in its specified outcome with the settings
// file whole: old bytes or new ones, and nothing of ours left beside it.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fake_file_system.h"
#include "settings_file_run.h"

namespace {

using namespace std::chrono_literals;

struct Scenario {
  const char* name;
  std::optional<std::string> fileBefore;
  // The bytes a save writes; none for a load.
  std::optional<std::string> saved;
  // The store a clean load gives.
  std::optional<std::string> loaded;
};

const Scenario kScenarios[] = {
    {"LoadFile", "98\n150\r\nthird\r", std::nullopt, "98\r\n150\r\nthird\r\n"},
    {"LoadNoFile", std::nullopt, std::nullopt, std::nullopt},
    {"SaveOverFile", "98\r\n150\r\n", "99\r\n150\r\n", std::nullopt},
    {"SaveNewFile", std::nullopt, "106\r\n141", std::nullopt},
};

struct Mode {
  const char* name;
  SystemError error;
  int attempts;
  // A hold that ends within the retries leaves the run as if nothing had failed.
  bool passes;
};

const Mode kModes[] = {
    {"Fails", kDeviceError, 1, false},
    {"HeldForAMoment", kSharingViolation, 3, true},
    {"HeldLong", kSharingViolation, 1000, false},
};

RunOutcome run(FakeFileSystem& fileSystem, const Scenario& scenario) {
  return scenario.saved ? runSave(fileSystem, *scenario.saved) : runLoad(fileSystem);
}

std::vector<FileCall> cleanRun(const Scenario& scenario) {
  FakeFileSystem fileSystem = folderWith(scenario.fileBefore);
  run(fileSystem, scenario);
  return fileSystem.calls;
}

// What a run must leave: its outcome and the folder's files.
struct Expected {
  RunOutcome outcome;
  Files files;
};

Files settingsFileWith(const std::optional<std::string>& bytes) { return bytes ? onlySettingsFile(*bytes) : Files{}; }

Expected cleanOutcome(const Scenario& scenario) {
  if (scenario.saved) return {{}, settingsFileWith(scenario.saved)};
  return {{scenario.loaded, L""}, settingsFileWith(scenario.fileBefore)};
}

Expected outcomeAfterFailure(const Scenario& scenario, SystemError error) {
  if (!scenario.saved) return {{std::nullopt, cannotOpen(error)}, settingsFileWith(scenario.fileBefore)};
  return {{std::nullopt, cannotCreate(error)}, settingsFileWith(scenario.fileBefore)};
}

struct FaultCase {
  const Scenario* scenario;
  std::size_t step;
  FileCall call;
  const Mode* mode;
};

std::vector<FaultCase> everyStepOfEveryScenario() {
  std::vector<FaultCase> cases;
  for (const Scenario& scenario : kScenarios) {
    const std::vector<FileCall> calls = cleanRun(scenario);
    for (std::size_t step = 0; step < calls.size(); ++step) {
      for (const Mode& mode : kModes) cases.push_back({&scenario, step, calls[step], &mode});
    }
  }
  return cases;
}

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.scenario->name << ", step " << c.step << " (" << testing::PrintToString(c.call) << ") " << c.mode->name;
}

std::string caseName(const testing::TestParamInfo<FaultCase>& info) {
  const FaultCase& c = info.param;
  return std::string(c.scenario->name) + "_Step" + std::to_string(c.step) + "_" + c.call.operation + "_" + c.mode->name;
}

class SettingsFileFault : public testing::TestWithParam<FaultCase> {};

TEST_P(SettingsFileFault, LeavesTheOldOrTheNewFileAndTheSpecifiedOutcome) {
  const FaultCase& c = GetParam();
  FakeFileSystem fileSystem = folderWith(c.scenario->fileBefore);
  fileSystem.faults = {{c.step, c.mode->error, c.mode->attempts}};

  const RunOutcome outcome = run(fileSystem, *c.scenario);

  ASSERT_EQ(fileSystem.calls.at(c.step), c.call) << "the run took another road up to the failing step";
  const Expected expected =
      c.mode->passes ? cleanOutcome(*c.scenario) : outcomeAfterFailure(*c.scenario, c.mode->error);
  EXPECT_EQ(outcome, expected.outcome);
  EXPECT_EQ(fileSystem.files, expected.files);
  EXPECT_EQ(fileSystem.openFiles(), 0u);
  // A hold is waited out for about half a second, no longer.
  EXPECT_LE(fileSystem.paused, 500ms);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SettingsFileFault, testing::ValuesIn(everyStepOfEveryScenario()), caseName);

TEST(SettingsFileCleanRun, LoadsAndSavesTheSpecifiedBytes) {
  for (const Scenario& scenario : kScenarios) {
    SCOPED_TRACE(scenario.name);
    FakeFileSystem fileSystem = folderWith(scenario.fileBefore);
    const RunOutcome outcome = run(fileSystem, scenario);
    const Expected expected = cleanOutcome(scenario);
    EXPECT_EQ(outcome, expected.outcome);
    EXPECT_EQ(fileSystem.files, expected.files);
    EXPECT_EQ(fileSystem.openFiles(), 0u);
    EXPECT_EQ(fileSystem.paused, 0ms);
  }
}

}  // namespace
