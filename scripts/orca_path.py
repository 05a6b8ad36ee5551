#!/usr/bin/python3
"""Walks a pupil's path through one program by keys and checks what Orca said.

It runs under scripts/under_orca.sh, which gives it a private X display, session
bus, speech-dispatcher and a running Orca whose debug log QUIZ_ORCA_LOG names.
It starts the program, gives its window the keyboard focus, then takes the
path's steps in turn: each step sends its keys (xdotool, layouts us,ru) and
waits for what must be heard, at most WITHIN seconds after the last key (the
start: after the window takes the focus). What Orca spoke is read from the
"SPEECH OUTPUT:" lines of its log. A step ends once all it expects was heard
and Orca then kept quiet for a moment, so that the next step hears only what
its own keys caused. On a failure the whole transcript is printed.

A path is a text file, one step a line, "#" starting a comment:

    KEYS => EXPECTATION; EXPECTATION; ...

KEYS are xdotool keysyms ("Tab", "shift+Tab", "3 0", "Cyrillic_A"), or "start"
for the program's start. An EXPECTATION is one of
    "text"     heard, as whole words, in what was spoken (case ignored)
    /regex/    a Python regular expression matched against what was spoken
    [role]     the role named, in any Orca's words for it (see ROLES)
    !"text"    not heard from the keys until the step ends
    A > B      A heard, then B after it (each "text", /regex/ or [role])
What was spoken means the step's utterances joined by blanks, so a name and
its role match whether Orca spoke them as one utterance or as two.
Exit status: 0 when every step heard what it expects, 1 when one did not, 2 on
bad usage."""

import argparse
import os
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

WITHIN = 3.0  # seconds from a step's last key to the last thing it must hear
START_WITHIN = 15.0  # the program's start, its window and Orca's first words about it
QUIET = 0.5  # seconds without speech that end a step
KEY_DELAY_MS = 150  # between the keys of one step, as a quick pupil types
WINDOW_WAIT = 20.0  # for the program's window to show on a busy machine

# Orca's words for a role, in the releases the suite runs with (Orca 43 and 48,
# English role words in the C.UTF-8 locale). A role is matched by meaning.
ROLES = {
    "button": ("push button", "button"),
    "text": ("text", "entry", "edit", "editable text"),
    "frame": ("frame", "window", "dialog"),
    "radio button": ("radio button",),
    "check box": ("check box", "checkbox"),
}
# Orca 43 writes the voice after the closing quote at once, Orca 48 after a blank.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:[ {]|$)")


class Failure(Exception):
    pass


class Expectation:
    def __init__(self, text):
        self.text, self.negated = text, text.startswith("!")
        body = text[1:] if self.negated else text
        self.patterns = [pattern(part.strip()) for part in re.split(r'(?<=["/\]]) > (?=["/\[])', body)]

    def heard_in(self, spoken):
        """Each pattern heard, each after the one before it."""
        at = 0
        for p in self.patterns:
            if not (m := p.search(spoken, at)):
                return False
            at = m.end()
        return True


def pattern(text):
    if m := re.fullmatch(r'"(.+)"', text):
        return re.compile(whole_words(m.group(1)), re.I)
    if m := re.fullmatch(r"/(.+)/", text):
        return re.compile(m.group(1))
    if (m := re.fullmatch(r"\[(.+)\]", text)) and m.group(1) in ROLES:
        return re.compile("|".join(whole_words(w) for w in ROLES[m.group(1)]), re.I)
    raise ValueError(f'not "text", /regex/ or [role] (one of {", ".join(ROLES)}): {text}')


def whole_words(text):
    """text, not as a part of a longer word: "30" is not heard in "300", nor "3" in "30"."""
    before = r"(?<!\w)" if re.match(r"\w", text) else ""
    after = r"(?!\w)" if re.search(r"\w$", text) else ""
    return before + re.escape(text) + after


class Step:
    def __init__(self, number, keys, expectations):
        self.number, self.keys, self.expectations = number, keys, expectations

    def __str__(self):
        return f"line {self.number} ({' '.join(self.keys) or 'start'})"


def read_path(path):
    steps = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        keys, sep, expected = line.partition("=>")
        if not sep:
            raise ValueError(f"{path}:{number}: no '=>' between the keys and what must be heard")
        keys = keys.split()
        if keys == ["start"]:
            keys = []
        elif not keys or "start" in keys:
            raise ValueError(f"{path}:{number}: keys or 'start' alone before '=>'")
        if not keys and steps:
            raise ValueError(f"{path}:{number}: 'start' is the first step only")
        try:
            expectations = [Expectation(e.strip()) for e in expected.split(";") if e.strip()]
        except ValueError as e:
            raise ValueError(f"{path}:{number}: {e}") from None
        steps.append(Step(number, keys, expectations))
    if not steps or steps[0].keys:
        raise ValueError(f"{path}: the first step must be 'start'")
    return steps


class Transcript:
    """The utterances of Orca's debug log, read as they are written, with the time each was read."""

    def __init__(self, log):
        self.log, self.offset, self.partial, self.heard = open(log, "rb"), 0, b"", []
        self.origin = time.monotonic()

    def read(self):
        self.log.seek(self.offset)
        data = self.partial + self.log.read()
        self.offset = self.log.tell()
        *lines, self.partial = data.split(b"\n")
        for line in lines:
            if m := SPOKEN.search(line.decode("utf-8", "replace").rstrip("\r")):
                self.heard.append((time.monotonic() - self.origin, m.group(1)))
        return len(self.heard)


