"""end_to_end.py PROGRAMS: works the built programs with real key presses, and judges by the bytes on disk."""

import hashlib
import os
import sys
import tempfile
import unittest

from desktop import PATIENCE_SECONDS, SamplePc, answer, desktop, focused, hold, press, wait_for, xdotool

PROGRAMS = sys.argv.pop(1)
MAIN_WINDOW = "Office Skills"
IMAGES = ["SETUP.EXE", "SETUP.W02", "SETUP.W03", "QUVUTIL.EXE"]
COURSE = "c/REZERO/TEMP/OFFICE1/"
STORED = "c/REZERO/QUVINST/OFFICE1/"


def digest(content):
    return hashlib.sha256(content).hexdigest()


def snapshot(folder):
    """Every file's digest by its path, and None for every folder."""
    return {str(p.relative_to(folder)): None if p.is_dir() else digest(p.read_bytes()) for p in folder.rglob("*")}


class EndToEnd(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.pc = SamplePc(self.enterContext(tempfile.TemporaryDirectory()), PROGRAMS)

    def start_utility(self):
        return self.enterContext(self.pc.run(self.pc.course / "QUVDUPE.EXE"))

    def cleaned_up(self):
        return b"[office1]" not in (self.pc.windows / "TESKAR/QUVZOR.INI").read_bytes()

    def go_to_diskette_page(self):
        press(MAIN_WINDOW, "alt+n")
        answer("Confirm", "Return")

    def make_diskette_set(self):
        """Leaves the exit confirmation open."""
        self.go_to_diskette_page()
        press(MAIN_WINDOW, "alt+s")
        for _ in IMAGES:
            answer("Information", "Return", self.pc.change_diskette)
        answer("Confirm", "Return", self.pc.change_diskette)
        answer("Confirm", "alt+n")

        sources = snapshot(self.pc.course)
        for number, image in enumerate(IMAGES, 1):
            diskette = self.pc.home / f"diskettes/{number}"
            files = snapshot(diskette)
            self.assertIn(f"diskette number {number} of a set of 4", (diskette / "README.TXT").read_text())
            self.assertIn(f"DiskID=00{number}", (diskette / f"OFFICE1.00{number}").read_text())
            del files["README.TXT"], files[f"OFFICE1.00{number}"]
            copied = [image, "SETUP.INI"] if image == "QUVUTIL.EXE" else [image]
            self.assertEqual(files, {name: sources[name] for name in copied})

    def test_from_the_copies_to_the_end_of_the_clean_up(self):
        expected = snapshot(self.pc.home)
        settings = (self.pc.windows / "QUVSYS.INI").read_bytes()
        utility = self.start_utility()
        self.make_diskette_set()
        answer("Confirm", "Escape")
        press(MAIN_WINDOW, "alt+p", "alt+h", "alt+n", "alt+d", "Return")
        answer("Confirm", "Return")
        press(MAIN_WINDOW, "alt+x")
        answer("Confirm", "Return")
        self.assertEqual(utility.wait(PATIENCE_SECONDS), 0)
        wait_for("the clean-up", self.cleaned_up)

        expected |= {STORED + image: expected[COURSE + image] for image in IMAGES}
        for name in IMAGES + ["QUVDUPE.EXE", "QUVDUPE.INI", "SETUP.WSE", "SETUP.WSM"]:
            del expected[COURSE + name]
        del expected["c/TEMP/QUV"], expected["c/TEMP/QUV/SETUP.INI"], expected["c/TEMP/QUV/INSTALL.INF"]
        expected |= {
            "c/REZERO/QUVINST": None,
            "c/REZERO/QUVINST/OFFICE1": None,
            "c/WINDOWS/QUVSYS.INI": digest(settings + b"[PATHS]\r\nLastQuvInst=C:\\REZERO\\QUVINST\r\n"),
            "c/WINDOWS/TESKAR/TESKAR.INI": digest(b"[INSTALLING]\r\nSTATUS=COMPLETE\r\n"),
            "c/WINDOWS/TESKAR/QUVZOR.INI": digest(
                b"[QUVZOR]\r\nEXELOC=C:\\WINDOWS\\TESKAR\\QUVZOR.EXE\r\n\r\n[STACK]\r\nCOUNT=0\r\n\r\n"
            ),
        }
        found = {path: content for path, content in snapshot(self.pc.home).items() if not path.startswith("diskettes")}
        self.assertEqual(found, expected)

        self.pc.lay_out()
        self.assertFalse(self.cleaned_up())
        self.assertLessEqual(set(IMAGES), set(snapshot(self.pc.course)))

    def test_a_diskette_set_through_xcopy(self):
        self.pc.use_xcopy()
        self.start_utility()
        self.make_diskette_set()

    def test_a_held_key_does_not_confirm_the_exit(self):
        for key in ["Return", "KP_Enter", "space", "alt+o"]:
            self.pc.lay_out()
            with self.subTest(key), self.pc.run(self.pc.course / "QUVDUPE.EXE") as utility:
                self.go_to_diskette_page()
                press(MAIN_WINDOW, "alt+c")
                hold("Warning", key)
                self.assertFalse((self.pc.windows / "TESKAR/TESKAR.INI").exists())
                press("Confirm", key)
                self.assertEqual(utility.wait(PATIENCE_SECONDS), 0)
            wait_for("the clean-up", self.cleaned_up)
            (self.pc.windows / "TESKAR/TESKAR.INI").unlink()

    def test_a_held_key_answers_one_insert_prompt(self):
        (self.pc.course / "SETUP.EXE").write_bytes(b"leaves room for the next image")
        self.start_utility()
        self.go_to_diskette_page()
        press(MAIN_WINDOW, "alt+s")
        hold("Information", "Return")
        self.assertEqual(set(snapshot(self.pc.home / "a")) - {"README.TXT", "OFFICE1.001", "SETUP.EXE"}, set())
        focused("Information")

    def test_a_held_key_repeats_in_a_list_and_an_edit_but_presses_one_button(self):
        self.start_utility()
        press(MAIN_WINDOW, "alt+h", "alt+n")
        hold(MAIN_WINDOW, "Up")  # two levels, to the root
        press(MAIN_WINDOW, "Return", "Tab", "Tab", "End")
        hold(MAIN_WINDOW, "x")
        hold(MAIN_WINDOW, "Return")
        destination = wait_for("the destination", lambda: next(self.pc.home.glob("c/OFFICE1XXX*"), None))
        self.assertEqual(snapshot(destination), {})
        press(MAIN_WINDOW, "Return")
        focused("Confirm")
        self.assertEqual(set(snapshot(destination)), set(IMAGES))

    def test_the_hint_of_a_list_stays_while_the_mouse_moves(self):
        utility = self.start_utility()
        press(MAIN_WINDOW, "alt+n")  # shows that the first page is there
        answer("Confirm", "Escape")
        focused(MAIN_WINDOW)

        def hint_shows():
            return len(xdotool("search", "--onlyvisible", "--pid", str(utility.pid)).split()) == 2

        for x, y in [(360, 345), (510, 450)]:  # a line of the folder list, and the empty part of the file list
            xdotool("mousemove", "0", "0")
            wait_for("no hint", lambda: not hint_shows())
            xdotool("mousemove", str(x), str(y))
            wait_for("the hint", hint_shows)
            for _ in range(2):
                xdotool("mousemove_relative", "1", "0", "sleep", "0.6")
                self.assertTrue(hint_shows())

    def test_a_space_check(self):
        request = b"[OverRide]\r\nUserDirectory=A:\\USER\r\n[DriveType]\r\nA=F\r\n[Sizes]\r\nCOURSESPACE1=1000000\r\n"
        request_file = self.pc.windows / "quvSpMgr.ini"
        request_file.write_bytes(request)
        with self.pc.run(self.pc.windows / "ROOMGAGE.EXE") as check:
            focused("Space Check")
            self.assertEqual(check.wait(PATIENCE_SECONDS), 0)
        self.assertEqual(
            request_file.read_bytes(),
            request + b"[FreeSpace]\r\nA=1423\r\n[Results]\r\nFreeSpace=1423\r\nWRITEABLE=1\r\nSectorSize=1\r\n"
            b"SpaceNeeded=976\r\nFoundSpace=1\r\n[SectorSize]\r\nA=1\r\n",
        )
        self.assertEqual(snapshot(self.pc.home / "a"), {"USER": None})


if __name__ == "__main__":
    # On one core with the X server, the toolkit takes most repeats of a held key for fresh presses.
    os.sched_setaffinity(0, {max(os.sched_getaffinity(0))})
    with desktop():
        unittest.main()
