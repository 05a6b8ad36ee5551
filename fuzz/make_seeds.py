#!/usr/bin/python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/.

Every seed starts with the byte ',' or '.', the decimal separator its run
sets. The number targets then read eight bytes as a double (little-endian);
the text targets read the rest as UTF-8; the strand builder reads actions;
the formula test a flag byte, a tick count and seven answers, one a line.
Run it again after changing a seed list; it rewrites the folders whole.
"""
import pathlib
import shutil
import struct
import sys

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"

NUMBERS = [
    7, -5, 0, -0.0, 0.5, -0.5, 13.6, 2 / 3, 5 / 6 * 100, 7 / 12 * 100, 3.4 * 3, 3.4 * 9,
    45, 5 / 7 * 100, 1 / 7 * 100, 1.5, 3, 59, -1234.25, 1 / 3, 100, 0.99999999999999999,
    123456789012345, 999999999999999.9, 1e15, -1e20, 1e-4, 0.000099999999999999995,
    1e-5, -2.5e-5, 2.7, 9.4999, -2.5, 2 ** 52 + 0.5, 2 ** 53,
    sys.float_info.max, -sys.float_info.max, sys.float_info.min, 5e-324, -1e-310,
    float("inf"), float("-inf"), float("nan"),
]

LEADING_TEXTS = [
    " 7", "0 .5", " .5", "1 2", "1,5", "2,5", "12abc", "", "abc", "\t4\n2", "- 5", "7-3",
    "-", ".", "-.5", "+7", "+-7", "5.", "1.2.3", "010", "1E3", "1e3", "1D3", "1d-2",
    "2 E 3", "1E", "1E+", "1Ex", "1e400", "-1e400", "1e-400", "0x1A", "&H1A", "\u0665",
    " 13.6", "-.666666666666667", "1.79769313486232E+308", "4.94065645841247D-324",
]

NUMBER_TEXTS = [
    "59", "  59 ", "\t7\t", "05", "+3", "-4", "1,5", "1.5", "-0,1", ",5", "5,", "1E3",
    "1e-2", "2,5E+2", "1E+15", "1e-400", "0e99999999999999999999", "1e400", "-1e400", "",
    "   ", "abc", "12abc", "1 2", "-", "+", ",", ".", "1,5,5", "1.5.5", "1E", "1E+", "E5",
    "1E2,5", "1D2", "--1", "- 1", "inf", "nan", "0x1A", "\u0665", "\uff15",
    "71,4285714285714", "14.2857142857143", "1.79769313486232E+308", "4,94065645841247E-324",
]

# The strand builder's actions, as its target reads them.
C, A, T, G = 0, 1, 2, 3  # buttons Цитозин, Аденин, Тимин, Гуанин
START = 0xE0  # "Пуск"
CANCEL = 0xC0  # "Отмена"
KEY = 0x80  # followed by the key's Windows-1251 code
STRANDS = [
    [C, A, T, G, START],
    [START],
    [CANCEL, KEY, 8, START, G, CANCEL, START],
    [C, A, T, G, A, A, T, T, C, START, START],
    [KEY, 214, KEY, 192, KEY, 210, KEY, 195, KEY, 8, START],
    [KEY, 224, KEY, 227, KEY, 242, KEY, 246, KEY, ord("A"), KEY, ord("1"), START],
    [G, START, C, C, CANCEL, START],
]

FORMULAS = [
    "a^2+2ab+b^2", "a^2-2ab+b^2", "a^2-b^2", "a^3+3(a^2)b+3(b^2)a+b^3",
    "a^3-3(a^2)b+3(b^2)a-b^3", "(a+b)(a^2-ab+b^2)", "(a+b)(a^2-ab+b^2)",
]
ANSWERS = [
    (0, 0, FORMULAS),
    (1, 0, FORMULAS),
    (0, 0, [""] * 7),
    (0, 12, FORMULAS[:1]),
    (0, 3, ["\u0430^2+2\u0430b+b^2"] + FORMULAS[1:]),  # a Cyrillic а
    (0, 0, ["a^2 + 2ab + b^2", "b^2-2ab+a^2", "a\u00b2-b\u00b2", FORMULAS[3] + " ",
            FORMULAS[4], "(a-b)(a^2+ab+b^2)", FORMULAS[6]]),
    (1, 0, FORMULAS[:5] + ["", "(a+b)(a^2-ab+b"]),
]


def write(target, seeds):
    folder = CORPUS / target
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for i, seed in enumerate(seeds):
        (folder / f"seed-{i:03d}").write_bytes(seed)


def main():
    numbers = [s.encode() + struct.pack("<d", n) for n in NUMBERS for s in ",."]
    for target in ("signed_text", "plain_text", "whole_part"):
        write(target, numbers)
    write("leading_number", [(s + t).encode() for t in LEADING_TEXTS for s in ",."])
    write("text_to_number", [(s + t).encode() for t in NUMBER_TEXTS for s in ",."])
    write("dna_strand", [b"," + bytes(actions) for actions in STRANDS])
    write("formulatest_answers",
          [b"," + bytes([run_out, ticks]) + "\n".join(texts).encode()
           for run_out, ticks, texts in ANSWERS])


if __name__ == "__main__":
    main()
