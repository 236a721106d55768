#!/usr/bin/env bash
# Unpacks the release zip with one unzipper and starts quorlen.exe from the
# unpacked folder under Wine, as a studio would after unzipping: the window comes
# up without any message, shows the spacing of the settings file it ships with
# (106 and 141, so the Chinese file name came out right), and closes on WM_CLOSE.
#
#   check_unzipped_start.sh TOOL PACKAGE DRIVER FOLDER
#
# TOOL as for unzip_with.sh; DRIVER is the test driver.exe of the same build (32 or
# 64-bit); FOLDER is made afresh. The caller provides the Wine session: DISPLAY,
# WINEPREFIX (a 32-bit exe needs wine32; it runs in a win32 prefix and in a
# win64 one) and the locale.
set -euo pipefail
tool=$1 package=$2 driver=$3 folder=$(realpath -m "$4")
readonly TITLE="Quorlen[1.2.0.0]" CLASS=TForm1 WM_CLOSE=0x10

fail() { echo "FAIL ($tool): $*" >&2; exit 1; }
winpath() { printf 'Z:%s\n' "${1//\//\\}"; }
# The driver's output goes through a file: Wine's console would recode it.
drv() {
  rm -f "$folder.driver.out"
  wine "$driver" --out "$(winpath "$folder.driver.out")" "$@" </dev/null >"$folder.driver.err" 2>&1 ||
    fail "driver $*: $(cat "$folder.driver.err")"
  cat "$folder.driver.out"
}

bash "$(dirname "$0")/unzip_with.sh" "$tool" "$package" "$folder"
(cd "$folder" && exec wine ./quorlen.exe) >"$folder.wine.log" 2>&1 </dev/null &
quorlen=$!
trap 'kill -KILL $quorlen 2>/dev/null || true' EXIT

main=$(drv wait-window --title "$TITLE" --class "$CLASS")
# The spacing boxes are the window's two edit boxes. The once-a-second refresh
# rewrites them from the settings file; "?" makes its arrival visible.
mapfile -t boxes < <(drv tree --hwnd "$main" | sed -n 's/^ *hwnd=\(0x[0-9a-f]*\) class="TbsSkinEdit".*/\1/p')
[ ${#boxes[@]} = 2 ] || fail "the window has ${#boxes[@]} spacing boxes, expected 2"
drv set-text --hwnd "${boxes[0]}" "?" --then wait-text --hwnd "${boxes[0]}" 106 \
  --then set-text --hwnd "${boxes[1]}" "?" --then wait-text --hwnd "${boxes[1]}" 141 >/dev/null ||
  fail "the spacing boxes do not show the shipped 106 and 141"
# Reports come from the start and from those refreshes, all handled by now.
boxes_open=$(drv box-count --caption "$TITLE" --then box-count --caption 错误)
[ "$boxes_open" = $'0\n0' ] || fail "message boxes open: $(tr '\n' ' ' <<<"$boxes_open")"

drv post --hwnd "$main" $WM_CLOSE 0 0 >/dev/null
for _ in $(seq 100); do
  kill -0 $quorlen 2>/dev/null || break
  sleep 0.1
done
kill -0 $quorlen 2>/dev/null && fail "quorlen.exe still runs 10 s after WM_CLOSE"
wait $quorlen || fail "quorlen.exe ended with exit code $?"
trap - EXIT
echo "$tool: quorlen.exe started from the unpacked folder, showed 106 and 141, no message, closed"
