"""The clock and its strips on every workspace of a real X11 desktop: shown on
the first of three, they stay in view on the second. The about window is an
ordinary dialog, and each desktop has its own rule for a dialog's workspaces:
most leave it on the workspace where it was shown; KWin, xfwm4 and GNOME Shell
from 48 on (43 did not) keep it on its owner's workspaces, the clock's all of
them.

Cinnamon's window manager run without the Cinnamon shell (muffin alone, as the
cinnamon desk runs it) keeps no window to its workspaces as it says it does:
after a workspace switch its picture no longer follows the workspaces (a bare
X window of the first shows on the second, one on every workspace does not);
activating a dialog takes its owner off every workspace, and a mapped window
asked onto every workspace is marked sticky but stays where it is. There the
test checks what the program asks for, and that it goes on ticking."""

import hashlib
import time

import pytest

import e2e as e2e_module
from conftest import step

# The clock's menu items, counted from the top.
SHOW_ALL, VERSION = 4, 7

EVERY_WORKSPACE = 0xFFFFFFFF
# Where the about window lives, by desktop: on its first workspace only, or with the clock on all.
ABOUT_FOLLOWS_CLOCK = {"kwin_x11", "kwin_wayland", "xfwm4"}
# GNOME Shell keeps a dialog with its owner from this version on.
GNOME_SHELL_KEEPS_DIALOGS_WITH_OWNERS = 48
# Desktops whose workspaces only the program's requests tell.
REQUESTS_ONLY = {"cinnamon"}
WINDOWS = ("clock", "calendar", "timer", "stopwatch")


def about_follows_clock(desktop):
    if desktop == "gnome":
        return e2e_module.gnome_shell_major_version() >= GNOME_SHELL_KEEPS_DIALOGS_WITH_OWNERS
    return desktop in ABOUT_FOLLOWS_CLOCK


@step
def windows(e2e):
    """Three workspaces; the clock, its strips and the about window shown on the first."""
    e2e.start_desktop()

    def three_workspaces():
        # Asked again until it holds: a window manager that has just started
        # may still lay out the workspaces of its own settings.
        e2e.run(["xdotool", "set_num_desktops", "3"])
        time.sleep(0.2)
        return e2e.root_cardinal("_NET_NUMBER_OF_DESKTOPS") == "3"

    assert e2e.wait_until(10, three_workspaces), (
        f"{e2e.desktop} makes three workspaces (it has {e2e.root_cardinal('_NET_NUMBER_OF_DESKTOPS')})")
    e2e.start_clock()
    places = e2e.places()
    calendar = e2e.show_from_clock(SHOW_ALL, places.calendar)
    # The strips come with the calendar, each in its own time.
    timer = e2e.wait_until(3, e2e.window_with_geometry, e2e.app, places.timer)
    stopwatch = e2e.wait_until(3, e2e.window_with_geometry, e2e.app, places.stopwatch)
    about = e2e.show_from_clock(VERSION, places.about)
    return {"clock": e2e.clock, "calendar": calendar, "timer": timer, "stopwatch": stopwatch, "about": about}


@step
def second_workspace(e2e, windows):
    e2e.run(["xdotool", "set_desktop", "1"])
    return e2e.value_within(5, "1", e2e.root_cardinal, "_NET_CURRENT_DESKTOP")


def workspace(e2e, window):
    value = e2e.window_property(window, "_NET_WM_DESKTOP")
    return None if value is None else int(value, 0)


def workspace_within(e2e, window, expected):
    return e2e.value_within(3, expected, workspace, e2e, window)


def asks_for_every_workspace(e2e, window):
    return "_NET_WM_STATE_STICKY" in e2e.window_state(window)


def in_view(e2e, window):
    """Viewable, and not iconic (GNOME Shell keeps a hidden X window mapped as Iconic)."""
    return "Map State: IsViewable" in (e2e.out(["xwininfo", "-id", str(window)]) or "") and not e2e.iconic(window)


