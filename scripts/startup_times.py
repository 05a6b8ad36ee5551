#!/usr/bin/python3
"""How long each program takes to put its first window on the screen.

Run inside an X session of its own (scripts/under_xvfb.sh). Each round starts
the floor (a bare Qt window) and every program once, in a shuffled order, and
times each from its start until the X server maps its first top-level window,
as a watcher of the root window sees it; the program is then ended. Prints
each one's median time and its median ratio to the floor over the rounds.

Usage: startup_times.py [--rounds N] FLOOR PROGRAM...
"""
import argparse
import os
import random
import select
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X, display


def wait_for_map(screen, started_by, timeout):
    """Seconds from now until a top-level window is mapped; None on timeout."""
    begin = time.perf_counter()
    deadline = begin + timeout
    while True:
        while screen.pending_events():
            event = screen.next_event()
            if event.type == X.MapNotify:
                return time.perf_counter() - begin
        left = deadline - time.perf_counter()
        if left <= 0 or started_by.poll() is not None:
            return None
        select.select([screen.fileno()], [], [], left)


def drain(screen):
    screen.sync()
    while screen.pending_events():
        screen.next_event()


def time_start(screen, command, timeout):
    drain(screen)
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        return wait_for_map(screen, process, timeout)
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=21)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=20)
    parser.add_argument("floor")
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()

    os.environ.update(LANG="C.UTF-8", LC_ALL="C.UTF-8")
    screen = display.Display()
    screen.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    commands = [args.floor] + args.programs
    times = {command: [] for command in commands}
    ratios = {command: [] for command in args.programs}
    order = random.Random(args.seed)
    for _ in range(args.rounds):
        shuffled = commands[:]
        order.shuffle(shuffled)
        took = {}
        for command in shuffled:
            seconds = time_start(screen, [command], args.timeout)
            if seconds is None:
                sys.exit(f"{command} mapped no window within {args.timeout} s")
            took[command] = seconds
            times[command].append(seconds)
        for command in args.programs:
            ratios[command].append(took[command] / took[args.floor])

    floor = statistics.median(times[args.floor])
    print(f"{'program':<16} {'median ms':>9} {'ratio':>6}  ({args.rounds} rounds)")
    print(f"{os.path.basename(args.floor):<16} {floor * 1000:9.1f} {1:6.2f}")
    for command in args.programs:
        print(f"{os.path.basename(command):<16} {statistics.median(times[command]) * 1000:9.1f} "
              f"{statistics.median(ratios[command]):6.2f}")


if __name__ == "__main__":
    main()
