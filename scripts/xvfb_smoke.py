#!/usr/bin/python3
"""Starts one program of the suite and checks from outside that it really runs:
its window opens with the title and client size that its facts tool reads from
the control table and with its icon, keys change what the window shows in a
region, a screen reader finds the named controls over AT-SPI in the states
asked for, and closing the window as a window manager does (WM_DELETE_WINDOW)
ends the program with status 0 and not a word on stderr (the Qt platform plugin
loaded; with --suppressions, LeakSanitizer found no leak but the suppressed
ones). With --bare it starts as a pupil would, from an empty folder with only
what a desktop session gives every program; with --font-from it must have a
font open that one of the given Debian packages installed; with --lose-display
the X server goes away instead of the close, and the program must end with
status 1. It runs in the session that scripts/under_xvfb.sh gives it: the X
display, where no window manager runs, so a window's X geometry is its client
area, and the session bus.
Exit status: 0 when every check passed, 1 when one failed, 2 on bad usage."""

import argparse
import contextlib
import fnmatch
import json
import math
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from PIL import Image  # noqa: E402
from Xlib import X, error, protocol  # noqa: E402
from Xlib.display import Display  # noqa: E402

WAIT = 10  # seconds for the window, a repaint or a tool
ENDING = 5  # seconds from the close to the program's end
ENDING_WITH_LEAK_CHECK = 20  # the leak check at exit takes time
WHOLE_RUN = 50  # seconds for everything, inside the test's own timeout
CURSOR_BLINK = 1.1  # a text cursor's whole on-and-off, so that "before" holds both
STATES = {s.value_nick for s in Atspi.StateType.__enum_values__.values()}
FONT_FILE = re.compile(r"(/\S+\.(?:ttf|otf|ttc|otc|pfb|pfa|t1))$", re.M)  # in /proc/PID/maps
# What LeakSanitizer's print_suppressions adds to stderr: the suppressed leaks, no fault.
SUPPRESSED = re.compile(r"^-+\nSuppressions used:\n *count +bytes +template\n((?: *\d+ +\d+ .*\n)*)-+\n", re.M)


class Failure(Exception):
    pass


def parse_args(argv):
    p = argparse.ArgumentParser(prog="xvfb_smoke.py", description=__doc__.split("\n\n")[0])
    p.add_argument("--exe", required=True, help="the program, started without arguments")
    p.add_argument("--facts", required=True, help='prints {"title": T, "width": W, "height": H} (logical pixels)')
    p.add_argument("--keys", help="keysyms for xdotool key, e.g. 'Cyrillic_TSE a Return' (layouts us,ru)")
    p.add_argument("--region", metavar="WxH+X+Y", help="where the keys must change what shows (logical pixels)")
    p.add_argument("--wait", type=float, default=0, metavar="SECONDS", help="the program runs on before the close")
    p.add_argument("--a11y", action="append", default=[], metavar="ROLE|NAME[|STATE,...]",
                   help="a control that a screen reader must find after the keys, with each STATE and "
                        "without each !STATE, e.g. 'push button|Пуск|focused,!enabled'")
    p.add_argument("--scale", type=float, default=1.0, help="QT_SCALE_FACTOR for the program")
    p.add_argument("--suppressions", type=Path, metavar="FILE",
                   help="turns LeakSanitizer on, with only these (system libraries') leaks suppressed")
    p.add_argument("--bare", action="store_true",
                   help="starts from an empty folder with PATH, HOME, LANG, DISPLAY, XDG_RUNTIME_DIR, the "
                        "session bus and the sanitizers' options alone")
    p.add_argument("--font-from", metavar="PACKAGE[|PACKAGE...]:PATTERN",
                   help="before the close, a font file named like PATTERN (e.g. 'LiberationSans-*') that one of "
                        "the Debian packages installed is open, and every open font file has its package")
    p.add_argument("--lose-display", action="store_true",
                   help="instead of the close, the X server goes away: the program must end with status 1")
    p.add_argument("--shot", type=Path, help="PNG of the window just before the close")
    p.add_argument("--log", type=Path, metavar="DIR", help="keeps pictures, logs and the program's output here")
    a = p.parse_args(argv)
    if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        p.error("no X display or session bus: run it under scripts/under_xvfb.sh")
    check_program_args(p, a, "--keys", a.keys)
    if not 0 <= a.wait <= 10:
        p.error("--wait must lie between 0 and 10")
    if a.font_from:
        packages, _, pattern = a.font_from.partition(":")
        packages = {name.strip() for name in packages.split("|")}
        if not (all(packages) and pattern):
            p.error(f"--font-from must be PACKAGE[|PACKAGE...]:PATTERN: {a.font_from}")
        a.font_from = (packages, pattern)
    if a.suppressions and not a.suppressions.is_file():
        p.error(f"no suppressions file: {a.suppressions}")
    a.controls = parse_controls(p, a.a11y)
    return a


