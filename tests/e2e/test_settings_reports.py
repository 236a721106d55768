"""A store line that stays bad is reported by one box at a time: while the report is
open the refresh goes on (the boxes are refilled, a good left-right value goes
live, a bad up-down line leaves the up-down value as it was) without stacking
reports; once it is closed, the next tick reports again. A bad left-right line
ends the tick before the up-down line is converted: neither value changes."""

import pytest

from harness.driver import unquote
from harness.settings import ATTEMPTS, UD_PLUS, assert_layout, barrier_step, crlf
from model.texts import APP_TITLE, not_an_integer

def test_a_bad_up_down_line_is_reported_once_at_a_time_and_the_left_right_value_goes_live(wine):
    wine.settings.write_bytes(crlf("120", "abc"))
    photoshop = wine.start_target("Photoshop.exe")
    quorlen = wine.open_quorlen()
    report = not_an_integer("abc")
    assert wine.driver.box(APP_TITLE) == report, "report of the refresh"

    # Three more ticks while the report is open: each puts the store's line back
    # into the up-down box after the probe text.
    ticks = [step for _ in range(3) for step in (["set-text", "--hwnd", quorlen.ud_box, "?"],
                                                 ["wait-text", "--hwnd", quorlen.ud_box, "abc"])]
    open_reports = wine.driver.run(*ticks, barrier_step(quorlen.main), ["boxes", "--caption", APP_TITLE])
    assert [unquote(text) for text in open_reports] == [report], "reports open after three more ticks"

    # The up-down value was never good, so it is still 0; the left-right one is live.
    assert_layout(wine, photoshop, quorlen, 120, 0, "1寸9张 typed while the report is open")

    lines = wine.driver.run(["box", "--caption", APP_TITLE, "--ok", "click"], ["box", "--caption", APP_TITLE],
                            barrier_step(quorlen.main), ["boxes", "--caption", APP_TITLE])
    assert [unquote(text) for text in lines] == [report] * 3, \
        "the report closed, the next tick's report, and the reports open then"


def test_a_bad_left_right_line_leaves_both_values_as_they_were(wine):
    photoshop = wine.start_target("Photoshop.exe")
    quorlen = wine.open_quorlen()
    lr, ud = quorlen.lr_box, quorlen.ud_box
    # A bad left-right text in the box and the up-down "+" before the next tick:
    # the store gets the bad text and a changed up-down line at once.
    for attempt in range(1, ATTEMPTS + 1):
        h, v = (int(line) for line in wine.settings.read_bytes().split(b"\r\n")[:2])
        # Right after a tick made H and V live.
        wine.driver.run(["set-text", "--hwnd", lr, "?"], ["wait-text", "--hwnd", lr, str(h)],
                        ["set-text", "--hwnd", lr, "abc"], ["click-held", "--hwnd", quorlen.group, *UD_PLUS],
                        barrier_step(quorlen.main))
        written = wine.settings.read_bytes()
        if written == crlf("abc", str(v + 1)):
            break
        assert written == crlf(str(h), str(v + 1)), "settings file after the up-down + on a bad left-right text"
        print(f"attempt {attempt}: a tick came between the bad text and the step")
    else:
        pytest.fail(f"a tick came between the bad text and the step in all {ATTEMPTS} attempts")

    # The refresh copies both lines into the boxes and fails on the first.
    assert wine.driver.box(APP_TITLE) == not_an_integer("abc"), "report of the refresh"
    assert quorlen.spacing_texts() == ["abc", str(v + 1)], "spacing boxes after the failing refresh"
    # One more failing tick while the report is open, then Ctrl+F.
    wine.driver.run(["set-text", "--hwnd", ud, "?"], ["wait-text", "--hwnd", ud, str(v + 1)])
    assert_layout(wine, photoshop, quorlen, h, v, "1寸9张 typed after refreshes that failed on the left-right line")
