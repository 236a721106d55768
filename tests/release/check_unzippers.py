#!/usr/bin/env python3
"""Unpacks the release zip with each unzipper a studio might use, into a folder
of its own, and compares the files that come out, names and bytes, with what
went in.

    check_unzippers.py PACKAGE EXE SOURCE_DIR
"""
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
UNZIPPERS = ["unzip", "7z", "bsdtar", "python"]


def packed_files(exe, source):
    """{name: bytes} of what the package is made of; the licence gets Windows line ends."""
    return {
        "quorlen.exe": exe.read_bytes(),
        "配置文件.txt": (source / "release" / "配置文件.txt").read_bytes(),
        "使用说明.txt": (source / "release" / "使用说明.txt").read_bytes(),
        "LICENSE.txt": (source / "LICENSE").read_bytes().replace(b"\n", b"\r\n"),
    }


def unpacked_files(folder):
    return {str(path.relative_to(folder)): path.read_bytes()
            for path in folder.rglob("*") if path.is_file()}


def main(package, exe, source):
    expected = packed_files(pathlib.Path(exe), pathlib.Path(source))
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for tool in UNZIPPERS:
            dest = pathlib.Path(scratch) / tool
            run = subprocess.run(["bash", HERE / "unzip_with.sh", tool, package, dest],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                failures.append(f"{tool} failed: {run.stderr.strip()}")
                continue
            found = unpacked_files(dest)
            if sorted(found) != sorted(expected):
                failures.append(f"{tool} unpacked {sorted(found)}, expected {sorted(expected)}")
            for name in sorted(found.keys() & expected.keys()):
                if found[name] != expected[name]:
                    failures.append(f"{tool} unpacked other bytes for {name}")
            print(f"{tool}: {' '.join(sorted(found))}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
