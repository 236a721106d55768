"""What one test works with: a scratch folder holding quorlen.exe and its default
settings file, the driver, and the programs the test starts (all ended by their
ids when the test ends, whatever way it ends)."""

import os
import shutil
from dataclasses import dataclass
from pathlib import Path

from . import keylog
from .apps import APP_CLASS, APP_TITLE, TARGET_FOLDERS, STANDIN_CLASS, Quorlen, Target
from .driver import Driver
from .programs import Programs
from .wine import WineSession, winpath

SETTINGS_NAME = "配置文件.txt"
DEFAULT_SETTINGS = b"106\r\n141\r\n"
# 2001-01-01 00:00:00 UTC: a file stamped with it and then written is newer.
OLD_STAMP = 978307200


@dataclass(frozen=True)
class BuildOutputs:
    driver: Path
    targets: Path
    quorlen: Path
    package: Path
    shop_address: str


class WineTest:
    def __init__(self, session: WineSession, locale: str, outputs: BuildOutputs, scratch: Path):
        self.session = session
        self.locale = locale
        self.outputs = outputs
        self.scratch = scratch
        self.settings = scratch / SETTINGS_NAME
        self.quorlen_exe = scratch / "quorlen.exe"
        self.programs = Programs(session, locale, scratch / "wine.log")
        self.driver = Driver(session, locale, outputs.driver, scratch)

    def prepare(self):
        shutil.rmtree(self.scratch, ignore_errors=True)
        self.scratch.mkdir(parents=True)
        shutil.copy(self.outputs.quorlen, self.quorlen_exe)
        self.settings.write_bytes(DEFAULT_SETTINGS)
        self.session.restart_wineserver(self.locale, log=self.scratch / "wine.log")

    def end(self, failed: bool):
        if failed:
            try:
                self.driver.shot(self.scratch / "failure.png")
                print(f"screen at failure: {self.scratch / 'failure.png'}")
            except Exception as error:  # the screen is a help, not the verdict
                print(f"no screenshot at failure: {error}")
        self.programs.end_all()
        self.session.kill_wineserver(self.locale)

    def backdate_settings(self, path: Path | None = None):
        """Stamps the settings file long ago, so that any write shows."""
        os.utime(path or self.settings, (OLD_STAMP, OLD_STAMP))

    def settings_written(self, path: Path | None = None) -> bool:
        """Whether the settings file was written since it was backdated."""
        return (path or self.settings).stat().st_mtime != OLD_STAMP

    # --- quorlen ------------------------------------------------------------------

    def start_quorlen(self, exe: Path | None = None) -> Quorlen:
        return Quorlen(self.driver, self.programs.start(exe or self.quorlen_exe))

    def open_quorlen(self, exe: Path | None = None) -> Quorlen:
        """Starts quorlen, waits for its window and finds its controls."""
        quorlen = self.start_quorlen(exe)
        quorlen.wait_main_window()
        quorlen.find_controls()
        return quorlen

    def file_report(self, what: str, error_code: int, path: Path | None = None) -> str:
        """The report of a settings file that cannot be created or opened (WHAT:
        "Cannot create file", "Cannot open file") for a system error code, with the
        file's path as the program spells it. The system's own text loses its
        closing full stop, ASCII or Chinese, before the report adds its period."""
        reason = self.driver.system_error(error_code).removesuffix("。").removesuffix(".")
        return f'{what} "{winpath(path or self.settings)}". {reason}.'

    # --- the stand-in ---------------------------------------------------------------

    def target_log_path(self, name: str) -> Path:
        return self.scratch / f"keys-{TARGET_FOLDERS[name]}.log"

    def start_target(self, name: str = "Photoshop.exe", *options: str) -> Target:
        """Starts the stand-in copy called NAME with its key log in the scratch
        folder (and its OPTIONS), waits for its window and brings it to the front."""
        log = self.target_log_path(name)
        program = self.programs.start(self.outputs.targets / TARGET_FOLDERS[name] / name, winpath(log), *options)
        hwnd = self.driver.wait_window(title=f"Stand-in {name}", cls=STANDIN_CLASS, front=True)
        return Target(self.driver, program, hwnd, log)

    def ctrl_f_into(self, target: Target, quorlen: Quorlen) -> list[keylog.KeyMessage]:
        """Ctrl+F with the target in front: the key messages quorlen typed into it,
        without the driver's own Ctrl+F and the marker key behind."""
        before = len(target.messages())
        self.driver.run(["front", "--hwnd", target.hwnd], ["keys", "ctrl+f"],
                        ["barrier", "--hwnd", quorlen.main, "--timeout", 60000], timeout=120)
        target.sync()
        return keylog.typed_for_ctrl_f(target.messages()[before:])

    def quorlen_boxes(self) -> int:
        return self.driver.box_count(APP_TITLE)


__all__ = ["WineTest", "BuildOutputs", "APP_TITLE", "APP_CLASS", "SETTINGS_NAME", "DEFAULT_SETTINGS"]
