"""The gate judges the foreground window of the moment of each Ctrl+F. With no
window in front at all, Ctrl+F is refused and nothing is typed. The refusal box
keeps taking Ctrl+F while it is open: with Photoshop brought in front of it, Ctrl+F
types the layout, and the box is still open afterwards."""

from harness.context import APP_TITLE
from harness.keylog import CTRL_F, MARKER, assert_actions, short
from harness.layout import beside_photoshop
from harness.wine import wait_until
from model.layout_keys import expected_actions
from model.texts import REFUSAL

NO_FOREGROUND = "foreground hwnd=0x0"


def test_ctrl_f_with_no_window_in_front_is_refused_and_types_nothing(wine):
    quorlen = wine.open_quorlen()
    photoshop = wine.start_target("Photoshop.exe")
    other = wine.start_target("Other.exe")
    # A program that ends with its window in front leaves no window there: Wine
    # activates no other one in its place.
    other.program.kill()
    wait_until(lambda: wine.driver.run(["foreground"])[0] == NO_FOREGROUND, 30, "no window in front")

    shown = wine.driver.run(["foreground"], ["keys", "ctrl+f"])
    assert shown[0] == NO_FOREGROUND, "the foreground window when Ctrl+F was pressed"
    assert wine.driver.box(APP_TITLE, ok="click", timeout_ms=60000) == REFUSAL, \
        "message for Ctrl+F with no window in front"
    wine.driver.barrier(quorlen.main)
    assert wine.quorlen_boxes() == 0, "message boxes left open after OK"
    photoshop.sync()
    assert short(photoshop.messages()) == MARKER, "keys typed into Photoshop, which was not in front"


def test_ctrl_f_with_photoshop_in_front_of_an_open_refusal_box_types_the_layout_and_the_box_stays(wine):
    photoshop, quorlen = beside_photoshop(wine)
    other = wine.start_target("Other.exe")
    wine.driver.run(["front", "--hwnd", other.hwnd], ["keys", "ctrl+f"])
    assert wine.driver.boxes(APP_TITLE, count=1, timeout_ms=60000) == [REFUSAL], "boxes after Ctrl+F in Other.exe"

    typed = [message.action for message in wine.ctrl_f_into(photoshop, quorlen)]
    assert_actions(typed, expected_actions("1寸9张", 106, 141),
                   "keys typed into Photoshop while the refusal box is open")
    wine.driver.barrier(quorlen.main)
    assert wine.driver.boxes(APP_TITLE) == [REFUSAL], "boxes after the layout"

    assert wine.driver.box(APP_TITLE, ok="click") == REFUSAL
    wine.driver.barrier(quorlen.main)
    assert wine.quorlen_boxes() == 0, "message boxes left open after OK"
    other.sync()
    assert short(other.messages()) == CTRL_F + MARKER, "keys typed into Other.exe"
