"""The program from the keyboard and through a screen reader's eyes, on a real
X11 desktop: the Menu key and Shift+F10 open a window's menu at its corner
whatever the pointer does, the menus are walked with the arrow keys, and
AT-SPI reads the windows' names and the check marks of the menus."""

import time

from conftest import step
from places import CALENDAR_GRID_HEIGHT, SIZES


@step
def places(e2e, environ):
    environ.setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    e2e.require_tools("/usr/bin/python3")
    e2e.setup()
    return e2e.places()


def menu_corner(e2e, window, drop=0):
    """Where the open menu's top-left corner is, and where it should be: at
    the window's (its top plus drop), its left edge pushed left where the
    menu would leave the screen."""
    x, y, _, _ = e2e.window_geometry(window)
    mx, my, mw, _ = e2e.window_geometry(e2e.popup_windows()[0])
    sw = e2e.screen_size()[0]
    return (mx, my), (sw - mw if x + mw > sw else x, y + drop)


@step
def clock_active(e2e, places):
    return e2e.activate(e2e.clock)


@step
def clock_menu(e2e, clock_active):
    e2e.move_pointer(100, 600)
    return e2e.keyboard_menu("Menu")


@step
def timer(e2e, places, clock_menu):
    e2e.menu_keys(0, *["Up"] * 7, "Return")  # Up from no item takes the last, "終了"; six more reach "タイマー表示".
    return e2e.wait_until(3, e2e.window_with_geometry, e2e.app, places.timer)


@step
def timer_active(e2e, timer):
    return e2e.activate(timer)


@step
def timer_menu(e2e, timer_active):
    return e2e.keyboard_menu("shift+F10")


@step
def timer_closed(e2e, timer_menu):
    e2e.menu_keys(0, "Up", "Return")  # the last item ends the timer


@step
def all_shown(e2e, places, timer_closed):
    """Show all and the version, from the clock's menu: the calendar."""
    clock_command(e2e, *["Down"] * 4, "Return")  # show all
    calendar = e2e.wait_until(3, e2e.window_with_geometry, e2e.app, places.calendar)
    clock_command(e2e, "Up", "Up", "Return")  # the version
    e2e.wait_until(3, e2e.window_with_geometry, e2e.app, places.about)
    return calendar


def clock_command(e2e, *keys):
    """Chooses an item of the clock's menu with the keyboard. The windows that
    the last command brought up may still take the focus a moment after the
    clock was activated, so the clock is activated again until it keeps it."""
    for _ in range(3):
        if e2e.activate(e2e.clock):
            time.sleep(0.5)
            if e2e.active_window() == e2e.clock:
                break
    return e2e.keyboard_menu("Menu") and e2e.menu_keys(0, *keys)


def translucency_read(e2e):
    """Opens the clock's menu, walks down to "透明化" and says what AT-SPI
    said of it when it took the focus."""
    if not (e2e.activate(e2e.clock) and e2e.keyboard_menu("Menu")):
        return ""
    lines = e2e.atspi("atspi_focus.py", "velmora", *["Down"] * 5).splitlines()
    readings = (line for line in lines if line.startswith("透明化\t"))
    return "\n".join(without_checkable(line) for line in readings)


def without_checkable(line):
    """A reading less the word "checkable": Qt 6.8 says it of every item
    that can be ticked, Qt 6.4 of none; "checked" is what tells."""
    name, role, states = (line.split("\t") + ["", ""])[:3]
    return "\t".join([name, role, " ".join(s for s in states.split() if s != "checkable")])


@step
def translucency_readings(e2e, all_shown):
    before = translucency_read(e2e)
    e2e.menu_keys(0, "Return")  # chooses it
    after = translucency_read(e2e)
    e2e.keys("Escape")
    return before, after


@step
def calendar_active(e2e, all_shown, translucency_readings):
    return e2e.activate(all_shown)


@step
def calendar_menu(e2e, calendar_active):
    return e2e.keyboard_menu("Menu")


def test_the_clock_can_be_made_the_active_window(clock_active):
    assert clock_active


def test_the_menu_key_on_the_active_clock_opens_a_menu_the_pointer_far_away(clock_menu):
    assert clock_menu


def test_that_menu_opens_at_the_clocks_top_left_corner_kept_on_the_screen(e2e, clock_menu):
    at, expected = menu_corner(e2e, e2e.clock)
    e2e.save("velmora-keyboard-clock-menu.png")
    assert at == expected


def test_walking_it_from_the_bottom_with_up_and_enter_shows_the_timer_strip(timer):
    assert timer


def test_the_timer_strip_can_be_made_the_active_window(timer_active):
    assert timer_active


def test_shift_f10_on_the_active_timer_strip_opens_a_menu(timer_menu):
    assert timer_menu


def test_that_menu_opens_at_the_strips_top_left_corner_kept_on_the_screen(e2e, timer, timer_menu):
    at, expected = menu_corner(e2e, timer)
    e2e.save("velmora-keyboard-timer-menu.png")
    assert at == expected


def test_its_last_item_closes_the_strip(e2e, timer, timer_closed):
    assert e2e.wait_until(3, e2e.hidden, timer)


def test_the_program_runs_on(e2e, timer_closed):
    assert e2e.app.running()


def test_at_spi_reads_each_windows_name_not_its_title(e2e, all_shown):
    expected = ["Velmora", "カレンダー", "ストップウォッチ", "タイマー", "バージョン"]
    assert e2e.value_within(5, expected, e2e.window_names) == expected


def test_at_spi_reads_translucency_as_an_unchecked_menu_item_at_first(translucency_readings):
    assert translucency_readings[0] == "透明化\tmenu item\t"


def test_at_spi_reads_translucency_as_checked_once_it_is_chosen(translucency_readings):
    assert translucency_readings[1] == "透明化\tmenu item\tchecked"


def test_escape_closes_the_menu(e2e, translucency_readings):
    assert e2e.wait_until(3, e2e.popup_count_is, 0)


def test_the_calendar_can_be_made_the_active_window(calendar_active):
    assert calendar_active


def test_the_menu_key_on_the_calendar_opens_its_menu(calendar_menu):
    assert calendar_menu


def test_that_menu_opens_at_the_grids_top_left_corner_below_the_strip(e2e, all_shown, calendar_menu):
    # The grid lies below the calendar's strip, the layout's picture across its top.
    at, expected = menu_corner(e2e, all_shown, SIZES["calendar"][1] - CALENDAR_GRID_HEIGHT)
    e2e.save("velmora-keyboard-calendar-menu.png")
    assert at == expected


def test_its_one_item_closes_the_calendar(e2e, all_shown, calendar_menu):
    e2e.menu_keys(0, "Down", "Return")  # "閉じる"
    assert e2e.wait_until(3, e2e.hidden, all_shown)
