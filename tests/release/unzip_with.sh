#!/usr/bin/env bash
# Unpacks a zip with one of the unzippers a studio might use, the way its user
# would call it:
#   unzip_with.sh TOOL ZIP DEST
# TOOL: unzip (Info-ZIP), 7z (7-Zip), bsdtar (libarchive) or python (zipfile,
# told the names are GBK: it reads no Unicode Path field). DEST is made afresh.
# The tools write the names in the locale's encoding, so they run in a UTF-8 one.
set -euo pipefail
tool=$1 zip=$(realpath "$2") dest=$3
export LC_ALL=C.UTF-8

rm -rf "$dest" && mkdir -p "$dest"
case $tool in
  unzip) (cd "$dest" && unzip -q "$zip") ;;
  7z) 7z x -bd -o"$dest" "$zip" >/dev/null ;;
  bsdtar) bsdtar -xf "$zip" -C "$dest" ;;
  python) python3 -m zipfile --metadata-encoding gbk -e "$zip" "$dest" ;;
  *) echo "unzip_with.sh: unknown unzipper $tool (unzip, 7z, bsdtar, python)" >&2; exit 2 ;;
esac
