"""Real faults of the file system for the settings tests: a file held open without
sharing by another program, a watch that sees every open of a file (so a test
knows a hold overlapped the program's access), a small disk that is full, and the
temporary files a save may leave beside the settings file."""

import ctypes
import fnmatch
import os
import select
import struct
import subprocess
import time
from contextlib import contextmanager
from pathlib import Path

from .programs import Program, wait_for_file_line
from .wine import winpath

# The name the program gives its temporary file: GetTempFileNameW with the prefix "qrl".
OUR_TEMPORARY_PATTERNS = ("qrl*.tmp",)


def our_leftovers(folder: Path) -> list[str]:
    """The program's own temporary files in FOLDER, by name."""
    return sorted({path.name for pattern in OUR_TEMPORARY_PATTERNS for path in folder.glob(pattern)})


def all_temporary_files(folder: Path) -> list[str]:
    """Every *.tmp and *.bak in FOLDER, whoever made it."""
    return sorted(path.name for pattern in ("*.tmp", "*.bak") for path in folder.glob(pattern))


# --- a file held open ---------------------------------------------------------------

class FileHold:
    """Another program holding a file open without sharing, as a scanner or a backup
    agent does: every other open of the file fails until it lets go."""

    def __init__(self, wine, path: Path, name: str = "holder"):
        out = wine.scratch / f"{name}.out"
        out.unlink(missing_ok=True)
        self.program: Program = wine.programs.start(wine.outputs.driver, "--out", winpath(out), "hold-file",
                                                     winpath(path))
        wait_for_file_line(out, "held", timeout=60)

    def release(self):
        """Ends the holder; its handle dies with it."""
        self.program.kill()


@contextmanager
def held(wine, path: Path, name: str = "holder"):
    hold = FileHold(wine, path, name)
    try:
        yield hold
    finally:
        hold.release()


class Watch:
    """Counts events of the file system on one file or on the names of a folder
    (inotify), by any process. Under Wine the wineserver opens a file for every
    CreateFileW, also for one refused for a sharing violation; GetFileAttributesW
    does not open it."""

    IN_CLOSE_WRITE = 0x08
    IN_OPEN = 0x20
    IN_MOVED_FROM = 0x40
    IN_CREATE = 0x100
    _EVENT = struct.Struct("iIII")

    def __init__(self, path: Path, mask: int, names: str | None = None):
        """Events of MASK on PATH; for a folder, only those on names that match the
        pattern NAMES."""
        libc = ctypes.CDLL(None, use_errno=True)
        self._fd = libc.inotify_init1(os.O_CLOEXEC | os.O_NONBLOCK)
        if self._fd < 0:
            raise OSError(ctypes.get_errno(), "inotify_init1")
        if libc.inotify_add_watch(self._fd, os.fsencode(path), mask) < 0:
            error = ctypes.get_errno()
            os.close(self._fd)
            raise OSError(error, f"inotify_add_watch {path}")
        self._names = names
        self.events = 0

    def _take(self):
        try:
            data = os.read(self._fd, 64 * 1024)
        except BlockingIOError:
            return
        offset = 0
        while offset < len(data):
            _, _, _, length = self._EVENT.unpack_from(data, offset)
            name = data[offset + self._EVENT.size:offset + self._EVENT.size + length].rstrip(b"\0")
            offset += self._EVENT.size + length
            if self._names is None or fnmatch.fnmatch(os.fsdecode(name), self._names):
                self.events += 1

    def count(self) -> int:
        """The events seen so far. Events alike that follow each other unread are
        merged into one by the system: only "at least one more" can be told."""
        self._take()
        return self.events

    def wait(self, after: int, timeout: float) -> int:
        """Until more than AFTER events have been seen; their count."""
        deadline = time.monotonic() + timeout
        while self.count() <= after:
            left = deadline - time.monotonic()
            ready, _, _ = select.select([self._fd], [], [], max(left, 0))
            if not ready:
                raise AssertionError(f"no event on the watched file within {timeout} s")
        return self.events

    def close(self):
        os.close(self._fd)


@contextmanager
def watching(path: Path, mask: int, names: str | None = None):
    watch = Watch(path, mask, names)
    try:
        yield watch
    finally:
        watch.close()


# --- a full disk ----------------------------------------------------------------------

@contextmanager
def small_disk(folder: Path, size_bytes: int):
    """FOLDER as a tmpfs of SIZE_BYTES (rounded up to pages) for the block; taken
    away again whatever way the block ends. Programs still using it must be ended
    before, or it is detached lazily and goes when they end."""
    folder.mkdir(parents=True, exist_ok=True)
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size_bytes},mode=0755", "tmpfs", str(folder)],
                   check=True)
    try:
        yield folder
    finally:
        if subprocess.run(["umount", str(folder)], stderr=subprocess.DEVNULL).returncode != 0:
            subprocess.run(["umount", "-l", str(folder)], check=True)


def fill(path: Path) -> int:
    """Writes zeros into the new file PATH until its file system is full; how many
    bytes went in."""
    written = 0
    chunk = bytes(4096)
    with open(path, "wb", buffering=0) as filler:
        while True:
            try:
                count = filler.write(chunk)
            except OSError as error:
                if error.errno == 28:  # ENOSPC
                    return written
                raise
            written += count
