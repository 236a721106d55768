#!/usr/bin/env python3
"""How long a layout takes to arrive: from the moment the driver's Ctrl+F enters the
input stream to the moment the stand-in "Photoshop.exe" has logged the last key of
"1寸12张" with the default spacing (3266 key actions), under Wine. Several runs in
one session; prints each and the median, in milliseconds.

  bench/ctrl_f_to_last_key.py BUILD_DIR [RUNS]      (a build of the windows preset)"""

import sys
from pathlib import Path

from wine_bench import median, wine_bench

from harness import keylog
from harness.wine import winpath
from model.layout_keys import expected_actions
from model.main_window import caption_point


def main(build: Path, runs: int):
    actions = len(expected_actions("1寸12张", 106, 141))
    with wine_bench(build, "ctrl_f_to_last_key") as bench:
        photoshop = bench.start_target("Photoshop.exe")
        quorlen = bench.open_quorlen()
        quorlen.wait_refresh(quorlen.lr_box, "106")
        bench.driver.click_held(quorlen.layout_boxes["1寸12张"], caption_point("1寸12张"))
        times = []
        for run in range(1, runs + 1):
            before = len(photoshop.messages())
            # The Ctrl+F leaves three lines of its own beside the layout's keys.
            lines = bench.driver.run(["front", "--hwnd", photoshop.hwnd],
                                     ["time-keys", "--log", winpath(photoshop.log.path), "--lines",
                                      before + 3 + actions, "--timeout", 60000, "ctrl+f"], timeout=120)
            bench.driver.barrier(quorlen.main)
            photoshop.sync()
            typed = keylog.typed_for_ctrl_f(photoshop.messages()[before:])
            assert len(typed) == actions, f"run {run}: {len(typed)} key actions, not {actions}"
            times.append(int(lines[-1]))
            print(f"run {run}: {times[-1]} ms", file=sys.stderr)
    print(f"Ctrl+F to the last key of 1寸12张 ({actions} key actions): median {median(times)} ms of {runs} runs "
          f"({' '.join(map(str, times))})")


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve(), int(sys.argv[2]) if len(sys.argv) > 2 else 7)
