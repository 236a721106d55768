#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "automation/layout_macro.h"
#include "automation/send_macro.h"
#include "key_action_recorder.h"

namespace {

// One Ctrl+F without the platform: build the macro with the default spacing and
// expand it into the recorder the unit tests use. The recorder keeps its room from
// one round to the next, so what is measured is building and expanding.
void BuildAndExpand(benchmark::State& state, LayoutChoice choice) {
  std::uint64_t actions = 0;
  KeyActionRecorder recorder;
  for (auto _ : state) {
    recorder.actions.clear();
    const std::vector<MacroStep> steps = BuildLayoutMacro(choice, 106, 141);
    SendMacro(steps, recorder);
    benchmark::DoNotOptimize(recorder.actions.data());
    actions += recorder.actions.size();
  }
  benchmark::DoNotOptimize(actions);
  state.SetItemsProcessed(static_cast<std::int64_t>(actions));
  state.counters["actions"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(BuildAndExpand, OneInchNine, LayoutChoice::OneInchNine);
BENCHMARK_CAPTURE(BuildAndExpand, TwoInchFour, LayoutChoice::TwoInchFour);
BENCHMARK_CAPTURE(BuildAndExpand, OneInchTwelve, LayoutChoice::OneInchTwelve);
BENCHMARK_CAPTURE(BuildAndExpand, TwoInchSix, LayoutChoice::TwoInchSix);

}  // namespace
