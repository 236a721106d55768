"""The skinned frame of quorlen's window as a test meets it: where its caption band,
caption buttons and borders lie in the 436 x 254 window, its system menu, and the
mouse on the frame (points relative to the window's top-left corner, outside the
client area).

The points are written out from the skin's rules: the frame picture is 116 pixels
wide with its client area at 7, 30; the columns 24 to 40 repeat to widen the
caption band, and whatever lies right of them keeps its distance to the right
edge, so in the 436-pixel window it lies 436 - 116 = 320 pixels further right.
"""

import re

from model.main_window import FRAME_CAPTION, FRAME_LEFT

from .driver import Driver, DriverFailure, unquote

# The caption band beside the caption text.
CAPTION = (200, 15)
# The middle of each caption button. The system menu button lies at 8..24, 7..23
# of the frame picture and keeps its place; the others lie right of the stretched
# columns: roll-up 41..57, minimize 58..74, maximize 75..91, close 92..108, all
# 7..23, each 320 pixels further right in the window.
SYSTEM_MENU_BUTTON = (16, 15)
ROLL_UP_BUTTON = (369, 15)
MINIMIZE_BUTTON = (386, 15)
MAXIMIZE_BUTTON = (403, 15)
CLOSE_BUTTON = (420, 15)
# Where the system menu opens below its button: the button's bottom-left corner.
BELOW_SYSTEM_MENU_BUTTON = (8, 23)
# (x, y, width, height) of the close button, the outline of which shows its look.
CLOSE_BUTTON_AREA = (412, 7, 16, 16)
# The caption text's strip: left-aligned from x 28, the 14-pixel text in the
# middle of the 30-pixel band.
CAPTION_TEXT_AREA = (28, 5, 172, 20)
# A point well off the window, so no part of it shows its look under the mouse.
OFF_WINDOW = (-40, -40)

MENU_CLASS = "QuorlenMenu"

_TREE_ITEM = re.compile(r' x=(-?\d+) y=(-?\d+) w=(\d+) h=(\d+) .* text=(".*")$')


def window_point(client_point):
    """A point of the client area as a point of the whole window."""
    x, y = client_point
    return x + FRAME_LEFT, y + FRAME_CAPTION


def window_area(left, top, width, height):
    """A rectangle of the client area as one of the whole window."""
    return (*window_point((left, top)), width, height)


