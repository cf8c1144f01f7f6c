#!/usr/bin/python3
"""Prints the accessible names of the parts of one window of an application
that have the given role, in the order a screen reader walks them, one a line.

usage: atspi_texts.py APPLICATION WINDOW-NAME ROLE (for example "label")"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def walk(node, role):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        if child.get_role_name() == role:
            print(child.get_name())
        walk(child, role)


application, window_name, role = sys.argv[1:4]
desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    if app is None or app.get_name() != application:
        continue
    for j in range(app.get_child_count()):
        window = app.get_child_at_index(j)
        if window is not None and window.get_name() == window_name:
            walk(window, role)
