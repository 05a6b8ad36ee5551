#!/usr/bin/env python3
"""Closes a program the way a window manager does and checks how it ends.

Starts the program on a private Xvfb display, sends it keys (xdotool) to reach
a state, then sends its window the WM_DELETE_WINDOW message a window manager
sends when the pupil clicks the close button. The program must end by itself
with status 0 and report nothing on stderr: under the sanitizers, with leak
detection on, LeakSanitizer reports every leak that the suppressions file does
not name.

Usage:
  close_check.py --exe PATH --facts PATH [--keys "KEYSYM ..."] [--wait SECONDS]
                 [--suppressions FILE] [--log DIR] [--timeout SECONDS]

  --exe           the program
  --facts         the program's facts tool, which prints its window's title
  --keys          keysyms sent with `xdotool key` before the close, e.g. "Tab space"
  --wait          seconds to let the program run after the keys (default 0.5)
  --suppressions  an LSan suppressions file; given, leak detection is turned on
  --log           where the program's stdout and stderr, and a picture of the window
                  just before the close, are kept (default: not kept)
  --timeout       seconds to wait for the window, and for the program to end
                  after the close (default 20; the leak check at exit takes time)

Exit status: 0 when the program closed cleanly, 1 when a check failed.
"""
import argparse
import ctypes
import json
import os
import re
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time

ME = "close_check"

# The leak checker's reports, the sanitizers' and the platform plugin's complaints.
COMPLAINTS = re.compile(
    r"LeakSanitizer|AddressSanitizer|runtime error|Could not|qt\.qpa|"
    r"This application failed to start"
)


class Failure(Exception):
    pass


def wait_for(seconds, condition):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    return None


class Xcb:
    """The few calls of libxcb a window manager needs to ask a window to close."""

    XCB_CLIENT_MESSAGE = 33

    class Cookie(ctypes.Structure):
        _fields_ = [("sequence", ctypes.c_uint)]

    class AtomReply(ctypes.Structure):
        _fields_ = [
            ("response_type", ctypes.c_uint8),
            ("pad0", ctypes.c_uint8),
            ("sequence", ctypes.c_uint16),
            ("length", ctypes.c_uint32),
            ("atom", ctypes.c_uint32),
        ]

    def __init__(self, display):
        self.lib = ctypes.CDLL("libxcb.so.1")
        self.libc = ctypes.CDLL(None)
        lib = self.lib
        lib.xcb_connect.restype = ctypes.c_void_p
        lib.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
        lib.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
        lib.xcb_intern_atom.restype = Xcb.Cookie
        lib.xcb_intern_atom.argtypes = [
            ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint16, ctypes.c_char_p]
        lib.xcb_intern_atom_reply.restype = ctypes.POINTER(Xcb.AtomReply)
        lib.xcb_intern_atom_reply.argtypes = [ctypes.c_void_p, Xcb.Cookie, ctypes.c_void_p]
        lib.xcb_send_event_checked.restype = Xcb.Cookie
        lib.xcb_send_event_checked.argtypes = [
            ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32, ctypes.c_uint32, ctypes.c_char_p]
        lib.xcb_request_check.restype = ctypes.c_void_p
        lib.xcb_request_check.argtypes = [ctypes.c_void_p, Xcb.Cookie]
        lib.xcb_disconnect.argtypes = [ctypes.c_void_p]
        self.libc.free.argtypes = [ctypes.c_void_p]
        self.connection = lib.xcb_connect(display.encode(), None)
        if not self.connection or lib.xcb_connection_has_error(self.connection):
            raise Failure(f"cannot connect to the X server on {display}")

    def atom(self, name):
        cookie = self.lib.xcb_intern_atom(self.connection, 0, len(name), name.encode())
        reply = self.lib.xcb_intern_atom_reply(self.connection, cookie, None)
        if not reply:
            raise Failure(f"the X server has no atom {name}")
        atom = reply.contents.atom
        self.libc.free(ctypes.cast(reply, ctypes.c_void_p))
        return atom

    def ask_to_close(self, window):
        """WM_PROTOCOLS with WM_DELETE_WINDOW, to the client that made the window.
        Checked: the round trip makes sure the server has taken the message
        before this connection goes, which a flush alone does not."""
        protocols = self.atom("WM_PROTOCOLS")
        delete = self.atom("WM_DELETE_WINDOW")
        event = struct.pack("=BBHII5I", Xcb.XCB_CLIENT_MESSAGE, 32, 0, window, protocols,
                            delete, 0, 0, 0, 0)
        cookie = self.lib.xcb_send_event_checked(self.connection, 0, window, 0, event)
        error = self.lib.xcb_request_check(self.connection, cookie)
        if error:
            code = ctypes.cast(error, ctypes.POINTER(ctypes.c_uint8))[1]
            self.libc.free(error)
            raise Failure(f"the X server refused the message: error {code}")

    def close(self):
        self.lib.xcb_disconnect(self.connection)


def title_of(facts):
    out = subprocess.run([facts], check=True, capture_output=True, text=True).stdout
    return json.loads(out)["title"]