def check_program_args(parser, a, steps_flag, steps):
    """What every checker takes alike: the program and its facts tool, both executable; the region,
    which only the steps can change, turned into (x, y, w, h); and the scale."""
    for path in (a.exe, a.facts):
        if not (os.path.isfile(path) and os.access(path, os.X_OK)):
            parser.error(f"not an executable file: {path}")
    if a.region:
        if not (m := re.fullmatch(r"([1-9]\d*)x([1-9]\d*)\+(\d+)\+(\d+)", a.region)) or not steps:
            parser.error(f"--region must be WxH+X+Y and goes with {steps_flag}")
        w, h, x, y = map(int, m.groups())
        a.region = (x, y, w, h)
    if not 0.25 <= a.scale <= 4:
        parser.error("--scale must lie between 0.25 and 4")


def role_named(name):
    """The AT-SPI role a name such as "push button" (or "push-button") stands for. Roles are compared by
    this value, not by the name the library gives them, since the names change between releases:
    Debian 13's calls a push button "button", Debian 12's "push button"."""
    role = getattr(Atspi.Role, re.sub(r"[ -]", "_", name.strip()).upper(), None)
    return role if isinstance(role, Atspi.Role) and role != Atspi.Role.INVALID else None


def parse_controls(parser, texts):
    """The --a11y controls, "role|name[|state,!state,...]"; a malformed one is a usage error."""
    controls = []
    for text in texts:
        parts = text.split("|")
        states = set(filter(None, parts[2].split(","))) if len(parts) == 3 else set()
        held = {s for s in states if not s.startswith("!")}
        lacked = {s[1:] for s in states if s.startswith("!")}
        role = role_named(parts[0])
        if len(parts) not in (2, 3) or not role or (held | lacked) - STATES or held & lacked:
            parser.error(f'--a11y must be "role|name[|state,!state,...]" with a known role and states: {text}')
        controls.append(Control(role, parts[1], held, lacked))
    return controls


class Control:
    """A control as a screen reader must find it: its role, its name, the states it has and those it lacks."""

    def __init__(self, role, name, held, lacked):
        self.role, self.name, self.held, self.lacked = role, name, held, lacked

    def found_in(self, tree):
        return any(r == self.role and n == self.name and self.held <= s and not self.lacked & s for r, n, s in tree)

    def __str__(self):
        states = sorted(self.held) + sorted(f"!{s}" for s in self.lacked)
        return f"{Atspi.role_get_name(self.role)}|{self.name}|{','.join(states)}".rstrip("|")


def tool(argv, quiet=False):
    """Runs a short-lived helper to its end and returns what it printed; a quiet one must not complain."""
    try:
        done = subprocess.run(argv, capture_output=True, text=True, check=True, timeout=WAIT)
        if quiet and done.stderr.strip():
            raise Failure(f"{' '.join(argv)} complained: {done.stderr.strip()}")
        return done.stdout
    except subprocess.CalledProcessError as e:
        raise Failure(f"{' '.join(argv)} exited with status {e.returncode}: {e.stderr.strip()}") from None
    except subprocess.TimeoutExpired:
        raise Failure(f"{' '.join(argv)} did not finish within {WAIT} s") from None
    except FileNotFoundError:
        raise Failure(f"{argv[0]} is not installed (see packages.txt)") from None


def read_facts(path):
    out = tool([path])
    try:
        facts = json.loads(out)
        title, width, height = facts["title"], facts["width"], facts["height"]
    except (ValueError, TypeError, KeyError):
        title = width = height = None
    if not (isinstance(title, str) and title and all(type(v) is int and v > 0 for v in (width, height))):
        raise Failure(f"{path} printed no JSON object with a title, a width and a height: {out.strip()!r}")
    return title, width, height


