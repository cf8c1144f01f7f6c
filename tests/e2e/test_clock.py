"""The clock window on a real X11 desktop, looked at from outside: where it sits,
how the window manager treats it, what it paints, and the double-click that ends it."""

from conftest import step
from e2e import light, yellow
from places import CLOCK_LEFT_FROM_MONITOR_RIGHT, CLOCK_TOP_BELOW_MONITOR_TOP, SIZES


@step
def clock(e2e):
    e2e.setup()
    return e2e.clock


@step
def face(e2e, clock):
    """The clock's picture once the caption has moved on from the greeting:
    the greeting is up once yellow text appears; the caption has moved on
    once the window's picture differs from that."""
    e2e.watch(clock)
    e2e.wait_until(3, lambda: e2e.screenshot(e2e.shot) and e2e.pixels(yellow) > 0)
    greeting = e2e.region_digest(e2e.shot, e2e.region)
    moved_on = e2e.wait_until(3, e2e.picture_changed_from, greeting)
    e2e.keep_shot("velmora-clock.png")
    return moved_on


def test_clock_sits_at_the_top_right_corner_of_the_screen(e2e, clock):
    width, _ = e2e.screen_size()
    expected = (width - CLOCK_LEFT_FROM_MONITOR_RIGHT, CLOCK_TOP_BELOW_MONITOR_TOP, *SIZES["clock"])
    assert e2e.geometry_within(3, clock, expected) == expected


def test_clock_has_no_frame(e2e, clock):
    # Window managers that frame nothing may leave _NET_FRAME_EXTENTS unset (KWin, GNOME Shell).
    assert e2e.read_until(3, lambda extents: extents in (None, [0, 0, 0, 0]), e2e.frame_extents, clock) in (
        None, [0, 0, 0, 0])


def test_clock_stays_above_other_windows(e2e, clock):
    assert "_NET_WM_STATE_ABOVE" in e2e.read_until(3, lambda state: "_NET_WM_STATE_ABOVE" in state,
                                                   e2e.window_state, clock)


def test_clock_is_titled_velmora(e2e, clock):
    assert e2e.window_title(clock) == "Velmora"


def test_caption_moves_on_from_the_greeting_within_3_s(face):
    assert face


def test_only_the_clock_window_is_mapped(e2e, clock):
    assert e2e.visible_windows(e2e.app) == [clock]


def rows_meeting(e2e, first_row, rows, condition):
    """How many pixels of those rows of the clock meet the condition, of how many."""
    x, y, width, _ = e2e.window_geometry(e2e.clock)
    return e2e.pixel_count_of(f"{width}x{rows}+{x}+{y + first_row}", condition), width * rows


def test_background_is_near_white_at_the_top(e2e, face):
    count, total = rows_meeting(e2e, 0, 2, light)
    assert count == total


def test_background_is_blue_at_the_bottom(e2e, face):
    def blue(r, g, b):
        return b > 200 and r < 80 and g < 80

    count, total = rows_meeting(e2e, SIZES["clock"][1] - 2, 2, blue)
    assert count == total


def test_time_is_drawn_in_yellow(e2e, face):
    assert e2e.pixels(yellow) >= 100


def test_double_click_on_the_clock_ends_the_program_with_status_0(e2e, clock):
    e2e.click_window(clock, 1, 2)
    assert e2e.exit_status(e2e.app, 5) == 0, e2e.app.log()
