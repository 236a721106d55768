#!/usr/bin/env python3
"""Packs the release zip a studio downloads.

    make_package.py --exe quorlen.exe --output quorlen-VERSION-win64.zip

Entries get one fixed time stamp and fixed attributes, in a fixed order, so two
builds of one commit give the same bytes.

The Chinese names are stored in GBK, the OEM code page of a Chinese Windows, with
no UTF-8 flag: that is how the zip folder of Windows 7, 10 and 11 reads them. Each
also carries its UTF-8 form in an Info-ZIP Unicode Path extra field, which Info-ZIP
unzip, 7-Zip and libarchive (bsdtar) read in its place, on any system.
"""
import argparse
import pathlib
import struct
import zipfile
import zlib

HERE = pathlib.Path(__file__).resolve().parent
TIMESTAMP = (2026, 1, 1, 0, 0, 0)
NAME_ENCODING = "gbk"
UNICODE_PATH_FIELD = 0x7075


class OemNamedEntry(zipfile.ZipInfo):
    """An entry whose name is written in NAME_ENCODING: Python itself writes only
    ASCII or UTF-8 names, through this one method."""
    __slots__ = ()

    def _encodeFilenameFlags(self):
        return self.filename.encode(NAME_ENCODING), self.flag_bits


def unicode_path_field(name):
    """Header id, size, version 1, the CRC of the name as stored, the name in UTF-8."""
    utf8 = name.encode("utf-8")
    return struct.pack("<HHBI", UNICODE_PATH_FIELD, 5 + len(utf8), 1,
                       zlib.crc32(name.encode(NAME_ENCODING))) + utf8


def add(archive, name, data):
    entry = OemNamedEntry(name, date_time=TIMESTAMP)
    entry.compress_type = zipfile.ZIP_DEFLATED
    entry.create_system = 0  # MS-DOS: no Unix permission bits
    entry.external_attr = 0x20  # FILE_ATTRIBUTE_ARCHIVE
    if not name.isascii():
        entry.extra = unicode_path_field(name)
    archive.writestr(entry, data, compresslevel=9)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True, type=pathlib.Path)
    parser.add_argument("--output", required=True, type=pathlib.Path)
    args = parser.parse_args()

    with zipfile.ZipFile(args.output, "w") as archive:
        add(archive, "quorlen.exe", args.exe.read_bytes())
        add(archive, "配置文件.txt", (HERE / "配置文件.txt").read_bytes())
        add(archive, "使用说明.txt", (HERE / "使用说明.txt").read_bytes())
        add(archive, "LICENSE.txt", (HERE.parent / "LICENSE").read_bytes().replace(b"\n", b"\r\n"))


if __name__ == "__main__":
    main()