def scaled(logical, factor):
    return math.floor(logical * factor + 0.5)  # Qt rounds a scaled size half up


def write_png(path, width, height, bgrx):
    """A picture as the X server gives it, 32 bits a pixel in the order B, G, R and a spare byte."""
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.frombytes("RGB", (width, height), bytes(bgrx), "raw", "BGRX").save(path, "PNG")


def nodes(node):
    """(node, role, name, states) of a node and all below it, as a screen reader reads them."""
    try:
        yield (node, node.get_role(), node.get_name(),
               {s.value_nick for s in node.get_state_set().get_states()})
        children = [node.get_child_at_index(i) for i in range(node.get_child_count())]
    except GLib.Error:  # went away while being read
        return
    for child in filter(None, children):
        yield from nodes(child)


def start_accessibility():
    """The first question makes the session bus start the accessibility bus and its registry."""
    Atspi.set_timeout(WAIT * 1000, WAIT * 1000)
    Atspi.init()
    Atspi.get_desktop(0).get_child_count()


def program_environment(dropped=(), **settings):
    """This environment with settings, without what else would make the program's size or look differ
    from what its table says: a scale, a font DPI or a desktop's theme, and the names dropped."""
    dropped = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
               "QT_QPA_PLATFORMTHEME", *dropped}
    return {name: value for name, value in os.environ.items() if name not in dropped} | settings


