"""The spacing controls and the settings file as the settings tests meet them: the
points of the buttons, the file's bytes, the reports the refresh opens, and
clicks that must land between those reports."""

import time
from pathlib import Path

from model import main_window
from model.layout_keys import expected_actions

from .apps import APP_TITLE, WM_CLOSE
from .driver import unquote
from .keylog import assert_actions
from .programs import wait_for_file_line
from .wine import winpath

# Points of the usage group box, which draws the step buttons itself (they have no
# windows), and of the main window for "退出".
LR_PLUS = main_window.click_point("bsSkinSpeedButton7")
LR_MINUS = main_window.click_point("bsSkinSpeedButton9")
UD_PLUS = main_window.click_point("bsSkinSpeedButton6")
UD_MINUS = main_window.click_point("bsSkinSpeedButton8")
RESTORE = main_window.click_point("bsSkinSpeedButton4")
EXIT = main_window.click_point("bsSkinSpeedButton2")

ERROR_ACCESS_DENIED = 5
ERROR_SHARING_VIOLATION = 32

WM_QUERYENDSESSION = 0x11
WM_ENDSESSION = 0x16
ENDSESSION_LOGOFF = 0x80000000

DEFAULT_LAYOUT = "1寸9张"

# Tries of a case that must fall between two one-second ticks; a tick overtakes
# one only on a stalled machine.
ATTEMPTS = 5


def crlf(*lines: str) -> bytes:
    """The lines, each ended by CR LF, as the program writes a store."""
    return "".join(line + "\r\n" for line in lines).encode()


def assert_layout(wine, photoshop, quorlen, h, v, what):
    """Ctrl+F into Photoshop types the default layout with spacing H and V."""
    typed = [message.action for message in wine.ctrl_f_into(photoshop, quorlen)]
    assert_actions(typed, expected_actions(DEFAULT_LAYOUT, h, v), what)


def first_line(data: bytes) -> str:
    return data.split(b"\r\n")[0].decode()


def wait_bytes(path: Path, expected: bytes, what: str, timeout: float = 30):
    """Until the file holds exactly EXPECTED; fails with what it holds then."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            actual = path.read_bytes()
        except (FileNotFoundError, PermissionError):
            actual = None
        if actual == expected or time.monotonic() > deadline:
            break
        time.sleep(0.05)
    assert actual == expected, f"{what}: the file holds {actual!r}, not {expected!r}"


def barrier_step(hwnd) -> list:
    """The barrier as a command of a chain run in one driver process."""
    return ["barrier", "--hwnd", hwnd, "--timeout", 60000]


def open_reports(driver, main, *before) -> list[str]:
    """The reports open once the window has taken everything sent before, after
    the commands BEFORE (which print nothing) in the same driver process."""
    return [unquote(line) for line in driver.run(*before, barrier_step(main), ["boxes", "--caption", APP_TITLE])]


def click_between_reports(driver, hwnd, point):
    """Clicks a point while the refresh reports a bad store line every second, with
    at most one report open: the window takes no clicks while a report is open, so
    the click comes right after the report of one tick has been closed, a second
    ahead of the next."""
    driver.run(["box", "--caption", APP_TITLE, "--ok", "message"], ["box", "--caption", APP_TITLE, "--ok", "message"],
               ["click-held", "--hwnd", hwnd, *point])


def close_and_wait(driver, quorlen) -> int:
    """Closes the window as its frame's close button does; the exit code. A report
    that is open takes the close too, in its own message loop."""
    driver.post(quorlen.main, WM_CLOSE)
    return quorlen.program.wait_exit(60)


def hold_settings_file(wine):
    """A program that holds the settings file open without sharing, until it is
    killed; it has the file by the time this returns."""
    out = wine.scratch / "holder.out"
    holder = wine.programs.start(wine.outputs.driver, "--out", winpath(out), "hold-file", winpath(wine.settings))
    wait_for_file_line(out, "held")
    return holder
