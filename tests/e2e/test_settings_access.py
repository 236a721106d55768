"""A settings file that cannot be written, read or made sense of is reported and
the window carries on: a read-only file fails steps and the close with "Cannot
create file", the window stays open and "退出" ends the program; a file another
program holds without sharing at start fails the load with "Cannot open file" and
leaves the program without the hotkey; one held while a step and a close write it
keeps its bytes until it is let go; a folder in the file's place counts as no
file; a megabyte of random bytes loads, is reported by the refresh and is written
back with CR LF breaks."""

import random
import re

import pytest

from harness.apps import APP_CLASS, WM_CLOSE
from harness.driver import unquote
from harness.keylog import MARKER, short
from harness.settings import (ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION, EXIT, LR_PLUS, barrier_step,
                              click_between_reports, close_and_wait, crlf, hold_settings_file)
from model.texts import APP_TITLE, not_an_integer


def box_after(wine, *commands, ok="click") -> str:
    """The report the commands make, once OK is given to it."""
    lines = wine.driver.run(*commands, ["box", "--caption", APP_TITLE, "--ok", ok])
    return unquote(lines[-1])


def test_read_only_file_fails_steps_and_the_close_and_exit_still_ends(wine):
    # As root only the read-only attribute stops a write; Wine shows a file
    # without write permission as read-only.
    wine.settings.chmod(0o444)
    quorlen = wine.open_quorlen()
    cannot_create = wine.file_report("Cannot create file", ERROR_ACCESS_DENIED)

    assert box_after(wine, ["click-held", "--hwnd", quorlen.group, *LR_PLUS]) == cannot_create, \
        "report of + with a read-only settings file"
    assert wine.driver.text(quorlen.lr_box) == "107", "left-right box after + with a read-only settings file"
    assert box_after(wine, ["post", "--hwnd", quorlen.main, WM_CLOSE, 0, 0]) == cannot_create, \
        "report of closing with a read-only settings file"
    assert wine.driver.run(barrier_step(quorlen.main), ["hotkey-check", "ctrl+f"]) == ["taken"], \
        "Ctrl+F after the failed close"
    assert quorlen.program.alive(), "quorlen ended after the failed close"

    wine.driver.click_held(quorlen.main, EXIT)
    assert quorlen.program.wait_exit() == 0, "exit code after 退出"
    assert wine.settings.read_bytes() == crlf("106", "141"), "read-only settings file at the end"


@pytest.mark.parametrize("locale", ["zh_CN.UTF-8", "C.UTF-8"], indirect=True)
def test_file_held_open_at_start_is_reported_and_leaves_ctrl_f_free(wine):
    hold_settings_file(wine)
    photoshop = wine.start_target("Photoshop.exe")
    wine.start_quorlen()
    # The store stays empty, so the first refresh adds its report to the one of the load.
    cannot_open = wine.file_report("Cannot open file", ERROR_SHARING_VIOLATION)
    assert wine.driver.boxes(APP_TITLE, count=2) == sorted([not_an_integer(""), cannot_open]), \
        "reports with the settings file held open"
    assert wine.driver.hotkey_check() == "free", "Ctrl+F with the settings file held open"

    # Without the hotkey the whole chord reaches Photoshop, and nothing else does.
    wine.driver.run(["front", "--hwnd", photoshop.hwnd], ["keys", "ctrl+f"])
    photoshop.sync()
    assert short(photoshop.messages()) == [("down", 0x11), ("down", 0x46), ("up", 0x46), ("up", 0x11)] + MARKER, \
        "keys Photoshop got"

    # The window shows once both reports are closed, and then works without the
    # hotkey. The second is closed with a message to its OK button: when one of two
    # stacked boxes closes, Wine may raise the window above the other.
    left = wine.driver.run(["close-box", "--caption", APP_TITLE, "--text", cannot_open],
                           ["box", "--caption", APP_TITLE, "--ok", "message"])
    assert [unquote(text) for text in left] == [not_an_integer("")], \
        "the report left after closing the one of the load"
    wine.driver.wait_window(title=APP_TITLE, cls=APP_CLASS)
    assert wine.driver.hotkey_check() == "free", "Ctrl+F once the window shows"


