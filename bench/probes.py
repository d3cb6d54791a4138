"""Watching a program from outside, with finer timing than starting a tool for each look would allow."""

import contextlib
import ctypes
import pathlib
import time
from ctypes import byref, c_int, c_uint, c_ulong, c_void_p

from desktop import wait_for

FINE_PAUSE = 0.0005


class Screen:
    RETURN_KEY = 0xFF0D
    Z_PIXMAP = 2

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = self.x11.XGetImage.restype = c_void_p
        self.display = c_void_p(self.x11.XOpenDisplay(None))
        self.root = c_ulong(self.x11.XDefaultRootWindow(self.display))

    def pixel(self, x, y):
        image = c_void_p(self.x11.XGetImage(self.display, self.root, x, y, 1, 1, c_ulong(0xFFFFFF), self.Z_PIXMAP))
        colour = self.x11.XGetPixel(image, 0, 0) & 0xFFFFFF
        self.x11.XDestroyImage(image)
        return colour

    def focus(self):
        window = c_ulong()
        self.x11.XGetInputFocus(self.display, byref(window), byref(c_int()))
        return window.value

    def seconds_from_return_to_next_box(self, main_window):
        """Presses Return, and waits until a new window of the same program has the keyboard."""
        known = {self.focus(), int(main_window)}
        key = c_uint(self.x11.XKeysymToKeycode(self.display, c_ulong(self.RETURN_KEY)) & 0xFF)
        start = time.perf_counter()
        for down in (1, 0):
            self.xtest.XTestFakeKeyEvent(self.display, key, down, c_ulong(0))
        # The ids of one program's windows differ only in their low bits.
        wait_for("a box", lambda: (w := self.focus()) not in known and w >> 20 == int(main_window) >> 20, FINE_PAUSE)
        return time.perf_counter() - start


def peak_mebibytes(process):
    """So far; 0 once the process has ended."""
    with contextlib.suppress(OSError):
        for line in pathlib.Path(f"/proc/{process.pid}/status").read_text().splitlines():
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0


def peak_mebibytes_at_end(process):
    peak = 0
    while process.poll() is None:
        peak = max(peak, peak_mebibytes(process))
        time.sleep(FINE_PAUSE)
    return peak


def processor_percent(process, seconds):
    def used():
        threads = pathlib.Path(f"/proc/{process.pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9

    before, start = used(), time.perf_counter()
    time.sleep(seconds)
    return 100 * (used() - before) / (time.perf_counter() - start)
