#!/usr/bin/env bash
# Builds everything and runs every test: the portable code's unit tests natively,
# then quorlen.exe (64- and 32-bit) and the release checks of both packages, and
# last the Windows tests under Wine: a pytest suite that starts its own Xvfb and
# Wine prefix, run on the 64-bit exe and, for its main roads, on the 32-bit one.
# Installs what the machine lacks first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake --preset native
cmake --build --preset native
ctest --preset native

cmake --preset windows
cmake --build --preset windows
ctest --preset windows

cmake --preset windows32
cmake --build --preset windows32
ctest --preset windows32 -R '^release[.]'

# The Windows tests, with Debian's Python (it has python3-pytest), whatever python3
# comes first on the PATH. The 32-bit exe's main roads (start-up, the gate, the four
# layouts, the settings, the ways out, its package from each unzipper) run beside
# the 64-bit suite, each in a display and prefix of its own; the tests mostly wait
# on Wine, so the two share the machine well. The 32-bit report follows the other.
e2e32_report=build/windows32/tests/e2e/pytest.txt
(cd tests/e2e && exec /usr/bin/python3 -m pytest --build ../../build/windows32 test_startup.py test_gate.py \
  test_layout_choice.py test_settings_values.py test_settings_close.py test_shutdown.py test_package.py) \
  >"$e2e32_report" 2>&1 &
e2e32=$!
status=0
/usr/bin/python3 -m pytest tests/e2e --build build/windows || status=$?
wait "$e2e32" || status=$?
cat "$e2e32_report"
exit "$status"
