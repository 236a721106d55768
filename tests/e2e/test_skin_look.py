"""The frame and the controls as the skin draws them. The caption text is bright
green while the window is active and green while it is not; the caption buttons,
push buttons and check boxes take their active look under the mouse and lose it
when the mouse leaves. The whole window, active and inactive, matches the
reference pictures in tests/e2e/reference. A damaged stored skin is reported at
start, and the window then opens plainly drawn in the system's frame and closes
as usual.

E2E_UPDATE_REFERENCES=1 makes the reference tests write the pictures of their run
as the new references instead of comparing (look at them before committing)."""

import pytest

from harness.apps import WM_CLOSE
from harness.context import APP_TITLE
from harness.frame import CAPTION_TEXT_AREA, CLOSE_BUTTON, CLOSE_BUTTON_AREA, Frame, window_area, window_point
from harness.reference import expect_like_reference
from harness.wine import winpath
from model.main_window import CLIENT_HEIGHT, CLIENT_WIDTH, GROUP, caption_point, click_point, control
from model.texts import BRIGHT_GREEN, GREEN

DAMAGED_SKIN = "The stored skin is damaged: its zlib data is corrupt."
# Enough pixels of a caption text of 14-pixel letters to tell it is drawn in a colour.
CAPTION_PIXELS = 50
# How many more bright green pixels make an outline's active look.
ACTIVE_LOOK_PIXELS = 40


def _exit_button():
    """退出's middle and its outline, in the window."""
    button = control("bsSkinSpeedButton2")
    return window_point(click_point(button.name)), window_area(button.left, button.top, button.width, button.height)


def _check_mark_of_2_cun_6():
    """A point on 2寸6张 and its mark, unchecked: the skin's 15 x 15 mark lies at the
    box's left edge, in the middle of its height."""
    group, box = control(GROUP), control("bsSkinCheckRadioBox3")
    left, top = group.left + box.left, group.top + box.top
    x, y = caption_point("2寸6张")
    return window_point((left + x, top + y)), window_area(left, top + (box.height - 15) // 2, 15, 15)


def open_frame(wine) -> Frame:
    frame = Frame(wine.driver, wine.start_quorlen().wait_main_window())
    wine.driver.front(frame.hwnd)
    frame.mouse_off()
    return frame


def test_active_window_has_a_bright_green_caption_and_looks_like_its_reference(wine):
    frame = open_frame(wine)

    frame.colour_count("bright green caption text of the active window", CAPTION_TEXT_AREA, BRIGHT_GREEN,
                       at_least=CAPTION_PIXELS)
    frame.colour_count("no green caption text on the active window", CAPTION_TEXT_AREA, GREEN, at_most=0)
    expect_like_reference(wine, "shot", frame.hwnd, "frame_active")


HOVERED = [
    ("close_button", CLOSE_BUTTON, CLOSE_BUTTON_AREA),
    ("exit_button", *_exit_button()),
    ("mark_of_2_cun_6", *_check_mark_of_2_cun_6()),
]


@pytest.mark.parametrize("point, area", [case[1:] for case in HOVERED], ids=[case[0] for case in HOVERED])
def test_outline_is_bright_under_the_mouse_and_normal_again_once_it_leaves(wine, point, area):
    frame = open_frame(wine)
    before = frame.colour_count("bright green pixels", area, BRIGHT_GREEN)

    frame.hover(point)
    frame.colour_count("bright under the mouse", area, BRIGHT_GREEN, at_least=before + ACTIVE_LOOK_PIXELS)
    frame.mouse_off()
    frame.colour_count("back to normal once the mouse left", area, BRIGHT_GREEN, at_most=before)


def test_inactive_window_has_a_green_caption_and_looks_like_its_reference_until_active_again(wine):
    frame = open_frame(wine)

    # Another program in front, clear of the window.
    other = wine.start_target("Other.exe")
    wine.driver.run(["move", "--hwnd", other.hwnd, 760, 0])
    frame.colour_count("green caption text of the inactive window", CAPTION_TEXT_AREA, GREEN,
                       at_least=CAPTION_PIXELS)
    frame.colour_count("no bright green caption text on the inactive window", CAPTION_TEXT_AREA, BRIGHT_GREEN,
                       at_most=0)
    expect_like_reference(wine, "shot", frame.hwnd, "frame_inactive")

    wine.driver.front(frame.hwnd)
    frame.colour_count("bright green caption text when the window is active again", CAPTION_TEXT_AREA,
                       BRIGHT_GREEN, at_least=CAPTION_PIXELS)


@pytest.mark.parametrize("locale", ["zh_CN.UTF-8", "C.UTF-8"], indirect=True)
def test_damaged_skin_is_reported_and_the_window_opens_plain_and_closes_as_usual(wine):
    damaged = wine.scratch / "damaged_skin.bin"
    damaged.write_bytes(b"this is no zlib stream")
    wine.driver.run(["replace-resource", winpath(wine.quorlen_exe), "SKIN", winpath(damaged)])
    wine.backdate_settings()

    quorlen = wine.start_quorlen()
    assert wine.driver.box(APP_TITLE, ok="click", timeout_ms=60000) == DAMAGED_SKIN, "start-up error report"
    frame = Frame(wine.driver, quorlen.wait_main_window())
    assert wine.driver.client(frame.hwnd)[2:] == (CLIENT_WIDTH, CLIENT_HEIGHT), \
        "client area of the window without its skin"
    # The system's caption, not the skin's green one.
    for colour in (BRIGHT_GREEN, GREEN):
        frame.colour_count(f"no caption in the skin's colour 0x{colour:06x}", CAPTION_TEXT_AREA, colour, at_most=0)
    wine.driver.shot(wine.scratch / "plain.png", hwnd=frame.hwnd)

    wine.driver.post(frame.hwnd, WM_CLOSE)
    assert quorlen.program.wait_exit(timeout=60) == 0, "exit code"
    assert wine.settings_written(), "closing the window did not write the settings file"
