#!/usr/bin/python3
"""Starts one program of the suite natively on Wayland and checks from outside
that it really runs there: it loads Qt's wayland platform plugin (not xcb), its
window opens with the title that its facts tool reads from the control table,
and with that client size both as a screen reader reads its frame and as the
compositor's screenshot shows it inside Qt's window decoration; a screen
reader's actions (pressing a button, writing into a text box) change what the
window shows in a region, and it then finds the named controls over AT-SPI in
the states asked for. The compositor then ends, as when a session does: the
program must end by itself with the status Qt gives it then, with nothing on
stderr but Qt's line about the lost connection. It runs in the session that
scripts/under_weston.sh gives it: Weston's headless output on a plain magenta
background, with no input devices, and the session bus.
Exit status: 0 when every check passed, 1 when one failed, 2 on bad usage."""

import argparse
import os
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from PIL import Image, ImageChops  # noqa: E402

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree by the import below
from xvfb_smoke import (WAIT, Failure, ProgramRun, check_program_args, nodes,  # noqa: E402
                        parse_controls, program_environment, read_facts, run_checks, running, scaled,
                        start_accessibility)

ENDING = 5  # seconds from the compositor's end to the program's
BACKGROUND = (255, 0, 255)  # scripts/under_weston.sh paints the desktop so
# Qt's own decoration (bradient): a title bar and a thin frame around the
# client, in the compositor's pixels at every QT_SCALE_FACTOR.
DECORATION = {"left": 3, "top": 30, "right": 3, "bottom": 3}
# What Qt's wayland plugin says, once or more, when its compositor goes, and the status it then
# ends the program with: exit(1) in Qt 6.4, exit(-1) in Qt 6.8.
CONNECTION_LOST = "The Wayland connection broke. Did the Wayland compositor die?"
CONNECTION_LOST_STATUS = {1, 255}
PLATFORM_PLUGIN = re.compile(r"/platforms/libq(\w[\w-]*)\.so$", re.M)  # in /proc/PID/maps


def parse_step(text):
    """("press", name, None) or ("type", name, text)."""
    parts = text.split("|")
    if parts[0] == "press" and len(parts) == 2 and parts[1]:
        return ("press", parts[1], None)
    if parts[0] == "type" and len(parts) == 3 and parts[1]:
        return ("type", parts[1], parts[2])
    return None


def parse_args(argv):
    p = argparse.ArgumentParser(prog="wayland_smoke.py", description=__doc__.split("\n\n")[0])
    p.add_argument("--exe", required=True, help="the program, started without arguments")
    p.add_argument("--facts", required=True, help='prints {"title": T, "width": W, "height": H} (logical pixels)')
    p.add_argument("--do", action="append", default=[], metavar="press|NAME or type|NAME|TEXT",
                   help="in turn, a screen reader presses the control of that name (its first action: "
                        "a button's press, a check box's toggle) or writes TEXT into the text box of that name")
    p.add_argument("--region", metavar="WxH+X+Y", help="where the steps must change what shows (logical pixels)")
    p.add_argument("--a11y", action="append", default=[], metavar="ROLE|NAME[|STATE,...]",
                   help="a control that a screen reader must find after the steps, with each STATE and "
                        "without each !STATE, e.g. 'push button|Пуск|enabled'; the role by its AT-SPI value")
    p.add_argument("--scale", type=float, default=1.0, help="QT_SCALE_FACTOR for the program")
    p.add_argument("--shot", type=Path, help="PNG of the window with its decoration, as the compositor shows it "
                                             "just before the end")
    p.add_argument("--log", type=Path, metavar="DIR", help="keeps pictures and the program's output here")
    a = p.parse_args(argv)
    if not os.environ.get("WAYLAND_DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS") \
            or not os.environ.get("QUIZ_WESTON_PID") or os.environ.get("DISPLAY"):
        p.error("no Wayland compositor or session bus, or an X display too: run it under scripts/under_weston.sh")
    a.steps = [parse_step(text) for text in a.do]
    if None in a.steps:
        p.error(f'--do must be "press|NAME" or "type|NAME|TEXT": {a.do[a.steps.index(None)]}')
    check_program_args(p, a, "--do", a.steps)
    a.controls = parse_controls(p, a.a11y)
    return a


