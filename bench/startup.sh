#!/usr/bin/env bash
# Start-up and memory of quorlen.exe against a bare Chinese window, under Wine (see startup.py).
#
#   bench/startup.sh [BUILD_DIR] [RUNS]    (defaults: build/windows, 15)
exec /usr/bin/python3 "$(dirname "$0")/startup.py" "$@"
