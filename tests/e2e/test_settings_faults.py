"""The user's spacing values survive every way the settings file can fail, met for
real: a file another program holds without sharing through the whole start is
reported and never written over by the close, unless the user's own button wrote
it meanwhile; a hold of a moment, at the start or at a step, is waited out with no
report; a full disk refuses a step and a close with "Cannot create file", keeps
the old file and the window, and the close writes once there is room; and a
program killed at any moment of a burst of steps leaves the old file or the new
one, never a part of one, and nothing a later run trips on."""

import os
import random
import re
import shutil
import time

import pytest

from harness.apps import APP_TITLE, WM_CLOSE
from harness.driver import unquote
from harness.file_faults import (held, our_leftovers, all_temporary_files, fill, small_disk, watching,
                                 FileHold, Watch)
from harness.settings import ERROR_SHARING_VIOLATION, LR_PLUS, RESTORE, click_between_reports, crlf, first_line
from harness.wine import wait_until, winpath
from model.texts import not_an_integer

# What a write gets from Wine when the disk is full (ENOSPC).
ERROR_DISK_FULL = 112

USER_VALUES = crlf("98", "150")
# A time the file was last written long before the test: a file written again
# shows it, even with the same bytes.
LONG_AGO = 1_000_000_000


def write_user_values(path):
    path.write_bytes(USER_VALUES)
    os.utime(path, (LONG_AGO, LONG_AGO))


# --- held through the start -------------------------------------------------------------

# What the user does once the hold has ended and the reports are closed, and the
# file after the close. "恢复默认间距" writes the store (it started empty, so no
# final line break) and from then on the close writes again: the file is changed
# behind the program's back before the close to show it.
AFTER_A_FAILED_LOAD = [
    ("nothing", USER_VALUES),
    ("restore_defaults", crlf("106") + b"141"),
]


@pytest.mark.parametrize("user_step, after_close", AFTER_A_FAILED_LOAD, ids=[row[0] for row in AFTER_A_FAILED_LOAD])
def test_a_file_held_through_the_start_is_reported_and_not_written_over_at_close(wine, user_step, after_close):
    write_user_values(wine.settings)
    cannot_open = wine.file_report("Cannot open file", ERROR_SHARING_VIOLATION)

    with held(wine, wine.settings):
        quorlen = wine.start_quorlen()
        # The store stays empty, so the first refresh adds its report to the load's.
        assert wine.driver.boxes(APP_TITLE, count=2) == sorted([not_an_integer(""), cannot_open]), \
            "reports with the settings file held through the start"
    # The window shows once both reports are closed. The second is closed with a
    # message to its OK button: when one of two stacked boxes closes, Wine may raise
    # the window above the other.
    wine.driver.run(["close-box", "--caption", APP_TITLE, "--text", cannot_open],
                    ["box", "--caption", APP_TITLE, "--ok", "message"])
    quorlen.wait_main_window()
    quorlen.find_controls()

    if user_step == "restore_defaults":
        click_between_reports(wine.driver, quorlen.group, RESTORE)
        wine.driver.barrier(quorlen.main)
        assert wine.settings.read_bytes() == after_close, "settings file after 恢复默认间距"
        write_user_values(wine.settings)

    # A report of the refresh that is open takes the close in its own message loop.
    quorlen.close()
    assert quorlen.program.wait_exit(60) == 0, "exit code after closing"
    assert wine.settings.read_bytes() == after_close, f"settings file after {user_step} and the close"
    written_again = wine.settings.stat().st_mtime != LONG_AGO
    assert written_again == (user_step != "nothing"), "whether the close wrote the settings file"


# --- held for a moment ------------------------------------------------------------------

