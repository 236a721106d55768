#!/usr/bin/env python3
"""Start-up of quorlen.exe against a bare Win32 window (bare_window.cpp), in one Wine
session: the time from process start to the main window being visible, as the median
of RUNS starts of each taken in turns, the ratio of the two, and the working set of
each once its window is up and waiting for input. Both figures include Wine's own
start of a process; what quorlen adds is the difference.

  bench/startup.py BUILD_DIR [RUNS]      (a build of the windows preset; 15 runs)"""

import shutil
import sys
from pathlib import Path

from wine_bench import median, wine_bench

from harness.wine import winpath


def parse(line: str) -> dict:
    return {key: float(value) for key, value in (word.split("=") for word in line.split())}


def main(build: Path, runs: int):
    with wine_bench(build, "startup") as bench:
        bare = bench.scratch / "bare_window.exe"
        shutil.copy(build / "bench/bare_window.exe", bare)
        # One driver process starts them all, in turns, after one start of each
        # that fills the caches.
        starts = [["time-start", winpath(exe)] for _ in range(runs + 1) for exe in (bench.quorlen_exe, bare)]
        lines = bench.driver.run(*starts, timeout=60 + 10 * runs)[2:]
    quorlen = [parse(line) for line in lines[0::2]]
    baseline = [parse(line) for line in lines[1::2]]

    def mib(values, key):
        return f"{median([value[key] for value in values]) / 1048576:.1f} MiB"

    quorlen_ms = median([value["visible_ms"] for value in quorlen])
    bare_ms = median([value["visible_ms"] for value in baseline])
    print(f"start to visible window, median of {runs} runs:")
    print(f"  quorlen.exe      {quorlen_ms:8.1f} ms")
    print(f"  bare_window.exe  {bare_ms:8.1f} ms")
    print(f"  ratio            {quorlen_ms / bare_ms:8.2f}")
    print("working set once the window is up, medians (peak):")
    print(f"  quorlen.exe      {mib(quorlen, 'working_set')} ({mib(quorlen, 'peak_working_set')})")
    print(f"  bare_window.exe  {mib(baseline, 'working_set')} ({mib(baseline, 'peak_working_set')})")


if __name__ == "__main__":
    main(Path(sys.argv[1] if len(sys.argv) > 1 else "build/windows").resolve(),
         int(sys.argv[2]) if len(sys.argv) > 2 else 15)
