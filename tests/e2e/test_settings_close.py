"""The ways out and the settings file: closing the window writes the settings store
into the file, whatever the file holds by then, and with no file at start it leaves
an empty one; "退出" writes nothing, so a file changed meanwhile keeps the change
and a missing one stays missing; a log-off ends the program at once without
writing the file."""

import pytest

from harness.settings import ENDSESSION_LOGOFF, EXIT, WM_ENDSESSION, WM_QUERYENDSESSION, click_between_reports, crlf

# The file at start (None: no file), and the file after each way out. Another
# program overwrites the file while quorlen runs.
WAYS_OUT = [
    ("close", crlf("120", "90"), crlf("120", "90")),
    ("close", None, b""),
    ("exit", crlf("120", "90"), crlf("999")),
    ("exit", None, None),
]


@pytest.mark.parametrize("way_out, at_start, after", WAYS_OUT,
                         ids=[f"{way}-{'file' if start else 'no_file'}" for way, start, _ in WAYS_OUT])
def test_closing_writes_the_store_and_exit_writes_nothing(wine, way_out, at_start, after):
    if at_start is None:
        wine.settings.unlink()
    else:
        wine.settings.write_bytes(at_start)
    quorlen = wine.start_quorlen()
    quorlen.wait_main_window()
    if at_start is not None:
        wine.settings.write_bytes(crlf("999"))

    if way_out == "close":
        quorlen.close()
    elif at_start is None:
        # Without a file every refresh reports the empty line.
        click_between_reports(wine.driver, quorlen.main, EXIT)
    else:
        wine.driver.click_held(quorlen.main, EXIT)

    assert quorlen.program.wait_exit() == 0, f"exit code after {way_out}"
    if after is None:
        assert not wine.settings.exists(), f"a settings file after {way_out} without one at start"
    else:
        assert wine.settings.read_bytes() == after, f"settings file after {way_out}"


def test_log_off_ends_the_program_without_writing_the_settings_file(wine):
    wine.settings.write_bytes(crlf("120", "90"))
    quorlen = wine.open_quorlen()
    quorlen.wait_refresh(quorlen.lr_box, "120")
    # The store holds 120 and 90; the file holds something else, from long ago.
    wine.settings.write_bytes(crlf("999"))
    wine.backdate_settings()

    wine.driver.run(["post", "--hwnd", quorlen.main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF],
                    ["post", "--hwnd", quorlen.main, WM_ENDSESSION, 1, ENDSESSION_LOGOFF])

    quorlen.program.wait_exit()
    assert wine.settings.read_bytes() == crlf("999"), "settings file after the log-off"
    assert not wine.settings_written(), "time the settings file was last written"
