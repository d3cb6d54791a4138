"""benchmark.py BUILD: measures the real executables on a real desktop. Every figure is a median."""

import collections
import contextlib
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

from desktop import SamplePc, answer, desktop, focused, press, running, wait_for
from probes import FINE_PAUSE, Screen, peak_mebibytes, peak_mebibytes_at_end, processor_percent

BUILD = pathlib.Path(sys.argv[1])
ROUNDS = 9
MAIN_WINDOW = "Office Skills"
START_TIMER = 0.5
REAL_DISKETTE_SECONDS = 23
BANNER, BANNER_BLUE = (320, 260), 0x0000FF
CENTRE, BARE_DESKTOP = (512, 384), 0x000000

samples = collections.defaultdict(list)


@contextlib.contextmanager
def sample_pc():
    """Under build/, so that it lies on a real disk; drive C: has all of that disk's free space."""
    with tempfile.TemporaryDirectory(dir=BUILD) as folder:
        pc = SamplePc(folder, BUILD / "bin")
        machine = pc.home / "machine.ini"
        machine.write_text(machine.read_text().replace("Capacity=536870912\n", ""))
        yield pc


def measure_start(screen, name, launch, place, is_drawn):
    wait_for("a bare desktop", lambda: screen.pixel(*CENTRE) == BARE_DESKTOP)
    start = time.perf_counter()
    with launch() as process:
        wait_for(name, lambda: is_drawn(screen.pixel(*place)), FINE_PAUSE)
        samples[name + " start"].append(time.perf_counter() - start)
        time.sleep(0.2)
        samples[name + " memory"].append(peak_mebibytes(process))


def measure_starts(screen):
    measure_start(screen, "empty", lambda: running([BUILD / "bench/empty_window"]), CENTRE, lambda c: c != BARE_DESKTOP)
    with sample_pc() as pc:
        measure_start(screen, "page", lambda: pc.run(pc.course / "QUVDUPE.EXE"), BANNER, lambda c: c == BANNER_BLUE)


def copy_to_hard_disk(screen, pc, name):
    with pc.run(pc.course / "QUVDUPE.EXE") as utility:
        press(MAIN_WINDOW, "alt+h", "alt+n", "alt+d")
        wait_for("the destination", pc.stored.exists)
        os.sync()
        samples[name].append(screen.seconds_from_return_to_next_box(focused(MAIN_WINDOW)))
        focused("Confirm")
        samples[name + " memory"].append(peak_mebibytes(utility))


def measure_hard_disk(screen):
    with sample_pc() as pc:
        (pc.course / "QUVUTIL.EXE").unlink()
        names = ["SETUP.EXE"] + [f"SETUP.W{number:02}" for number in range(2, 100)]
        for name in names:
            (pc.course / name).write_bytes(os.urandom(1_440_000))
        (pc.home / "bare").mkdir()
        os.sync()
        bare = subprocess.check_output([BUILD / "bench/bare_copy", pc.course, pc.home / "bare", *names])
        samples["bare loop"].append(float(bare))
        copy_to_hard_disk(screen, pc, "hard disk")


def measure_huge_image(screen):
    with sample_pc() as pc:
        os.truncate(pc.course / "SETUP.EXE", 1 << 30)
        copy_to_hard_disk(screen, pc, "huge")
        with pc.run(pc.windows / "XCOPY.EXE", r"C:\REZERO\TEMP\OFFICE1\SETUP.EXE", "C:\\", "/v") as xcopy:
            samples["XCOPY memory"].append(peak_mebibytes_at_end(xcopy))


@contextlib.contextmanager
def at_first_prompt(pc):
    with pc.run(pc.course / "QUVDUPE.EXE") as utility:
        main_window = focused(MAIN_WINDOW)
        press(MAIN_WINDOW, "alt+n")
        answer("Confirm", "Return")
        press(MAIN_WINDOW, "alt+s")
        focused("Information")
        yield utility, main_window


def measure_diskette(screen):
    with sample_pc() as pc, at_first_prompt(pc) as (utility, main_window):
        os.sync()
        samples["diskette"].append(screen.seconds_from_return_to_next_box(main_window))
        focused("Information")
        samples["diskette memory"].append(peak_mebibytes(utility))


def measure_waits():
    with sample_pc() as pc:
        pc.use_xcopy()
        (pc.windows / "XCOPY.EXE").write_text("#!/bin/sh\ntouch started\nsleep 2\n")
        with at_first_prompt(pc) as (utility, _):
            answer("Information", "Return")
            wait_for("XCOPY", (pc.windows / "started").exists)
            samples["XCOPY wait"].append(processor_percent(utility, 1.5))

        (pc.windows / "quvSpMgr.ini").write_text("[OverRide]\nUserDirectory=C:\\TEMP\n")
        with pc.run(pc.windows / "ROOMGAGE.EXE") as check:
            wait_for("the test file", (pc.home / "c/TEMP/~SCTSIZ~.TMP").exists)
            samples["ROOMGAGE pause"].append(processor_percent(check, 1.2))
            samples["ROOMGAGE memory"].append(peak_mebibytes_at_end(check))

        with pc.run(pc.windows / "TESKAR/QUVZOR.EXE", "office1") as clean_up:
            wait_for("the second pause", lambda: not (pc.course / "SETUP.W03").exists())
            samples["QUVZOR pause"].append(processor_percent(clean_up, 0.35))
            samples["QUVZOR memory"].append(peak_mebibytes_at_end(clean_up))


def report():
    m = {name: statistics.median(values) for name, values in samples.items()}
    empty = m["empty memory"]
    utility = max(m["page memory"], m["diskette memory"], m["hard disk memory"])
    rows = [
        ("hard-disk copy of 99 images / bare loop", m["hard disk"], m["bare loop"], "s", 1.15),
        ("one diskette / a real drive", m["diskette"], REAL_DISKETTE_SECONDS, "s", 0.01),
        ("start to first page / empty window", m["page start"] - START_TIMER, m["empty start"], "s", 1.5),
        ("QUVDUPE memory / empty window", utility, empty, "MiB", 1.5),
        ("QUVDUPE memory, 1 GB image / empty window", m["huge memory"], empty, "MiB", 1.5),
        ("XCOPY memory, 1 GB image / empty window", m["XCOPY memory"], empty, "MiB", 1.5),
        ("QUVZOR memory / empty window", m["QUVZOR memory"], empty, "MiB", 1.5),
        ("ROOMGAGE memory / empty window", m["ROOMGAGE memory"], empty, "MiB", 1.5),
    ] + [(f"processor in {wait} / wall time", m[wait], 100, "%", 0.1)
         for wait in ("XCOPY wait", "QUVZOR pause", "ROOMGAGE pause")]
    print(f"{'work / compared with':44}{'work':>12}{'compared':>14}{'ratio':>8}{'target':>8}")
    for name, value, reference, unit, target in rows:
        ratio = value / reference
        verdict = "" if ratio <= target else "  MISSED"
        print(f"{name:44}{value:8.3f} {unit:3}{reference:10.3f} {unit:3}{ratio:8.3f}{target:8.2f}{verdict}")


def main():
    with desktop():
        screen = Screen()
        for _ in range(ROUNDS):
            measure_starts(screen)
            measure_hard_disk(screen)
            measure_huge_image(screen)
            measure_diskette(screen)
            measure_waits()
    report()


main()
