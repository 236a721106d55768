"""The main window's client area as the program promises it (controls, places,
sizes, texts), written out here, and what a test can expect of it through real
windows: the child windows, the window a click reaches, and the points to click.

Positions and sizes are pixels at 96 DPI, relative to the parent control (None:
the window's client area). At another DPI the area scales as one picture: every
edge is scaled where it lies in the client area and rounded half away from zero,
as MulDiv does, so a control that fills its parent at 96 DPI fills it at any DPI.
"""
import re
from collections import namedtuple

from model import texts

Control = namedtuple("Control", "name kind parent left top width height text")

CLIENT_WIDTH, CLIENT_HEIGHT = 422, 216
# The skin's frame around the client area.
FRAME_LEFT = FRAME_RIGHT = 7
FRAME_CAPTION, FRAME_BOTTOM = 30, 8
WINDOW_WIDTH = FRAME_LEFT + CLIENT_WIDTH + FRAME_RIGHT    # 436
WINDOW_HEIGHT = FRAME_CAPTION + CLIENT_HEIGHT + FRAME_BOTTOM  # 254
ROLLED_UP_HEIGHT = FRAME_CAPTION + FRAME_BOTTOM  # 38

# Kinds with a window of their own; its class is the kind's name. Labels, images
# and speed buttons have none and are drawn by their parent.
WINDOWED_KINDS = {"TbsSkinGroupBox", "TbsSkinPanel", "TbsSkinStatusBar", "TbsSkinStatusPanel",
                  "TbsSkinEdit", "TbsSkinCheckRadioBox"}

# The layout boxes in the order the window reads the choice.
LAYOUT_BOXES = {"1寸9张": "bsSkinCheckRadioBox7", "2寸4张": "bsSkinCheckRadioBox8",
                "1寸12张": "bsSkinCheckRadioBox2", "2寸6张": "bsSkinCheckRadioBox3"}
TAB_ORDER = ("bsSkinEdit4", "bsSkinEdit3", *LAYOUT_BOXES.values())

GROUP = "bsSkinGroupBox5"


def controls(shop_address=""):
    """Every control in creation order; of overlapping siblings the later lies on top."""
    return [
        Control("Image1", "TImage", None, -8, -56, 1920, 1200, ""),
        Control("bsSkinSpeedButton2", "TbsSkinSpeedButton", None, 369, 163, 51, 26, "退出"),
        Control("bsSkinSpeedButton3", "TbsSkinSpeedButton", None, 291, 163, 73, 26, "进入淘宝店"),
        Control("bsSkinStatusBar1", "TbsSkinStatusBar", None, 0, 195, 422, 21, ""),
        Control("bsSkinGroupBox2", "TbsSkinGroupBox", None, 4, 3, 416, 22, texts.ADVERT_CAPTION),
        Control(GROUP, "TbsSkinGroupBox", None, 4, 29, 282, 160, texts.USAGE_CAPTION),
        Control("bsSkinPanel1", "TbsSkinPanel", None, 314, 35, 82, 82, ""),
        Control("bsSkinPanel2", "TbsSkinPanel", None, 300, 126, 110, 29, ""),
        Control("bsSkinStatusPanel1", "TbsSkinStatusPanel", "bsSkinStatusBar1", 0, 0, 422, 21,
                texts.status_text(shop_address)),
        Control("Image2", "TImage", "bsSkinPanel1", -2, -2, 85, 85, ""),
        Control("Image3", "TImage", "bsSkinPanel2", -2, 0, 113, 30, ""),
        Control("Label1", "TLabel", GROUP, 19, 133, 106, 16, "恢复默认设置"),
        Control("Label2", "TLabel", GROUP, 17, 66, 107, 16, "左右间距调整"),
        Control("Label3", "TLabel", GROUP, 18, 99, 119, 13, "上下间距调整"),
        Control("bsSkinSpeedButton4", "TbsSkinSpeedButton", GROUP, 105, 124, 81, 29, "恢复默认间距"),
        Control("Label4", "TLabel", GROUP, 16, 33, 89, 16, "左右间距"),
        Control("Label5", "TLabel", GROUP, 153, 33, 89, 16, "上下间距"),
        Control("bsSkinSpeedButton6", "TbsSkinSpeedButton", GROUP, 105, 91, 33, 29, "+"),
        Control("bsSkinSpeedButton7", "TbsSkinSpeedButton", GROUP, 105, 59, 33, 29, "+"),
        Control("bsSkinSpeedButton8", "TbsSkinSpeedButton", GROUP, 153, 91, 33, 29, "-"),
        Control("bsSkinSpeedButton9", "TbsSkinSpeedButton", GROUP, 153, 59, 33, 29, "-"),
        Control("bsSkinEdit4", "TbsSkinEdit", GROUP, 87, 29, 51, 18, "106"),
        Control("bsSkinEdit3", "TbsSkinEdit", GROUP, 214, 30, 51, 18, "141"),
        Control("bsSkinCheckRadioBox7", "TbsSkinCheckRadioBox", GROUP, 206, 57, 150, 25, "1寸9张"),
        Control("bsSkinCheckRadioBox8", "TbsSkinCheckRadioBox", GROUP, 206, 108, 150, 25, "2寸4张"),
        Control("bsSkinCheckRadioBox2", "TbsSkinCheckRadioBox", GROUP, 206, 83, 150, 25, "1寸12张"),
        Control("bsSkinCheckRadioBox3", "TbsSkinCheckRadioBox", GROUP, 206, 131, 150, 25, "2寸6张"),
    ]


