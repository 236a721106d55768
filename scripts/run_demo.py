#!/usr/bin/env python3
"""Quorlen's main job under Wine: the real quorlen.exe beside the stand-in
"Photoshop.exe", in a folder with the default settings file.

  run_demo.py BUILD_FOLDER

Without $DISPLAY it starts its own Xvfb, brings the stand-in to the front, presses
Ctrl+F itself, waits until every key of the layout has arrived, saves a screenshot
of both windows (it prints the path) and ends what it started. With $DISPLAY it
leaves both programs running for you to press Ctrl+F."""

import json
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/e2e"))

from harness.context import BuildOutputs, WineTest  # noqa: E402
from harness.wine import WineSession  # noqa: E402


def main(build: Path):
    written = json.loads((build / "tests/e2e/outputs.json").read_text())
    outputs = BuildOutputs(**{key: (value if key == "shop_address" else Path(value))
                              for key, value in written.items()})
    root = build / "demo"
    session = WineSession(root)
    display = os.environ.get("DISPLAY")
    session.start(display=display, keep_prefix=True)
    demo = WineTest(session, "zh_CN.UTF-8", outputs, root / "run")
    demo.prepare()
    if display:
        quorlen = demo.start_quorlen()
        quorlen.wait_main_window()
        photoshop = demo.start_target("Photoshop.exe")
        print(f"quorlen.exe (pid {quorlen.program.pid}) and the stand-in Photoshop.exe (pid {photoshop.program.pid})"
              f" run in a Wine desktop on {display}. Click the stand-in and press Ctrl+F; its keys are logged in\n"
              f"  {photoshop.log.path}\n"
              f"End both with: kill {quorlen.program.pid} {photoshop.program.pid}; "
              f"WINEPREFIX={session.prefix} wineserver -k")
        return
    try:
        quorlen = demo.open_quorlen()
        demo.driver.run(["move", "--hwnd", quorlen.main, 0, 0])
        # The spacing goes live at the window's once-a-second refresh: from then on
        # a layout uses the stored 106 and 141.
        quorlen.wait_refresh(quorlen.lr_box, "106")
        photoshop = demo.start_target("Photoshop.exe")
        typed = demo.ctrl_f_into(photoshop, quorlen)
        screenshot = root / "demo.png"
        demo.driver.shot(screenshot)
        print(f"Ctrl+F typed {len(typed)} key events into the stand-in Photoshop.exe (log: {photoshop.log.path})")
        print(f"screenshot: {screenshot}")
    finally:
        demo.end(failed=False)
        session.stop()


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve())
