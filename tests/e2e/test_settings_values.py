"""The spacing values come from the settings file and go back into it: the refresh
shows the file's values once a second and Ctrl+F lays out with them; each step
button steps the text its box shows, writes both boxes into the file at once, and
the value goes live at the next refresh; restoring the defaults rewrites the first
two lines and keeps the rest.

Some cases need a step or a Ctrl+F before the next one-second tick (or before the
first one). The tests act right after a tick (or the moment the window shows) and
tell from what they see whether a tick came in between; an attempt that a tick
overtook is tried again, and only an attempt that shows the behaviour itself
passes."""

import pytest

from harness.apps import APP_CLASS
from harness.driver import DriverFailure, unquote
from harness.keylog import assert_actions, typed_for_ctrl_f
from harness.settings import (ATTEMPTS, DEFAULT_LAYOUT, EXIT, LR_MINUS, LR_PLUS, RESTORE, UD_MINUS, UD_PLUS,
                              assert_layout, barrier_step, crlf, open_reports, wait_bytes)
from harness.wine import winpath
from model import main_window
from model.layout_keys import expected_actions
from model.texts import APP_TITLE, not_an_integer

def store_lines(wine) -> list[str]:
    """The store's lines: after every step the file holds the store's text."""
    return wine.settings.read_bytes().decode().split("\r\n")


def test_refresh_makes_the_files_values_live_and_each_step_writes_both_boxes_into_the_file(wine):
    photoshop = wine.start_target("Photoshop.exe")
    quorlen = wine.open_quorlen()
    quorlen.wait_refresh(quorlen.lr_box, "106")
    quorlen.wait_refresh(quorlen.ud_box, "141")
    assert_layout(wine, photoshop, quorlen, 106, 141, "1寸9张 with the file's 106 and 141")

    # "+" writes the file at once; the live value follows at the next refresh.
    wine.driver.click_held(quorlen.group, LR_PLUS)
    wait_bytes(wine.settings, crlf("107", "141"), "settings file after the left-right +")
    quorlen.wait_refresh(quorlen.lr_box, "107")
    assert_layout(wine, photoshop, quorlen, 107, 141, "1寸9张 after the left-right + and a refresh")

    # Each button steps its own box and writes both boxes into the file.
    steps = [
        ("up-down +", UD_PLUS, "107", "142"),
        ("left-right -", LR_MINUS, "106", "142"),
        ("up-down -", UD_MINUS, "106", "141"),
        ("left-right -", LR_MINUS, "105", "141"),
    ]
    for button, point, left_right, up_down in steps:
        wine.driver.click_held(quorlen.group, point)
        wait_bytes(wine.settings, crlf(left_right, up_down), f"settings file after {button}")
        assert quorlen.spacing_texts() == [left_right, up_down], f"spacing boxes after {button}"

    wine.driver.click_held(quorlen.main, EXIT)
    assert quorlen.program.wait_exit() == 0, "exit code after 退出"


def test_restore_defaults_sets_the_first_two_lines_and_keeps_the_third(wine):
    wine.settings.write_bytes(crlf("120", "90", "third line"))
    photoshop = wine.start_target("Photoshop.exe")
    quorlen = wine.open_quorlen()
    quorlen.wait_refresh(quorlen.lr_box, "120")

    wine.driver.click_held(quorlen.group, RESTORE)
    wait_bytes(wine.settings, crlf("106", "141", "third line"), "settings file after 恢复默认间距")
    assert quorlen.spacing_texts() == ["106", "141"], "spacing boxes after 恢复默认间距"
    quorlen.wait_refresh(quorlen.lr_box, "106")
    assert_layout(wine, photoshop, quorlen, 106, 141, "1寸9张 after 恢复默认间距")


def centred_window(wine) -> tuple[int, int]:
    """The screen point where the window opens, centred."""
    width, height = (int(word) for word in wine.driver.one("screen").split())
    return (width - main_window.WINDOW_WIDTH) // 2, (height - main_window.WINDOW_HEIGHT) // 2


