"""Rolling up leaves the caption band and the bottom border, 38 pixels; rolling down
gives back exactly the height before. The caption double click, the roll-up button
and the system menu's items each do it; the menu, opened by a right click on the
caption, its button or Alt+Space, lists what the window's state allows; its
"Minimize to &Tray" does nothing in this window, which has no notification-area
icon."""

import pytest

from harness.context import APP_CLASS, APP_TITLE
from harness.frame import BELOW_SYSTEM_MENU_BUTTON, CAPTION, ROLL_UP_BUTTON, Frame
from model.main_window import ROLLED_UP_HEIGHT, WINDOW_HEIGHT, WINDOW_WIDTH

NORMAL_ITEMS = ["Mi&nimize", "Ro&llUp", "Minimize to &Tray", "", "&Close\tAlt+F4"]
ROLLED_UP_ITEMS = ["Mi&nimize", "&Restore", "Minimize to &Tray", "", "&Close\tAlt+F4"]
ROLL_ITEM = 1  # Ro&llUp, or &Restore once rolled up
TRAY_ITEM = 2


class Rolls:
    """A window's frame and the two rectangles it may have."""

    def __init__(self, wine):
        self.frame = Frame(wine.driver, wine.start_quorlen().wait_main_window())
        self.x, self.y, _, _ = self.frame.rect()

    def expect_rolled_up(self, what):
        assert self.frame.wait_rect(height=ROLLED_UP_HEIGHT) == (self.x, self.y, WINDOW_WIDTH, ROLLED_UP_HEIGHT), \
            f"window after {what}"

    def expect_unrolled(self, what):
        assert self.frame.wait_rect(height=WINDOW_HEIGHT) == (self.x, self.y, WINDOW_WIDTH, WINDOW_HEIGHT), \
            f"window after {what}"


@pytest.mark.parametrize("point, double", [(CAPTION, True), (ROLL_UP_BUTTON, False)],
                         ids=["caption_double_click", "roll_up_button"])
def test_the_same_action_twice_rolls_the_window_up_and_down_again(wine, point, double):
    rolls = Rolls(wine)

    rolls.frame.click(point, double=double)
    rolls.expect_rolled_up("the first time")
    rolls.frame.click(point, double=double)
    rolls.expect_unrolled("the second time")


def test_system_menu_opens_at_the_pointer_or_below_its_button_and_its_item_rolls(wine):
    rolls = Rolls(wine)

    menu = rolls.frame.open_menu("caption")
    assert menu.place() == (rolls.x + CAPTION[0], rolls.y + CAPTION[1]), "place of the menu opened by a right click"
    assert menu.items() == NORMAL_ITEMS, "items of the menu of the normal window"
    menu.click_item(ROLL_ITEM)
    rolls.expect_rolled_up("the menu's Ro&llUp")

    menu = rolls.frame.open_menu("button")
    assert menu.place() == (rolls.x + BELOW_SYSTEM_MENU_BUTTON[0], rolls.y + BELOW_SYSTEM_MENU_BUTTON[1]), \
        "place of the menu opened by its button"
    assert menu.items() == ROLLED_UP_ITEMS, "items of the menu of the rolled-up window"
    menu.click_item(ROLL_ITEM)
    rolls.expect_unrolled("the menu's &Restore")


def test_system_menu_opened_by_alt_space_rolls_by_its_mnemonics(wine):
    rolls = Rolls(wine)

    menu = rolls.frame.open_menu("keys")
    assert menu.items() == NORMAL_ITEMS, "items of the menu opened by Alt+Space"
    menu.press("l")
    rolls.expect_rolled_up("L in the menu")

    menu = rolls.frame.open_menu("keys")
    assert menu.items() == ROLLED_UP_ITEMS, "items of the menu of the rolled-up window opened by Alt+Space"
    menu.press("r")
    rolls.expect_unrolled("R in the menu")


def test_minimize_to_tray_item_leaves_the_window_as_it_was(wine):
    rolls = Rolls(wine)
    frame = rolls.frame
    before = frame.rect()

    menu = frame.open_menu("button")
    assert menu.items()[TRAY_ITEM] == "Minimize to &Tray", "third item of the menu"
    # Whether the menu closes on an item that does nothing is the frame's own choice.
    menu.click_item(TRAY_ITEM, closes=False)
    wine.driver.barrier(frame.hwnd)
    assert (frame.rect(), frame.state()) == (before, "normal"), "window after Minimize to Tray"
    assert wine.driver.wait_window(title=APP_TITLE, cls=APP_CLASS) == frame.hwnd, "the window shown"
