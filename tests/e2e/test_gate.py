"""The Ctrl+F gate: only a foreground process whose executable is named exactly
"Photoshop.exe" gets the layout; anything else gets the refusal box and no key.
Only a hotkey message with modifier word 2 and key word 0x46 counts."""

import pytest

from harness.apps import APP_TITLE, CTRL_F_LPARAM, WM_HOTKEY
from harness.keylog import MARKER, short
from harness.keylog import assert_actions
from model.layout_keys import expand, expected_actions, prologue
from model.main_window import caption_point

REFUSAL = "请切换到Photoshop窗口在使用！"


def balanced(actions) -> bool:
    """Every press is followed by its release before the key goes down again, and
    no key is left down at the end."""
    held = {}
    for vk, is_release in actions:
        held[vk] = held.get(vk, 0) + (-1 if is_release else 1)
        if held[vk] not in (0, 1):
            return False
    return not any(held.values())


def test_ctrl_f_with_photoshop_in_front_types_the_layout_and_shows_no_box(wine):
    quorlen = wine.start_quorlen()
    quorlen.wait_main_window()
    photoshop = wine.start_target("Photoshop.exe")

    typed = [message.action for message in wine.ctrl_f_into(photoshop, quorlen)]

    assert typed[:10] == expand(prologue())
    assert balanced(typed), "a key typed into Photoshop was left down or released twice"
    assert wine.quorlen_boxes() == 0


def test_keys_go_out_with_no_scan_code_and_no_extended_flag_arrows_included(wine):
    """As keybd_event(key, 0, 0 or KEYEVENTF_KEYUP, 0) sends them: the target sees
    scan code 0, no extended-key flag, a repeat count of 1 and the transition bit of
    a press or a release. "2寸6张" types every key a layout uses."""
    photoshop = wine.start_target("Photoshop.exe")
    quorlen = wine.open_quorlen()
    quorlen.wait_refresh(quorlen.lr_box, "106")
    wine.driver.click_held(quorlen.layout_boxes["2寸6张"], caption_point("2寸6张"))

    typed = wine.ctrl_f_into(photoshop, quorlen)

    assert_actions([message.action for message in typed], expected_actions("2寸6张", 106, 141), "2寸6张")
    for index, message in enumerate(typed):
        what = f"key message {index} ({message.verb} {message.vk:02x}, lParam {message.lparam:08x})"
        assert message.scan_code == 0, what
        assert not message.extended, what
        assert message.lparam & 0xFFFF == 1, what
        assert bool(message.lparam >> 31 & 1) == (message.verb == "up"), what


@pytest.mark.parametrize("locale", ["zh_CN.UTF-8", "C.UTF-8"], indirect=True)
def test_ctrl_f_with_anything_but_photoshop_in_front_is_refused_and_types_nothing(wine):
    quorlen = wine.start_quorlen()
    quorlen.wait_main_window()

    def refused(front: str, what: str):
        wine.driver.run(["front", "--hwnd", front], ["keys", "ctrl+f"])
        assert wine.driver.box(APP_TITLE, ok="click") == REFUSAL, f"message for Ctrl+F in {what}"
        wine.driver.barrier(quorlen.main)
        assert wine.quorlen_boxes() == 0, f"message boxes left open after Ctrl+F in {what}"

    # A Photoshop started from another file name, and another program.
    for name in ("photoshop.exe", "Other.exe"):
        target = wine.start_target(name)
        refused(target.hwnd, name)
        target.sync()
        assert short(target.messages()) == [("down", 0x11), ("up", 0x46), ("up", 0x11)] + MARKER, \
            f"keys typed into {name}"
        target.program.kill()

    # Quorlen's own window in front of Photoshop.
    photoshop = wine.start_target("Photoshop.exe")
    refused(quorlen.main, "quorlen's own window")
    photoshop.sync()
    assert short(photoshop.messages()) == MARKER, "keys typed into Photoshop behind quorlen's window"


# lParam of WM_HOTKEY: the key word above, the modifier word below.
OTHER_WORDS = [
    (0x46 << 16) | 0x3,  # Ctrl+Alt+F
    (0x46 << 16) | 0x6,  # Ctrl+Shift+F
    (0x46 << 16) | 0xA,  # Ctrl+Win+F
    0x46 << 16,  # F alone
    (0x47 << 16) | 0x2,  # Ctrl+G
    (0x146 << 16) | 0x2,  # a key word with more than the F key
    (0x46 << 16) | 0x4002,  # a modifier word with more than Ctrl
]


def test_hotkey_messages_for_other_words_are_ignored_without_a_box(wine):
    quorlen = wine.start_quorlen()
    quorlen.wait_main_window()
    wine.start_target("Other.exe")

    wine.driver.run(*(["post", "--hwnd", quorlen.main, WM_HOTKEY, 0, lparam] for lparam in OTHER_WORDS),
                    ["barrier", "--hwnd", quorlen.main])
    assert wine.quorlen_boxes() == 0, "message boxes after hotkey messages for other words"

    # The same words with an unusual wParam pass the key test: Other.exe is in front,
    # so one refusal - which also shows the barrier above had something to wait for.
    wine.driver.post(quorlen.main, WM_HOTKEY, 0x3FFF, CTRL_F_LPARAM)
    assert wine.driver.box(APP_TITLE) == REFUSAL
    wine.driver.barrier(quorlen.main)
    assert wine.quorlen_boxes() == 1, "message boxes after one Ctrl+F hotkey message"
    assert wine.driver.box(APP_TITLE, ok="click") == REFUSAL
    wine.driver.barrier(quorlen.main)
    assert wine.quorlen_boxes() == 0, "message boxes after OK"
