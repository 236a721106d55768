"""What the tests of the layout choice, the client area and the refusal box share: a
Wine prefix of a test's own for tests that change the prefix's registry, Wine's
reg.exe, quorlen started beside the stand-in Photoshop, and the pictures the
driver writes, read back as pixels."""

import struct
import subprocess
import zlib
from contextlib import contextmanager
from pathlib import Path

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


class Picture:
    """An RGB picture as the driver writes it: 8-bit RGB rows, each behind filter
    byte 0."""

    def __init__(self, path: Path):
        data = path.read_bytes()
        packed, at = b"", 8
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            if kind == b"IHDR":
                self.width, self.height = struct.unpack(">II", body[:8])
            elif kind == b"IDAT":
                packed += body
            at += 12 + length
        raw = zlib.decompress(packed)
        stride = 1 + 3 * self.width
        assert all(raw[y * stride] == 0 for y in range(self.height)), f"{path} uses row filters"
        self._rows = [raw[y * stride + 1:(y + 1) * stride] for y in range(self.height)]

    def pixel(self, x: int, y: int) -> tuple[int, int, int]:
        row = self._rows[y]
        return row[3 * x], row[3 * x + 1], row[3 * x + 2]

    def crop(self, left: int, top: int, right: int, bottom: int) -> list[list[tuple[int, int, int]]]:
        return [[self.pixel(x, y) for x in range(left, right)] for y in range(top, bottom)]

    def __eq__(self, other):
        return (self.width, self.height, self._rows) == (other.width, other.height, other._rows)


def settled_picture(wine, hwnd, path: Path) -> Picture:
    """The window's picture once two shots in a row are alike."""
    settling = path.with_name("settling.png")

    def settled():
        wine.driver.run(["shot-client", winpath(settling), "--hwnd", hwnd],
                        ["shot-client", winpath(path), "--hwnd", hwnd])
        picture = Picture(path)
        return picture if picture == Picture(settling) else None

    return wait_until(settled, 30, f"the picture of {hwnd} settling", interval=0.2)
