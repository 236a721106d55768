#!/usr/bin/env python3
"""Start-up of quorlen.exe against a bare Chinese window (bare_window.cpp: a window of
the same size and style with one line of Chinese text in Arial), under Wine, in one
Wine session: rounds of four starts in the order A B B A, after one round that fills
the caches.

For each program, from the driver (Windows' clock): process start to the window
visible, and to the window answering WM_NULL (its thread takes messages). From Linux,
1.5 s after the window showed, while the driver holds the program open: the CPU time
the Wine process has used (/proc/PID/task/*/schedstat, nanoseconds), its resident
memory (/proc/PID/smaps) and, mapping by mapping, where that memory lies.

  bench/startup.py BUILD_DIR [RUNS]      (a build of the windows preset; 15 rounds)"""

import os
import re
import shutil
import sys
import time
from collections import defaultdict
from pathlib import Path

from wine_bench import median, wine_bench

from harness.wine import winpath

SETTLE_MS = 1500
MAPPINGS_SHOWN = 12


def parse(line: str) -> dict:
    return {key: float(value) for key, value in (word.split("=") for word in line.split())}


def linux_pid(exe: Path) -> int:
    """The Wine process running EXE: Wine puts the Windows path in its command line."""
    wanted = winpath(exe).lower().encode()
    for entry in os.scandir("/proc"):
        if not entry.name.isdigit():
            continue
        try:
            command = Path(entry.path, "cmdline").read_bytes().split(b"\0")[0]
        except OSError:
            continue
        if command.lower() == wanted:
            return int(entry.name)
    raise RuntimeError(f"no Linux process runs {exe}")


def cpu_ms(pid: int) -> float:
    """The CPU time of all the process's threads, to the nanosecond (the clock ticks
    of /proc/PID/stat are 10 ms)."""
    total = 0
    for task in os.scandir(f"/proc/{pid}/task"):
        total += int(Path(task.path, "schedstat").read_text().split()[0])
    return total / 1e6


def mapping_name(path: str, exe: Path) -> str:
    if not path:
        return "anonymous"
    if Path(path) == exe:
        return "the program's exe"
    if path.startswith("["):
        return path
    return Path(path.removesuffix(" (deleted)")).name


