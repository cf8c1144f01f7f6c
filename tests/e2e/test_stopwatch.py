"""The stopwatch strip on a real X11 desktop: shown from the clock's menu,
started and paused through its own menu, and put away with a click on its face."""

from conftest import step
from e2e import dark, red

SHOW_STOPWATCH = 3  # the clock's menu item, counted from the top
START, PAUSE = 1, 2  # the strip's menu items


@step
def stopwatch(e2e):
    e2e.setup()
    window = e2e.window_from_clock(SHOW_STOPWATCH)
    e2e.geometry_within(3, window, e2e.places().stopwatch)  # placed, if it is to be placed right
    e2e.watch(window)
    return window


@step
def running(e2e, stopwatch):
    assert e2e.choose_item(stopwatch, START), "the strip's start item can be chosen"


@step
def paused(e2e, stopwatch, running):
    assert e2e.choose_item(stopwatch, PAUSE), "the strip's pause item can be chosen"


@step
def put_away(e2e, stopwatch):
    e2e.click_window(stopwatch, 1)


def test_the_clocks_menu_shows_the_stopwatch_under_the_clock(e2e, stopwatch):
    expected = e2e.places().stopwatch
    assert e2e.geometry_within(3, stopwatch, expected) == expected


def test_stopwatch_stands_still_before_it_is_started(e2e, stopwatch):
    assert e2e.stands_still()


def test_idle_face_shows_dark_lettering(e2e, stopwatch):
    assert e2e.pixels(dark) >= 50


def test_started_face_changes_from_second_to_second(e2e, running):
    assert e2e.changes_seen() == 2
    e2e.keep_shot("velmora-stopwatch-running.png")


def test_running_time_is_drawn_in_black(e2e, running):
    assert e2e.pixels(dark) >= 50


def test_running_time_has_no_red(e2e, running):
    assert e2e.pixels(red) == 0


def test_pausing_turns_the_face_red(e2e, paused):
    assert e2e.wait_until(3, e2e.shows_red), f"{e2e.pixels(red)} red pixels"


def test_paused_time_stands_still(e2e, paused):
    assert e2e.stands_still()
    e2e.keep_shot("velmora-stopwatch-paused.png")


def test_a_click_on_the_face_hides_the_stopwatch(e2e, stopwatch, put_away):
    assert e2e.wait_until(3, e2e.hidden, stopwatch)


def test_the_clock_stays_up_after_the_stopwatch_is_hidden(e2e, put_away):
    assert e2e.mapped(e2e.clock)
