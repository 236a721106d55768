#!/usr/bin/env python3
"""Lists every function an exe imports, at load time or delayed, and fails on
one that is not in the allow-list of functions Windows 7 SP1 has: the exe must
start there. A newer function is looked up at run time, with a fallback.

    check_imports.py ALLOW_LIST EXE...

Also checks that the exe does not ask for a newer Windows than 7 (6.1) in its header.
"""
import struct
import sys

from pe_image import PeImage

IMPORT_DIRECTORY, DELAY_IMPORT_DIRECTORY = 1, 13
WINDOWS_7 = (6, 1)


def thunk_names(pe, rva):
    """The function names of an import name table (ordinals as "#n")."""
    size = pe.pointer_size
    ordinal_flag = 1 << (8 * size - 1)
    names = []
    at = pe.offset(rva)
    while True:
        (thunk,) = struct.unpack_from("<Q" if size == 8 else "<I", pe.image, at)
        if thunk == 0:
            return names
        names.append(f"#{thunk & 0xFFFF}" if thunk & ordinal_flag else pe.string((thunk & 0x7FFFFFFF) + 2))
        at += size


def imports(pe):
    """{(dll in lower case, function)} of the import and the delay-import tables."""
    found = set()
    rva, _ = pe.directory(IMPORT_DIRECTORY)
    at = pe.offset(rva) if rva else None
    while at is not None:
        lookup, _, _, name, first_thunk = struct.unpack_from("<5I", pe.image, at)
        if name == 0:
            break
        dll = pe.string(name).lower()
        found |= {(dll, function) for function in thunk_names(pe, lookup or first_thunk)}
        at += 20
    rva, _ = pe.directory(DELAY_IMPORT_DIRECTORY)
    at = pe.offset(rva) if rva else None
    while at is not None:
        _, name, _, _, name_table = struct.unpack_from("<5I", pe.image, at)
        if name == 0:
            break
        dll = pe.string(name).lower()
        found |= {(dll, function) for function in thunk_names(pe, name_table)}
        at += 32
    return found


def allow_list(path, pointer_size):
    """{(dll in lower case, function)} allowed in an exe of this pointer size: lines
    "dll function" or "dll function x64" (64-bit only); # starts a comment."""
    allowed = set()
    for line in open(path, encoding="utf-8"):
        words = line.split("#", 1)[0].split()
        if words and (words[2:] != ["x64"] or pointer_size == 8):
            allowed.add((words[0].lower(), words[1]))
    return allowed


def main(allowed_path, *exes):
    failures = []
    for exe in exes:
        pe = PeImage(open(exe, "rb").read())
        allowed = allow_list(allowed_path, pe.pointer_size)
        found = imports(pe)
        print(f"{exe}: {len(found)} functions from {len({dll for dll, _ in found})} DLLs")
        for dll, function in sorted(found):
            print(f"  {dll} {function}")
            if (dll, function) not in allowed:
                failures.append(f"{exe} imports {dll} {function}, not in the Windows 7 allow-list")
        if not found:
            failures.append(f"{exe}: no imports found")
        for what, version in zip(("operating system", "subsystem"), pe.versions()):
            if version > WINDOWS_7:
                failures.append(f"{exe} asks for {what} version {version[0]}.{version[1]}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