class Screen:
    """The compositor's whole output, as weston-screenshooter saves it into the folder it runs in."""

    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def shot(self):
        for old in self.folder.glob("*.png"):
            old.unlink()
        try:
            subprocess.run(["weston-screenshooter"], cwd=self.folder, capture_output=True, check=True, timeout=WAIT)
        except subprocess.CalledProcessError as e:
            raise Failure(f"weston-screenshooter exited with status {e.returncode}: {e.stderr.decode().strip()}") \
                from None
        except subprocess.TimeoutExpired:
            raise Failure(f"weston-screenshooter did not finish within {WAIT} s") from None
        except FileNotFoundError:
            raise Failure("weston-screenshooter is not installed (see packages.txt)") from None
        saved = list(self.folder.glob("*.png"))
        if len(saved) != 1:
            raise Failure(f"weston-screenshooter saved {len(saved)} pictures in {self.folder}")
        with Image.open(saved[0]) as picture:
            return picture.convert("RGB")


def window_box(picture):
    """Where anything but the desktop's background shows: the one window with its decoration. None
    until the desktop shell has painted the background, which no window of the suite covers whole."""
    w, h = picture.size
    if all(picture.getpixel(corner) != BACKGROUND for corner in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1))):
        return None
    return ImageChops.difference(picture, Image.new("RGB", picture.size, BACKGROUND)).getbbox()


