"""The window compared with a reviewed reference picture in tests/e2e/reference/.
E2E_UPDATE_REFERENCES=1 makes a run write the pictures it takes there instead:
look at them before committing them."""

import os
from pathlib import Path

from .driver import DriverFailure
from .wine import wait_until, winpath

REFERENCES = Path(__file__).resolve().parents[1] / "reference"
UPDATE_REFERENCES = os.environ.get("E2E_UPDATE_REFERENCES") == "1"
# Colour channels further apart than this make two pixels different; this many
# different pixels (at 96 DPI) pass, for the edges of letters, which differ a
# little between fonts.
TOLERANCE = 24
MAX_PIXELS = 150


def expect_like_reference(wine, shot_command: str, hwnd: str, name: str, max_pixels: int = MAX_PIXELS):
    """The picture the driver's SHOT_COMMAND ("shot" for the whole window,
    "shot-client" for its client area) takes of HWND matches reference NAME.png,
    once any fade has ended."""
    reference = REFERENCES / f"{name}.png"
    if UPDATE_REFERENCES:
        wine.driver.run([shot_command, winpath(reference), "--hwnd", hwnd])
        print(f"wrote {reference}")
        return
    assert reference.is_file(), f"no reference picture {reference}"
    shot = wine.scratch / f"{name}.png"
    compare = ["compare", winpath(shot), winpath(reference), "--tolerance", TOLERANCE, "--max-pixels", max_pixels]

    def matches():
        try:
            wine.driver.run([shot_command, winpath(shot), "--hwnd", hwnd], compare)
            return True
        except DriverFailure:
            return False

    try:
        wait_until(matches, 30, f"the window looking like {reference}", interval=0.2)
    except AssertionError:
        try:
            wine.driver.run(compare)
        except DriverFailure as difference:
            raise AssertionError(f"the window does not look like {reference}; see {shot}: {difference}") from None
        raise
