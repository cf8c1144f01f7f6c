#!/usr/bin/env python3
"""Fails when a text the program shows is not translated into every language
shipped: lupdate reads the sources as `update_translations` does, into copies
of the translation files, and any text it finds new, or still unfinished, is
named with its language.

usage: complete.py LUPDATE OPTIONS... -- SOURCE... -- TS-FILE..."""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def split(arguments):
    first = arguments.index("--")
    second = arguments.index("--", first + 1)
    return arguments[1:first], arguments[first + 1:second], arguments[second + 1:]


def main():
    lupdate = sys.argv[1]
    options, sources, translations = split(sys.argv[1:])
    problems = []
    with tempfile.TemporaryDirectory(prefix="velmora-translations.") as tmp:
        copies = []
        for path in translations:
            copy = Path(tmp) / Path(path).name
            shutil.copy(path, copy)
            copies.append(copy)
        result = subprocess.run([lupdate, *options, *sources, "-ts", *map(str, copies)],
                                capture_output=True, text=True)
        if result.returncode != 0:
            print(result.stdout + result.stderr)
            print("lupdate failed")
            return 1
        for copy in copies:
            for context in ET.parse(copy).getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    translation = message.find("translation")
                    kind = translation.get("type") if translation is not None else "missing"
                    if kind in ("unfinished", "missing") or not (translation.text or "").strip():
                        source = message.findtext("source")
                        problems.append(f"{copy.name}: {name}: {source!r} is not translated")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} texts untranslated: translate them in resources/translations/ "
              "(cmake --build build --target update_translations adds the new ones)")
        return 1
    print(f"every text is translated in {len(translations)} languages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