class Walk:
    def __init__(self, args):
        self.args, self.program, self.out = args, None, subprocess.DEVNULL
        self.transcript = Transcript(os.environ["QUIZ_ORCA_LOG"])
        self.marks = []  # (step, index of its first utterance)

    def run(self, steps, keep_going):
        """The failures of the steps: the first alone, or with keep_going every step's."""
        failures = []
        for step in steps:
            try:
                self.take(step)
            except Failure as e:
                failures.append(str(e))
                if not keep_going or self.program is None or self.program.poll() is not None:
                    break
        return failures

    def take(self, step):
        self.transcript.read()
        first = len(self.transcript.heard)
        self.marks.append((step, first))
        if step.keys:
            subprocess.run(["xdotool", "key", "--delay", str(KEY_DELAY_MS), "--", *step.keys], check=True)
            self.listen(step, first, WITHIN)
        else:
            self.start()
            self.listen(step, first, START_WITHIN)

    def start(self):
        subprocess.run(["setxkbmap", "-layout", "us,ru"], check=True)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        # Qt must find the screen reader as a pupil's desktop announces it, not be told to listen.
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        self.out = open(self.args.log / "program.txt", "wb") if self.args.log else subprocess.DEVNULL
        self.program = subprocess.Popen([os.path.abspath(self.args.exe)], env=env, stdin=subprocess.DEVNULL,
                                        stdout=self.out, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + WINDOW_WAIT
        while not (window := self.window()):
            if self.program.poll() is not None:
                raise Failure(f"the program exited early with status {self.program.returncode}")
            if time.monotonic() > deadline:
                raise Failure(f"no window of the program showed within {WINDOW_WAIT:g} s")
            time.sleep(0.1)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=WINDOW_WAIT)

    def window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid)],
                               capture_output=True, text=True)
        return found.stdout.split()[0] if found.returncode == 0 and found.stdout.split() else None

    def listen(self, step, first, within):
        """Waits for the step's expectations; then for Orca to keep quiet, checking the negated ones."""
        wanted = [e for e in step.expectations if not e.negated]
        deadline = time.monotonic() + within
        while True:
            self.transcript.read()
            spoken = " ".join(text for _, text in self.transcript.heard[first:])
            missing = [e for e in wanted if not e.heard_in(spoken)]
            if not missing:
                break
            if self.program.poll() is not None:
                raise Failure(f"{step}: the program exited with status {self.program.returncode}")
            if time.monotonic() > deadline:
                raise Failure(f"{step}: not heard within {within:g} s: {'; '.join(e.text for e in missing)}")
            time.sleep(0.05)
        self.settle()
        spoken = " ".join(text for _, text in self.transcript.heard[first:])
        if heard := [e for e in step.expectations if e.negated and e.heard_in(spoken)]:
            raise Failure(f"{step}: heard what must not be: {'; '.join(e.text[1:] for e in heard)}")

    def settle(self):
        """Until no utterance came for QUIET seconds, or WITHIN passed."""
        end = time.monotonic() + WITHIN
        count, since = self.transcript.read(), time.monotonic()
        while time.monotonic() < end and time.monotonic() - since < QUIET:
            time.sleep(0.05)
            if (now := self.transcript.read()) != count:
                count, since = now, time.monotonic()

    def report(self):
        """The transcript, each step's keys before what Orca said after them."""
        lines, heard = [], self.transcript.heard
        bounds = [first for _, first in self.marks[1:]] + [len(heard)]
        for (step, first), last in zip(self.marks, bounds):
            lines.append(f"{step}:")
            lines += [f"  {t:7.2f} s  {text}" for t, text in heard[first:last]]
        return "\n".join(lines)

    def end(self):
        if self.program and self.program.poll() is None:
            self.program.terminate()
            try:
                self.program.wait(5)
            except subprocess.TimeoutExpired:
                self.program.kill()
                self.program.wait()
        if self.out is not subprocess.DEVNULL:
            self.out.close()


def parse_args(argv):
    p = argparse.ArgumentParser(prog="orca_path.py", description=__doc__.split("\n\n")[0])
    p.add_argument("--exe", required=True, help="the program, started without arguments")
    p.add_argument("--path", required=True, type=Path, help="the steps and what Orca must say after each")
    p.add_argument("--keep-going", action="store_true",
                   help="takes every step after a failure too (while the program runs) and reports them all")
    p.add_argument("--log", type=Path, metavar="DIR", help="keeps the transcript and the program's output here")
    a = p.parse_args(argv)
    if not os.environ.get("QUIZ_ORCA_LOG"):
        p.error("no Orca log: run it under scripts/under_orca.sh")
    if not (os.path.isfile(a.exe) and os.access(a.exe, os.X_OK)):
        p.error(f"not an executable file: {a.exe}")
    try:
        a.steps = read_path(a.path)
    except (OSError, ValueError) as e:
        p.error(str(e))
    if a.log:
        a.log.mkdir(parents=True, exist_ok=True)
    return a


def main(argv):
    args = parse_args(argv)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    walk = Walk(args)
    try:
        failures = walk.run(args.steps, args.keep_going)
    except (Failure, subprocess.SubprocessError) as e:
        failures = [str(e)]
    finally:
        walk.end()
    walk.transcript.read()
    text = walk.report()
    if args.log:
        (args.log / "transcript.txt").write_text(text + "\n", encoding="utf-8")
    for failure in failures:
        print(f"orca_path: {args.path.name}: {failure}", file=sys.stderr)
    print(f"What Orca said:\n{text}", file=sys.stderr if failures else sys.stdout)
    if failures:
        return 1
    print(f"orca_path: every step of {args.path.name} was heard")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
