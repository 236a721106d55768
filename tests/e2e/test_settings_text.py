"""The left-right line of the settings file as integer text: leading blanks, a sign
and the hexadecimal prefixes are taken, and the first step writes the value back in
plain decimal; trailing blanks, bare prefixes and signs and values past the 32-bit
range are reported by the refresh. Steps past either end of the range are reported
and change nothing."""

import pytest

from harness.driver import unquote
from harness.settings import LR_MINUS, LR_PLUS, close_and_wait, crlf, open_reports, wait_bytes
from model.texts import APP_TITLE, not_an_integer


def open_with_left_right(wine, line):
    wine.settings.write_bytes(crlf(line, "141"))
    return wine.open_quorlen()


# Test ids name the lines: the scratch folder is named after the test, and Windows
# takes no folder name that ends in a blank.
@pytest.mark.parametrize("line", [" 106", "+106", "$6A"], ids=["leading_blank", "plus_sign", "dollar_hex"])
def test_an_accepted_line_is_stepped_and_written_back_in_decimal(wine, line):
    quorlen = open_with_left_right(wine, line)
    # The refresh that shows the line has converted it by the time the window answers again.
    shown = ["wait-text", "--hwnd", quorlen.lr_box, line]
    assert open_reports(wine.driver, quorlen.main, shown) == [], f"reports of the refresh for [{line}]"

    wine.driver.click_held(quorlen.group, LR_PLUS)
    wait_bytes(wine.settings, crlf("107", "141"), f"settings file after + on [{line}]")
    assert close_and_wait(wine.driver, quorlen) == 0, "exit code after closing"


@pytest.mark.parametrize("line", ["106 ", "0x", "-", "2147483648"],
                         ids=["trailing_blank", "bare_prefix", "bare_sign", "past_the_range"])
def test_a_rejected_line_is_reported_by_the_refresh(wine, line):
    quorlen = open_with_left_right(wine, line)
    shown = ["wait-text", "--hwnd", quorlen.lr_box, line]
    assert open_reports(wine.driver, quorlen.main, shown) == [not_an_integer(line)], f"reports of the refresh for [{line}]"
    assert close_and_wait(wine.driver, quorlen) == 0, "exit code after closing"


# The line, the button that steps past the end of the range, and the value the step would give.
ENDS = [
    ("2147483647", "+", LR_PLUS, "2147483648"),
    ("-2147483648", "-", LR_MINUS, "-2147483649"),
]


@pytest.mark.parametrize("line, button, point, beyond", ENDS, ids=["maximum", "minimum"])
def test_a_step_past_the_end_of_the_range_is_reported_and_changes_nothing(wine, line, button, point, beyond):
    quorlen = open_with_left_right(wine, line)
    before = wine.settings.read_bytes()

    report = wine.driver.run(["wait-text", "--hwnd", quorlen.lr_box, line],
                             ["click-held", "--hwnd", quorlen.group, *point],
                             ["box", "--caption", APP_TITLE, "--ok", "click"])
    assert [unquote(text) for text in report] == [not_an_integer(beyond)], f"report of {button} on [{line}]"
    assert wine.driver.text(quorlen.lr_box) == line, f"left-right box after {button} on [{line}]"
    wine.driver.barrier(quorlen.main)
    assert wine.settings.read_bytes() == before, f"{button} on [{line}] changed the settings file"
    assert close_and_wait(wine.driver, quorlen) == 0, "exit code after closing"
