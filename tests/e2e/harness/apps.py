"""The two programs every test deals with: quorlen.exe in a scratch folder of the
test, and the stand-in target that logs the keys it gets."""

import re
import time
from pathlib import Path

from . import keylog
from .driver import Driver
from .programs import Program

APP_TITLE = "Quorlen[1.2.0.0]"
APP_CLASS = "TForm1"
STANDIN_CLASS = "QuorlenStandIn"
USAGE_CAPTION = "使用方法：复制好照片后在新建的模板内按Ctrl+F"
LAYOUT_CAPTIONS = ("1寸9张", "2寸4张", "1寸12张", "2寸6张")  # in the order the window reads the choice

WM_CLOSE = 0x10
WM_HOTKEY = 0x312
CTRL_F_LPARAM = (0x46 << 16) | 0x0002

# The stand-in copies: the gate judges a process by its file name. Each lives in a
# folder of its own, which also names its key log: Wine finds files without regard
# to case, and Photoshop.exe beside photoshop.exe would be one file to it.
TARGET_FOLDERS = {"Photoshop.exe": "exact", "photoshop.exe": "lowercase", "Other.exe": "other"}

_TREE_LINE = re.compile(r'^\s*hwnd=(0x[0-9a-f]+) class="((?:[^"\\]|\\.)*)".* text="((?:[^"\\]|\\.)*)"$')


def children(tree: list[str], cls: str) -> list[tuple[str, str]]:
    """(handle, text) of each child of class CLS in `driver tree` output, in its order."""
    found = []
    for line in tree:
        match = _TREE_LINE.match(line)
        if match and match.group(2) == cls:
            found.append((match.group(1), match.group(3)))
    return found


class Target:
    """A running stand-in copy: its window and its key log."""

    def __init__(self, driver: Driver, program: Program, hwnd: str, log: Path):
        self._driver = driver
        self.program = program
        self.hwnd = hwnd
        self.log = keylog.KeyLog(log)

    def sync(self, timeout: float = 20):
        """Brings the target to the front, types the marker key and waits until the
        target has logged it: every key that reached it before is logged by then."""
        before = self.log.markers()
        self._driver.run(["front", "--hwnd", self.hwnd], ["keys", keylog.MARKER_KEY])
        deadline = time.monotonic() + timeout
        while self.log.markers() <= before:
            if time.monotonic() > deadline:
                raise AssertionError("the target did not log the marker key")
            time.sleep(0.05)

    def messages(self) -> list[keylog.KeyMessage]:
        return self.log.read()


class Quorlen:
    """A running quorlen.exe and the controls of its window."""

    def __init__(self, driver: Driver, program: Program):
        self._driver = driver
        self.program = program
        self.main = None
        self.group = self.lr_box = self.ud_box = None
        self.layout_boxes: dict[str, str] = {}

    def wait_main_window(self) -> str:
        self.main = self._driver.wait_window(title=APP_TITLE, cls=APP_CLASS)
        return self.main

    def find_controls(self):
        """The usage group box, the two spacing boxes (the left-right one is the
        first edit box the window makes) and the four layout boxes."""
        tree = self._driver.tree(self.main)
        groups = [hwnd for hwnd, text in children(tree, "TbsSkinGroupBox") if text == USAGE_CAPTION]
        edits = [hwnd for hwnd, _ in children(tree, "TbsSkinEdit")]
        assert len(groups) == 1 and len(edits) == 2, f"the window lacks the group box or a spacing box: {tree}"
        self.group, (self.lr_box, self.ud_box) = groups[0], edits
        boxes = dict((text, hwnd) for hwnd, text in children(tree, "TbsSkinCheckRadioBox"))
        self.layout_boxes = {caption: boxes[caption] for caption in LAYOUT_CAPTIONS}

    def spacing_texts(self) -> list[str]:
        return self._driver.texts(self.lr_box, self.ud_box)

    def wait_refresh(self, box: str, text: str):
        """Puts a probe text into a spacing box and waits until the one-second
        refresh has put the store's TEXT back: a Ctrl+F after this is laid out with
        the values of that refresh."""
        self._driver.run(["set-text", "--hwnd", box, "?"], ["wait-text", "--hwnd", box, text])

    def close(self):
        """Closes the window as its frame's close button does."""
        self._driver.post(self.main, WM_CLOSE)
