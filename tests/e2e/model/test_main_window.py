"""The written-out window table against the window's known figures: sizes, frame,
tab order and click points."""
import pytest

from model import main_window

SHOP = "https://shop.example/quorlen"


TREE = """\
hwnd=0x10052 class="TbsSkinGroupBox" id=0 x=4 y=29 w=282 h=160 visible=1 text="使用方法"
  hwnd=0x10054 class="TbsSkinEdit" id=0 x=87 y=29 w=51 h=18 visible=1 text="106"
  hwnd=0x10056 class="TbsSkinCheckRadioBox" id=-3 x=206 y=57 w=150 h=25 visible=1 text="1寸9张"
hwnd=0x10058 class="TbsSkinStatusBar" id=0 x=0 y=195 w=422 h=21 visible=1 text=""
  hwnd=0x1005a class="TbsSkinStatusPanel" id=0 x=0 y=0 w=422 h=21 visible=1 text="a \\"b\\""
"""


def test_flatten_puts_each_child_after_its_parent_and_sorts():
    group = 'class="TbsSkinGroupBox" x=4 y=29 w=282 h=160 visible=1 text="使用方法"'
    bar = 'class="TbsSkinStatusBar" x=0 y=195 w=422 h=21 visible=1 text=""'
    assert main_window.flatten(TREE.splitlines()) == [
        group,
        group + ' > class="TbsSkinCheckRadioBox" x=206 y=57 w=150 h=25 visible=1 text="1寸9张"',
        group + ' > class="TbsSkinEdit" x=87 y=29 w=51 h=18 visible=1 text="106"',
        bar,
        bar + ' > class="TbsSkinStatusPanel" x=0 y=0 w=422 h=21 visible=1 text="a \\"b\\""',
    ]


def test_flatten_drops_handles_and_ids_and_puts_children_after_parents():
    assert main_window.flatten(["hwnd=0x1 class=\"A\" id=7 x=0 text=\"\"", "  hwnd=0x2 class=\"B\" id=-1 x=1 text=\"\""]) == [
        'class="A" x=0 text=""', 'class="A" x=0 text="" > class="B" x=1 text=""']


@pytest.mark.parametrize("dpi, size", [(96, (422, 216)), (144, (633, 324))])
def test_client_size(dpi, size):
    assert main_window.client_size(dpi) == size


# Worked by hand: 7 * 1.25 = 8.75 -> 9, 422 * 1.25 = 527.5 -> 528, 30 * 1.25 = 37.5 -> 38, 38 * 1.25 = 47.5 -> 48.
@pytest.mark.parametrize("dpi, size, rolled_up", [
    (96, (436, 254), (436, 38)),
    (120, (9 + 528 + 9, 38 + 270 + 10), (546, 48)),
    (144, (11 + 633 + 11, 45 + 324 + 12), (655, 57)),
    (192, (14 + 844 + 14, 60 + 432 + 16), (872, 76)),
])
def test_window_size_scales_each_border_and_the_client_area_apart(dpi, size, rolled_up):
    assert (main_window.window_size(dpi), main_window.window_size(dpi, rolled_up=True)) == (size, rolled_up)


def test_frame_around_the_client_area():
    assert (main_window.WINDOW_WIDTH, main_window.WINDOW_HEIGHT, main_window.ROLLED_UP_HEIGHT) == (436, 254, 38)


def test_status_bar_ends_at_the_bottom_of_the_client_area():
    bar = main_window.control("bsSkinStatusBar1")
    assert (bar.top + bar.height, bar.width) == (216, 422)


@pytest.mark.parametrize("name, point", [
    ("bsSkinSpeedButton7", (121, 73)),    # "+" left-right, 33x29 at 105,59 of the group box
    ("bsSkinSpeedButton9", (169, 73)),    # "-" left-right, 33x29 at 153,59
    ("bsSkinSpeedButton6", (121, 105)),   # "+" up-down, 33x29 at 105,91
    ("bsSkinSpeedButton8", (169, 105)),   # "-" up-down, 33x29 at 153,91
    ("bsSkinSpeedButton4", (145, 138)),   # "恢复默认间距", 81x29 at 105,124
    ("bsSkinSpeedButton2", (394, 176)),   # "退出", 51x26 at 369,163 of the client area
    ("bsSkinSpeedButton3", (327, 176)),   # "进入淘宝店", 73x26 at 291,163
])
def test_click_points(name, point):
    assert main_window.click_point(name) == point


def test_click_points_at_144_dpi_scale_with_the_picture():
    assert main_window.click_point("bsSkinSpeedButton2", 144) == (592, 264)  # 554..630, 245..284


@pytest.mark.parametrize("caption", ["1寸9张", "2寸4张", "1寸12张", "2寸6张"])
def test_caption_point_lies_in_the_part_the_group_box_shows(caption):
    assert main_window.caption_point(caption) == (30, 12)
    assert 30 < 282 - 206


def test_layout_boxes_in_reading_order_and_tab_order():
    assert list(main_window.LAYOUT_BOXES) == ["1寸9张", "2寸4张", "1寸12张", "2寸6张"]
    assert main_window.TAB_ORDER == ("bsSkinEdit4", "bsSkinEdit3", "bsSkinCheckRadioBox7", "bsSkinCheckRadioBox8",
                                     "bsSkinCheckRadioBox2", "bsSkinCheckRadioBox3")

