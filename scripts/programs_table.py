#!/usr/bin/python3
"""Writes the README's table of programs from programs.txt, between the
README's two marker lines; with --check it only says whether the table is
up to date (exit status 1 when it is not)."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BEGIN, END = "<!-- programs: made from programs.txt -->", "<!-- /programs -->"


def programs():
    for line in (ROOT / "programs.txt").read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            name, folder, purpose = line.split("\t")
            yield name, folder, purpose


def table():
    rows = ["| program | what it is for |", "| --- | --- |"]
    for name, _folder, purpose in programs():
        shot = ROOT / "docs" / "screenshots" / f"{name}.png"
        picture = f"<br>![{name}](docs/screenshots/{name}.png)" if shot.exists() else ""
        rows.append(f"| `{name}` | {purpose}{picture} |")
    return "\n".join(rows)


def main():
    readme = ROOT / "README.md"
    text = readme.read_text(encoding="utf-8")
    head, sep, rest = text.partition(BEGIN + "\n")
    _, sep2, tail = rest.partition(END)
    if not sep or not sep2:
        sys.exit(f"programs_table: README.md lacks the lines {BEGIN} and {END}")
    made = head + BEGIN + "\n" + table() + "\n" + END + tail
    if "--check" in sys.argv[1:]:
        if made != text:
            sys.exit("programs_table: README.md's table differs from programs.txt; "
                     "run scripts/programs_table.py")
        return
    readme.write_text(made, encoding="utf-8")


if __name__ == "__main__":
    main()
