#!/usr/bin/python3
"""Presses keys with xdotool while listening over AT-SPI, and prints each
object of the application named first that took the focus meanwhile, one a
line: NAME<TAB>ROLE<TAB>STATES (checkable, checked).

  atspi_focus.py APP KEY...

Screen readers learn of an open menu's items this way: a menu is a popup
window, which the application's tree of windows does not list."""
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

app_name, keys = sys.argv[1], sys.argv[2:]


def on_focus(event):
    source = event.source
    if event.detail1 != 1 or source is None:
        return
    try:
        if source.get_application().get_name() != app_name:
            return
        states = source.get_state_set()
        shown = [s for s in ("checkable", "checked") if states.contains(getattr(Atspi.StateType, s.upper()))]
        print(f"{source.get_name()}\t{source.get_role_name()}\t{' '.join(shown)}", flush=True)
    except GLib.Error:
        pass


def press():
    # Not waited for here: the events are read while the keys go in, each
    # object's states as they are when it takes the focus.
    typing = subprocess.Popen(["xdotool", "key", "--delay", "150"] + keys)

    def typed():
        if typing.poll() is None:
            return True
        GLib.timeout_add(700, Atspi.event_quit)
        return False

    GLib.timeout_add(100, typed)
    return False


listener = Atspi.EventListener.new(on_focus)
listener.register("object:state-changed:focused")
GLib.timeout_add(300, press)
Atspi.event_main()
