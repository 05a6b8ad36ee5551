#!/usr/bin/python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/.

Every seed starts with the byte ',' or '.', the decimal separator its run
sets. The number targets then read eight bytes as a double (little-endian);
the text targets read the rest as UTF-8; the strand builder reads actions;
the formula test a flag byte, a tick count and seven answers, one a line;
the truth table a flag byte, the retyped cells and the cell texts; the
triangle test three press bytes and fifteen answers; the nucleotide count a
flag byte, the uniform numbers and row bytes of two problems and six answers;
the strand drill a flag byte, a pool of uniform numbers, two answer modes
and the length, answer, retyped length and second answer, one a line.
See each target's LLVMFuzzerTestOneInput for its layout.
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

TRUE, FALSE = "\u0418", "\u041b"  # Cyrillic И, Л


def truth_cells():
    """The right cell values, column by column, from the six formulas."""
    cells = []
    formulas = [
        lambda a, b, c: ((not a) and b) or c,
        lambda a, b, c: (not a) and (not b) and (not c),
        lambda a, b, c: a or b or c,
        lambda a, b, c: not b,
        lambda a, b, c: (not a) and a,
        lambda a, b, c: b or (not b),
    ]
    for formula in formulas:
        for row in range(8):
            a, b, c = row % 2 == 0, (row // 2) % 2 == 0, row < 4
            cells.append(TRUE if formula(a, b, c) else FALSE)
    return cells


RIGHT_CELLS = truth_cells()
WRONG_CELLS = [FALSE if v == TRUE else TRUE for v in RIGHT_CELLS]
# (flags, retyped cells, texts): bit 0 of flags presses twice; the texts after
# the 48th are the retyped cells' new texts.
TABLES = [
    (1, [], RIGHT_CELLS),
    (0, [], [""] * 48),
    (0, [], [TRUE] * 48),
    (1, [], [FALSE] * 48),
    (0, [], WRONG_CELLS),
    (1, [4, 0, 47], RIGHT_CELLS + [TRUE, FALSE, TRUE]),
    (0, [3, 3], WRONG_CELLS + [TRUE, RIGHT_CELLS[3]]),
    (0, [], ["\u0438", "N", " " + TRUE, TRUE + " ", "\u0418\u0441\u0442\u0438\u043d\u0430"]
     + RIGHT_CELLS[5:]),
]

TRIANGLE_RIGHT = ["45", "1", "1.5", "3", "2", "0.5", "3", "3", "3", "3", "2", "0.5", "3", "3", "3"]
TRIANGLE_COMMAS = [t.replace(".", ",") for t in TRIANGLE_RIGHT]
# (three press bytes: bits 0 to 2 the ticks, bit 3 that the press comes; answers)
TRIANGLES = [
    ([0x0F, 0, 0], TRIANGLE_RIGHT),
    ([0x0C, 0x09, 0x0F], TRIANGLE_COMMAS),
    ([0x0F, 0x0F, 0], [""] * 15),
    ([0x09, 0x0A, 0x08], ["45", ""] + TRIANGLE_RIGHT[2:]),
    ([0x0F, 0, 0], ["45.0", " 1", "1.50", "3 ", "2", ".5", "3", "3", "3", "3", "2", "1/2",
                    "3", "3", "\u0663"]),
    ([0x0B, 0x0C, 0x0C], [" 45", "1", "3/2"] + TRIANGLE_RIGHT[3:]),
    ([0, 0, 0], TRIANGLE_RIGHT),
    ([0x08, 0x0C, 0x04], TRIANGLE_RIGHT[:5] + ["0,5"] + TRIANGLE_RIGHT[6:]),
]

# (given nucleotide, count, total, rows typed on the expected text, answers):
# the partner has the given count, the other two half of what the pair leaves.
# The first is answered with all but the given nucleotide in rows 2 and 3,
# which is wrong; its pair answers by base pairing.
BASE_PROBLEMS = [
    (1, 123, 2000, 0, ["123", "1877", "1877"]),
    (1, 123, 2000, 0, ["123", "877", "877"]),
    (2, 1, 1500, 7, ["", "", ""]),
    (3, 1, 2000, 7, ["", "", "0"]),
    (4, 7, 1504, 0, ["7", "745", "746"]),
    (1, 333, 1998, 0, [" 333", "333", "333"]),
    (2, 500, 2000, 6, ["0500", "", ""]),
    (3, 749, 1500, 0, ["749", "1", "1"]),
    (4, 749, 2000, 3, [" ", "", ""]),
]


def uniform_bytes(value, span, low):
    """Three bytes whose uniform number draws value; the top value needs a
    point inside its half-width share just below 1."""
    steps = span - 0.25 if value == low + span else value - low
    bits = round(steps / span * (1 << 24))
    return bits.to_bytes(3, "big")


def base_problem(given, count, total, on_expected, _answers):
    """The total is drawn as its half, so it must be even."""
    assert total % 2 == 0, total
    return (uniform_bytes(given, 3, 1) + uniform_bytes(count, 748, 1)
            + uniform_bytes(total // 2, 250, 750) + bytes([on_expected]))


def base_seed(flags, first, second):
    return (b"," + bytes([flags]) + base_problem(*first) + base_problem(*second)
            + "\n".join(first[4] + second[4]).encode())


# The strand drill's uniform numbers, as 24 bits: one well inside each
# letter's share, and the last and first of each share at its edges.
LETTER_BITS = {"\u0426": 0x000000, "\u0413": 0x400000, "\u0410": 0xA00000, "\u0422": 0xFFFFFF}
EDGE_BITS = [0x2AAAAA, 0x2AAAAB, 0x7FFFFF, 0x800000, 0xD55555, 0xD55556]
DRILL_STRAND = "\u0422\u0426\u0413\u0410\u0413\u0426\u0410\u0426\u0410\u0422" * 3
KEEP, AFTER_COMPLEMENT, OVER_COMPLEMENT, AFTER_STRAND = 0, 1, 2, 3
# (flags, pool, (mode, cut, answer) twice, length, retyped length): flag bit 0
# retypes the length after the first draw, bit 1 checks twice, bit 2 draws again.
DRILLS = [
    (0, DRILL_STRAND, (AFTER_COMPLEMENT, 30, ""), (KEEP, 0, ""), "30", ""),
    (2, DRILL_STRAND, (KEEP, 0, ""), (KEEP, 0, ""), "30", ""),
    (0, DRILL_STRAND, (AFTER_COMPLEMENT, 7, ""), (KEEP, 0, ""), "30", ""),
    (0, DRILL_STRAND, (OVER_COMPLEMENT, 3, "A T\u0430"), (KEEP, 0, ""), "30", ""),
    (0, DRILL_STRAND, (AFTER_STRAND, 30, ""), (KEEP, 0, ""), "30", ""),
    (0, DRILL_STRAND, (AFTER_COMPLEMENT, 30, "\u0413\u0426\u0422\u0410"), (KEEP, 0, ""), "30", ""),
    (1, DRILL_STRAND, (AFTER_COMPLEMENT, 15, ""), (KEEP, 0, ""), "30", "1000"),
    (5, DRILL_STRAND, (AFTER_COMPLEMENT, 30, ""), (AFTER_COMPLEMENT, 2, ""), "5", "abc"),
    (5, DRILL_STRAND, (KEEP, 0, ""), (AFTER_COMPLEMENT, 9, ""), "0,5", "9,9"),
    (4, EDGE_BITS, (AFTER_COMPLEMENT, 6, ""), (OVER_COMPLEMENT, 0, "\u0413"), "6", ""),
    (0, "\u0410", (AFTER_COMPLEMENT, 9999, ""), (KEEP, 0, ""), "10000", ""),
    (4, "\u0413", (AFTER_COMPLEMENT, 9998, ""), (KEEP, 0, ""), "9999,99", ""),
] + [(4, DRILL_STRAND, (KEEP, 0, "\u0413"), (KEEP, 0, ""), length, "")
     for length in ["0", "-3", "", "abc", " 2,5 ", "10001", "10000,5", "1E3", "1e-400", "-0"]]


def drill_seed(flags, pool, first, second, length, retyped):
    bits = [LETTER_BITS[c] if isinstance(c, str) else c for c in pool]
    head = bytes([flags, len(bits)]) + b"".join(b.to_bytes(3, "big") for b in bits)
    for mode, cut, _ in (first, second):
        head += bytes([mode]) + cut.to_bytes(2, "big")
    return b"," + head + "\n".join([length, first[2], retyped, second[2]]).encode()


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
    write("truthtable_answers",
          [s.encode() + bytes([flags, len(cells)] + cells) + "\n".join(texts).encode()
           for flags, cells, texts in TABLES for s in ",."])
    write("triangletest_answers",
          [s.encode() + bytes(presses) + "\n".join(texts).encode()
           for presses, texts in TRIANGLES for s in ",."])
    pairs = list(zip(BASE_PROBLEMS, BASE_PROBLEMS[1:] + BASE_PROBLEMS[:1]))
    write("basecount_answers",
          [base_seed(flags, first, second)
           for i, (first, second) in enumerate(pairs) for flags in (i % 4,)]
          + [b"." + bytes([3]) + b"\xff" * 20 + b"\n\n\n\n\n"])
    write("stranddrill_check", [drill_seed(*drill) for drill in DRILLS]
          + [b"." + bytes([7, 0, 1, 0, 30, 2, 0, 1]) + "2.5\n\u0413\n0.5\n".encode()])


if __name__ == "__main__":
    main()
