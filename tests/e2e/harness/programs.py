"""Windows programs a test starts under Wine: each is remembered by its process id
and ended by that id when the test ends, whatever way it ends."""

import signal
import subprocess
import time
from pathlib import Path

from .wine import WineSession


class Program:
    def __init__(self, popen: subprocess.Popen, name: str):
        self._popen = popen
        self.name = name

    @property
    def pid(self) -> int:
        return self._popen.pid

    def alive(self) -> bool:
        return self._popen.poll() is None

    def wait_exit(self, timeout: float = 20) -> int:
        """The exit code, once the program has ended."""
        try:
            return self._popen.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{self.name} (pid {self.pid}) still runs after {timeout} s") from None

    def kill(self):
        if self.alive():
            self._popen.send_signal(signal.SIGKILL)
        self._popen.wait()


class Programs:
    """Starts programs for one test and ends every one of them by its id."""

    def __init__(self, session: WineSession, locale: str, log: Path):
        self._session = session
        self._locale = locale
        self._log = log
        self._started: list[Program] = []

    def start(self, exe: Path, *args: str, env: dict | None = None) -> Program:
        """Starts EXE with ARGS from its own folder."""
        exe = Path(exe)
        with open(self._log, "ab") as log:
            popen = subprocess.Popen(["wine", str(exe), *args], cwd=exe.parent,
                                     env=self._session.env(self._locale, env),
                                     stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        program = Program(popen, exe.name)
        self._started.append(program)
        return program

    def end_all(self):
        for program in reversed(self._started):
            program.kill()
        self._started.clear()


def wait_for_file_line(path: Path, line: str, timeout: float = 20):
    """Until the text file PATH holds LINE as a whole line."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            if line in path.read_text(errors="replace").splitlines():
                return
        except FileNotFoundError:
            pass
        if time.monotonic() > deadline:
            raise AssertionError(f"no line {line!r} in {path} after {timeout} s")
        time.sleep(0.05)
