"""A click on a label, a picture, a group box's caption or body, or the status line
does nothing: the settings file, the child windows and their texts, the focus and
the client area's picture (check marks included) stay as they were, no box or other
window opens, and the window stays in front."""

from harness.context import APP_TITLE, DEFAULT_SETTINGS
from harness import png
from harness.layout import settled_picture
from harness.wine import winpath
from model.main_window import control


# What is clicked: a control, in the middle of it, or a point of the client area at
# 96 DPI on what is named and clear of the controls beside it.
CLICKS = [
    ("the label 恢复默认设置", "Label1"),
    ("the label 左右间距调整", "Label2"),
    ("the label 上下间距调整", "Label3"),
    ("the label 左右间距", "Label4"),
    ("the label 上下间距", "Label5"),
    ("the background picture", (293, 100)),  # between the usage group and the code picture's frame
    ("the code picture", "Image2"),
    ("the banner picture", "Image3"),
    ("the advert strip's caption", "bsSkinGroupBox2"),
    ("the usage group's caption", (145, 40)),  # in its 22-pixel caption strip, left of the middle
    ("the usage group's body", (200, 175)),  # below 上下间距调整, left of 2寸6张
    ("the status line", "bsSkinStatusPanel1"),
]


def middle_in_client_area(name):
    """The middle of the part of a control that its parents show, in the window's
    client area at 96 DPI."""
    item = control(name)
    left, top, right, bottom = item.left, item.top, item.left + item.width, item.top + item.height
    while item.parent:
        item = control(item.parent)
        left, top, right, bottom = (max(left + item.left, item.left), max(top + item.top, item.top),
                                    min(right + item.left, item.left + item.width),
                                    min(bottom + item.top, item.top + item.height))
    return (left + right - 1) // 2, (top + bottom - 1) // 2


def test_clicks_on_labels_pictures_captions_and_the_status_line_change_nothing(wine):
    wine.backdate_settings()
    # The window opens away from the mouse, so nothing in it shows its look under the mouse.
    wine.driver.run(["mouse-to", 0, 0])
    quorlen = wine.start_quorlen()
    main = quorlen.wait_main_window()
    wine.driver.front(main)

    # What a click must not change, but for the picture: the child windows with their
    # texts, the foreground window and the focus, the top-level windows, the boxes.
    state = [["tree", "--hwnd", main], ["foreground"], ["top-windows"], ["box-count", "--caption", APP_TITLE]]
    before = settled_picture(wine, main, wine.scratch / "before.png")
    state_before = wine.driver.run(*state)
    assert state_before[-1] == "0", "message boxes at start"

    after = wine.scratch / "after.png"
    for what, where in CLICKS:
        point = middle_in_client_area(where) if isinstance(where, str) else where
        wine.driver.click(main, point)
        wine.driver.barrier(main)
        assert wine.driver.run(*state, ["shot-client", winpath(after), "--hwnd", main]) == state_before, \
            f"windows, texts, the focus or the boxes after a click on {what} at {point}"
        assert png.read(after) == before, f"the client area's picture after a click on {what}; see {after}"
        assert not wine.settings_written(), f"time stamp of the settings file after a click on {what}"
        assert wine.settings.read_bytes() == DEFAULT_SETTINGS, f"settings file after a click on {what}"