def face_digest(e2e):
    """The clock's own picture, which the X server keeps whatever the compositor shows."""
    picture = e2e.tmp / "face.png"
    if not e2e.ok(["import", "-window", str(e2e.clock), str(picture)]):
        return None
    return hashlib.md5(picture.read_bytes()).hexdigest()


def requests_only(desktop):
    if desktop not in REQUESTS_ONLY:
        pytest.skip(f"{desktop}'s workspaces are seen, not only asked for")


def workspaces_seen(desktop):
    if desktop in REQUESTS_ONLY:
        pytest.skip(f"only the program's requests tell {desktop}'s workspaces")


@pytest.mark.parametrize("name", WINDOWS)
def test_the_window_asks_to_be_on_every_workspace(e2e, desktop, windows, name):
    requests_only(desktop)
    assert e2e.wait_until(3, asks_for_every_workspace, e2e, windows[name]), e2e.window_state(windows[name])


def test_the_about_window_does_not_ask_to_be_on_every_workspace(e2e, desktop, windows):
    requests_only(desktop)
    assert not asks_for_every_workspace(e2e, windows["about"]), e2e.window_state(windows["about"])


@pytest.mark.parametrize("name", WINDOWS)
def test_the_window_is_on_every_workspace(e2e, desktop, windows, name):
    workspaces_seen(desktop)
    assert workspace_within(e2e, windows[name], EVERY_WORKSPACE) == EVERY_WORKSPACE


def test_the_about_window_is_on_its_desktops_workspaces(e2e, desktop, windows):
    """On the first workspace only, or, where the desktop keeps a dialog on
    its owner's workspaces, on the clock's, all of them."""
    workspaces_seen(desktop)
    expected = EVERY_WORKSPACE if about_follows_clock(desktop) else 0
    assert workspace_within(e2e, windows["about"], expected) == expected


def test_the_desktop_switches_to_the_second_workspace(second_workspace):
    assert second_workspace == "1"


def test_the_clock_goes_on_ticking_after_the_switch(e2e, desktop, second_workspace):
    requests_only(desktop)
    first = face_digest(e2e)
    second = e2e.wait_until(3, lambda: (face_digest(e2e) or first) != first and face_digest(e2e))
    assert second and e2e.wait_until(3, lambda: (face_digest(e2e) or second) != second), "the face stopped changing"


@pytest.mark.parametrize("name", WINDOWS)
def test_the_window_stays_in_view_on_the_second_workspace(e2e, desktop, windows, second_workspace, name):
    workspaces_seen(desktop)
    assert e2e.wait_until(3, in_view, e2e, windows[name])


@pytest.mark.parametrize("name", WINDOWS)
def test_the_window_is_still_on_every_workspace_there(e2e, desktop, windows, second_workspace, name):
    workspaces_seen(desktop)
    assert workspace(e2e, windows[name]) == EVERY_WORKSPACE


def test_the_about_window_is_in_view_on_the_second_workspace_where_it_follows_the_clock(
        e2e, desktop, windows, second_workspace):
    workspaces_seen(desktop)
    if not about_follows_clock(desktop):
        pytest.skip(f"{desktop} leaves the about window on its workspace")
    assert e2e.wait_until(3, in_view, e2e, windows["about"])


def test_the_about_window_is_left_behind_on_the_first_workspace_elsewhere(e2e, desktop, windows, second_workspace):
    workspaces_seen(desktop)
    if about_follows_clock(desktop):
        pytest.skip(f"{desktop} keeps the about window with the clock")
    assert e2e.wait_until(3, lambda: not in_view(e2e, windows["about"]))


def test_the_clock_goes_on_ticking_on_the_second_workspace(e2e, desktop, second_workspace):
    workspaces_seen(desktop)
    e2e.watch(e2e.clock)
    assert e2e.changes_seen() == 2
    e2e.save("velmora-workspace-2.png")
