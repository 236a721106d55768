"""A Ctrl+F pressed while a layout is being typed waits until that layout is sent:
Photoshop then gets the whole layout twice, one after the other. The keys of the
second Ctrl+F itself land among those of the first layout, as a user's would."""

import pytest

from harness.keylog import CTRL_F, MARKER, assert_actions, short
from harness.layout import beside_photoshop
from harness.wine import winpath
from model.layout_keys import expand, expected_actions, prologue

# A spacing that makes the first layout 8750 key actions long, seconds of
# typing even on an idle machine, while the driver needs one look at the key log and
# three key events to send the second Ctrl+F.
SPACING = 500
TIMEOUT_MS = 300_000


def the_drivers(message) -> bool:
    """The driver's keys carry their scan codes; the ones quorlen types carry none."""
    return message.scan_code != 0


@pytest.mark.timeout(TIMEOUT_MS // 1000 * 2)
def test_a_ctrl_f_during_a_layout_is_typed_after_it(wine):
    wine.settings.write_bytes(f"{SPACING}\r\n{SPACING}\r\n".encode())
    photoshop, quorlen = beside_photoshop(wine)
    layout = expected_actions("1寸9张", SPACING, SPACING)
    log = winpath(photoshop.log.path)

    # The second Ctrl+F goes out once Photoshop has logged the first one and the
    # prologue: the layout's runs are then still being sent.
    wine.driver.run(["front", "--hwnd", photoshop.hwnd], ["keys", "ctrl+f"],
                    ["wait-lines", log, len(CTRL_F) + len(expand(prologue())), "--timeout", TIMEOUT_MS],
                    ["keys", "ctrl+f"], timeout=TIMEOUT_MS / 1000 + 60)
    wine.driver.wait_lines(photoshop.log.path, 2 * len(CTRL_F) + 2 * len(layout), TIMEOUT_MS)
    photoshop.sync()

    messages = photoshop.messages()
    logged = messages[:-len(MARKER)]
    assert short(messages[-len(MARKER):]) == MARKER, "the marker key at the end of the log"
    assert short(filter(the_drivers, logged)) == CTRL_F + CTRL_F, "the driver's two Ctrl+F in the log"
    assert_actions([message.action for message in logged if not the_drivers(message)], layout + layout,
                   "keys typed into Photoshop: the layout twice")
    # The second Ctrl+F's F release: the driver's fifth key message.
    second_f_up = [index for index, message in enumerate(logged) if the_drivers(message)][4]
    released = sum(1 for message in logged[:second_f_up] if not the_drivers(message))
    assert released < len(layout), \
        f"the second Ctrl+F reached Photoshop after the first layout (after action {released} of {len(layout)})"
    print(f"the second Ctrl+F came after action {released} of the first layout's {len(layout)}")
    wine.driver.barrier(quorlen.main)
    assert wine.quorlen_boxes() == 0, "message boxes of quorlen"