class ProgramRun:
    """One run of the program that a checker starts and reads from outside: what every checker does
    alike. TOOL is the checker's name, in what it reports."""
    TOOL = None

    def __init__(self, args, work):
        # Pictures and the program's output go where asked.
        self.args, self.work, self.out = args, work, args.log or work
        self.out.mkdir(parents=True, exist_ok=True)
        self.program = self.app = None

    def end(self):
        """Stops the program if a failed check left it running."""
        if self.program and self.program.poll() is None:
            self.program.kill()
            self.program.wait()

    def start(self, env, folder=None):
        """Starts the program in env, at the scale asked for, its output kept in the output folder."""
        if self.args.scale != 1:
            env["QT_SCALE_FACTOR"] = repr(self.args.scale)
        if not (env.get("LC_ALL") or env.get("LANG")):
            env["LANG"] = "C.UTF-8"
        with open(self.out / "stdout.txt", "wb") as stdout, open(self.out / "stderr.txt", "wb") as stderr:
            self.program = subprocess.Popen([os.path.abspath(self.args.exe)], env=env, cwd=folder,
                                            stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr)

    def stderr_text(self):
        return (self.out / "stderr.txt").read_text(errors="replace").strip()

    def stderr(self):
        text = self.stderr_text()
        return f"; its stderr:\n{text[-6000:]}" if text else ""

    def poll(self, what, probe):
        """probe()'s first answer that is not None, while the program runs."""
        deadline = time.monotonic() + WAIT
        while (found := probe()) is None:
            if self.program.poll() is not None:
                raise Failure(f"the program exited early with status {self.program.returncode}{self.stderr()}")
            if time.monotonic() > deadline:
                raise Failure(f"{what} within {WAIT} s{self.stderr()}")
            time.sleep(0.05)
        return found

    def find_application(self):
        """The program's application on the accessibility bus, once it has appeared there."""
        def application():
            desktop = Atspi.get_desktop(0)
            apps = (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
            return next((a for a in apps if a and a.get_process_id() == self.program.pid), None)

        self.app = self.poll("the program did not appear on the accessibility bus", application)

    def region_pixels(self):
        """The region in the client's pixels (left, top, right, bottom), grown outwards to whole pixels
        and cut at the client's edge; and how it is written in what the checker reports."""
        f, (x, y, w, h) = self.args.scale, self.args.region
        left, top = math.floor(x * f), math.floor(y * f)
        right, bottom = min(math.ceil((x + w) * f), self.size[0]), min(math.ceil((y + h) * f), self.size[1])
        if left >= right or top >= bottom:
            raise Failure(f"the region {w}x{h}+{x}+{y} lies outside the window")
        return (left, top, right, bottom), f"{right - left}x{bottom - top}+{left}+{top}"

    def check_controls(self, always_shown, role_text):
        """Each control as asked; the tree is read again until it holds them all, since what the steps
        did reaches the screen reader when the program has handled them. A failure lists the tree,
        each role as role_text writes it, with the states always_shown and those asked about."""
        deadline = time.monotonic() + WAIT
        while True:
            tree = [(r, n, s) for _, r, n, s in nodes(self.app)]
            if not (missing := [c for c in self.args.controls if not c.found_in(tree)]):
                break
            if time.monotonic() > deadline or self.program.poll() is not None:
                shown = always_shown.union(*(c.held | c.lacked for c in self.args.controls))
                listed = "".join(f"\n  {role_text(r)}|{n}|{','.join(sorted(s & shown))}" for r, n, s in tree)
                raise Failure(f"a screen reader does not find {'; '.join(map(str, missing))} within {WAIT} s;"
                              f" it reads:{listed}{self.stderr()}")
            time.sleep(0.1)
        print(f"{self.TOOL}: a screen reader finds each of the {len(self.args.controls)} controls", flush=True)


class Run(ProgramRun):
    TOOL = "xvfb_smoke"

    def __init__(self, args, work):
        super().__init__(args, work)
        self.display = self.window = None

    def main(self):
        title, width, height = read_facts(self.args.facts)
        self.size = (scaled(width, self.args.scale), scaled(height, self.args.scale))
        self.display = Display()
        if self.args.keys:
            # Keysyms missing from the keymap would be bound by xdotool to a spare key
            # with both levels alike, and capitals would arrive in lower case.
            tool(["setxkbmap", "-layout", "us,ru"], quiet=True)
        if self.args.controls:
            start_accessibility()
        self.start_program()
        self.check_window(title, f"{width}x{height} at scale {self.args.scale:g}")
        if self.args.keys:
            self.send_keys()
        if self.args.controls:
            self.find_application()
            self.check_controls({"focused", "enabled", "checked"}, Atspi.role_get_name)
        time.sleep(self.args.wait)
        if self.args.font_from:
            self.check_fonts(*self.args.font_from)
        if shot := self.args.shot or (self.args.log and self.args.log / "window.png"):
            write_png(shot, *self.size, self.settled((0, 0, *self.size)))
        if self.args.lose_display:
            self.lose_display()
        else:
            self.close()

    def start_program(self):
        folder = None
        if self.args.bare:  # nothing of the project in the folder, nothing of the build in the environment
            folder, home = self.work / "empty", self.work / "home"
            folder.mkdir()
            home.mkdir()
            kept = ("DISPLAY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS", "ASAN_OPTIONS", "UBSAN_OPTIONS")
            env = {name: os.environ[name] for name in kept if name in os.environ}
            env.update(PATH="/usr/bin:/bin", HOME=str(home), LANG="C.UTF-8", QT_QPA_PLATFORM="xcb")
        else:
            env = program_environment(QT_QPA_PLATFORM="xcb")
        if self.args.controls:  # without ALWAYS_ON Qt waits for a screen reader to announce itself
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        if self.args.suppressions:
            asan = [o for o in env.get("ASAN_OPTIONS", "").split(":") if o and not o.startswith("detect_leaks=")]
            env["ASAN_OPTIONS"] = ":".join([*asan, "detect_leaks=1"])
            env["LSAN_OPTIONS"] = f"suppressions={self.args.suppressions.resolve()}:print_suppressions=1"
        self.start(env, folder)

    def program_window(self):
        pid = self.display.intern_atom("_NET_WM_PID")
        for window in self.display.screen().root.query_tree().children:
            with contextlib.suppress(error.XError):  # gone since the query
                owner = window.get_full_property(pid, X.AnyPropertyType)
                if owner and owner.value[0] == self.program.pid and window.get_attributes().map_state == X.IsViewable:
                    return window
        return None

    def check_window(self, title, logical):
        self.window = self.poll("no window of the program was shown", self.program_window)
        atom = self.display.intern_atom
        name = self.window.get_full_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"))
        if (shown := name and name.value.decode()) != title:  # in code points too, for look-alike letters
            raise Failure(f"the window is titled {shown!r} {ascii(shown)}, expected {title!r} {ascii(title)}")
        if ((g := self.window.get_geometry()).width, g.height) != self.size:
            raise Failure(f"the window is {g.width}x{g.height} pixels, expected {self.size[0]}x{self.size[1]} ({logical})")
        print(f"xvfb_smoke: window {title!r} is {g.width}x{g.height} pixels at +{g.x}+{g.y}", flush=True)
        self.check_icon()
        self.display.set_input_focus(self.window, X.RevertToParent, X.CurrentTime)
        if self.display.get_input_focus().focus != self.window:
            raise Failure("the window did not take the keyboard focus")

    def check_icon(self):
        """The window carries its icon for the taskbar and the window list (_NET_WM_ICON): at least one
        picture, not wholly transparent. The build draws it from the program's SVG into pixels the
        program carries; a program that lost them shows a window without one."""
        def sizes():
            icon = self.window.get_full_property(self.display.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
            data, found = list(icon.value) if icon else [], []
            while len(data) >= 2 and data[0] > 0 and data[1] > 0 and len(data) >= 2 + data[0] * data[1]:
                w, h, pixels, data = data[0], data[1], data[2:2 + data[0] * data[1]], data[2 + data[0] * data[1]:]
                if any(argb >> 24 for argb in pixels):
                    found.append(f"{w}x{h}")
            return found or None

        found = self.poll("the window got no icon (_NET_WM_ICON missing, empty or transparent)", sizes)
        print(f"xvfb_smoke: the window's icon is there at {', '.join(found)} pixels", flush=True)

    def picture(self, box):
        return self.window.get_image(*box, X.ZPixmap, 0xFFFFFFFF).data

    def settled(self, box):
        """The region once two looks 0.1 s apart agree: repaints are asynchronous."""
        looks = [self.picture(box)]

        def same_again():
            time.sleep(0.1)
            looks.append(self.picture(box))
            return looks[-1] if looks[-1] == looks[-2] else None

        return self.poll("the window kept changing", same_again)

    def send_keys(self):
        keys = ["xdotool", "key", "--delay", "60", "--", *self.args.keys.split()]
        if not self.args.region:
            tool(keys, quiet=True)
            return
        (left, top, right, bottom), where = self.region_pixels()
        box = (left, top, right - left, bottom - top)
        # With the focus drawn, every picture the region shows over a cursor's blink.
        before, end = [self.settled(box)], time.monotonic() + CURSOR_BLINK
        while time.monotonic() < end:
            time.sleep(0.1)
            if (now := self.picture(box)) not in before:
                before.append(now)
        tool(keys, quiet=True)
        after = self.settled(box)
        if self.args.log:
            write_png(self.out / "region-before.png", *box[2:], before[0])
            write_png(self.out / "region-after.png", *box[2:], after)
        if after in before:
            raise Failure(f"the keys {self.args.keys!r} changed nothing in the region {where}")
        changed = sum(a != b for a, b in zip(memoryview(before[0]).cast("I"), memoryview(after).cast("I")))
        print(f"xvfb_smoke: the keys changed {changed} pixels of the region {where}", flush=True)

    def check_fonts(self, packages, pattern):
        """Every font file the program has open came from a package, and one named like the
        pattern from one of the given packages, as dpkg names the file's owner. Qt may open the
        desktop's default font while it builds a widget, before the widget gets its own; that one
        is listed, not judged."""
        if self.program.poll() is not None:
            raise Failure(f"the program ended before its fonts were read, with status {self.program.returncode}"
                          f"{self.stderr()}")
        fonts = sorted(set(FONT_FILE.findall(Path(f"/proc/{self.program.pid}/maps").read_text())))
        owners = {}
        for font in fonts:
            found = subprocess.run(["dpkg", "-S", font], capture_output=True, text=True, timeout=WAIT)
            owners[font] = {name.strip().split(":")[0] for line in found.stdout.splitlines()
                            if line.endswith(f": {font}") for name in line[: -len(font) - 2].split(",")}
            if not owners[font]:
                raise Failure(f"the open font {font} belongs to no package")
        listed = ", ".join(f"{font} ({', '.join(sorted(owners[font]))})" for font in fonts) or "none"
        if not any(packages & owners[f] and fnmatch.fnmatchcase(os.path.basename(f), pattern) for f in fonts):
            raise Failure(f"no font {pattern} from {' or '.join(sorted(packages))} is open; the open fonts: {listed}")
        print(f"xvfb_smoke: the open fonts: {listed}", flush=True)

    def close(self):
        if self.program.poll() is not None:
            raise Failure(f"the program ended before the close, with status {self.program.returncode}{self.stderr()}")
        atom, refused = self.display.intern_atom, error.CatchError()
        if atom("WM_DELETE_WINDOW") not in (self.window.get_wm_protocols() or ()):
            raise Failure("the window does not take WM_DELETE_WINDOW, the close a window manager asks for")
        self.window.send_event(protocol.event.ClientMessage(
            window=self.window, client_type=atom("WM_PROTOCOLS"),
            data=(32, [atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0])), onerror=refused)
        self.display.sync()  # a round trip: the server has taken the message, or says why not
        if refused.get_error():
            raise Failure(f"the X server refused the close message: {refused.get_error()}")
        closed, ending = time.monotonic(), ENDING_WITH_LEAK_CHECK if self.args.suppressions else ENDING
        try:
            status = self.program.wait(ending)
        except subprocess.TimeoutExpired:
            raise Failure(f"closing the window did not end the program within {ending} s") from None
        print(f"xvfb_smoke: the program ended {time.monotonic() - closed:.2f} s after the close", flush=True)
        if status != 0:
            raise Failure(f"the program ended with status {status} when its window was closed{self.stderr()}")
        text = (self.out / "stderr.txt").read_text(errors="replace")
        for found in SUPPRESSED.finditer(text):
            for line in found[1].splitlines():
                print(f"xvfb_smoke: suppressed leak: {line.strip()}", flush=True)
        if SUPPRESSED.sub("", text).strip():
            raise Failure(f"the program complained{self.stderr()}")


    def lose_display(self):
        """The X server ends under the running program, as when a session is cut off: the program
        must end by itself with status 1, not by a signal (an abort would leave a core dump)."""
        if self.program.poll() is not None:
            raise Failure(f"the program ended before its display, with status {self.program.returncode}{self.stderr()}")
        xvfb = int(os.environ["QUIZ_XVFB_PID"])
        os.kill(xvfb, signal.SIGKILL)
        gone_by = time.monotonic() + WAIT
        while running(xvfb):
            if time.monotonic() > gone_by:
                raise Failure(f"the X server did not end within {WAIT} s")
            time.sleep(0.05)
        lost, ending = time.monotonic(), ENDING_WITH_LEAK_CHECK if self.args.suppressions else ENDING
        try:
            status = self.program.wait(ending)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program ran on for {ending} s without its display") from None
        print(f"xvfb_smoke: the program ended {time.monotonic() - lost:.2f} s after its display, with status {status}",
              flush=True)
        if status != 1:
            raise Failure(f"the program ended with status {status} when its display went away{self.stderr()}")


def running(pid):
    """Whether a process not our own child still runs: gone, or ended and waiting for its parent, it does not."""
    try:
        return Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0] != "Z"
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return False


def stop(signum, _frame):
    raise Failure(f"took longer than {WHOLE_RUN} s" if signum == signal.SIGALRM else f"stopped by signal {signum}")


def run_checks(tool, args, make_run):
    """make_run(args, work folder).main() within WHOLE_RUN seconds, its end() always after; the exit status."""
    started = time.monotonic()
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGALRM):
        signal.signal(sig, stop)
    signal.alarm(WHOLE_RUN)
    with tempfile.TemporaryDirectory(prefix=f"{tool.replace('_', '-')}.") as work:
        run = make_run(args, Path(work))
        try:
            run.main()
        except Failure as e:
            print(f"{tool}: FAIL: {os.path.basename(args.exe)}: {e}", file=sys.stderr)
            return 1
        finally:
            signal.alarm(0)
            for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
                signal.signal(sig, signal.SIG_IGN)
            run.end()
    print(f"{tool}: PASS: {os.path.basename(args.exe)} in {time.monotonic() - started:.1f} s")
    return 0


def main(argv):
    return run_checks("xvfb_smoke", parse_args(argv), Run)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
