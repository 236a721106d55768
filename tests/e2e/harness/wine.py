"""The Wine session of a test run: an Xvfb display, the private zh_CN.UTF-8 locale
and a fresh prefix with a virtual desktop, and the environment a Wine process of a
test gets for a locale."""

import os
import shutil
import subprocess
import time
from pathlib import Path

DESKTOP_SIZE = "1024x768"
LOCALES = ("zh_CN.UTF-8", "C.UTF-8")


def winpath(path) -> str:
    """A Unix path as Windows programs under Wine see it: / is drive Z:."""
    return "Z:" + str(path).replace("/", "\\")


class WineSession:
    def __init__(self, root: Path):
        self.root = root
        self.prefix = root / "prefix"
        self.locale_dir = root / "locale"
        self.display = None
        self._xvfb = None

    # --- the environment --------------------------------------------------------

    def env(self, locale: str = "zh_CN.UTF-8", extra: dict | None = None) -> dict:
        env = dict(os.environ)
        env.update(
            WINEPREFIX=str(self.prefix),
            WINEDEBUG="-all",
            # No Mono or Gecko installer on a fresh prefix, no menu entries for the host.
            WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
            DISPLAY=self.display,
            LC_ALL=locale,
        )
        # Wine takes the ANSI code page from the locale; the Chinese one is built
        # into a private folder, which only the programs we start are pointed at.
        if locale.startswith("zh_CN"):
            env["LOCPATH"] = str(self.locale_dir)
        else:
            env.pop("LOCPATH", None)
        if extra:
            env.update(extra)
        return env

    def run(self, args, locale="zh_CN.UTF-8", timeout=120, log=None, check=True):
        """Runs a Wine tool to its end. Output goes to a file: a Wine program's
        output through a pipe may never see its end (wineserver inherits it)."""
        log = log or self.root / "wine-tools.log"
        with open(log, "ab") as out:
            result = subprocess.run(args, env=self.env(locale), stdin=subprocess.DEVNULL, stdout=out,
                                    stderr=out, timeout=timeout)
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(map(str, args))} exited {result.returncode}; see {log}")
        return result.returncode

    def restart_wineserver(self, locale="zh_CN.UTF-8", log=None):
        """Global atoms and hotkeys outlive killed processes: every test gets a new
        wineserver, kept alive (-p) for all its Wine processes."""
        self.kill_wineserver(locale)
        self.run(["wineserver", "-p"], locale=locale, log=log)

    def kill_wineserver(self, locale="zh_CN.UTF-8"):
        self.run(["wineserver", "-k"], locale=locale, check=False)

    # --- set-up and tear-down ---------------------------------------------------

    def start(self, display: str | None = None, keep_prefix: bool = False):
        """Starts Xvfb (or uses DISPLAY), builds the locale and makes a fresh prefix
        (or keeps the one there, when asked: making one takes half a minute)."""
        self.root.mkdir(parents=True, exist_ok=True)
        if display:
            self.display = display
        else:
            self._start_xvfb()
        self._make_locale()
        if not (keep_prefix and (self.prefix / "system.reg").exists()):
            self._make_prefix()

    def stop(self):
        if self.display:
            self.kill_wineserver()
        if self._xvfb:
            self._xvfb.kill()
            self._xvfb.wait()
            self._xvfb = None

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        log = open(self.root / "xvfb.log", "wb")
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise RuntimeError(f"Xvfb did not report its display; see {self.root / 'xvfb.log'}")
        self.display = ":" + number

    def _make_locale(self):
        if (self.locale_dir / "zh_CN.UTF-8").is_dir():
            return
        self.locale_dir.mkdir(parents=True, exist_ok=True)
        # localedef warns about harmless details of the source and exits 1 for it;
        # the compiled folder tells whether it worked.
        subprocess.run(["localedef", "-i", "zh_CN", "-f", "UTF-8", str(self.locale_dir / "zh_CN.UTF-8")],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not (self.locale_dir / "zh_CN.UTF-8").is_dir():
            raise RuntimeError("localedef could not build zh_CN.UTF-8")

    def _make_prefix(self):
        """A fresh prefix with a virtual desktop: inside it hiding and destroying
        windows is instant (no window manager to wait for) and SetForegroundWindow
        works. Event log, network and plug-and-play services start on demand only:
        nothing here uses them, and every test's new Wine session starts sooner."""
        self.kill_wineserver()
        shutil.rmtree(self.prefix, ignore_errors=True)
        log = self.root / "wineboot.log"
        self.run(["wineboot", "-i"], log=log, timeout=300)
        settings = self.root / "settings.reg"
        settings.write_text(
            "REGEDIT4\n\n"
            "[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\n\"Desktop\"=\"Default\"\n\n"
            f"[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\n\"Default\"=\"{DESKTOP_SIZE}\"\n\n"
            "[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\n\"ShowCrashDialog\"=dword:00000000\n\n"
            + "".join(f"[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\{service}]\n"
                      "\"Start\"=dword:00000003\n\n"
                      for service in ("Eventlog", "NDIS", "nsiproxy", "PlugPlay")))
        self.run(["wine", "regedit", "/S", winpath(settings)], log=log)
        self.run(["wineserver", "-w"], log=log, timeout=300)


def wait_until(condition, timeout: float, what: str, interval: float = 0.05):
    """Polls CONDITION until it gives a true value, which it returns; fails with
    WHAT after TIMEOUT seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: not within {timeout} s")
        time.sleep(interval)
