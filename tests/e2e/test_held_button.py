"""A step button held down gives exactly one click, when it is released: while it is
held the refresh ticks on and nothing is stepped or written; the release steps its
box once and writes the file once."""

import pytest

from harness.context import DEFAULT_SETTINGS
from model.main_window import click_point

# Refresh ticks, a second apart, while the button is held: far beyond the delay
# after which a button that repeats would click again.
HELD_TICKS = 3

STEPS = [  # the button, the spacing texts after one click on it
    ("bsSkinSpeedButton7", ["107", "141"]),  # "+" left-right
    ("bsSkinSpeedButton9", ["105", "141"]),  # "-" left-right
    ("bsSkinSpeedButton6", ["106", "142"]),  # "+" up-down
    ("bsSkinSpeedButton8", ["106", "140"]),  # "-" up-down
]


def settings_text(texts):
    return "".join(f"{text}\r\n" for text in texts).encode()


@pytest.mark.parametrize("button, stepped", STEPS, ids=[name for name, _ in STEPS])
def test_a_step_button_held_down_steps_once_on_release(wine, button, stepped):
    wine.backdate_settings()
    quorlen = wine.open_quorlen()
    # After the first tick a step starts from the file's values.
    quorlen.wait_refresh(quorlen.lr_box, "106")
    point = click_point(button)

    wine.driver.run(["press", "--hwnd", quorlen.group, *point])
    # The box the button does not step counts the ticks; the stepped one shows what
    # the store holds after each.
    other_box, other_text = (quorlen.ud_box, "141") if stepped[0] != "106" else (quorlen.lr_box, "106")
    for _ in range(HELD_TICKS):
        quorlen.wait_refresh(other_box, other_text)
    wine.driver.barrier(quorlen.main)
    assert quorlen.spacing_texts() == ["106", "141"], f"spacing texts while {button} is held"
    assert wine.settings.read_bytes() == DEFAULT_SETTINGS, f"settings file while {button} is held"
    assert not wine.settings_written(), f"time stamp of the settings file while {button} is held"

    wine.driver.run(["release", "--hwnd", quorlen.group, *point])
    wine.driver.barrier(quorlen.main)
    assert wine.settings.read_bytes() == settings_text(stepped), f"settings file after {button} is released"
    # A tick later: one step, kept.
    quorlen.wait_refresh(other_box, other_text)
    wine.driver.barrier(quorlen.main)
    assert quorlen.spacing_texts() == stepped, f"spacing texts a tick after {button} was released"
    assert wine.settings.read_bytes() == settings_text(stepped), f"settings file a tick after {button} was released"
