"""A Ctrl+F pressed while a layout is being typed waits until that layout is sent:
Photoshop then gets the whole layout twice, one after the other. The keys of the
second Ctrl+F itself land among those of the first layout, as a user's would."""

from harness.keylog import CTRL_F, MARKER, between, short
from harness.layout import beside_photoshop
from harness.wine import winpath
from model.layout_keys import expand, expected_actions, prologue

# A spacing that makes the first layout about 8800 key actions long, seconds of
# typing even on an idle machine, while the driver needs one look at the key log and
# three key events to send the second Ctrl+F.
SPACING = 500
TIMEOUT_MS = 300_000


def key_lines(actions):
    return [("up" if is_release else "down", vk) for vk, is_release in actions]


def weave(typed, layouts, chord):
    """Takes the messages of CHORD out of TYPED where they fit in among LAYOUTS; the
    number of layout messages before the chord's second message (the F release)."""
    at = taken = released = 0
    for index, line in enumerate(typed):
        if at < len(layouts) and line == layouts[at]:
            at += 1
        elif taken < len(chord) and line == chord[taken]:
            taken += 1
            if taken == 2:
                released = at
        else:
            raise AssertionError(f"message {index} of what Photoshop got, {line}, fits neither the layouts "
                                 f"(next {layouts[at:at + 1]}) nor the second Ctrl+F (next {chord[taken:taken + 1]})")
    assert (at, taken) == (len(layouts), len(chord)), \
        f"Photoshop got {at} of {len(layouts)} layout messages and {taken} of the second Ctrl+F's {len(chord)}"
    return released


def test_a_ctrl_f_during_a_layout_is_typed_after_it(wine):
    wine.settings.write_bytes(f"{SPACING}\r\n{SPACING}\r\n".encode())
    photoshop, quorlen = beside_photoshop(wine)
    layout = key_lines(expected_actions("1寸9张", SPACING, SPACING))
    log = winpath(photoshop.log.path)

    # The second Ctrl+F goes out once Photoshop has logged the first one and the
    # prologue: the layout's runs are then still being sent.
    wine.driver.run(["front", "--hwnd", photoshop.hwnd], ["keys", "ctrl+f"],
                    ["wait-lines", log, len(CTRL_F) + len(expand(prologue())), "--timeout", TIMEOUT_MS],
                    ["keys", "ctrl+f"], timeout=TIMEOUT_MS / 1000 + 60)
    wine.driver.wait_lines(photoshop.log.path, 2 * len(CTRL_F) + 2 * len(layout), TIMEOUT_MS)
    photoshop.sync()

    typed = short(between(photoshop.messages(), CTRL_F, MARKER))
    released = weave(typed, layout + layout, CTRL_F)
    assert released < len(layout), \
        f"the second Ctrl+F reached Photoshop after the first layout (after message {released} of {len(layout)})"
    print(f"the second Ctrl+F came after message {released} of the first layout's {len(layout)}")
    wine.driver.barrier(quorlen.main)
    assert wine.quorlen_boxes() == 0, "message boxes of quorlen"
