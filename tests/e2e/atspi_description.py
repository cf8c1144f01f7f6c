#!/usr/bin/python3
"""Prints the accessible name and description of each top-level window of the
application named on the command line, one window a line: NAME<TAB>DESCRIPTION."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    if app is None or app.get_name() != sys.argv[1]:
        continue
    for j in range(app.get_child_count()):
        window = app.get_child_at_index(j)
        if window is not None:
            print(f"{window.get_name()}\t{window.get_description()}")
