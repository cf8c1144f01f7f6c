"""The clock and its strips on every workspace of a real X11 desktop: shown on
the first of three, they stay in view on the second. The about window is an
ordinary dialog, and each desktop has its own rule for a dialog's workspaces:
most leave it on the workspace where it was shown; KWin and xfwm4 keep it on
its owner's workspaces, the clock's all of them.

Cinnamon's window manager run without the Cinnamon shell (muffin alone, as the
cinnamon desk runs it) keeps no window to its workspaces as it says it does:
after a workspace switch its picture no longer follows the workspaces (a bare
X window of the first shows on the second, one on every workspace does not);
activating a dialog takes its owner off every workspace, and a mapped window
asked onto every workspace is marked sticky but stays where it is. There the
test checks what the program asks for, and that it goes on ticking."""

import hashlib
import time

# The clock's menu items, counted from the top.
SHOW_ALL, VERSION = 4, 7

EVERY_WORKSPACE = 0xFFFFFFFF
# Where the about window lives, by desktop: on its first workspace only, or with the clock on all.
ABOUT_FOLLOWS_CLOCK = {"kwin_x11", "kwin_wayland", "xfwm4"}
# Desktops whose workspaces only the program's requests tell.
REQUESTS_ONLY = {"cinnamon"}


def test_workspaces(e2e):
    e2e.start_desktop()

    def three_workspaces():
        # Asked again until it holds: a window manager that has just started
        # may still lay out the workspaces of its own settings.
        e2e.run(["xdotool", "set_num_desktops", "3"])
        time.sleep(0.2)
        return e2e.root_cardinal("_NET_NUMBER_OF_DESKTOPS") == "3"

    if not e2e.wait_until(10, three_workspaces):
        e2e.bail(f"{e2e.desktop} makes three workspaces (it has {e2e.root_cardinal('_NET_NUMBER_OF_DESKTOPS')})")
    e2e.start_clock()
    places = e2e.places()

    calendar = e2e.show_from_clock(SHOW_ALL, places.calendar)
    # The strips come with the calendar, each in its own time.
    timer = e2e.wait_until(3, e2e.window_with_geometry, e2e.app, places.timer)
    stopwatch = e2e.wait_until(3, e2e.window_with_geometry, e2e.app, places.stopwatch)
    about = e2e.show_from_clock(VERSION, places.about)

    def on_workspace(window, expected):
        desktop = e2e.window_property(window, "_NET_WM_DESKTOP")
        if desktop is None or int(desktop, 0) != expected:
            e2e.note(f"_NET_WM_DESKTOP of {window}: '{desktop}', expected {expected:#x}")
            return False
        return True

    def on_every_workspace(window):
        return on_workspace(window, EVERY_WORKSPACE)

    def asks_for_every_workspace(window, wanted=True):
        state = e2e.window_state(window)
        if ("_NET_WM_STATE_STICKY" in state) != wanted:
            e2e.note(f"_NET_WM_STATE of {window}: {', '.join(state) or 'none'}")
            return False
        return True

    def in_view(window):
        """Viewable, and not iconic (GNOME Shell keeps a hidden X window mapped as Iconic)."""
        if "Map State: IsViewable" in (e2e.out(["xwininfo", "-id", str(window)]) or "") and not e2e.iconic(window):
            return True
        e2e.note(f"{window} is out of view")
        return False

    def face_digest():
        """The clock's own picture, which the X server keeps whatever the compositor shows."""
        picture = e2e.tmp / "face.png"
        if not e2e.ok(["import", "-window", str(e2e.clock), str(picture)]):
            return None
        return hashlib.md5(picture.read_bytes()).hexdigest()

    def face_keeps_changing():
        first = face_digest()
        second = e2e.wait_until(3, lambda: (face_digest() or first) != first and face_digest())
        third = second and e2e.wait_until(3, lambda: (face_digest() or second) != second)
        if not third:
            e2e.note("the clock's face stopped changing")
        return bool(third)

    windows = {"clock": e2e.clock, "calendar": calendar, "timer": timer, "stopwatch": stopwatch}
    requests_only = e2e.desktop in REQUESTS_ONLY
    about_follows = e2e.desktop in ABOUT_FOLLOWS_CLOCK
    if requests_only:
        for name, window in windows.items():
            e2e.check(f"the {name} asks to be on every workspace", e2e.soon(3, asks_for_every_workspace, window))
        e2e.check("the about window does not", asks_for_every_workspace, about, False)
    else:
        for name, window in windows.items():
            e2e.check(f"the {name} is on every workspace", e2e.soon(3, on_every_workspace, window))
        if about_follows:
            e2e.check(f"{e2e.desktop} keeps the about window on the clock's workspaces, all of them",
                      e2e.soon(3, on_every_workspace, about))
        else:
            e2e.check("the about window is on the first workspace only", e2e.soon(3, on_workspace, about, 0))

    e2e.run(["xdotool", "set_desktop", "1"])
    e2e.check("the desktop switches to the second workspace",
              e2e.soon(5, lambda: e2e.root_cardinal("_NET_CURRENT_DESKTOP") == "1"))
    if requests_only:
        e2e.check("the clock goes on ticking after the switch", face_keeps_changing)
        e2e.finish()
        return
    for name, window in windows.items():
        e2e.check(f"the {name} stays in view on the second workspace", e2e.soon(3, in_view, window))
        e2e.check(f"the {name} is still on every workspace there", on_every_workspace, window)
    if about_follows:
        e2e.check("the about window is in view on the second workspace too", e2e.soon(3, in_view, about))
    else:
        e2e.check("the about window is left behind on the first workspace",
                  e2e.soon(3, lambda: not e2e.quietly(in_view, about)))
    e2e.watch(e2e.clock)
    e2e.check("the clock goes on ticking on the second workspace", e2e.keeps_changing)
    e2e.save("velmora-workspace-2.png")
    e2e.finish()