def resident_by_mapping(pid: int, exe: Path) -> dict:
    """Resident bytes per mapped file (by name), [heap], [stack] and anonymous memory."""
    resident = defaultdict(int)
    name = None
    header = re.compile(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$")
    for line in Path(f"/proc/{pid}/smaps").read_text(errors="replace").splitlines():
        match = header.match(line)
        if match:
            name = mapping_name(match.group(1), exe)
        elif line.startswith("Rss:"):
            resident[name] += int(line.split()[1]) * 1024
    return resident


class Program:
    """One program's rounds: the driver's figures and what Linux says of its process."""

    def __init__(self, name: str, exe: Path):
        self.name = name
        self.exe = exe
        self.rounds = []
        self.cpu = []
        self.mappings = []

    def look(self, line: str):
        pid = linux_pid(self.exe)
        self.cpu.append(cpu_ms(pid))
        self.mappings.append(resident_by_mapping(pid, self.exe))
        self.rounds.append(parse(line))

    def figure(self, key: str) -> list:
        return [values[key] for values in self.rounds]

    def resident(self, mapping: str) -> float:
        return median([mappings.get(mapping, 0) for mappings in self.mappings])

    def total_resident(self) -> float:
        return median([sum(mappings.values()) for mappings in self.mappings])


def run_rounds(bench, programs: list, runs: int):
    """Starts the programs in one driver process, each round in the order A B B A:
    whichever place in a round is the slower one, each program has it once. After
    each start, while the driver holds the program open, looks at it from Linux
    and lets it go on."""
    out = bench.scratch / "startup.out"
    release = bench.scratch / "release"
    order = [program for _ in range(runs + 1) for program in (*programs, *reversed(programs))]
    command = []
    for program in order:
        command += ["--then"] if command else []
        command += ["time-start", winpath(program.exe), "--settle", str(SETTLE_MS), "--hold", winpath(release),
                    "--timeout", "30000"]
    out.unlink(missing_ok=True)
    driver = bench.programs.start(bench.outputs.driver, "--out", winpath(out), *command)
    seen = 0
    deadline = time.monotonic() + 60 + 20 * runs
    while seen < len(order):
        # Only whole lines: the driver may be halfway through writing the next.
        lines = out.read_text(encoding="utf-8").split("\n")[:-1] if out.exists() else []
        if len(lines) > seen:
            program = order[seen]
            program.look(lines[seen])
            print(f"{program.name}: {lines[seen]} cpu_ms={program.cpu[-1]:.0f}", file=sys.stderr)
            release.touch()
            seen += 1
        elif not driver.alive() or time.monotonic() > deadline:
            raise RuntimeError(f"the driver stopped after {seen} starts; see {bench.scratch / 'wine.log'}")
        time.sleep(0.002)
    driver.wait_exit()
    for program in programs:  # the first round only filled the caches
        program.rounds, program.cpu, program.mappings = program.rounds[2:], program.cpu[2:], program.mappings[2:]


def mib(value: float) -> str:
    return f"{value / 1048576:.1f} MiB"


def report(quorlen: Program, bare: Program, runs: int):
    print(f"{runs} rounds of quorlen.exe and bare_window.exe (a bare Chinese window), each round two starts "
          f"of each in the order A B B A; fastest and medians of all starts\n")
    print("| figure | quorlen.exe | bare Chinese window | ratio |")
    print("|---|---|---|---|")
    # The load of a shared machine changes from round to round: the ratio of the
    # starts of one round, side by side in time, says more than the ratio of
    # medians taken from different rounds. A round holds two starts of each.
    def round_ratio(ours: list, theirs: list) -> float:
        return median([(ours[i] + ours[i + 1]) / (theirs[i] + theirs[i + 1]) for i in range(0, len(ours), 2)])

    for label, key in (("process start → window visible", "visible_ms"),
                       ("process start → window answers WM_NULL", "answered_ms")):
        ours, theirs = quorlen.figure(key), bare.figure(key)
        print(f"| {label}, fastest | {min(ours):.0f} ms | {min(theirs):.0f} ms | {min(ours) / min(theirs):.2f} |")
        print(f"| {label}, median | {median(ours):.0f} ms | {median(theirs):.0f} ms | "
              f"{round_ratio(ours, theirs):.2f} (median of the rounds' ratios) |")
    print(f"| CPU time until {SETTLE_MS / 1000} s after the window showed, median | {median(quorlen.cpu):.0f} ms | "
          f"{median(bare.cpu):.0f} ms | {round_ratio(quorlen.cpu, bare.cpu):.2f} (median of the rounds' ratios) |")
    # Wine's working set of a process is its resident memory; smaps adds it up the same.
    ours, theirs = quorlen.total_resident(), bare.total_resident()
    print(f"| working set once the window is up (Rss), median | {mib(ours)} | {mib(theirs)} | "
          f"{(ours - theirs) / 1048576:+.1f} MiB |")

    names = set().union(*quorlen.mappings, *bare.mappings)
    differences = sorted(names, key=lambda name: -abs(quorlen.resident(name) - bare.resident(name)))
    print(f"\nResident memory by mapping, medians, the {MAPPINGS_SHOWN} that differ most:\n")
    print("| mapping | quorlen.exe | bare Chinese window | difference |")
    print("|---|---|---|---|")
    for name in differences[:MAPPINGS_SHOWN]:
        ours, theirs = quorlen.resident(name), bare.resident(name)
        print(f"| {name} | {ours / 1024:.0f} KiB | {theirs / 1024:.0f} KiB | {(ours - theirs) / 1024:+.0f} KiB |")


def main(build: Path, runs: int):
    with wine_bench(build, "startup") as bench:
        bare_exe = bench.scratch / "bare_window.exe"
        shutil.copy(build / "bench/bare_window.exe", bare_exe)
        quorlen, bare = Program("quorlen.exe", bench.quorlen_exe), Program("bare_window.exe", bare_exe)
        run_rounds(bench, [quorlen, bare], runs)
    report(quorlen, bare, runs)


if __name__ == "__main__":
    main(Path(sys.argv[1] if len(sys.argv) > 1 else "build/windows").resolve(),
         int(sys.argv[2]) if len(sys.argv) > 2 else 15)
