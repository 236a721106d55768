"""Settings files of every shape load without harm. A missing line fails the
refresh, which reports it at every tick until the defaults are restored; lone LF
and lone CR break lines like CR LF and the next write makes them CR LF; lines
beyond the second survive every write. A byte-order mark or UTF-16 text makes the
first line bad, which the refresh reports at every tick until the defaults are
restored."""

from dataclasses import dataclass

import pytest

from harness.driver import unquote
from harness.keylog import assert_actions
from harness.settings import (DEFAULT_LAYOUT, LR_PLUS, RESTORE, click_between_reports, close_and_wait, first_line,
                              open_reports, wait_bytes)
from model.layout_keys import expected_actions
from model.texts import APP_TITLE, not_an_integer

SHOWN = object()  # a box's text that depends on the code page: whatever the box shows


@dataclass(frozen=True)
class Shape:
    what: str
    data: bytes
    left_right: object  # the boxes after the first refresh (or SHOWN)
    up_down: object
    rejected: object  # the text the refresh reports (None: no report; SHOWN: the left-right box's text)
    live: tuple | None  # the values Ctrl+F lays out "1寸9张" with meanwhile (None: not tried)
    button: str
    after: bytes  # the file after the button


BUTTONS = {"+": LR_PLUS, "恢复默认间距": RESTORE}

LINES = [
    Shape("empty_file", b"", "", "", "", None, "恢复默认间距", b"106\r\n141"),
    Shape("one_line_no_break", b"106", "106", "", "", (106, 0), "恢复默认间距", b"106\r\n141"),
    Shape("lone_LF", b"120\n90\nthird\n", "120", "90", None, (120, 90), "+", b"121\r\n90\r\nthird\r\n"),
    Shape("lone_CR", b"120\r90\rthird\r", "120", "90", None, None, "+", b"121\r\n90\r\nthird\r\n"),
    Shape("CR_LF_and_a_third_line", b"120\r\n90\r\nthird", "120", "90", None, None, "+", b"121\r\n90\r\nthird"),
]

ENCODINGS = [
    Shape("UTF-8_with_byte-order_mark", b"\xef\xbb\xbf106\r\n141\r\n", SHOWN, "141", SHOWN, None, "恢复默认间距",
          b"106\r\n141\r\n"),
    Shape("UTF-16_with_byte-order_mark",
          b"\xff\xfe1\x000\x006\x00\r\x00\n\x001\x004\x001\x00\r\x00\n\x00", SHOWN, "", SHOWN, None, "恢复默认间距",
          b"106\r\n141\r\n\x001\x004\x001\x00\r\n\x00\r\n\x00"),
]


def check_shape(wine, shape: Shape):
    wine.settings.write_bytes(shape.data)
    photoshop = wine.start_target("Photoshop.exe") if shape.live else None
    quorlen = wine.open_quorlen()
    lr, ud = quorlen.lr_box, quorlen.ud_box

    if shape.rejected is None:
        shown = ["wait-text", "--hwnd", lr, shape.left_right]
        assert open_reports(wine.driver, quorlen.main, shown) == [], f"reports of the refresh ({shape.what})"
    else:
        report = wine.driver.box(APP_TITLE)
        rejected = wine.driver.text(lr) if shape.rejected is SHOWN else shape.rejected
        assert report == not_an_integer(rejected), f"report of the refresh ({shape.what})"
        # Closed, it comes back at the next tick.
        reports = wine.driver.run(["box", "--caption", APP_TITLE, "--ok", "click"], ["box", "--caption", APP_TITLE])
        assert [unquote(text) for text in reports] == [report, report], f"report before and after a tick ({shape.what})"
    if shape.left_right is not SHOWN:
        assert wine.driver.text(lr) == shape.left_right, f"left-right box ({shape.what})"
    if shape.up_down is not SHOWN:
        assert wine.driver.text(ud) == shape.up_down, f"up-down box ({shape.what})"

    if shape.live:
        typed = [message.action for message in wine.ctrl_f_into(photoshop, quorlen)]
        assert_actions(typed, expected_actions(DEFAULT_LAYOUT, *shape.live),
                       f"1寸9张 typed with the file's values ({shape.what})")

    point = BUTTONS[shape.button]
    if shape.rejected is None:
        wine.driver.click_held(quorlen.group, point)
    else:
        click_between_reports(wine.driver, quorlen.group, point)
    wait_bytes(wine.settings, shape.after, f"settings file after {shape.button} ({shape.what})")
    # The next refresh takes the new values without a report.
    quorlen.wait_refresh(lr, first_line(wine.settings.read_bytes()))
    assert open_reports(wine.driver, quorlen.main) == [], f"reports after {shape.button} ({shape.what})"
    assert close_and_wait(wine.driver, quorlen) == 0, f"exit code after closing ({shape.what})"


@pytest.mark.parametrize("shape", LINES, ids=[shape.what for shape in LINES])
def test_line_breaks_and_missing_lines(wine, shape):
    check_shape(wine, shape)


@pytest.mark.parametrize("locale", ["zh_CN.UTF-8", "C.UTF-8"], indirect=True)
@pytest.mark.parametrize("shape", ENCODINGS, ids=[shape.what for shape in ENCODINGS])
def test_a_byte_order_mark_or_utf16_makes_the_first_line_bad(wine, shape):
    check_shape(wine, shape)
