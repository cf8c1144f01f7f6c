"""Each companion window closes by each of its gestures at every opening, not
only at the first: shown from the clock's menu, closed by one gesture, shown
again and closed by the next, until every gesture has closed it twice; and
the strips and the calendar once more after the clock's show-all command has
shown them. Seen from outside: after each showing the window is mapped and
not iconic, after each closing it is unmapped."""

from collections import namedtuple

from conftest import step
from places import ABOUT_CLOSE_BUTTON, CALENDAR_GRID_HEIGHT

# The clock's menu items, counted from the top.
CALENDAR, TIMER, STOPWATCH, SHOW_ALL, VERSION = 1, 2, 3, 4, 7
CALENDAR_CLOSE = 1  # the calendar's menu has this one item

# One showing of a window ("showing 2", "show all 1") and its closing: by
# which gesture, and what was seen.
Round = namedtuple("Round", "showing gesture seen")
CLOSED = "shown, then hidden"


# --- The gestures, given the window and where it stands: False when the input could not be sent

def double_click_on_a_day(e2e, calendar, geometry):
    """Four ninths of the grid up from its bottom lies the middle of the month's
    third week (below the month's name and the days' letters)."""
    x, y, w, h = geometry
    return e2e.click_at(x + w // 2, y + h - CALENDAR_GRID_HEIGHT * 4 // 9, 1, 2)


def click_on_the_strip(e2e, calendar, geometry):
    x, y, w, h = geometry
    return e2e.click_at(x + w // 2, y + (h - CALENDAR_GRID_HEIGHT) // 2, 1)


def close_from_its_menu(e2e, calendar, geometry):
    return e2e.choose_item(calendar, CALENDAR_CLOSE)


def double_click(e2e, strip, geometry):
    x, y, w, h = geometry
    return e2e.click_at(x + w // 2, y + h // 2, 1, 2)


def click(e2e, strip, geometry):
    x, y, w, h = geometry
    return e2e.click_at(x + w // 2, y + h // 2, 1)


def click_on_the_close_button(e2e, about, geometry):
    x, y, _, _ = geometry
    bx, by, bw, bh = ABOUT_CLOSE_BUTTON
    return e2e.click_at(x + bx + bw // 2, y + by + bh // 2, 1)


def window_managers_close(e2e, about, geometry):
    return e2e.close_by_window_manager(about)


# --- Showing and closing ---------------------------------------------------------------

def shown(e2e, window):
    return e2e.mapped(window) and not e2e.iconic(window)


def close_by(e2e, window, gesture, showing):
    """Closes the shown window by the gesture; what was seen of the round."""
    if not e2e.wait_until(3, shown, e2e, window):
        return Round(showing, gesture.__name__, "not shown")
    geometry = e2e.window_geometry(window)
    if not (geometry and gesture(e2e, window, geometry)):
        return Round(showing, gesture.__name__, "shown, but the gesture could not be made")
    hidden = e2e.wait_until(3, e2e.hidden, window)
    return Round(showing, gesture.__name__, CLOSED if hidden else "shown, then still shown")


def every_gesture_twice(e2e, item, gestures):
    """Shows the window from the clock's menu item, then closes it by each
    gesture in turn, twice over, showing it again before each: its rounds."""
    window = e2e.window_from_clock(item)
    rounds = []
    for showing, gesture in enumerate(gestures * 2, 1):
        if showing > 1:
            e2e.choose_item(e2e.clock, item)
        rounds.append(close_by(e2e, window, gesture, f"showing {showing}"))
    return window, rounds


def seen(rounds, gesture=None):
    """What each showing closed by the gesture (or by any) came to."""
    return [f"{r.showing}: {r.seen}" for r in rounds if gesture is None or r.gesture == gesture.__name__]


def closed_each_time(rounds, gesture=None):
    """The same showings, as they should go."""
    return [f"{r.showing}: {CLOSED}" for r in rounds if gesture is None or r.gesture == gesture.__name__]


# --- Steps -----------------------------------------------------------------------------

@step
def clock(e2e):
    e2e.setup()


@step
def calendar(e2e, clock):
    return every_gesture_twice(e2e, CALENDAR, [double_click_on_a_day, click_on_the_strip, close_from_its_menu])


@step
def timer(e2e, clock):
    return every_gesture_twice(e2e, TIMER, [double_click])


@step
def stopwatch(e2e, clock):
    return every_gesture_twice(e2e, STOPWATCH, [click])


@step
def about(e2e, clock):
    if e2e.run(["/usr/bin/python3", "-c", "import Xlib"]).returncode:
        e2e.bail("python3-xlib is installed: it asks the window manager to close a window")
    return every_gesture_twice(e2e, VERSION, [click_on_the_close_button, window_managers_close])


@step
def after_show_all(e2e, calendar, timer, stopwatch):
    """Show all, twice, after every window was shown and closed before; each
    time every window it showed is closed by a gesture of its own."""
    closings = {"calendar": (calendar[0], [double_click_on_a_day, close_from_its_menu]),
                "timer": (timer[0], [double_click, double_click]),
                "stopwatch": (stopwatch[0], [click, click])}
    rounds = {name: [] for name in closings}
    for showing in (1, 2):
        e2e.choose_item(e2e.clock, SHOW_ALL)
        for name, (window, gestures) in closings.items():
            rounds[name].append(close_by(e2e, window, gestures[showing - 1], f"show all {showing}"))
    return rounds


# --- Tests -----------------------------------------------------------------------------

def test_a_double_click_on_a_day_closes_the_calendar_every_time(calendar):
    _, rounds = calendar
    assert seen(rounds, double_click_on_a_day) == closed_each_time(rounds, double_click_on_a_day)


def test_a_click_on_its_strip_closes_the_calendar_every_time(calendar):
    _, rounds = calendar
    assert seen(rounds, click_on_the_strip) == closed_each_time(rounds, click_on_the_strip)


def test_its_menus_close_command_closes_the_calendar_every_time(calendar):
    _, rounds = calendar
    assert seen(rounds, close_from_its_menu) == closed_each_time(rounds, close_from_its_menu)


def test_a_double_click_closes_the_timer_strip_every_time(timer):
    _, rounds = timer
    assert seen(rounds, double_click) == closed_each_time(rounds, double_click)


def test_a_click_closes_the_stopwatch_strip_every_time(stopwatch):
    _, rounds = stopwatch
    assert seen(rounds, click) == closed_each_time(rounds, click)


def test_its_close_button_closes_the_about_window_every_time(about):
    _, rounds = about
    assert seen(rounds, click_on_the_close_button) == closed_each_time(rounds, click_on_the_close_button)


def test_the_window_managers_close_closes_the_about_window_every_time(about):
    _, rounds = about
    assert seen(rounds, window_managers_close) == closed_each_time(rounds, window_managers_close)


def test_the_calendar_shown_by_show_all_closes_every_time(after_show_all):
    rounds = after_show_all["calendar"]
    assert seen(rounds) == closed_each_time(rounds)


def test_the_timer_strip_shown_by_show_all_closes_every_time(after_show_all):
    rounds = after_show_all["timer"]
    assert seen(rounds) == closed_each_time(rounds)


def test_the_stopwatch_strip_shown_by_show_all_closes_every_time(after_show_all):
    rounds = after_show_all["stopwatch"]
    assert seen(rounds) == closed_each_time(rounds)


def test_the_clock_stays_up_through_it_all(e2e, after_show_all, about):
    assert shown(e2e, e2e.clock)
