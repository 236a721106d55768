"""The skinned frame: the window is 436 x 254 with its 422 x 216 client area inside
the skin's borders, opens centred, moves by its caption band, and keeps its size
whatever edge is dragged or however the maximize button is clicked. The minimize
button and the system menu's "Mi&nimize" minimize it; restored, it is as before."""

import pytest

from harness.frame import MAXIMIZE_BUTTON, MINIMIZE_BUTTON, Frame
from model.main_window import (CLIENT_HEIGHT, CLIENT_WIDTH, FRAME_CAPTION, FRAME_LEFT, WINDOW_HEIGHT,
                               WINDOW_WIDTH)

# Outwards and inwards by the left, right and bottom edge, and outwards by the
# bottom-right corner: (from, to) in window points before each drag.
EDGE_DRAGS = [
    ((3, 120), (-40, 120)),
    ((3, 120), (60, 120)),
    ((433, 120), (480, 120)),
    ((433, 120), (380, 120)),
    ((200, 251), (200, 300)),
    ((200, 251), (200, 200)),
    ((434, 252), (480, 300)),
]


def open_frame(wine) -> Frame:
    quorlen = wine.start_quorlen()
    return Frame(wine.driver, quorlen.wait_main_window())


def test_window_opens_centred_with_its_client_area_inside_the_borders(wine):
    frame = open_frame(wine)

    screen_width, screen_height = (int(word) for word in wine.driver.one("screen").split())
    x, y, width, height = frame.rect()
    assert (width, height) == (WINDOW_WIDTH, WINDOW_HEIGHT), "size of the window"
    assert (x, y) == ((screen_width - WINDOW_WIDTH) // 2, (screen_height - WINDOW_HEIGHT) // 2), \
        f"position of the window, centred on the {screen_width} x {screen_height} screen"
    client_x, client_y, client_width, client_height = wine.driver.client(frame.hwnd)
    assert (client_width, client_height) == (CLIENT_WIDTH, CLIENT_HEIGHT), "size of the client area"
    assert (client_x - x, client_y - y) == (FRAME_LEFT, FRAME_CAPTION), "place of the client area in the window"


def test_caption_band_moves_the_window_and_its_edges_do_not_resize_it(wine):
    frame = open_frame(wine)
    x, y, _, _ = frame.rect()

    frame.drag_caption(60, 40)
    wine.driver.barrier(frame.hwnd)
    moved = (x + 60, y + 40, WINDOW_WIDTH, WINDOW_HEIGHT)
    assert frame.rect() == moved, "window after dragging the caption"

    frame.drags(*EDGE_DRAGS)
    wine.driver.barrier(frame.hwnd)
    assert frame.rect() == moved, "window after dragging its edges"


def test_maximize_button_does_nothing(wine):
    frame = open_frame(wine)
    before = frame.rect()

    # The maximize button shows and is disabled: neither a click nor a double click does anything.
    frame.click(MAXIMIZE_BUTTON)
    frame.click(MAXIMIZE_BUTTON, double=True)
    wine.driver.barrier(frame.hwnd)
    assert (frame.rect(), frame.state()) == (before, "normal"), "window after clicking maximize"


def minimize_button(frame):
    frame.click(MINIMIZE_BUTTON)


def minimize_item(frame):
    menu = frame.open_menu("button")
    assert menu.items()[0] == "Mi&nimize", "first item of the menu"
    menu.click_item(0)


@pytest.mark.parametrize("minimize", [minimize_button, minimize_item], ids=lambda way: way.__name__)
def test_minimized_window_restores_to_the_same_place(wine, minimize):
    frame = open_frame(wine)
    before = frame.rect()

    minimize(frame)
    frame.state("minimized")
    # A task switcher restores a minimized window as the taskbar button does.
    wine.driver.front(frame.hwnd)
    assert (frame.state("normal"), frame.rect()) == ("normal", before), "window restored"