def start_xvfb(work, timeout):
    """A private X server; -displayfd lets it pick a free display itself, so that
    parallel runs cannot collide."""
    read_end, write_end = os.pipe()
    with open(os.path.join(work, "xvfb.log"), "w") as log:
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-dpi", "96",
             "-nolisten", "tcp", "-noreset"],
            stdout=log, stderr=log, pass_fds=(write_end,))
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + timeout
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 0.1)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
    os.close(read_end)
    if not number.strip().isdigit():
        xvfb.kill()
        xvfb.wait()
        raise Failure(f"Xvfb did not report a display within {timeout} s")
    return xvfb, f":{number.strip().decode()}"


def program_environment(display, work, suppressions):
    env = {k: v for k, v in os.environ.items()
           if k not in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                        "QT_FONT_DPI", "DBUS_SESSION_BUS_ADDRESS")}
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=os.path.join(work, "run"))
    os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
    env.setdefault("LANG", "C.UTF-8")
    if suppressions:
        asan = [o for o in env.get("ASAN_OPTIONS", "").split(":")
                if o and not o.startswith("detect_leaks=")]
        env["ASAN_OPTIONS"] = ":".join(asan + ["detect_leaks=1"])
        env["LSAN_OPTIONS"] = f"suppressions={os.path.abspath(suppressions)}:print_suppressions=1"
    return env


def run(args, work):
    title = title_of(args.facts)
    xvfb, display = start_xvfb(work, args.timeout)
    app = None
    try:
        env = dict(os.environ, DISPLAY=display)
        # Keysyms missing from the keymap would be bound by xdotool to a spare key.
        subprocess.run(["setxkbmap", "-layout", "us,ru"], env=env, check=True)
        stdout = open(os.path.join(work, "stdout.txt"), "w")
        stderr = open(os.path.join(work, "stderr.txt"), "w")
        app = subprocess.Popen([args.exe], stdin=subprocess.DEVNULL, stdout=stdout,
                               stderr=stderr, env=program_environment(display, work,
                                                                      args.suppressions))
        pattern = "^" + re.escape(title) + "$"

        def window():
            if app.poll() is not None:
                raise Failure(f"{args.exe} exited early with status {app.returncode}")
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                                   env=env, capture_output=True, text=True).stdout.split()
            return int(found[0]) if found else None

        window_id = wait_for(args.timeout, window)
        if not window_id:
            raise Failure(f'no visible window titled "{title}" within {args.timeout} s')
        print(f'{ME}: window {window_id} titled "{title}" on {display}')
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window_id)], env=env, check=True)
        if args.keys:
            subprocess.run(["xdotool", "key", "--delay", "60", "--"] + args.keys.split(),
                           env=env, check=True)
        time.sleep(args.wait)
        if app.poll() is not None:
            raise Failure(f"{args.exe} ended before the close, with status {app.returncode}")
        if args.log and shutil.which("import"):
            # What the window showed when it was closed, for a person to look at.
            os.makedirs(args.log, exist_ok=True)
            subprocess.run(["import", "-window", str(window_id),
                            os.path.join(args.log, "before-close.png")], env=env, check=False)

        xcb = Xcb(display)
        xcb.ask_to_close(window_id)
        xcb.close()
        closed = time.monotonic()
        try:
            status = app.wait(timeout=args.timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{args.exe} did not end within {args.timeout} s of the close")
        print(f"{ME}: ended {time.monotonic() - closed:.2f} s after the close, status {status}")
        stdout.close()
        stderr.close()
        with open(os.path.join(work, "stderr.txt"), errors="replace") as f:
            complaints = [line.rstrip() for line in f if COMPLAINTS.search(line)]
        with open(os.path.join(work, "stderr.txt"), errors="replace") as f:
            suppressed = [line.rstrip() for line in f if re.match(r"\s+\d+\s+\d+\s+\S", line)]
        for line in suppressed:
            print(f"{ME}: suppressed: {line.strip()}")
        if status != 0 or complaints:
            with open(os.path.join(work, "stderr.txt"), errors="replace") as f:
                sys.stderr.write(f.read()[-6000:])
            raise Failure(f"status {status}" + (f", {len(complaints)} complaints on stderr"
                                                if complaints else ""))
    finally:
        if app and app.poll() is None:
            app.kill()
            app.wait()
        xvfb.terminate()
        try:
            xvfb.wait(timeout=5)
        except subprocess.TimeoutExpired:
            xvfb.kill()
            xvfb.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", required=True)
    parser.add_argument("--facts", required=True)
    parser.add_argument("--keys", default="")
    parser.add_argument("--wait", type=float, default=0.5)
    parser.add_argument("--suppressions")
    parser.add_argument("--log")
    parser.add_argument("--timeout", type=float, default=20)
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "setxkbmap"):
        if not shutil.which(tool):
            print(f"{ME}: FAIL: {tool} is not installed (see packages.txt)", file=sys.stderr)
            return 1
    work = tempfile.mkdtemp(prefix="close-check.")
    try:
        run(args, work)
        print(f"{ME}: PASS: {args.exe} closed cleanly")
        return 0
    except (Failure, subprocess.CalledProcessError) as failure:
        print(f"{ME}: FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        if args.log:
            os.makedirs(args.log, exist_ok=True)
            for name in ("stdout.txt", "stderr.txt"):
                if os.path.exists(os.path.join(work, name)):
                    shutil.copy(os.path.join(work, name), args.log)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
