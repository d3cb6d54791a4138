"""A real desktop, a sample PC on it, and a user at its keyboard: for the end-to-end test and the benchmark."""

import contextlib
import os
import pathlib
import subprocess
import tempfile
import time

PROJECT = pathlib.Path(__file__).resolve().parents[2]
PATIENCE_SECONDS = 60


def wait_for(what, condition, pause=0.02):
    """Gives the condition's first true result."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(pause)
    return result


@contextlib.contextmanager
def running(command, **options):
    process = subprocess.Popen(command, **options)
    try:
        yield process
    finally:
        process.terminate()
        process.wait()


@contextlib.contextmanager
def desktop():
    """Xvfb with a window manager, on a display that is free. Programs started meanwhile open on it."""
    server = ["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-noreset"]
    with tempfile.TemporaryDirectory() as folder, running(server, stdout=subprocess.PIPE, text=True) as xvfb:
        with xvfb.stdout:
            number = xvfb.stdout.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        os.environ.update(DISPLAY=":" + number, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=folder)
        ready = pathlib.Path(folder, "ready")
        # An empty home, so that nobody's own key bindings apply.
        environment = {"PATH": os.environ["PATH"], "DISPLAY": os.environ["DISPLAY"], "HOME": folder}
        quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
        with running(["openbox", "--startup", f"touch {ready}"], env=environment, **quiet):
            wait_for("the window manager", ready.exists)
            yield


class SamplePc:
    def __init__(self, folder, programs):
        self.home = pathlib.Path(folder)
        self.course = self.home / "c/REZERO/TEMP/OFFICE1"
        self.windows = self.home / "c/WINDOWS"
        self.stored = self.home / "c/REZERO/QUVINST/OFFICE1"
        self.programs = programs
        self.lay_out()

    def lay_out(self):
        subprocess.run([PROJECT / "scripts/sample_pc.sh", self.home, self.programs], check=True)

    def use_xcopy(self):
        (self.windows / "QUVSYS.INI").write_bytes(b"[SYSINFO]\r\nWINTYPE=WIN/NT\r\n")

    def change_diskette(self):
        subprocess.run([PROJECT / "scripts/change_diskette.sh", self.home], check=True, stdout=subprocess.DEVNULL)

    def run(self, *command):
        return running(command, env={**os.environ, "QUV_HOME": str(self.home)}, cwd="/")


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, check=False).stdout.strip()


def focused(title):
    """Waits until a window with this title has the keyboard, and gives its id."""

    def window_with_focus():
        window = xdotool("getwindowfocus")
        return window and xdotool("getwindowname", window) == title and window

    return wait_for(f'the window "{title}"', window_with_focus)


def press(title, *keys):
    focused(title)
    xdotool("key", *keys)


def hold(title, key):
    """Long enough for the X server to repeat the key some twenty times."""
    focused(title)
    xdotool("keydown", key, "sleep", "1.5", "keyup", key)


def answer(title, key, meanwhile=lambda: None):
    """Waits for a box, answers it, and waits until it has gone."""
    box = focused(title)
    meanwhile()
    xdotool("key", key)
    wait_for(f'the box "{title}" to go', lambda: xdotool("getwindowname", box) != title)