def test_a_file_held_for_a_moment_at_the_start_and_at_a_step_is_waited_out_without_a_report(wine):
    """At the start the file is let go at once after the program's first open of it
    has been refused (the watch sees every open, the refused ones too); at the step,
    once the program has written its new file beside the held one and goes on to
    put it in the held one's place. Either way the hold overlaps the program's
    access, and ends within the half second the program keeps trying."""
    write_user_values(wine.settings)

    with watching(wine.settings, Watch.IN_OPEN) as watch:
        hold = FileHold(wine, wine.settings, "start-holder")
        opens = watch.count()
        quorlen = wine.start_quorlen()
        watch.wait(opens, timeout=120)
        hold.release()

        quorlen.wait_main_window()
        quorlen.find_controls()
        # The load went through to its end: the hotkey after it is registered.
        assert wine.driver.hotkey_check() == "taken", "Ctrl+F after a start with the file held for a moment"
        quorlen.wait_refresh(quorlen.lr_box, "98")
        quorlen.wait_refresh(quorlen.ud_box, "150")
        wine.driver.barrier(quorlen.main)
        assert wine.quorlen_boxes() == 0, "reports after a start with the file held for a moment"

    with watching(wine.scratch, Watch.IN_CLOSE_WRITE, "qrl*.tmp") as written:
        hold = FileHold(wine, wine.settings, "step-holder")
        before = written.count()
        click = wine.programs.start(wine.outputs.driver, "--out", winpath(wine.scratch / "click.out"), "click-held",
                                    "--hwnd", quorlen.group, *map(str, LR_PLUS))
        written.wait(before, timeout=120)
        hold.release()
        assert click.wait_exit(120) == 0, "exit code of the driver's click on +"

    wine.driver.barrier(quorlen.main)
    assert wine.quorlen_boxes() == 0, "reports after + with the file held for a moment"
    assert wine.settings.read_bytes() == crlf("99", "150"), "settings file after + with the file held for a moment"
    assert our_leftovers(wine.scratch) == [], "temporary files of ours left beside the settings file"


# --- a full disk ------------------------------------------------------------------------

@pytest.fixture
def tool_on_small_disk(wine):
    """quorlen.exe and the user's settings file in a folder of their own on a small
    tmpfs, with room to spare until a test fills it; the tmpfs goes whatever way the
    test ends, after the programs using it."""
    folder = wine.scratch / "tool"
    room = wine.quorlen_exe.stat().st_size + (256 << 10)
    with small_disk(folder, room):
        try:
            shutil.copy(wine.quorlen_exe, folder)
            write_user_values(folder / wine.settings.name)
            yield folder
        finally:
            wine.programs.end_all()


def test_a_full_disk_refuses_a_step_and_the_close_keeps_the_old_file_and_the_close_writes_once_there_is_room(
        wine, tool_on_small_disk):
    folder = tool_on_small_disk
    settings = folder / wine.settings.name
    quorlen = wine.open_quorlen(folder / "quorlen.exe")
    quorlen.wait_refresh(quorlen.lr_box, "98")
    filler = folder / "filler"
    fill(filler)
    cannot_create = wine.file_report("Cannot create file", ERROR_DISK_FULL, settings)

    report = wine.driver.run(["click-held", "--hwnd", quorlen.group, *LR_PLUS],
                             ["box", "--caption", APP_TITLE, "--ok", "click"])
    assert [unquote(line) for line in report] == [cannot_create], "report of + on a full disk"
    assert settings.read_bytes() == USER_VALUES, "settings file after + on a full disk"
    assert our_leftovers(folder) == [], "temporary files of ours after + on a full disk"
    # The store took the step all the same, so the refresh keeps it.
    quorlen.wait_refresh(quorlen.lr_box, "99")

    report = wine.driver.run(["post", "--hwnd", quorlen.main, WM_CLOSE, 0, 0],
                             ["box", "--caption", APP_TITLE, "--ok", "click"])
    assert [unquote(line) for line in report] == [cannot_create], "report of closing on a full disk"
    assert wine.driver.run(["barrier", "--hwnd", quorlen.main, "--timeout", 60000], ["hotkey-check", "ctrl+f"]) \
        == ["taken"], "Ctrl+F after the failed close"
    assert quorlen.program.alive(), "quorlen ended after closing on a full disk"
    assert settings.read_bytes() == USER_VALUES, "settings file after closing on a full disk"
    assert our_leftovers(folder) == [], "temporary files of ours after closing on a full disk"

    filler.unlink()
    quorlen.close()
    assert quorlen.program.wait_exit(60) == 0, "exit code after closing once there is room"
    assert settings.read_bytes() == crlf("99", "150"), "settings file after closing once there is room"
    assert all_temporary_files(folder) == [], "temporary files left beside the settings file"


