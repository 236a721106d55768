#!/usr/bin/env bash
# Runs Quorlen's main job under Wine: the real quorlen.exe beside the stand-in
# "Photoshop.exe", in a folder with the default settings file.
#
#   scripts/run-demo.sh [build-folder]        (default: <repo>/build/windows)
#
# Without $DISPLAY it starts its own Xvfb, brings the stand-in to the front,
# presses Ctrl+F itself, waits until every key of the layout has arrived, saves a
# screenshot of both windows (it prints the path) and ends what it started.
# With $DISPLAY it leaves both programs running for you to press Ctrl+F.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build/windows}

"$repo/scripts/install-deps.sh"
(cd "$repo" && cmake --preset windows -B "$build" >/dev/null)
cmake --build "$build" -j 2 --target quorlen driver standin test_hook >/dev/null

exec /usr/bin/python3 "$repo/scripts/run_demo.py" "$build"
