"""Every way out ends the program with exit code 0, gives Ctrl+F back and removes
the "userdefinehotkey" atom. Every way the window is closed - the close message,
the frame's close button, a double click on its system menu button, the menu's
"&Close" item, Alt+F4 - runs the close handling, which writes the settings file;
"退出" ends the program without writing it."""

import pytest

from harness.context import DEFAULT_SETTINGS
from harness.apps import WM_CLOSE
from harness.frame import CLOSE_BUTTON, SYSTEM_MENU_BUTTON, Frame
from model.main_window import CLIENT_HEIGHT, CLIENT_WIDTH, click_point

CLOSE_ITEM = "&Close\tAlt+F4"


def close_message(wine, frame):
    wine.driver.post(frame.hwnd, WM_CLOSE)


def close_button(wine, frame):
    frame.click(CLOSE_BUTTON)


def system_menu_double_click(wine, frame):
    frame.click(SYSTEM_MENU_BUTTON, double=True)


def system_menu_close_item(wine, frame):
    menu = frame.open_menu("button")
    items = menu.items()
    assert items[-1] == CLOSE_ITEM, "last item of the menu"
    menu.click_item(len(items) - 1)


def alt_f4(wine, frame):
    wine.driver.run(["front", "--hwnd", frame.hwnd], ["keys", "alt+f4"])


def exit_button(wine, frame):
    wine.driver.front(frame.hwnd)
    wine.driver.click(frame.hwnd, click_point("bsSkinSpeedButton2"))  # 退出


WAYS_OUT = [
    (close_message, True),
    (close_button, True),
    (system_menu_double_click, True),
    (system_menu_close_item, True),
    (alt_f4, True),
    (exit_button, False),
]


@pytest.mark.parametrize("way_out, writes_settings", WAYS_OUT, ids=[way.__name__ for way, _ in WAYS_OUT])
def test_each_way_out_ends_with_0_gives_ctrl_f_back_and_only_closing_writes_the_settings(
        wine, way_out, writes_settings):
    wine.backdate_settings()
    quorlen = wine.start_quorlen()
    frame = Frame(wine.driver, quorlen.wait_main_window())
    assert wine.driver.client(frame.hwnd)[2:] == (CLIENT_WIDTH, CLIENT_HEIGHT), "client area of the main window"
    assert (wine.driver.atom("userdefinehotkey"), wine.driver.hotkey_check("ctrl+f")) == ("present", "taken"), \
        "atom and Ctrl+F while running"

    way_out(wine, frame)

    assert quorlen.program.wait_exit(timeout=60) == 0, "exit code"
    assert (wine.driver.atom("userdefinehotkey"), wine.driver.hotkey_check("ctrl+f")) == ("absent", "free"), \
        "atom and Ctrl+F after the end"
    assert wine.settings.read_bytes() == DEFAULT_SETTINGS, "settings file"
    if writes_settings:
        assert wine.settings_written(), "closing the window did not write the settings file"
    else:
        assert not wine.settings_written(), "time stamp of the settings file after 退出"
