#!/usr/bin/env python3
"""How long a layout takes to arrive: from the moment the driver's Ctrl+F enters the
input stream to the moment the stand-in "Photoshop.exe" has logged the last key of
"1寸12张" with the default spacing (3266 key actions), under Wine - for quorlen.exe
and for bare_send.exe (bare_send.cpp: the hotkey and the same keybd_event calls,
nothing else). One session, the two in turns; prints each run, the medians and
their ratio, in milliseconds.

  bench/ctrl_f_to_last_key.py BUILD_DIR [RUNS]      (a build of the windows preset; 7 runs of each)"""

import shutil
import sys
from pathlib import Path

from wine_bench import median, wine_bench

from harness import keylog
from harness.wine import winpath
from model.layout_keys import expected_actions
from model.main_window import caption_point

ACTIONS = len(expected_actions("1寸12张", 106, 141))


def timed_send(bench, photoshop, barrier_hwnd: str) -> int:
    """One press of Ctrl+F into the stand-in, timed to the last key it logs."""
    before = len(photoshop.messages())
    # The Ctrl+F leaves three lines of its own beside the layout's keys.
    lines = bench.driver.run(["front", "--hwnd", photoshop.hwnd],
                             ["time-keys", "--log", winpath(photoshop.log.path), "--lines",
                              before + 3 + ACTIONS, "--timeout", 60000, "ctrl+f"], timeout=120)
    bench.driver.barrier(barrier_hwnd)
    photoshop.sync()
    typed = keylog.typed_for_ctrl_f(photoshop.messages()[before:])
    assert len(typed) == ACTIONS, f"{len(typed)} key actions, not {ACTIONS}"
    return int(lines[-1])


def quorlen_send(bench, photoshop) -> int:
    quorlen = bench.open_quorlen()
    quorlen.wait_refresh(quorlen.lr_box, "106")
    bench.driver.click_held(quorlen.layout_boxes["1寸12张"], caption_point("1寸12张"))
    time = timed_send(bench, photoshop, quorlen.main)
    quorlen.close()
    quorlen.program.wait_exit()  # its hotkey is free again
    return time


def bare_send(bench, photoshop, exe: Path) -> int:
    bare = bench.programs.start(exe)
    window = bench.driver.wait_window(title="bare_send", hidden=True)  # made once the hotkey is held
    time = timed_send(bench, photoshop, window)
    bare.kill()
    bare.wait_exit()
    return time


def main(build: Path, runs: int):
    """Each program holds the hotkey in turn, so each send is one of a fresh start,
    in rounds of quorlen, bare, bare, quorlen: the session's times drift by a
    factor of two and more, and a round's two programs see the same part of it."""
    ours, theirs = [], []
    with wine_bench(build, "ctrl_f_to_last_key") as bench:
        bare_exe = bench.scratch / "bare_send.exe"
        shutil.copy(build / "bench/bare_send.exe", bare_exe)
        photoshop = bench.start_target("Photoshop.exe")
        for run in range(runs):
            sends = [("quorlen.exe", ours, lambda: quorlen_send(bench, photoshop)),
                     ("bare_send.exe", theirs, lambda: bare_send(bench, photoshop, bare_exe))]
            for name, times, send in sends if run % 2 == 0 else reversed(sends):
                times.append(send())
                print(f"{name} run {len(times)}: {times[-1]} ms", file=sys.stderr)
    print(f"Ctrl+F to the last key of 1寸12张 ({ACTIONS} key actions), {runs} runs of each: "
          f"quorlen.exe median {median(ours)} ms ({' '.join(map(str, ours))}); "
          f"bare_send.exe median {median(theirs)} ms ({' '.join(map(str, theirs))}); "
          f"ratio of the medians {median(ours) / median(theirs):.2f}, median of the runs' ratios "
          f"{median([a / b for a, b in zip(ours, theirs)]):.2f}")


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve(), int(sys.argv[2]) if len(sys.argv) > 2 else 7)
