"""What the tests of the layout choice, the client area and the refusal box share: a
Wine prefix of a test's own for tests that change the prefix's registry, Wine's
reg.exe, quorlen started beside the stand-in Photoshop, and the pictures the
driver writes, read back as pixels."""

import subprocess
from contextlib import contextmanager
from pathlib import Path

from . import png
from .context import WineTest
from .wine import WineSession, wait_until, winpath


@contextmanager
def wine_test_on_own_prefix(request, session: WineSession, locale: str, outputs, run_root: Path):
    """A WineTest whose prefix is a copy of the session's, on the session's display:
    a registry value the test changes dies with the copy, however the test ends.
    A copy costs about 7 s here against 20-40 s for a new prefix."""
    name = request.node.name.replace("/", "_").replace("[", ".").rstrip("]")
    own = WineSession(run_root / "own-prefixes" / name)
    own.display, own.locale_dir = session.display, session.locale_dir
    subprocess.run(["rm", "-rf", str(own.root)], check=True)
    own.root.mkdir(parents=True)
    subprocess.run(["cp", "-a", str(session.prefix), str(own.prefix)], check=True)
    test = WineTest(own, locale, outputs, run_root / "tests" / name)
    try:
        test.prepare()
        yield test
    finally:
        report = getattr(request.node, "report_call", None)
        try:
            test.end(failed=report is None or report.failed)
        finally:
            subprocess.run(["rm", "-rf", str(own.root)], check=True)


def reg(test: WineTest, *args: str):
    """Runs Wine's reg.exe in the test's prefix; its output goes to reg.out in the
    scratch folder (never a pipe)."""
    test.session.run(["wine", "reg", *args], locale=test.locale, log=test.scratch / "reg.out")


def beside_photoshop(wine: WineTest):
    """Starts the stand-in Photoshop and then quorlen, finds quorlen's controls and
    waits for a refresh: a Ctrl+F after this is laid out with the file's spacing."""
    photoshop = wine.start_target("Photoshop.exe")
    quorlen = wine.open_quorlen()
    quorlen.wait_refresh(quorlen.lr_box, wine.settings.read_bytes().split(b"\r\n")[0].decode())
    return photoshop, quorlen


def settled_picture(wine, hwnd, path: Path) -> png.Picture:
    """The window's picture once two shots in a row are alike."""
    settling = path.with_name("settling.png")

    def settled():
        wine.driver.run(["shot-client", winpath(settling), "--hwnd", hwnd],
                        ["shot-client", winpath(path), "--hwnd", hwnd])
        picture = png.read(path)
        return picture if picture == png.read(settling) else None

    return wait_until(settled, 30, f"the picture of {hwnd} settling", interval=0.2)
