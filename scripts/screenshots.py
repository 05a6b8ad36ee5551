#!/usr/bin/python3
"""Saves a screenshot of every program of build/ under Xvfb, each window as it
opens, at 1x and at 2x: FOLDER/<program>.png and FOLDER/<program>@2x.png.
Builds nothing: it starts the executables of build/bin and their facts tools
as the build's smoke tests name them, and checks each window as they do.

Usage: scripts/screenshots.py [FOLDER]   (default: docs/screenshots)"""

import json
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCALES = ((1, ""), (2, "@2x"))


def programs(build):
    """{executable: facts tool} from the smoke tests of the build's own executables."""
    listing = subprocess.run(["ctest", "--test-dir", str(build), "--show-only=json-v1"],
                             capture_output=True, text=True)
    found = {}
    for test in json.loads(listing.stdout or "{}").get("tests", []):
        command = test.get("command", [])
        if any(Path(part).name == "xvfb_smoke.py" for part in command):
            exe = command[command.index("--exe") + 1]
            if Path(exe).parent == build / "bin":
                found[exe] = command[command.index("--facts") + 1]
    return found


def main(argv):
    if len(argv) > 1 or argv[:1] in (["-h"], ["--help"]):
        print(__doc__, file=sys.stderr)
        return 2
    folder = Path(argv[0]) if argv else ROOT / "docs" / "screenshots"
    found = programs(ROOT / "build")
    if not found:
        print("screenshots: build/ has no smoke tests (each needs its program's facts tool);"
              " configure and build it first", file=sys.stderr)
        return 1
    failed = []
    for exe, facts in sorted(found.items()):
        for scale, suffix in SCALES:
            shot = folder / f"{Path(exe).name}{suffix}.png"
            run = subprocess.run([ROOT / "scripts" / "under_xvfb.sh", ROOT / "scripts" / "xvfb_smoke.py",
                                  "--exe", exe, "--facts", facts, "--scale", str(scale), "--shot", shot],
                                 capture_output=True, text=True)
            if run.returncode == 0:
                print(f"screenshots: {shot}")
            else:
                failed.append(shot.name)
                print(run.stderr.strip(), file=sys.stderr)
    if failed:
        print(f"screenshots: FAILED: {', '.join(failed)}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
