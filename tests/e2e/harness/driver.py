"""driver.exe, the hands and eyes of the tests, as a Python object.

Each call starts the driver under Wine; commands given together run in one driver
process (joined by --then), which is much cheaper than one process each. The
driver writes to a file: a Wine program's output through a pipe may never end."""

import re
import subprocess
import time
from pathlib import Path

from .wine import WineSession, winpath

Command = list  # a driver command and its arguments, e.g. ["front", "--hwnd", hwnd]
LAUNCH_ATTEMPTS = 3


class DriverFailure(AssertionError):
    pass


def unquote(text: str) -> str:
    """A text as the driver prints it: in double quotes, with backslash escapes."""
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise ValueError(f"not a quoted driver text: {text!r}")
    escapes = {'"': '"', "\\": "\\", "r": "\r", "n": "\n", "t": "\t"}

    def escape(match):
        code = match.group(1)
        return chr(int(code[1:], 16)) if code.startswith("x") else escapes[code]

    return re.sub(r'\\(x[0-9a-f]{2}|["\\rnt])', escape, text[1:-1])


class Driver:
    def __init__(self, session: WineSession, locale: str, exe: Path, scratch: Path):
        self._session = session
        self._locale = locale
        self._exe = exe
        self._out = scratch / "driver.out"
        self._err = scratch / "driver.err"

    def run(self, *commands: Command, timeout: float = 120) -> list[str]:
        """Runs the commands in one driver process; the lines they printed."""
        args = ["wine", str(self._exe), "--out", winpath(self._out)]
        for index, command in enumerate(commands):
            if index:
                args.append("--then")
            args.extend(str(word) for word in command)
        for attempt in range(LAUNCH_ATTEMPTS):
            self._out.unlink(missing_ok=True)
            with open(self._err, "wb") as err:
                try:
                    result = subprocess.run(args, env=self._session.env(self._locale), stdin=subprocess.DEVNULL,
                                            stdout=err, stderr=err, timeout=timeout)
                except subprocess.TimeoutExpired:
                    raise DriverFailure(f"driver {commands} did not end within {timeout} s") from None
            # The driver makes its output file first thing: without one, Wine did
            # not start it at all (seen once in a while right after a test killed a
            # program), and nothing was done yet that a second launch would repeat.
            if result.returncode == 0 or self._out.exists():
                break
            time.sleep(0.5)
        if result.returncode != 0:
            raise DriverFailure(f"driver {commands}: {self._err.read_text(errors='replace').strip()}")
        return self._out.read_text(encoding="utf-8").splitlines() if self._out.exists() else []

    def one(self, *command) -> str:
        """Runs one command that prints one line; that line."""
        lines = self.run(list(command))
        if len(lines) != 1:
            raise DriverFailure(f"driver {command} printed {lines}, not one line")
        return lines[0]

    # --- windows --------------------------------------------------------------------

    def wait_window(self, title=None, cls=None, front=False, hidden=False, timeout_ms=None) -> str:
        command = ["wait-window"]
        if title is not None:
            command += ["--title", title]
        if cls is not None:
            command += ["--class", cls]
        if front:
            command.append("--front")
        if hidden:
            command.append("--hidden")
        if timeout_ms:
            command += ["--timeout", timeout_ms]
        return self.one(*command)

    def front(self, hwnd):
        self.run(["front", "--hwnd", hwnd])

    def text(self, hwnd) -> str:
        return unquote(self.one("text", "--hwnd", hwnd))

    def texts(self, *hwnds) -> list[str]:
        return [unquote(line) for line in self.run(*(["text", "--hwnd", hwnd] for hwnd in hwnds))]

    def set_text(self, hwnd, text):
        self.run(["set-text", "--hwnd", hwnd, text])

    def tree(self, hwnd) -> list[str]:
        return self.run(["tree", "--hwnd", hwnd])

    def client(self, hwnd) -> tuple[int, ...]:
        return tuple(int(word) for word in self.one("client", "--hwnd", hwnd).split())

    def rect(self, hwnd) -> tuple[int, ...]:
        return tuple(int(word) for word in self.one("rect", "--hwnd", hwnd).split())

    def post(self, hwnd, message, wparam=0, lparam=0):
        self.run(["post", "--hwnd", hwnd, message, wparam, lparam])

    def barrier(self, hwnd, timeout_ms=60000):
        """Returns once the window's thread has taken from its queue everything
        sent, posted, clicked or typed to it before: what it does with them has
        then been done, or is waiting in a box that it opened."""
        self.run(["barrier", "--hwnd", hwnd, "--timeout", timeout_ms], timeout=timeout_ms / 1000 + 60)

    # --- message boxes ----------------------------------------------------------------

    def box(self, caption, ok=None, timeout_ms=None) -> str:
        """The text of an open box with that caption; OK clicked (ok="click") or
        sent to its button (ok="message") when asked."""
        command = ["box", "--caption", caption]
        if ok:
            command += ["--ok", ok]
        if timeout_ms:
            command += ["--timeout", timeout_ms]
        return unquote(self.one(*command))

    def box_count(self, caption, text=None) -> int:
        command = ["box-count", "--caption", caption]
        if text is not None:
            command += ["--text", text]
        return int(self.one(*command))

    def boxes(self, caption, count=None, timeout_ms=None) -> list[str]:
        """The texts of the open boxes with that caption, sorted; with COUNT once
        exactly that many are open."""
        command = ["boxes", "--caption", caption]
        if count is not None:
            command += ["--count", count]
        if timeout_ms:
            command += ["--timeout", timeout_ms]
        return [unquote(line) for line in self.run(command)]

    def close_box(self, caption, text):
        self.run(["close-box", "--caption", caption, "--text", text])

    # --- mouse and keyboard -------------------------------------------------------------

    def click(self, hwnd, point, double=False):
        self.run(["click", "--hwnd", hwnd, *point] + (["--double"] if double else []))

    def click_held(self, hwnd, point, release_at=None):
        """Press and release at client point POINT of HWND (or release at
        RELEASE_AT), each once the window's thread has taken it."""
        self.run(["click-held", "--hwnd", hwnd, *point, *(release_at or ())])

    def keys(self, *keys):
        self.run(["keys", *keys])

    # --- the system -----------------------------------------------------------------------

    def atom(self, name) -> str:
        return self.one("atom", name)

    def hotkey_check(self, chord="ctrl+f") -> str:
        return self.one("hotkey-check", chord)

    def system_error(self, code) -> str:
        return self.one("system-error", code)

    def shot(self, path, hwnd=None):
        self.run(["shot", winpath(path)] + (["--hwnd", hwnd] if hwnd else []))

    def wait_lines(self, path, count, timeout_ms=60000):
        self.run(["wait-lines", winpath(path), count, "--timeout", timeout_ms], timeout=timeout_ms / 1000 + 60)
