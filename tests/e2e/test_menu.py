"""The clock's popup menu on a real X11 desktop, driven with a real right-click
and the keyboard: showing the companions, translucency, and the companions
following the clock when they move together."""

from conftest import step
from places import FOLLOWING_AT, companion

# The clock's menu items, counted from the top.
SHOW_ALL, TRANSLUCENT, MOVE_TOGETHER, VERSION = 4, 5, 6, 7
FULLY_OPAQUE = 0xFFFFFFFF


@step
def places(e2e):
    e2e.setup()
    return e2e.places()


@step
def menu(e2e, places):
    """The clock's menu, opened with a right-click at its middle: the menu's
    geometry and the pointer's place."""
    cx, cy, cw, ch = e2e.window_geometry(e2e.clock)
    pointer = cx + cw // 2, cy + ch // 2
    assert e2e.open_menu_at(*pointer), "a right-click on the clock shows a painted menu"
    e2e.save("velmora-menu.png")
    return e2e.window_geometry(e2e.popup_windows()[0]), pointer


@step
def timer(e2e, places, menu):
    """The window the second item shows, wherever it stands."""
    e2e.menu_keys(0, "Down", "Down", "Return")
    others = e2e.wait_until(3, lambda: [w for w in e2e.visible_windows(e2e.app) if w != e2e.clock])
    assert others, "the clock's second menu item shows a window"
    return others[0]


@step
def translucent(e2e, timer):
    assert e2e.choose_item(e2e.clock, TRANSLUCENT), "the translucency item can be chosen"


@step
def opaque_again(e2e, translucent):
    assert e2e.choose_item(e2e.clock, TRANSLUCENT), "the translucency item can be chosen again"


@step
def all_shown(e2e, places, opaque_again):
    assert e2e.choose_item(e2e.clock, SHOW_ALL), "the show-all item can be chosen"
    e2e.wait_until(3, lambda: all(e2e.window_with_geometry(e2e.app, place)
                                  for place in (places.timer, places.stopwatch, places.calendar)))
    e2e.save("velmora-all.png")
    return {name: e2e.window_with_geometry(e2e.app, getattr(places, name)) for name in ("stopwatch", "calendar")}


@step
def about(e2e, places, all_shown):
    assert e2e.choose_item(e2e.clock, VERSION), "the version item can be chosen"
    window = e2e.wait_until(3, e2e.window_with_geometry, e2e.app, places.about)
    e2e.save("velmora-about.png")
    return window


@step
def dragged(e2e, places, about):
    """The windows moving together, the clock dragged 20,10 in from its corner
    to carry the corner to 500,300: where the clock stands then."""
    assert e2e.choose_item(e2e.clock, MOVE_TOGETHER), "the move-together item can be chosen"
    cx, cy, _, _ = e2e.window_geometry(e2e.clock)
    e2e.drag_pointer(cx + 20, cy + 10, 520, 310, 12)
    return e2e.read_until(3, lambda g: g and abs(g[0] - 500) <= 3 and abs(g[1] - 300) <= 3,
                          e2e.window_geometry, e2e.clock)


def opacity(e2e, window):
    value = e2e.window_property(window, "_NET_WM_WINDOW_OPACITY")
    return None if value is None else int(value)


def opacity_near(e2e, window, alpha):
    """_NET_WM_WINDOW_OPACITY within 2 of alpha/255 of fully opaque, or the opacity there is."""
    want = FULLY_OPAQUE * alpha // 255
    return e2e.read_until(3, lambda value: value is not None and want - 2 <= value <= want + 2, opacity, e2e, window)


def test_right_click_on_the_clock_opens_its_menu_at_the_pointer(menu):
    (mx, my, mw, _), (px, py) = menu
    # The top edge is at the pointer; the menu may open leftwards to stay on the screen.
    assert py <= my <= py + 4 and mx <= px <= mx + mw


def test_showing_the_timer_maps_it_under_the_clock(e2e, places, timer):
    assert e2e.geometry_within(3, timer, places.timer) == places.timer


def test_translucency_makes_the_clock_55_of_255_opaque(e2e, translucent):
    want = FULLY_OPAQUE * 55 // 255
    assert abs(opacity_near(e2e, e2e.clock, 55) - want) <= 2


def test_translucency_makes_the_timer_100_of_255_opaque(e2e, timer, translucent):
    want = FULLY_OPAQUE * 100 // 255
    assert abs(opacity_near(e2e, timer, 100) - want) <= 2


def test_translucency_chosen_again_makes_the_clock_opaque(e2e, opaque_again):
    assert e2e.read_until(3, lambda value: value in (None, FULLY_OPAQUE), opacity, e2e, e2e.clock) in (
        None, FULLY_OPAQUE)


def test_translucency_chosen_again_makes_the_timer_opaque(e2e, timer, opaque_again):
    assert e2e.read_until(3, lambda value: value in (None, FULLY_OPAQUE), opacity, e2e, timer) in (None, FULLY_OPAQUE)


def test_show_all_keeps_the_timer_in_its_place(e2e, places, timer, all_shown):
    assert e2e.geometry_within(3, timer, places.timer) == places.timer


def test_show_all_maps_the_stopwatch_in_its_place(e2e, places, all_shown):
    assert places.stopwatch in e2e.shown_within(3, places.stopwatch)


def test_show_all_maps_the_calendar_in_its_place(e2e, places, all_shown):
    assert places.calendar in e2e.shown_within(3, places.calendar)


def test_the_version_command_centres_the_about_window(e2e, places, about):
    assert places.about in e2e.shown_within(3, places.about)


def test_the_about_window_is_not_kept_on_top(e2e, about):
    assert "_NET_WM_STATE_ABOVE" not in e2e.window_state(about)


def test_enter_on_its_focused_close_button_closes_the_about_window(e2e, about):
    e2e.keys("Return")
    assert e2e.wait_until(3, e2e.hidden, about)


def test_dragging_the_clock_carries_it_with_the_pointer(dragged):
    x, y, _, _ = dragged
    assert abs(x - 500) <= 3 and abs(y - 300) <= 3


def test_moving_together_puts_the_timer_right_under_the_clock(e2e, places, timer, dragged):
    expected = companion(dragged, "timer", FOLLOWING_AT)
    assert e2e.geometry_within(3, timer, expected) == expected


def test_moving_together_puts_the_stopwatch_under_the_timer(e2e, all_shown, dragged):
    expected = companion(dragged, "stopwatch", FOLLOWING_AT)
    assert e2e.geometry_within(3, all_shown["stopwatch"], expected) == expected


def test_moving_together_puts_the_calendar_under_the_stopwatch_3_px_to_the_left(e2e, all_shown, dragged):
    expected = companion(dragged, "calendar", FOLLOWING_AT)
    assert e2e.geometry_within(3, all_shown["calendar"], expected) == expected
