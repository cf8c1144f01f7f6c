"""The clock and its strips on every workspace of a real X11 desktop: shown on
the first of three, they stay in view on the second; the about window stays
on the workspace where it was shown."""

import time

# The clock's menu items, counted from the top.
SHOW_ALL, VERSION = 4, 7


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
    timer = e2e.window_with_geometry(e2e.app, places.timer)
    stopwatch = e2e.window_with_geometry(e2e.app, places.stopwatch)
    about = e2e.show_from_clock(VERSION, places.about)

    def on_workspace(window, expected):
        desktop = e2e.window_property(window, "_NET_WM_DESKTOP")
        if desktop != expected:
            e2e.note(f"_NET_WM_DESKTOP of {window}: '{desktop}', expected {expected}")
            return False
        return True

    def on_every_workspace(window):
        desktop = e2e.window_property(window, "_NET_WM_DESKTOP")
        if desktop is None or int(desktop, 0) != 0xFFFFFFFF:
            e2e.note(f"_NET_WM_DESKTOP of {window}: '{desktop}'")
            return False
        return True

    def in_view(window):
        """Viewable, and not iconic (GNOME Shell keeps a hidden X window mapped as Iconic)."""
        if "Map State: IsViewable" in (e2e.out(["xwininfo", "-id", str(window)]) or "") and not e2e.iconic(window):
            return True
        e2e.note(f"{window} is out of view")
        return False

    windows = {"clock": e2e.clock, "calendar": calendar, "timer": timer, "stopwatch": stopwatch}
    for name, window in windows.items():
        e2e.check(f"the {name} is on every workspace", e2e.soon(3, on_every_workspace, window))
    # KWin keeps a dialog on the workspaces of the window it belongs to, the clock's all of them.
    about_stays = not e2e.desktop.startswith("kwin_")
    if not about_stays:
        e2e.note(f"under {e2e.desktop} the about window follows the clock")
    else:
        e2e.check("the about window is on the first workspace only", e2e.soon(3, on_workspace, about, "0"))

    e2e.run(["xdotool", "set_desktop", "1"])
    e2e.check("the desktop switches to the second workspace",
              e2e.soon(5, lambda: e2e.root_cardinal("_NET_CURRENT_DESKTOP") == "1"))
    for name, window in windows.items():
        e2e.check(f"the {name} stays in view on the second workspace", e2e.soon(3, in_view, window))
        e2e.check(f"the {name} is still on every workspace there", on_every_workspace, window)
    if about_stays:
        e2e.check("the about window is left behind on the first workspace",
                  e2e.soon(3, lambda: not e2e.quietly(in_view, about)))
    e2e.watch(e2e.clock)
    e2e.check("the clock goes on ticking on the second workspace", e2e.keeps_changing)
    e2e.save("velmora-workspace-2.png")
    e2e.finish()