# --- killed -----------------------------------------------------------------------------

KILLED_RUNS = 16
CLICKS_PER_BURST = 40
# The kill comes this long at most after the burst's first write: well inside the
# burst, whose steps each write the file.
LATEST_KILL_S = 0.8
WHOLE_FILE = re.compile(rb"(\d+)\r\n141\r\n")


def chained(commands) -> list[str]:
    """The words of driver commands run one after the other in one driver process."""
    words = []
    for command in commands:
        words += (["--then"] if words else []) + [str(word) for word in command]
    return words


def bytes_or_none(path):
    try:
        return path.read_bytes()
    except FileNotFoundError:
        return None


@pytest.mark.timeout(1200)
def test_a_program_killed_at_any_moment_of_a_burst_of_steps_leaves_one_whole_value(wine):
    """Each run starts the program on what the kill before left and kills it at a
    random moment of a burst of "+"; the file then holds one whole value, one the
    burst reached. A kill in the middle of a save may leave our temporary file
    behind: it is printed, and the next run must not trip on it."""
    seed = int(os.environ.get("QUORLEN_KILL_SEED", time.time_ns() % 1_000_000))
    print(f"kill moments from seed {seed} (QUORLEN_KILL_SEED={seed} repeats them)")
    moments = random.Random(seed)
    value = 106
    leftovers_seen = []

    for run in range(KILLED_RUNS):
        what = f"run {run} (seed {seed})"
        quorlen = wine.open_quorlen()
        # Whatever the kill before left, this run loads the last whole value.
        quorlen.wait_refresh(quorlen.lr_box, str(value))
        assert wine.quorlen_boxes() == 0, f"reports at the start of {what}"

        before = wine.settings.read_bytes()
        clicks = wine.programs.start(wine.outputs.driver, "--out", winpath(wine.scratch / "burst.out"),
                                     *chained([["click-held", "--hwnd", quorlen.group, *LR_PLUS]] * CLICKS_PER_BURST))
        wait_until(lambda: bytes_or_none(wine.settings) != before, 120, f"the burst's first write in {what}")
        time.sleep(moments.uniform(0, LATEST_KILL_S))  # the random moment itself, not a wait
        quorlen.program.kill()
        clicks.kill()
        wine.driver.run(["wait-gone", "--hwnd", quorlen.main, "--timeout", 60000])

        data = bytes_or_none(wine.settings)
        whole = data is not None and WHOLE_FILE.fullmatch(data)
        assert whole, f"settings file after {what}: {data!r}"
        written = int(whole.group(1))
        assert value < written <= value + CLICKS_PER_BURST, f"left-right value after {what}, from {value}"
        value = written
        leftovers_seen.append(our_leftovers(wine.scratch))

    print("our temporary files after each kill:", leftovers_seen)


MOVE_KILL_RUNS = 8


@pytest.mark.timeout(600)
def test_a_program_killed_as_its_save_moves_files_leaves_the_old_or_the_new_file(wine):
    """The kill comes as soon as a step's save renames a file in the folder, at the
    moment a save is most fragile: whatever the program renames, the settings file
    is there, with the old value or the new one."""
    value = 106
    for run in range(MOVE_KILL_RUNS):
        quorlen = wine.open_quorlen()
        quorlen.wait_refresh(quorlen.lr_box, str(value))
        with watching(wine.scratch, Watch.IN_MOVED_FROM) as moves:
            clicks = wine.programs.start(wine.outputs.driver, "--out", winpath(wine.scratch / "burst.out"),
                                         *chained([["click-held", "--hwnd", quorlen.group, *LR_PLUS]] * 3))
            moves.wait(0, timeout=120)
            quorlen.program.kill()
        clicks.kill()
        wine.driver.run(["wait-gone", "--hwnd", quorlen.main, "--timeout", 60000])

        data = bytes_or_none(wine.settings)
        assert data in (crlf(str(value), "141"), crlf(str(value + 1), "141")), \
            f"settings file after a kill in run {run}: {data!r}, beside {all_temporary_files(wine.scratch)}"
        value = int(first_line(data))
