#!/usr/bin/env python3
"""Reads the version information, the manifest and the icon back from the built exe.

Usage: check_resources.py EXE FILE_VERSION PRODUCT_VERSION (each version a.b.c.d)
"""
import re
import struct
import sys

from pe_image import PeImage

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24


def resources(pe):
    """{(type, name): data} of a PE file's resource section (ids only, first language)."""
    image = pe.image
    rva, _ = pe.directory(2)
    if rva == 0:
        return {}
    base = pe.offset(rva)

    def entries(offset):
        named, ids = struct.unpack_from("<12xHH", image, base + offset)
        for n in range(named + ids):
            key, target = struct.unpack_from("<II", image, base + offset + 16 + 8 * n)
            yield key, target

    found = {}
    for kind, types in entries(0):
        for name, names in entries(types & 0x7FFFFFFF):
            _, language = next(entries(names & 0x7FFFFFFF))
            data_rva, size = struct.unpack_from("<II", image, base + language)
            at = pe.offset(data_rva)
            found[(kind, name)] = image[at:at + size]
    return found


def version_strings(block):
    """The StringFileInfo values of a VS_VERSIONINFO block."""
    strings = {}
    text = block.decode("utf-16-le", errors="replace")
    for key in ("CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
                "OriginalFilename", "ProductName", "ProductVersion"):
        at = text.find(key + "\0")
        if at >= 0:
            value_at = at + len(key) + 1
            value_at += value_at % 2  # values start on a 32-bit boundary
            strings[key] = text[value_at:text.find("\0", value_at)]
    return strings


def version_words(version):
    """The two 32-bit words of a fixed version a.b.c.d."""
    a, b, c, d = (int(part) for part in version.split("."))
    return (a << 16) | b, (c << 16) | d


def main(exe, file_version, product_version):
    pe = PeImage(open(exe, "rb").read())
    found = resources(pe)
    failures = []

    version = next((data for (kind, _), data in found.items() if kind == RT_VERSION), None)
    if version is None:
        failures.append("no version information")
    else:
        fixed = version.find(struct.pack("<I", 0xFEEF04BD))
        file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<8xIIII", version, fixed)
        for what, ms, ls in (("file", file_ms, file_ls), ("product", product_ms, product_ls)):
            if (ms, ls) != version_words(file_version):
                failures.append(f"fixed {what} version {ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}")
        strings = version_strings(version)
        if strings.get("FileVersion") != file_version:
            failures.append(f"FileVersion {strings.get('FileVersion')!r}")
        if strings.get("ProductVersion") != product_version:
            failures.append(f"ProductVersion {strings.get('ProductVersion')!r}")

    # The process's manifest; and the one its message boxes are shown under, which
    # asks for the common controls of version 6 (their look in today's Windows).
    manifest = found.get((RT_MANIFEST, 1), b"").decode("utf-8")
    boxes_manifest = found.get((RT_MANIFEST, 3), b"").decode("utf-8")
    for name, text, needles in (
            ("the manifest", manifest,
             (f'name="Quorlen" version="{file_version}"', 'level="asInvoker"', "PerMonitorV2",
              "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}")),
            ("the message boxes' manifest", boxes_manifest,
             (f'name="Quorlen.MessageBoxes" version="{file_version}"', "Microsoft.Windows.Common-Controls",
              'version="6.0.0.0"'))):
        for needle in needles:
            if needle not in text:
                failures.append(f"{name} lacks {needle}")
    # The exe's own processor, for itself and for the common controls: Windows does
    # not start a 32-bit exe that asks for the 64-bit ones.
    processor = "amd64" if pe.pointer_size == 8 else "x86"
    for name, text, count in (("the manifest", manifest, 1), ("the message boxes' manifest", boxes_manifest, 2)):
        architectures = re.findall(r'processorArchitecture="([^"]*)"', text)
        if architectures != [processor] * count:
            failures.append(f"{name} names the processors {architectures}, the exe is {processor}")

    groups = sorted((name, data) for (kind, name), data in found.items() if kind == RT_GROUP_ICON)
    if not groups:
        failures.append("no icon")
    else:
        _, group = groups[0]  # the main icon: the first group
        count = struct.unpack_from("<4xH", group)[0]
        width, height, _, _, _, bits, _, icon_id = struct.unpack_from("<BBBBHHIH", group, 6)
        if (count, width, height, bits) != (1, 72, 72, 32):
            failures.append(f"main icon: {count} image(s), {width} x {height}, {bits} bits")
        elif (RT_ICON, icon_id) not in found:
            failures.append("the icon's image is missing")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