class Frame:
    """The mouse and the eyes on the frame of one window."""

    def __init__(self, driver: Driver, hwnd: str):
        self.driver = driver
        self.hwnd = hwnd

    def click(self, point, double=False, right=False):
        self.driver.run(["frame-click", "--hwnd", self.hwnd, *point]
                        + (["--double"] if double else []) + (["--right"] if right else []))

    def drags(self, *moves):
        """Each move (from, to) a left-button drag in one driver process; both points
        relative to where the window is when that drag begins."""
        self.driver.run(*(["frame-drag", "--hwnd", self.hwnd, *start, *end] for start, end in moves))

    def drag_caption(self, dx, dy, steps=8, attempts=5):
        """Drags the caption band by DX, DY in steps, as a hand moves the mouse, and
        releases the button only once the window has followed the last step. Under
        load the window has been seen to stop a step short for good, the last move
        never reaching Wine's move loop (as if the cursor already stood there, so
        the move made no mouse message); moving a pixel off and back gives the
        loop a move to take."""
        x, y, _, _ = self.rect()
        end_x, end_y = x + CAPTION[0] + dx, y + CAPTION[1] + dy
        in_client = (CAPTION[0] - FRAME_LEFT, CAPTION[1] - FRAME_CAPTION)
        self.driver.run(["press", "--hwnd", self.hwnd, *in_client],
                        *(["mouse-to", end_x - dx + dx * step // steps, end_y - dy + dy * step // steps]
                          for step in range(1, steps + 1)))
        for _ in range(attempts):
            try:
                self.wait_rect(x=x + dx, y=y + dy, timeout_ms=5000)
                break
            except DriverFailure:
                self.driver.run(["mouse-to", end_x + 1, end_y], ["mouse-to", end_x, end_y])
        self.driver.run(["release", "--hwnd", self.hwnd, *in_client])

    def hover(self, point):
        self.driver.run(["frame-hover", "--hwnd", self.hwnd, *point])

    def mouse_off(self):
        self.hover(OFF_WINDOW)

    def rect(self) -> tuple[int, ...]:
        return self.driver.rect(self.hwnd)

    def wait_rect(self, timeout_ms=30000, **edges) -> tuple[int, ...]:
        """The window's rectangle once it has the given x, y, width and height;
        the driver fails with the rectangle it last saw."""
        command = ["wait-rect", "--hwnd", self.hwnd, "--timeout", timeout_ms]
        for name, value in edges.items():
            command += [f"--{name}", value]
        return tuple(int(word) for word in self.driver.one(*command).split())

    def state(self, wanted=None, timeout_ms=30000) -> str:
        """normal, minimized or maximized; with WANTED once it is that."""
        command = ["window-state", "--hwnd", self.hwnd]
        if wanted:
            command += [wanted, "--timeout", timeout_ms]
        return self.driver.one(*command)

    def colour_count(self, what, area, colour, at_least=None, at_most=None, timeout_ms=30000) -> int:
        """The pixels of exactly COLOUR (0xRRGGBB) in AREA of the window as the
        screen shows it, once they are between AT_LEAST and AT_MOST: fades and
        repaints take a moment. WHAT names the expectation when they never are."""
        command = ["wait-colour", "--hwnd", self.hwnd, *area, f"0x{colour:06x}", "--timeout", timeout_ms]
        if at_least is not None:
            command += ["--min", at_least]
        if at_most is not None:
            command += ["--max", at_most]
        try:
            return int(self.driver.one(*command))
        except DriverFailure as failure:
            raise AssertionError(f"{what}: {failure}") from None

    # --- the system menu --------------------------------------------------------------

    def open_menu(self, how) -> "Menu":
        """Opens the system menu: "caption" (right click on the caption band),
        "button" (the system menu button) or "keys" (Alt+Space with the window
        in front)."""
        if how == "caption":
            self.click(CAPTION, right=True)
        elif how == "button":
            self.click(SYSTEM_MENU_BUTTON)
        else:
            self.driver.run(["front", "--hwnd", self.hwnd], ["keys", "alt+space"])
        return Menu(self.driver, self.driver.wait_window(cls=MENU_CLASS, timeout_ms=30000))


class Menu:
    """An open system menu: its items are child windows, one an item."""

    def __init__(self, driver: Driver, hwnd: str):
        self.driver = driver
        self.hwnd = hwnd

    def _items(self) -> list[tuple[tuple[int, int, int, int], str]]:
        items = []
        for line in self.driver.tree(self.hwnd):
            match = _TREE_ITEM.search(line)
            assert match, f"a menu item the tree does not describe: {line}"
            items.append((tuple(int(match.group(i)) for i in range(1, 5)), unquote(match.group(5))))
        return items

    def items(self) -> list[str]:
        """The items' texts as their windows spell them, in order."""
        return [text for _, text in self._items()]

    def item_heights(self) -> list[int]:
        return [height for (_, _, _, height), _ in self._items()]

    def place(self) -> tuple[int, int]:
        """The menu's top-left corner on the screen."""
        return self.driver.rect(self.hwnd)[:2]

    def click_item(self, index, closes=True):
        """Clicks the middle of the item at INDEX (from 0); unless told the item
        leaves the menu open, waits until the menu is gone."""
        (x, y, width, height), _ = self._items()[index]
        self.driver.run(["click", "--hwnd", self.hwnd, x + width // 2, y + height // 2])
        if closes:
            self.wait_gone()

    def press(self, key):
        self.driver.run(["keys", key], ["wait-gone", "--hwnd", self.hwnd, "--timeout", 30000])

    def wait_gone(self):
        self.driver.run(["wait-gone", "--hwnd", self.hwnd, "--timeout", 30000])
