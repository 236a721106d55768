"""Before it types, the gate reads the integrity level of the Photoshop in front:
Windows drops, without a word, every key a program sends up to one that runs at a
higher level (Photoshop started "as administrator"). When Photoshop's level is
higher than the tool's, or cannot be read, no key goes out and the tool says why.
A refusal box of the tool is never stacked on another one."""

import pytest

from harness.apps import APP_TITLE
from harness.keylog import MARKER, assert_actions, short
from model.layout_keys import expected_actions
from model.texts import REFUSAL

ELEVATED = ("Photoshop 正以管理员身份运行，Windows 不让 Quorlen 向它发送按键，所以这次没有排版。\r\n"
            "请关闭 Quorlen，右键点击 quorlen.exe，选择“以管理员身份运行”，再按 Ctrl+F。")
# The driver's Ctrl+F as a target sees it: the hotkey takes the F key's press.
DRIVER_CTRL_F = [("down", 0x11), ("up", 0x46), ("up", 0x11)]


def test_the_gate_reads_photoshops_level_and_types_when_it_is_not_above_its_own(wine):
    photoshop = wine.start_target("Photoshop.exe")
    quorlen = wine.open_quorlen()
    quorlen.wait_refresh(quorlen.lr_box, "106")
    levels = wine.driver.run(["integrity", "--hwnd", photoshop.hwnd], ["integrity", "--hwnd", quorlen.main])
    print(f"integrity levels under Wine: Photoshop {levels[0]}, quorlen {levels[1]}")
    assert levels[0] == levels[1] != "unreadable", "Wine runs both at one level"

    typed = wine.ctrl_f_into(photoshop, quorlen)

    assert_actions([message.action for message in typed], expected_actions("1寸9张", 106, 141), "1寸9张")
    assert wine.quorlen_boxes() == 0


def test_a_photoshop_whose_level_cannot_be_read_gets_no_key_and_the_tool_says_why(wine):
    photoshop = wine.start_target("Photoshop.exe", "--deny-query")
    quorlen = wine.open_quorlen()
    assert wine.driver.one("integrity", "--hwnd", photoshop.hwnd) == "unreadable"

    wine.driver.run(["front", "--hwnd", photoshop.hwnd], ["keys", "ctrl+f"])
    assert wine.driver.box(APP_TITLE, ok="click") == ELEVATED
    wine.driver.barrier(quorlen.main)
    photoshop.sync()
    assert short(photoshop.messages()) == DRIVER_CTRL_F + MARKER, "keys typed into Photoshop"
    assert wine.quorlen_boxes() == 0


@pytest.mark.parametrize("target, options, message", [
    pytest.param("Other.exe", (), REFUSAL, id="another_program"),
    pytest.param("Photoshop.exe", ("--deny-query",), ELEVATED, id="unreadable_photoshop"),
])
def test_a_burst_of_ctrl_f_that_is_refused_opens_one_box(wine, target, options, message):
    other = wine.start_target(target, *options)
    quorlen = wine.open_quorlen()

    wine.driver.run(["front", "--hwnd", other.hwnd], *(["keys", "ctrl+f"] for _ in range(4)),
                    ["barrier", "--hwnd", quorlen.main])

    assert wine.driver.boxes(APP_TITLE) == [message], "boxes after four presses"
    wine.driver.box(APP_TITLE, ok="click")
    wine.driver.barrier(quorlen.main)
    assert wine.quorlen_boxes() == 0, "boxes after OK"
    other.sync()
    # Once the box is open the rest of each chord goes to it; what reaches the
    # target is the driver's (its keys carry scan codes), never the tool's.
    assert [m for m in other.messages() if not m.scan_code] == [], f"keys the tool typed into {target}"
    assert short(other.messages()[:3]) == DRIVER_CTRL_F, f"the first Ctrl+F in {target}"
