#!/usr/bin/env python3
"""Fails when a character the program shows is drawn by no font that the
package brings, or when the font table names a font that none of them holds.

The characters are those of every translation file (the Japanese source
texts and their translations), of the layouts and tables as written, and of
every text the program takes from the locales named (LOCALE-TEXTS prints
those). The fonts are the files of the packages the Debian package depends on
or recommends, as dpkg lists them, and fontconfig says which characters each
one holds.

usage: fonts.py LOCALE-TEXTS PACKAGES FONT-TABLE -- LOCALE... -- TEXT-FILE..."""
import re
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ET
from collections import defaultdict
from pathlib import Path

FONT_FILE = re.compile(r"\.(ttf|otf|ttc|pfb|pcf(\.gz)?)$")
# Marks that steer the text and draw nothing: controls, bidirectional marks
# and isolates, joiners.
NOT_DRAWN = {"Cc", "Cf", "Zl", "Zp"}


def split(arguments):
    first = arguments.index("--")
    second = arguments.index("--", first + 1)
    return arguments[:first], arguments[first + 1:second], arguments[second + 1:]


def package_names(field):
    """The packages of a Depends or Recommends field, every alternative."""
    names = []
    for alternatives in field.split(","):
        for alternative in alternatives.split("|"):
            name = alternative.split("(")[0].strip()
            if name:
                names.append(name)
    return names


def font_files(packages):
    """Each package's font files, as dpkg lists them; a package that is not
    installed is named in the list of problems."""
    files, problems = {}, []
    for package in packages:
        listing = subprocess.run(["dpkg-query", "-L", package], capture_output=True, text=True)
        if listing.returncode != 0:
            problems.append(f"{package} is not installed (tools/setup run installs it)")
            continue
        for line in listing.stdout.splitlines():
            if FONT_FILE.search(line) and Path(line).is_file():
                files[str(Path(line).resolve())] = package
    return files, problems


def parse_charset(text):
    """fontconfig's charset ('20-7e a0 ...', hexadecimal) as ranges."""
    ranges = []
    for part in text.split():
        low, _, high = part.partition("-")
        ranges.append((int(low, 16), int(high or low, 16)))
    return ranges


def installed_fonts(files):
    """Each of the files' faces: the file, its families and its charset."""
    listing = subprocess.run(["fc-list", "--format", r"%{file}\t%{family}\t%{charset}\n"],
                             capture_output=True, text=True, check=True).stdout
    faces = []
    for line in listing.splitlines():
        file, families, charset = (line.split("\t") + ["", ""])[:3]
        if str(Path(file).resolve()) in files:
            faces.append((file, set(families.split(",")), parse_charset(charset)))
    return faces


def texts_of(path):
    """The texts of a translation file (sources and translations) or of a
    layout or table (its quoted strings)."""
    if path.suffix == ".ts":
        root = ET.parse(path).getroot()
        return [element.text or "" for element in root.iter() if element.tag in ("source", "translation")]
    return [match.replace("''", "'") for match in re.findall(r"'((?:[^']|'')*)'", path.read_text())]


def table_fonts(path):
    """The installed fonts the font table names, right of each '='."""
    return {text.split("=", 1)[1] for text in texts_of(path) if "=" in text}


def main():
    (locale_texts, packages, table), locales, text_files = split(sys.argv[1:])
    where = defaultdict(set)  # character: where it was found
    for path in map(Path, text_files):
        for text in texts_of(path):
            for character in text:
                where[character].add(path.name)
    printed = subprocess.run([locale_texts, *locales], capture_output=True, text=True, check=True,
                             env={"LC_ALL": "C.UTF-8"}).stdout
    for line in printed.splitlines():
        locale, _, text = line.partition("\t")
        for character in text:
            where[character].add(locale)

    files, problems = font_files(package_names(packages))
    faces = installed_fonts(files)
    covered = [low_high for _, _, charset in faces for low_high in charset]
    families = set().union(*(names for _, names, _ in faces)) if faces else set()

    missing = defaultdict(list)
    for character, places in sorted(where.items()):
        if unicodedata.category(character) in NOT_DRAWN or character == " ":
            continue
        code = ord(character)
        if not any(low <= code <= high for low, high in covered):
            for place in sorted(places):
                missing[place].append(character)
    for place, characters in sorted(missing.items()):
        problems.append(f"{place}: {len(characters)} characters in no font of the packages: "
                        + " ".join(f"{c} U+{ord(c):04X}" for c in characters))
    for family in sorted(table_fonts(Path(table)) - families):
        problems.append(f"{Path(table).name} names '{family}', which no font of the packages is")

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problems: the packages {packages!r} do not draw every character "
              "(packaging/CMakeLists.txt names them, tools/setup installs them)")
        return 1
    print(f"{len(where)} characters of {len(text_files)} files and {len(locales)} locales, "
          f"each drawn by one of {len(faces)} faces of the packages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
