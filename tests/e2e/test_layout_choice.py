"""The layout boxes choose what Ctrl+F types into Photoshop, key by key as the layout
rules give it. A click checks its box alone; a click on the checked box leaves no
layout, and Ctrl+F then types the prologue only. A press released outside a box
changes nothing; a double click is two clicks. The keyboard reaches the boxes too:
Tab walks them and the spacing boxes in their order, Shift+Tab walks back, and
Space toggles the focused box. The choice is not kept: a restart begins with
"1寸9张" again."""

import pytest

from harness.keylog import assert_actions
from harness.layout import beside_photoshop
from model.layout_keys import expected_actions
from model.main_window import LAYOUT_BOXES, TAB_ORDER, caption_point

SPACING = (106, 141)  # the default settings file's
PROLOGUE = expected_actions(None, *SPACING)


def typed(wine, photoshop, quorlen):
    """The key actions Ctrl+F types into Photoshop."""
    return [message.action for message in wine.ctrl_f_into(photoshop, quorlen)]


def expect_layout(wine, photoshop, quorlen, caption, what):
    assert_actions(typed(wine, photoshop, quorlen), expected_actions(caption, *SPACING), what)


def click_box(wine, quorlen, caption, release_at=None):
    wine.driver.click_held(quorlen.layout_boxes[caption], caption_point(caption), release_at)


# Each layout with the number of key actions it types with the default spacing; in
# this order each round starts with the box of the round before checked.
ROUNDS = [("2寸4张", 1594), ("1寸12张", 3266), ("2寸6张", 2674), ("1寸9张", 2586)]


@pytest.mark.timeout(600)  # nine layouts typed
def test_a_click_checks_its_box_alone_and_a_second_click_leaves_no_layout(wine):
    photoshop, quorlen = beside_photoshop(wine)
    assert len(PROLOGUE) == 10, "key actions of the prologue"
    assert len(expected_actions("1寸9张", *SPACING)) == 2586, "key actions of 1寸9张 with the default spacing"
    expect_layout(wine, photoshop, quorlen, "1寸9张", "1寸9张 at start")

    for caption, actions in ROUNDS:
        assert len(expected_actions(caption, *SPACING)) == actions, f"key actions of {caption} with the default spacing"
        click_box(wine, quorlen, caption)
        expect_layout(wine, photoshop, quorlen, caption, f"{caption} after clicking it")
        click_box(wine, quorlen, caption)
        assert_actions(typed(wine, photoshop, quorlen), PROLOGUE, f"no layout after clicking {caption} a second time")
        click_box(wine, quorlen, caption)


@pytest.mark.parametrize("caption", ["1寸9张", "2寸6张"], ids=["checked", "unchecked"])
def test_a_press_on_a_box_released_outside_it_changes_nothing(wine, caption):
    photoshop, quorlen = beside_photoshop(wine)
    x, y = caption_point(caption)
    # Released left of the box, over a label of the group box.
    click_box(wine, quorlen, caption, release_at=(x - 150, y))
    expect_layout(wine, photoshop, quorlen, "1寸9张", f"1寸9张 after a press on {caption} released outside it")


def test_a_double_click_on_an_unchecked_box_checks_and_unchecks_it(wine):
    photoshop, quorlen = beside_photoshop(wine)
    box = quorlen.layout_boxes["2寸4张"]
    point = caption_point("2寸4张")
    # Two clicks well within the double-click time: the first checks the box alone,
    # the second unchecks it.
    wine.driver.run(["click-held", "--hwnd", box, *point], ["click-held", "--hwnd", box, *point])
    assert_actions(typed(wine, photoshop, quorlen), PROLOGUE, "no layout after a double click on 2寸4张")


def test_a_restart_after_choosing_2寸6张_begins_with_1寸9张(wine):
    photoshop, quorlen = beside_photoshop(wine)
    click_box(wine, quorlen, "2寸6张")
    expect_layout(wine, photoshop, quorlen, "2寸6张", "2寸6张 after clicking it")
    quorlen.close()
    assert quorlen.program.wait_exit(60) == 0, "exit code of quorlen closed with 2寸6张 chosen"

    quorlen = wine.open_quorlen()
    quorlen.wait_refresh(quorlen.lr_box, str(SPACING[0]))
    expect_layout(wine, photoshop, quorlen, "1寸9张", "the layout after a restart")


def control_hwnds(quorlen):
    return {"bsSkinEdit4": quorlen.lr_box, "bsSkinEdit3": quorlen.ud_box,
            **{name: quorlen.layout_boxes[caption] for caption, name in LAYOUT_BOXES.items()}}


def test_tab_walks_the_focus_stops_in_order_and_shift_tab_walks_back(wine):
    quorlen = wine.open_quorlen()
    hwnds = control_hwnds(quorlen)
    start = TAB_ORDER.index(LAYOUT_BOXES["1寸9张"])
    stops = len(TAB_ORDER)
    forward = [TAB_ORDER[(start + step) % stops] for step in range(1, stops + 1)]
    backward = [TAB_ORDER[(start - step) % stops] for step in range(1, stops + 1)]

    # The window opens with the focus on "1寸9张"; then every stop of the cycle, in order.
    walk = [["wait-focus", "--hwnd", hwnds[LAYOUT_BOXES["1寸9张"]]]]
    for key, stops_in_turn in (("tab", forward), ("shift+tab", backward)):
        for name in stops_in_turn:
            walk += [["keys", key], ["wait-focus", "--hwnd", hwnds[name]]]
    wine.driver.run(*walk)


def test_space_on_the_focused_box_toggles_it(wine):
    photoshop, quorlen = beside_photoshop(wine)
    nine, four = quorlen.layout_boxes["1寸9张"], quorlen.layout_boxes["2寸4张"]
    # Space on "1寸9张" twice: each time back in the window the focus is on the box,
    # and a Tab after the Space shows that the window has taken the Space.
    for layout in (None, "1寸9张"):
        wine.driver.run(["front", "--hwnd", quorlen.main], ["wait-focus", "--hwnd", nine], ["keys", "space"],
                        ["keys", "tab"], ["wait-focus", "--hwnd", four], ["keys", "shift+tab"],
                        ["wait-focus", "--hwnd", nine])
        assert_actions(typed(wine, photoshop, quorlen), expected_actions(layout, *SPACING),
                       "layout after Space on 1寸9张")
