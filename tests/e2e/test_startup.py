"""Start-up: a second start while quorlen runs is turned away with the "错误"
message and ends with exit code 0 after OK, leaving the first instance, its hotkey
and the settings file alone. With Ctrl+F held by another program, start-up shows
"热键已被占用" and the window runs on without the hotkey, which it does not try to
take again once it is set free."""

import pytest

from harness import keylog
from harness.context import APP_CLASS, APP_TITLE, DEFAULT_SETTINGS
from harness.programs import wait_for_file_line
from harness.wine import winpath
from model import texts
from model.layout_keys import expand, prologue



@pytest.mark.parametrize("locale", ["zh_CN.UTF-8", "C.UTF-8"], indirect=True)
def test_second_start_is_turned_away_and_the_first_keeps_its_window_hotkey_and_settings(wine):
    wine.backdate_settings()
    photoshop = wine.start_target("Photoshop.exe")
    first = wine.start_quorlen()
    main = first.wait_main_window()

    second = wine.start_quorlen()
    assert wine.driver.box(texts.DUPLICATE_CAPTION, ok="click", timeout_ms=60000) == \
        texts.duplicate_message(wine.outputs.shop_address), "text of the duplicate-start message"
    assert second.program.wait_exit(timeout=60) == 0, "exit code of the second start"

    assert first.program.alive(), "the first instance ended"
    assert wine.driver.wait_window(title=APP_TITLE, cls=APP_CLASS) == main, "main window of the first instance"
    assert not wine.settings_written(), "time stamp of the settings file after the second start"
    assert wine.settings.read_bytes() == DEFAULT_SETTINGS, "settings file after the second start"

    # The first instance still holds Ctrl+F: pressed in Photoshop, it types the layout.
    typed = [message.action for message in wine.ctrl_f_into(photoshop, first)]
    assert typed[:10] == expand(prologue()), "first keys typed into Photoshop"
    assert wine.quorlen_boxes() == 0, "message boxes of quorlen"


def start_holder(wine):
    """A driver process that holds Ctrl+F and notes each hotkey message it gets."""
    out, ready = wine.scratch / "holder.out", wine.scratch / "holder.ready"
    holder = wine.programs.start(wine.outputs.driver, "--out", winpath(out),
                                 "hold-hotkey", "ctrl+f", "--ready", winpath(ready))
    wait_for_file_line(ready, "registered", timeout=60)
    return holder, out


def start_without_hotkey(wine):
    """Quorlen started while Ctrl+F is held elsewhere, its report read and closed."""
    quorlen = wine.start_quorlen()
    assert wine.driver.box(APP_TITLE, ok="click", timeout_ms=60000) == texts.HOTKEY_TAKEN, "start-up message"
    quorlen.wait_main_window()
    assert quorlen.program.alive(), "quorlen ended after the message"
    return quorlen


# Ctrl+F as it reaches Photoshop when no hotkey takes the F key's press.
WHOLE_CTRL_F = [("down", 0x11), ("down", 0x46), ("up", 0x46), ("up", 0x11)]


def typed_into(wine, photoshop, quorlen, after_ctrl_f=lambda: None, ctrl_f=keylog.CTRL_F):
    """Ctrl+F with Photoshop in front: what quorlen typed into it, once quorlen has
    taken everything it was sent; CTRL_F is how the driver's own chord arrives."""
    before = len(photoshop.messages())
    wine.driver.run(["front", "--hwnd", photoshop.hwnd], ["keys", "ctrl+f"])
    after_ctrl_f()
    wine.driver.barrier(quorlen.main)
    photoshop.sync()
    return keylog.between(photoshop.messages()[before:], ctrl_f, keylog.MARKER)


@pytest.mark.parametrize("locale", ["zh_CN.UTF-8", "C.UTF-8"], indirect=True)
def test_ctrl_f_held_by_another_program_is_reported_and_the_window_runs_without_it(wine):
    _, holder_out = start_holder(wine)
    photoshop = wine.start_target("Photoshop.exe")
    quorlen = start_without_hotkey(wine)

    # Ctrl+F in Photoshop reaches the holder, and quorlen types nothing.
    typed = typed_into(wine, photoshop, quorlen, lambda: wait_for_file_line(holder_out, "hotkey", timeout=60))
    assert typed == [], "keys typed into Photoshop"
    assert wine.quorlen_boxes() == 0, "message boxes of quorlen"
    assert quorlen.program.alive(), "quorlen ended"


def test_ctrl_f_set_free_after_start_stays_free_of_quorlen(wine):
    holder, _ = start_holder(wine)
    photoshop = wine.start_target("Photoshop.exe")
    quorlen = start_without_hotkey(wine)

    # Quorlen tries once, at start: the hotkey set free later is nobody's.
    holder.kill()
    assert wine.driver.hotkey_check("ctrl+f") == "free", "Ctrl+F once its holder has ended"
    assert typed_into(wine, photoshop, quorlen, ctrl_f=WHOLE_CTRL_F) == [], "keys typed into Photoshop"
    assert wine.quorlen_boxes() == 0, "message boxes of quorlen"
