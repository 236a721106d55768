#!/usr/bin/env bash
# Ctrl+F to the last key of "1寸12张" in the stand-in, under Wine (see ctrl_f_to_last_key.py).
#
#   bench/ctrl_f_to_last_key.sh BUILD_DIR [RUNS]
exec /usr/bin/python3 "$(dirname "$0")/ctrl_f_to_last_key.py" "$@"
