#!/usr/bin/python3
"""Prints the end-to-end results as a table, a test a row and a desktop a
column (those of tools/desktops.txt that ran, in its order, then any other),
and a line of totals, from the JUnit report of a ctest run (ctest
--output-junit FILE). Prints nothing when the run held no end-to-end test.

usage: tests/e2e/table.py RESULTS.xml

An end-to-end test is one whose name begins with "e2e" and a separator. Its
desktop is the name of tools/desktops.txt that stands in its name as a word
of its own (between separators: anything but a letter or a digit); a test
naming none counts under "?". Its row is the rest of its name.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

DESKTOPS_FILE = Path(__file__).resolve().parent.parent.parent / "tools" / "desktops.txt"
E2E = re.compile(r"e2e[^a-z0-9]+(.*)", re.IGNORECASE)
SEPARATORS = re.compile(r"^[^a-z0-9]+|[^a-z0-9]+$", re.IGNORECASE)
UNKNOWN_DESKTOP = "?"
STATUS = {"run": "ok", "fail": "FAILED", "notrun": "skipped"}


def known_desktops():
    """The desktops' names, the first word of each line, in the file's order."""
    return [line.split()[0] for line in DESKTOPS_FILE.read_text().splitlines()
            if line.strip() and not line.startswith("#")]


def split_name(rest, desktops):
    """(test, desktop) of what follows "e2e_" in a test's name: the known
    desktop that ends last in it, the longest where two end at one place."""
    found = None
    for desktop in desktops:
        for match in re.finditer(rf"(?<![a-z0-9]){re.escape(desktop)}(?![a-z0-9])", rest, re.IGNORECASE):
            if found is None or (match.end(), len(desktop)) > (found[0].end(), len(found[1])):
                found = match, desktop
    if found is None:
        return rest, UNKNOWN_DESKTOP
    match, desktop = found
    parts = (SEPARATORS.sub("", rest[:match.start()]), SEPARATORS.sub("", rest[match.end():]))
    return "_".join(part for part in parts if part) or "all", desktop


def cell(testcase):
    status = testcase.get("status", "")
    shown = STATUS.get(status, status or "?")
    try:
        return f"{shown} {float(testcase.get('time')):4.1f}s"
    except (TypeError, ValueError):
        return shown


def results(path, desktops):
    """{test: {desktop: cell}} in the report's order, and the count of each status."""
    rows, counts = {}, dict.fromkeys(STATUS.values(), 0)
    for testcase in ElementTree.parse(path).iter("testcase"):
        match = E2E.fullmatch(testcase.get("name", ""))
        if not match:
            continue
        test, desktop = split_name(match.group(1), desktops)
        shown = cell(testcase)
        rows.setdefault(test, {})[desktop] = shown
        status = shown.split()[0]
        counts[status] = counts.get(status, 0) + 1
    return rows, counts


def table(rows, counts, desktops):
    ran = {desktop for cells in rows.values() for desktop in cells}
    columns = [d for d in desktops if d in ran] + sorted(ran - set(desktops))
    widths = [max(12, *(len(test) for test in rows))]
    widths += [max(13, len(desktop), *(len(cells.get(desktop, "-")) for cells in rows.values()))
               for desktop in columns]

    def line(words):
        padded = [word.ljust(width) for word, width in zip(words, widths)]
        return "  ".join(padded).rstrip()

    lines = [line(["end-to-end", *columns])]
    lines += [line([test, *(cells.get(desktop, "-") for desktop in columns)]) for test, cells in rows.items()]
    lines.append("end-to-end: " + ", ".join(f"{count} {status}" for status, count in counts.items() if count))
    return "\n".join(lines)


def main(argv):
    if len(argv) != 1:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    desktops = known_desktops()
    try:
        rows, counts = results(argv[0], desktops)
    except (OSError, ElementTree.ParseError) as error:
        print(f"table.py: {argv[0]}: {error}", file=sys.stderr)
        return 2
    if rows:
        print(table(rows, counts, desktops))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