def plus_on_the_screen(window) -> tuple[int, int]:
    """The screen point of the left-right "+" in the window at WINDOW."""
    group = main_window.control(main_window.GROUP)
    return (window[0] + main_window.FRAME_LEFT + group.left + LR_PLUS[0],
            window[1] + main_window.FRAME_CAPTION + group.top + LR_PLUS[1])


def test_a_step_before_the_first_refresh_steps_the_initial_texts_not_the_files_values(wine):
    # The boxes show "106" and "141" from the window's layout until the first tick,
    # a second after the window is made, puts the file's 120 and 90 in; a step
    # after that tick would write 121 and 90. So a driver waits for the window and
    # clicks "+" the moment it shows: the window opens centred, and the click is
    # given relative to the stand-in's window, whose handle is known beforehand.
    photoshop = wine.start_target("Photoshop.exe")
    window = centred_window(wine)
    x, y = plus_on_the_screen(window)
    photoshop_x, photoshop_y, _, _ = wine.driver.client(photoshop.hwnd)
    for attempt in range(1, ATTEMPTS + 1):
        wine.settings.write_bytes(crlf("120", "90", "third"))
        clicker = wine.programs.start(wine.outputs.driver, "--out", winpath(wine.scratch / "clicker.out"),
                                      "wait-window", "--title", APP_TITLE, "--class", APP_CLASS, "--then",
                                      "click", "--hwnd", photoshop.hwnd, str(x - photoshop_x), str(y - photoshop_y))
        quorlen = wine.start_quorlen()
        assert clicker.wait_exit(60) == 0, "the driver that clicks + once the window shows"
        quorlen.wait_main_window()
        assert wine.driver.rect(quorlen.main)[:2] == window, "where the window opened, which the click counted on"
        quorlen.find_controls()
        wine.driver.barrier(quorlen.main)
        after = wine.settings.read_bytes()
        if after == crlf("107", "141", "third"):
            break
        assert after == crlf("121", "90", "third"), "settings file after + the moment the window showed"
        print(f"attempt {attempt}: the first tick came before the click")
        wine.driver.click_held(quorlen.main, EXIT)
        assert quorlen.program.wait_exit() == 0, "exit code after 退出"
    else:
        pytest.fail(f"the first tick came before the click in all {ATTEMPTS} attempts")

    assert quorlen.spacing_texts() == ["107", "141"], "spacing boxes after the step"
    quorlen.wait_refresh(quorlen.lr_box, "107")
    assert quorlen.spacing_texts() == ["107", "141"], "spacing boxes after the next refresh"


def type_into(box, text) -> list[list]:
    """Commands that type TEXT over whatever the box shows."""
    return [["click", "--hwnd", box, 8, 8], ["wait-focus", "--hwnd", box], ["keys", "home", "shift+end", f"text:{text}"]]


# The button, its point, the step, the texts typed into the left-right and the
# up-down box, the boxes after the step (the stepped one converted and stepped,
# the other one as typed) and the text the next refresh rejects (None: none).
TYPED_THEN_STEPPED = [
    ("left-right +", LR_PLUS, 1, "+0x1F", "abc", ["32", "abc"], "abc"),
    ("up-down -", UD_MINUS, -1, "$20", " 0", ["$20", "-1"], None),
    ("up-down +", UD_PLUS, 1, "-7 ", "-2", ["-7 ", "-1"], "-7 "),
]


@pytest.mark.parametrize("button, point, step, typed_lr, typed_ud, boxes, bad", TYPED_THEN_STEPPED,
                         ids=["left_right_plus", "up_down_minus", "up_down_plus"])
