"""The layout model against the figures each sheet is known to give: key counts,
chords, positions, and the edge cases of small, negative and huge spacing."""
import pytest

from model.layout_keys import (ALT, CTRL, DOWN, KEY_E, KEY_J, LAYOUTS, LEFT, RIGHT, UP, count_chords,
                               count_presses, expected_actions, expected_steps, positions, prologue)

INT_MIN, INT_MAX = -2**31, 2**31 - 1


def runs(layout, h, v, keys):
    """The lengths of the layout's runs of these keys, in order."""
    return [step[2] for step in expected_steps(layout, h, v) if step[0] == "run" and step[1] in keys]


def test_no_layout_types_the_prologue_alone():
    assert expected_actions(None, 106, 141) == [
        (0x11, False), (0x30, False), (0x30, True), (0x11, True),
        (0x11, False), (0x56, False), (0x56, True), (0x11, True),
        (0x56, False), (0x56, True)]


@pytest.mark.parametrize("layout", LAYOUTS)
def test_every_layout_starts_with_the_prologue(layout):
    assert expected_steps(layout, 106, 141)[:3] == prologue()
    assert expected_actions(layout, 106, 141)[:10] == expected_actions(None, 106, 141)


@pytest.mark.parametrize("layout, h, v, total", [
    ("1寸9张", 106, 141, 2586), ("2寸4张", 106, 141, 1594), ("1寸12张", 106, 141, 3266), ("2寸6张", 106, 141, 2674),
    ("1寸9张", 0, 0, 750), ("2寸4张", 0, 0, 888), ("1寸12张", 0, 0, 746), ("2寸6张", 0, 0, 1058),
    (None, 106, 141, 10), (None, INT_MAX, INT_MIN, 10),
])
def test_number_of_key_actions(layout, h, v, total):
    assert len(expected_actions(layout, h, v)) == total


@pytest.mark.parametrize("layout, copies", [("1寸9张", 8), ("2寸4张", 3), ("1寸12张", 11), ("2寸6张", 5)])
def test_copy_chords(layout, copies):
    actions = expected_actions(layout, 106, 141)
    assert count_chords(actions, 0x11, 0x4A) == copies
    assert count_presses(actions, 0x4A) == copies


@pytest.mark.parametrize("layout, steps", [("1寸9张", 18), ("2寸4张", 8), ("1寸12张", 24), ("2寸6张", 16)])
def test_number_of_steps_after_the_prologue(layout, steps):
    assert len(expected_steps(layout, 106, 141)) - 3 == steps


def test_only_two_inch_six_turns_the_copy_with_alt_e_a_9():
    actions = expected_actions("2寸6张", 106, 141)
    turn = [(0x12, False), (0x45, False), (0x45, True), (0x12, True), (0x41, False), (0x41, True),
            (0x39, False), (0x39, True)]
    second_copy_ends = [i for i, action in enumerate(actions) if action == (0x4A, True)][1] + 2
    assert actions[second_copy_ends:second_copy_ends + 8] == turn
    for layout in ("1寸9张", "2寸4张", "1寸12张"):
        assert count_presses(expected_actions(layout, 106, 141), 0x12) == 0


def grid(xs, ys):
    return sorted((x, y) for x in xs for y in ys)


@pytest.mark.parametrize("layout, visited", [
    ("1寸9张", grid((-134, -27, 80), (-212, -70, 72))),
    ("2寸4张", grid((-115, 29), (-184, 15))),
    ("1寸12张", grid((-134, -29, 76), (-212, -72, 68, 208))),
    ("2寸6张", sorted([(-115, -184), (-115, 15)] + grid((58,), (-212, -72, 68, 208)))),
])
def test_positions_with_the_default_spacing(layout, visited):
    assert sorted(positions(expected_actions(layout, 106, 141))) == visited


@pytest.mark.parametrize("layout, order", [
    ("1寸9张", [(-134, -212), (-27, -212), (80, -212), (80, -70), (-27, -70), (-134, -70),
               (-134, 72), (-27, 72), (80, 72)]),
    ("2寸4张", [(-115, -184), (29, -184), (29, 15), (-115, 15)]),
    ("2寸6张", [(-115, -184), (-115, 15), (58, -212), (58, -72), (58, 68), (58, 208)]),
])
def test_order_of_visit(layout, order):
    assert positions(expected_actions(layout, 106, 141)) == order


@pytest.mark.parametrize("layout, up, left", [
    ("1寸9张", 212, 134), ("1寸12张", 212, 134), ("2寸4张", 184, 115), ("2寸6张", 184, 115)])
@pytest.mark.parametrize("h, v", [(106, 141), (0, 0), (INT_MIN, INT_MIN), (INT_MAX, INT_MAX)])
def test_the_first_move_is_fixed(layout, up, left, h, v):
    assert expected_steps(layout, h, v)[3:5] == [("run", 0x26, up), ("run", 0x25, left)]


def test_one_inch_twelve_with_small_spacing_copies_without_moving():
    for h, v in [(1, 1), (0, -5), (INT_MIN, INT_MIN)]:
        actions = expected_actions("1寸12张", h, v)
        assert len(actions) == 10 + 2 * (212 + 134) + 11 * 4
        assert count_chords(actions, 0x11, 0x4A) == 11


def test_one_inch_nine_without_horizontal_runs_still_goes_down():
    actions = expected_actions("1寸9张", -1, 141)
    assert runs("1寸9张", -1, 141, (RIGHT,)) == [0, 0, 0, 0]
    assert count_presses(actions, 0x25) == 134
    assert count_presses(actions, 0x28) == 2 * 142
    assert count_chords(actions, 0x11, 0x4A) == 8


@pytest.mark.parametrize("h, presses", [(-38, 0), (-37, 1)])
def test_two_inch_four_horizontal_runs_near_zero(h, presses):
    assert runs("2寸4张", h, 141, (LEFT, RIGHT)) == [115, presses, presses]


def test_two_inch_six_first_down_run_empty_and_up_run_28():
    assert runs("2寸6张", 106, -58, (UP, DOWN)) == [184, 0, 28, 0, 0, 0]


@pytest.mark.parametrize("layout", LAYOUTS)
def test_most_negative_spacing_gives_empty_runs_without_wrap(layout):
    assert runs(layout, INT_MIN, 141, (LEFT, RIGHT))[1:] == [0] * (len(runs(layout, 0, 0, (LEFT, RIGHT))) - 1)
    assert all(length == 0 for length in runs(layout, 106, INT_MIN, (UP, DOWN))[1:])


@pytest.mark.parametrize("layout, spacing_runs", [("1寸9张", 10), ("2寸4张", 5), ("1寸12张", 13), ("2寸6张", 8)])
def test_spacing_runs_are_capped_at_ten_thousand_presses(layout, spacing_runs):
    lengths = runs(layout, INT_MAX, INT_MAX, (LEFT, UP, RIGHT, DOWN))
    assert len(lengths) == spacing_runs
    assert lengths[2:] == [10_000] * (spacing_runs - 2)


@pytest.mark.parametrize("layout", LAYOUTS)
def test_every_release_follows_its_press_and_no_key_stays_down(layout):
    down = set()
    for vk, is_release in expected_actions(layout, 106, 141):
        if is_release:
            assert vk in down
            down.remove(vk)
        else:
            assert vk not in down
            down.add(vk)
    assert down == set()


def test_named_codes_are_the_virtual_key_numbers():
    assert (CTRL, ALT, LEFT, UP, RIGHT, DOWN, KEY_E, KEY_J) == (0x11, 0x12, 0x25, 0x26, 0x27, 0x28, 0x45, 0x4A)
