#!/usr/bin/env python3
"""Checks the release zip: its entries, how their names are stored, the default settings.

The Chinese names are stored in GBK (what a Chinese Windows' zip folder reads),
without the UTF-8 flag, each with an Info-ZIP Unicode Path extra field holding
the UTF-8 name and the CRC-32 of the stored one (what the unzippers of other
systems read).
"""
import struct
import sys
import zipfile
import zlib

EXPECTED = ["quorlen.exe", "配置文件.txt", "使用说明.txt", "LICENSE.txt"]
NAME_ENCODING = "gbk"
UTF8_NAME_FLAG = 0x800
UNICODE_PATH_FIELD = 0x7075


def extra_fields(extra):
    """{header id: data} of an entry's extra field."""
    fields, at = {}, 0
    while at + 4 <= len(extra):
        header, size = struct.unpack_from("<HH", extra, at)
        fields[header] = extra[at + 4:at + 4 + size]
        at += 4 + size
    return fields


def name_failures(entry):
    name = entry.filename
    if entry.flag_bits & UTF8_NAME_FLAG:
        return [f"{name} is marked as a UTF-8 name"]
    if name.isascii():
        return []
    unicode_path = extra_fields(entry.extra).get(UNICODE_PATH_FIELD)
    if unicode_path is None:
        return [f"{name} has no Unicode Path field"]
    version, crc = struct.unpack_from("<BI", unicode_path)
    failures = []
    if version != 1:
        failures.append(f"{name}: Unicode Path field version {version}")
    if crc != zlib.crc32(name.encode(NAME_ENCODING)):
        failures.append(f"{name}: the Unicode Path field's CRC is not that of the stored name")
    if unicode_path[5:] != name.encode("utf-8"):
        failures.append(f"{name}: the Unicode Path field holds {unicode_path[5:]!r}")
    return failures


def main(package, exe):
    failures = []
    with zipfile.ZipFile(package, metadata_encoding=NAME_ENCODING) as archive:
        entries = archive.infolist()
        names = [entry.filename for entry in entries]
        if names != EXPECTED:
            failures.append(f"entries {names}, expected {EXPECTED}")
        for entry in entries:
            failures += name_failures(entry)
        if archive.read("配置文件.txt") != b"106\r\n141\r\n":
            failures.append(f"settings file holds {archive.read('配置文件.txt')!r}")
        if archive.read("quorlen.exe") != open(exe, "rb").read():
            failures.append("quorlen.exe in the zip differs from the built one")
        guide = archive.read("使用说明.txt").decode("utf-8-sig")
        for text in ("Ctrl+F", "热键已被占用", "请切换到Photoshop窗口在使用！", "管理员"):
            if text not in guide:
                failures.append(f"the user guide does not mention {text}")
        if archive.testzip() is not None:
            failures.append("a damaged entry")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