def test_file_held_at_write_keeps_its_bytes_until_it_is_let_go(wine):
    quorlen = wine.open_quorlen()
    holder = hold_settings_file(wine)
    # The new file takes the held one's name by a rename, which Windows refuses
    # while another program has the file open without sharing: access denied.
    cannot_create = wine.file_report("Cannot create file", ERROR_ACCESS_DENIED)

    assert box_after(wine, ["click-held", "--hwnd", quorlen.group, *LR_PLUS]) == cannot_create, \
        "report of + with the settings file held open"
    # The store took the step all the same, so the refresh keeps it.
    quorlen.wait_refresh(quorlen.lr_box, "107")
    assert box_after(wine, ["post", "--hwnd", quorlen.main, WM_CLOSE, 0, 0]) == cannot_create, \
        "report of closing with the settings file held open"
    wine.driver.barrier(quorlen.main)
    assert quorlen.program.alive(), "quorlen ended after the failed close"
    assert wine.settings.read_bytes() == crlf("106", "141"), "settings file while held open"

    holder.kill()
    assert close_and_wait(wine.driver, quorlen) == 0, "exit code after closing once the file is let go"
    assert wine.settings.read_bytes() == crlf("107", "141"), "settings file after closing once it is let go"
    # Our own temporary files are gone; Wine's ReplaceFileW leaves an empty rf*.tmp
    # of its own behind each time it fails.
    leftovers = [path.name for path in wine.scratch.glob("*.tmp") if not path.name.startswith("rf")]
    assert leftovers == [], "temporary files left beside the settings file"


def test_folder_in_the_files_place_counts_as_no_file_and_cannot_be_written(wine):
    wine.settings.unlink()
    wine.settings.mkdir()
    quorlen = wine.open_quorlen()
    assert wine.driver.box(APP_TITLE) == not_an_integer(""), "report of the refresh without a file"
    assert quorlen.spacing_texts() == ["", ""], "spacing boxes without a file"

    cannot_create = wine.file_report("Cannot create file", ERROR_ACCESS_DENIED)
    quorlen.close()
    assert wine.driver.boxes(APP_TITLE, count=2) == sorted([not_an_integer(""), cannot_create]), \
        "reports of closing with a folder in the file's place"
    wine.driver.close_box(APP_TITLE, cannot_create)
    assert quorlen.program.alive(), "quorlen ended after the failed close"

    click_between_reports(wine.driver, quorlen.main, EXIT)
    assert quorlen.program.wait_exit() == 0, "exit code after 退出"
    assert wine.settings.is_dir(), "the folder in the settings file's place is gone"


def test_a_megabyte_of_random_bytes_is_reported_and_written_back_with_crlf_breaks(wine):
    random.seed(20240601)
    data = random.randbytes(1 << 20)
    wine.settings.write_bytes(data)
    quorlen = wine.open_quorlen()

    report = wine.driver.box(APP_TITLE)
    shown = wine.driver.text(quorlen.lr_box)
    assert report == not_an_integer(shown), "report of the refresh"
    lines = wine.driver.run(["box", "--caption", APP_TITLE, "--ok", "click"],
                            ["box", "--caption", APP_TITLE, "--ok", "click"],
                            barrier_step(quorlen.main), ["text", "--hwnd", quorlen.lr_box])
    assert [unquote(line) for line in lines] == [report, report, shown], "reports of two ticks and the left-right box"

    assert close_and_wait(wine.driver, quorlen) == 0, "exit code after closing"
    written, expected = wine.settings.read_bytes(), re.sub(rb"\r\n|\r|\n", b"\r\n", data)
    same = written == expected  # compared apart: a report of a megabyte's difference helps nobody
    assert same, f"closing did not write back the bytes with CR LF line breaks ({len(written)} bytes written)"