class Run(ProgramRun):
    TOOL = "wayland_smoke"

    def __init__(self, args, work):
        super().__init__(args, work)
        self.screen = Screen(work / "screen")
        self.tree = []

    def main(self):
        title, width, height = read_facts(self.args.facts)
        self.size = (scaled(width, self.args.scale), scaled(height, self.args.scale))
        logical = f"{width}x{height} at scale {self.args.scale:g}"
        start_accessibility()
        self.start_program()
        self.check_frame(title, (width, height))
        self.check_platform()
        before = self.check_window(logical)
        if self.args.steps:
            self.do_steps()
        if self.args.region:
            self.check_region(before)
        if self.args.controls:
            self.check_controls({"enabled", "checked"}, lambda role: role.value_nick)
        if shot := self.args.shot or (self.args.log and self.args.log / "window.png"):
            shot.parent.mkdir(parents=True, exist_ok=True)
            picture, box = self.settled_window()
            picture.crop(box).save(shot, "PNG")
        self.end_compositor()

    def start_program(self):
        self.start(program_environment(
            ("QT_WAYLAND_DISABLE_WINDOWDECORATION", "QT_WAYLAND_SHELL_INTEGRATION"),
            QT_QPA_PLATFORM="wayland", QT_WAYLAND_DECORATION="bradient",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))  # without it Qt waits for a screen reader to announce itself

    def check_frame(self, title, size):
        """The program's frame on the accessibility bus: titled as its table says, and as large. A screen
        reader reads a Wayland window in Qt's logical pixels, whatever QT_SCALE_FACTOR."""
        self.find_application()

        def frame():
            return next((node for node, role, _, _ in nodes(self.app) if role == Atspi.Role.FRAME), None)

        shown = self.poll("the program shows no frame to a screen reader", frame)
        if (name := shown.get_name()) != title:  # in code points too, for look-alike letters
            raise Failure(f"the window is titled {name!r} {ascii(name)}, expected {title!r} {ascii(title)}")
        extents = self.poll("the frame has no size", lambda: (e := shown.get_extents(Atspi.CoordType.WINDOW))
                            and e.width > 0 and e or None)
        if (extents.width, extents.height) != size:
            raise Failure(f"a screen reader reads the frame as {extents.width}x{extents.height} logical pixels, "
                          f"expected {size[0]}x{size[1]}")

    def check_platform(self):
        """Qt's wayland platform plugin drives the window, not the xcb one through Xwayland."""
        maps = Path(f"/proc/{self.program.pid}/maps").read_text()
        plugins = sorted(set(PLATFORM_PLUGIN.findall(maps)))
        if not plugins or not all(p.startswith("wayland") for p in plugins):
            raise Failure(f"the program has the platform plugins {plugins or 'none'} loaded, not wayland's alone")
        print(f"wayland_smoke: platform plugin {', '.join(plugins)}", flush=True)

    def settled_window(self):
        """The screen and the window's box on it, once two screenshots agree there: repaints are asynchronous."""
        looks = [self.screen.shot()]

        def same_again():
            time.sleep(0.1)
            looks.append(self.screen.shot())
            box = window_box(looks[-1])
            if box and box == window_box(looks[-2]) and looks[-1].crop(box) == looks[-2].crop(box):
                return looks[-1], box
            return None

        return self.poll("the compositor showed no window, or it kept changing", same_again)

    def check_window(self, logical):
        """The window on the compositor's screen: its client as large as the table says, inside Qt's decoration."""
        picture, (left, top, right, bottom) = self.settled_window()
        d = DECORATION
        client = (right - left - d["left"] - d["right"], bottom - top - d["top"] - d["bottom"])
        if self.args.log:
            picture.save(self.out / "screen-before.png", "PNG")
        if client != self.size:
            raise Failure(f"the compositor shows a window of {right - left}x{bottom - top} pixels, so a client of "
                          f"{client[0]}x{client[1]} inside Qt's decoration, expected {self.size[0]}x{self.size[1]}"
                          f" ({logical})")
        self.origin = (left + d["left"], top + d["top"])
        print(f"wayland_smoke: the window's client is {client[0]}x{client[1]} pixels at "
              f"+{self.origin[0]}+{self.origin[1]}", flush=True)
        return picture

    def control(self, name, wanted):
        """Finds it in the tree read last, and reads the tree again when it is not there: a table's
        cells are written one after another, and a step may show a control that was not there before."""
        def probe():
            for fresh in (False, True):
                if fresh or not self.tree:
                    self.tree = list(nodes(self.app))
                if found := next((node for node, _, shown, _ in self.tree if shown == name and wanted(node)), None):
                    return found
            return None
        return probe

    def do_steps(self):
        for kind, name, text in self.args.steps:
            try:
                self.do_step(kind, name, text)
            except GLib.Error as e:  # the control went away, or the program did not answer
                raise Failure(f"a screen reader could not {kind} {name!r}: {e.message}{self.stderr()}") from None
            print(f"wayland_smoke: {kind} {name!r}" + (f" {text!r}" if text is not None else ""), flush=True)

    def do_step(self, kind, name, text):
        if kind == "press":
            node = self.poll(f"a screen reader finds no control {name!r} to press",
                             self.control(name, lambda n: "Action" in n.get_interfaces() and n.get_n_actions() > 0))
            if not node.do_action(0):
                raise Failure(f"the control {name!r} refused its action {node.get_action_name(0)!r}")
        else:
            node = self.poll(f"a screen reader finds no text box {name!r} to write into",
                             self.control(name, lambda n: "EditableText" in n.get_interfaces()))
            if not node.set_text_contents(text):
                raise Failure(f"the text box {name!r} refused the text {text!r}")

    def check_region(self, before):
        (left, top, right, bottom), where = self.region_pixels()
        ox, oy = self.origin
        box = (ox + left, oy + top, ox + right, oy + bottom)
        then = before.crop(box)

        def changed():  # what the steps did reaches the screen when the program has drawn it
            now = self.screen.shot().crop(box)
            return now if now != then else None

        now = self.poll(f"the steps changed nothing on the screen in the region {where}", changed)
        if self.args.log:
            then.save(self.out / "region-before.png", "PNG")
            now.save(self.out / "region-after.png", "PNG")
        pixels = sum(a != b for a, b in zip(then.getdata(), now.getdata()))
        print(f"wayland_smoke: the steps changed {pixels} pixels of the region {where}", flush=True)

    def end_compositor(self):
        """A Wayland client cannot be asked from outside to close its window, as a window manager asks an X
        one; the compositor ends instead, as at the session's end: the program must end by itself with the
        status Qt's wayland plugin ends it with (not by a signal, which an abort would be), having said
        nothing but that its connection broke."""
        if self.program.poll() is not None:
            raise Failure(f"the program ended before the compositor, with status {self.program.returncode}"
                          f"{self.stderr()}")
        if self.stderr_text():
            raise Failure(f"the program complained while it ran{self.stderr()}")
        weston = int(os.environ["QUIZ_WESTON_PID"])
        os.kill(weston, signal.SIGTERM)
        ended, ending = time.monotonic(), ENDING
        try:
            status = self.program.wait(ending)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program ran on for {ending} s without its compositor") from None
        print(f"wayland_smoke: the program ended {time.monotonic() - ended:.2f} s after the compositor, with "
              f"status {status}", flush=True)
        said = set(self.stderr_text().splitlines())
        if status not in CONNECTION_LOST_STATUS or said != {CONNECTION_LOST}:
            raise Failure(f"the program ended with status {status} when its compositor ended{self.stderr()}")
        while running(weston) and time.monotonic() < ended + WAIT:
            time.sleep(0.05)


def main(argv):
    return run_checks("wayland_smoke", parse_args(argv), Run)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
