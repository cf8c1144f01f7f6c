"""The countdown timer strip on a real X11 desktop: shown from the clock's menu,
started for one minute through its own menu and submenus, then paused."""

from conftest import step
from e2e import dark, red

SHOW_TIMER = 2  # the clock's menu item, counted from the top
PAUSE = 2  # the strip's menu item


@step
def timer(e2e):
    e2e.setup()
    window = e2e.window_from_clock(SHOW_TIMER)
    e2e.geometry_within(3, window, e2e.places().timer)  # placed, if it is to be placed right
    e2e.watch(window)
    return window


@step
def counting(e2e, timer):
    e2e.start_one_minute(timer)


@step
def paused(e2e, timer, counting):
    assert e2e.choose_item(timer, PAUSE), "the strip's pause item could not be chosen"


def test_the_clocks_menu_shows_the_timer_under_the_clock(e2e, timer):
    expected = e2e.places().timer
    assert e2e.geometry_within(3, timer, expected) == expected


def test_one_minute_starts_from_the_strips_menu_and_submenus(counting):
    """Start, 1-10 min, 1 min."""


def test_started_timer_counts_down_from_second_to_second(e2e, counting):
    assert e2e.changes_seen() == 2
    e2e.keep_shot("velmora-timer-counting.png")


def test_count_is_drawn_in_black(e2e, counting):
    assert e2e.pixels(dark) >= 50


def test_running_count_has_no_red(e2e, counting):
    assert e2e.pixels(red) == 0


def test_pausing_turns_the_count_red(e2e, paused):
    assert e2e.wait_until(3, e2e.shows_red), f"{e2e.pixels(red)} red pixels"


def test_paused_count_stands_still(e2e, paused):
    assert e2e.stands_still()
    e2e.keep_shot("velmora-timer-paused.png")