def control(name, shop_address=""):
    return _by_name(controls(shop_address))[name]


def scaled(pixels, dpi):
    """pixels * dpi / 96, rounded half away from zero."""
    magnitude = (2 * abs(pixels) * dpi + 96) // 192
    return magnitude if pixels >= 0 else -magnitude


def client_size(dpi=96):
    return scaled(CLIENT_WIDTH, dpi), scaled(CLIENT_HEIGHT, dpi)


def window_size(dpi=96, rolled_up=False):
    """The skinned window: the client area and each border scaled on its own, so
    the client area keeps its exact size; rolled up, the skin's 38 pixels scaled."""
    width = scaled(FRAME_LEFT, dpi) + scaled(CLIENT_WIDTH, dpi) + scaled(FRAME_RIGHT, dpi)
    if rolled_up:
        return width, scaled(ROLLED_UP_HEIGHT, dpi)
    return width, scaled(FRAME_CAPTION, dpi) + scaled(CLIENT_HEIGHT, dpi) + scaled(FRAME_BOTTOM, dpi)


def _by_name(table):
    return {control.name: control for control in table}


def _ancestors(control, by_name):
    """The control's parents, nearest first."""
    chain = []
    while control.parent:
        control = by_name[control.parent]
        chain.append(control)
    return chain


def _client_rect(control, by_name, dpi):
    """(left, top, right, bottom) in the window's client area, scaled."""
    left, top = control.left, control.top
    for parent in _ancestors(control, by_name):
        left, top = left + parent.left, top + parent.top
    right, bottom = left + control.width, top + control.height
    return tuple(scaled(edge, dpi) for edge in (left, top, right, bottom))


def _intersection(a, b):
    box = (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))
    return box if box[0] < box[2] and box[1] < box[3] else None


def _visible_part(control, by_name, dpi):
    """The control's rectangle clipped by its parents and the client area."""
    box = _intersection(_client_rect(control, by_name, dpi), (0, 0, *client_size(dpi)))
    for parent in _ancestors(control, by_name):
        if box is None:
            break
        box = _intersection(box, _client_rect(parent, by_name, dpi))
    return box


_ESCAPES = {'"': '\\"', "\\": "\\\\", "\r": "\\r", "\n": "\\n", "\t": "\\t"}


def quoted(text):
    """A text as the driver prints it: in double quotes, with C escapes."""
    def escaped(c):
        if c in _ESCAPES:
            return _ESCAPES[c]
        return f"\\x{ord(c):02x}" if ord(c) < 0x20 or ord(c) == 0x7F else c
    return '"' + "".join(escaped(c) for c in text) + '"'


def _tree_line(control, by_name, dpi):
    left, top, right, bottom = _client_rect(control, by_name, dpi)
    if control.parent:
        parent_left, parent_top, _, _ = _client_rect(by_name[control.parent], by_name, dpi)
        left, top, right, bottom = left - parent_left, top - parent_top, right - parent_left, bottom - parent_top
    return (f"class={quoted(control.kind)} x={left} y={top} w={right - left} h={bottom - top} "
            f"visible=1 text={quoted(control.text)}")


