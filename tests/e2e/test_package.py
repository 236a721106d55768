"""The release zip, unpacked into a folder of its own by each unzipper a studio may
use and started from there, comes up without any message and lays out "1寸9张"
into Photoshop with the default spacing it ships with: the Chinese file names came
out right, or the program would start without its settings."""

import subprocess
from pathlib import Path

import pytest

from harness.context import APP_TITLE, DEFAULT_SETTINGS, SETTINGS_NAME
from harness.keylog import assert_actions
from model import texts
from model.layout_keys import KEY_J, expand, expected_actions, prologue
from test_gate import balanced


UNZIP_WITH = Path(__file__).resolve().parents[1] / "release/unzip_with.sh"


@pytest.mark.parametrize("unzipper", ["unzip", "7z", "bsdtar", "python"])
def test_unpacked_release_lays_out_1_cun_9_with_the_spacing_it_ships_with(wine, unzipper):
    folder = wine.scratch / "package"
    subprocess.run(["bash", str(UNZIP_WITH), unzipper, str(wine.outputs.package), str(folder)], check=True)
    assert sorted(path.name for path in folder.iterdir()) == sorted(
        ["quorlen.exe", SETTINGS_NAME, "使用说明.txt", "LICENSE.txt"]), f"files {unzipper} unpacked"
    assert (folder / SETTINGS_NAME).read_bytes() == DEFAULT_SETTINGS, "settings file the package ships"

    quorlen = wine.open_quorlen(folder / "quorlen.exe")
    photoshop = wine.start_target("Photoshop.exe")
    # Until the first refresh, a second after start, a layout is typed with spacing
    # 0; after one, with the values of the shipped file.
    quorlen.wait_refresh(quorlen.lr_box, "106")
    typed = [message.action for message in wine.ctrl_f_into(photoshop, quorlen)]

    assert typed[:10] == expand(prologue()), "first keys typed into Photoshop"
    assert balanced(typed), "a key typed into Photoshop was left down or released twice"
    assert typed.count((KEY_J, True)) == 8, "Ctrl+J copies for nine photos"
    assert_actions(typed, expected_actions("1寸9张", 106, 141), "the layout typed into Photoshop")
    assert (wine.driver.box_count(APP_TITLE), wine.driver.box_count(texts.DUPLICATE_CAPTION)) == (0, 0), \
        "message boxes of quorlen"