def test_a_step_before_the_next_refresh_takes_the_typed_texts(wine, button, point, step, typed_lr, typed_ud, boxes,
                                                              bad):
    quorlen = wine.open_quorlen()
    lr, ud = quorlen.lr_box, quorlen.ud_box
    stepped_lr = point in (LR_PLUS, LR_MINUS)
    for attempt in range(1, ATTEMPTS + 1):
        store = store_lines(wine)
        # What a tick between the typing and the step would leave: the store's
        # values, the button's one stepped.
        overtaken = [str(int(store[0]) + step), store[1]] if stepped_lr else [store[0], str(int(store[1]) + step)]
        try:
            # Right after a tick: typed, seen in both boxes, and stepped.
            wine.driver.run(["set-text", "--hwnd", lr, "?"], ["wait-text", "--hwnd", lr, store[0]],
                            *type_into(lr, typed_lr), *type_into(ud, typed_ud),
                            ["wait-text", "--hwnd", lr, typed_lr, "--timeout", 3000],
                            ["wait-text", "--hwnd", ud, typed_ud, "--timeout", 3000],
                            ["click-held", "--hwnd", quorlen.group, *point], barrier_step(quorlen.main))
        except DriverFailure as failure:
            last = f"a tick took the typed texts before the step? {failure}"
            print(f"attempt {attempt}: {last}")
            continue
        written = wine.settings.read_bytes()
        if written == crlf(*boxes):
            break
        assert written == crlf(*overtaken), f"settings file after typing and {button}"
        last = f"a tick came between the typing and {button}"
        print(f"attempt {attempt}: {last}")
    else:
        pytest.fail(f"no attempt of {ATTEMPTS} typed and stepped between two ticks; the last: {last}")

    assert quorlen.spacing_texts() == boxes, f"spacing boxes after typing and {button}"
    # The next refresh puts the store back into the boxes.
    if bad is None:
        quorlen.wait_refresh(lr, boxes[0])
        assert open_reports(wine.driver, quorlen.main) == [], "reports of the refresh after the step"
    else:
        assert wine.driver.box(APP_TITLE) == not_an_integer(bad), "report of the refresh after the step"
    assert quorlen.spacing_texts() == boxes, "spacing boxes after the refresh"


def test_ctrl_f_within_the_second_after_a_step_lays_out_with_the_old_value(wine):
    photoshop = wine.start_target("Photoshop.exe")
    quorlen = wine.open_quorlen()
    lr, ud = quorlen.lr_box, quorlen.ud_box
    for attempt in range(1, ATTEMPTS + 1):
        old = int(store_lines(wine)[0])
        before = len(photoshop.messages())
        # Right after a tick made OLD live: "+", a probe text in the up-down box,
        # Ctrl+F into Photoshop, and the probe read back. The hotkey message is
        # queued by then, ahead of any tick: if the probe is still there, no tick
        # came between the probe and the layout.
        lines = wine.driver.run(["set-text", "--hwnd", lr, "?"], ["wait-text", "--hwnd", lr, str(old)],
                                ["click-held", "--hwnd", quorlen.group, *LR_PLUS], ["set-text", "--hwnd", ud, "?"],
                                ["front", "--hwnd", photoshop.hwnd], ["keys", "ctrl+f"], ["text", "--hwnd", ud],
                                barrier_step(quorlen.main), timeout=180)
        photoshop.sync()
        typed = [message.action for message in typed_for_ctrl_f(photoshop.messages()[before:])]
        wait_bytes(wine.settings, crlf(str(old + 1), "141"), "settings file after +")
        if unquote(lines[0]) == "?" and typed == expected_actions(DEFAULT_LAYOUT, old, 141):
            break
        # A tick came between "+" and Ctrl+F; its layout has the new value.
        assert_actions(typed, expected_actions(DEFAULT_LAYOUT, old + 1, 141),
                       "1寸9张 typed after a tick that came between + and Ctrl+F")
        print(f"attempt {attempt}: a tick came between + and Ctrl+F")
    else:
        pytest.fail(f"a tick came between + and Ctrl+F in all {ATTEMPTS} attempts")

    # The next refresh makes the new value live.
    quorlen.wait_refresh(lr, str(old + 1))
    assert_layout(wine, photoshop, quorlen, old + 1, 141, "1寸9张 after the next refresh")
