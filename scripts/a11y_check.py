#!/usr/bin/python3
"""Reads a running program's controls the way a screen reader does, over the
AT-SPI bus, and checks that the expected ones are there.

Usage: a11y_check.py APP_NAME EXPECTED...
  EXPECTED is "role|name" or "role|name|state,state", e.g.
  "push button|Цитозин|focused,enabled"; each must match one control.
Exit status 0 when all are found, 1 otherwise (the whole tree is printed).
"""
import sys
import time

import pyatspi

WATCHED_STATES = ("focused", "enabled", "showing", "editable")


def describe(node):
    states = {pyatspi.stateToString(s) for s in node.getState().getStates()}
    return node.getRoleName(), node.name, {s for s in states if s in WATCHED_STATES}


def controls(node):
    yield describe(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from controls(child)


def find_application(name, seconds=10):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def main(app_name, expected):
    app = find_application(app_name)
    if app is None:
        print(f"a11y_check: no application named {app_name!r} on the accessibility bus")
        return 1
    tree = list(controls(app))
    missing = []
    for line in expected:
        role, name, *rest = line.split("|")
        states = set(rest[0].split(",")) if rest and rest[0] else set()
        if not any(r == role and n == name and states <= s for r, n, s in tree):
            missing.append(line)
    if missing:
        print("a11y_check: not found: " + "; ".join(missing))
        for role, name, states in tree:
            print(f"  {role}|{name}|{','.join(sorted(states))}")
        return 1
    print(f"a11y_check: {len(expected)} controls read as expected")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