def child_windows(dpi=96, shop_address=""):
    """The child windows as `flatten` gives the driver's tree: one line each, after
    its parents' lines and " > ", sorted."""
    table = controls(shop_address)
    by_name = _by_name(table)
    lines = []
    for control in table:
        if control.kind in WINDOWED_KINDS:
            chain = [control, *_ancestors(control, by_name)][::-1]
            lines.append(" > ".join(_tree_line(each, by_name, dpi) for each in chain))
    return sorted(lines)


def flatten(tree_lines):
    """The driver's tree output (two blanks of indent a level) without handles and
    ids, each line after its parents' lines and " > ", sorted: the order of siblings
    is their stacking, which the hit points check."""
    parents, lines = [], []
    for raw in tree_lines:
        depth = (len(raw) - len(raw.lstrip(" "))) // 2
        line = re.sub(r"hwnd=\S+ | id=-?\d+", "", raw.strip())
        del parents[depth:]
        lines.append(" > ".join([*parents, line]))
        parents.append(line)
    return sorted(lines)


def _window_at(point, table, by_name, dpi, parent=None):
    """The deepest child window at the point, the later of overlapping siblings;
    None where no child window is, so the click reaches the main window."""
    x, y = point
    found = None
    for control in table:
        if control.kind in WINDOWED_KINDS and control.parent == (parent and parent.name):
            box = _visible_part(control, by_name, dpi)
            if box and box[0] <= x < box[2] and box[1] <= y < box[3]:
                found = control
    return found and (_window_at(point, table, by_name, dpi, found) or found)


def _centre(box):
    return (box[0] + box[2] - 1) // 2, (box[1] + box[3] - 1) // 2


def hit_points(dpi=96, shop_address=""):
    """(x, y, window class, window text) for the middle of every control's visible
    part and of every overlap of two sibling windows, in client coordinates: the
    window a click there must reach."""
    table = controls(shop_address)
    by_name = _by_name(table)
    points = []
    for control in table:
        box = _visible_part(control, by_name, dpi)
        if box and _centre(box) not in points:
            points.append(_centre(box))
    windows = [control for control in table if control.kind in WINDOWED_KINDS]
    for i, first in enumerate(windows):
        for second in windows[i + 1:]:
            if first.parent == second.parent:
                overlap = _intersection(_visible_part(first, by_name, dpi) or (0, 0, 0, 0),
                                        _visible_part(second, by_name, dpi) or (0, 0, 0, 0))
                if overlap:
                    points.append(_centre(overlap))
    hits = []
    for point in points:
        window = _window_at(point, table, by_name, dpi)
        kind, text = (window.kind, window.text) if window else (texts.MAIN_CLASS, texts.APP_TITLE)
        hits.append((*point, kind, text))
    return hits


def _rect_in_parent_window(name, dpi):
    """The control's scaled rectangle relative to the client area of the window it
    lies in: its nearest windowed parent, or the main window."""
    by_name = _by_name(controls())
    control = by_name[name]
    left, top, right, bottom = _client_rect(control, by_name, dpi)
    window = next((parent for parent in _ancestors(control, by_name) if parent.kind in WINDOWED_KINDS), None)
    if window:
        origin_x, origin_y, _, _ = _client_rect(window, by_name, dpi)
        left, top, right, bottom = left - origin_x, top - origin_y, right - origin_x, bottom - origin_y
    return left, top, right, bottom


def client_rect(name, dpi=96):
    """(left, top, right, bottom) of a control in the main window's client area,
    where the window's client screenshot shows it."""
    by_name = _by_name(controls())
    return _client_rect(by_name[name], by_name, dpi)


def click_point(name, dpi=96):
    """The middle of a control, relative to the client area of the window it lies
    in: a speed button of the usage group is drawn by the group box, so its point
    is the group box's; "退出" and "进入淘宝店" are the main window's."""
    left, top, right, bottom = _rect_in_parent_window(name, dpi)
    return left + (right - left) // 2, top + (bottom - top) // 2


# The caption of a layout box begins right of its check mark; the group box clips
# the box 76 pixels from its left edge, so the point lies well inside.
_CAPTION_X = 30


def caption_point(caption, dpi=96):
    """A point on a layout box's caption, in the box's own client area."""
    name = LAYOUT_BOXES[caption]
    left, top, right, bottom = _rect_in_parent_window(name, dpi)
    return scaled(_CAPTION_X, dpi), (bottom - top) // 2
