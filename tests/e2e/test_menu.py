"""The clock's popup menu on a real X11 desktop, driven with a real right-click
and the keyboard: showing the companions, translucency, and the companions
following the clock when they move together."""

from e2e import FOLLOWING_AT, companion, geometry_text

# The clock's menu items, counted from the top.
SHOW_ALL, TRANSLUCENT, MOVE_TOGETHER, VERSION = 4, 5, 6, 7


def test_menu(e2e):
    e2e.setup()
    clock, places = e2e.clock, e2e.places()

    # --- The menu itself -------------------------------------------------------

    cx, cy, cw, ch = e2e.window_geometry(clock)
    px, py = cx + cw // 2, cy + ch // 2

    def menu_opens_at_pointer():
        if not e2e.open_menu_at(px, py):
            e2e.note("no painted menu after the right-click")
            return False
        e2e.save("velmora-menu.png")
        mx, my, mw, mh = e2e.window_geometry(e2e.popup_windows()[0])
        # The top edge is at the pointer; the menu may open leftwards to stay on the screen.
        if not (py <= my <= py + 4 and mx <= px <= mx + mw):
            e2e.note(f"menu at {mx},{my} {mw}x{mh}, pointer at {px},{py}")
            return False
        return True

    e2e.check("right-click on the clock opens its menu at the pointer", menu_opens_at_pointer)

    e2e.menu_keys(0, "Down", "Down", "Return")  # the second item shows the timer
    timer_place = geometry_text(places.timer[:2]).replace(" ", ",")
    e2e.check(f"showing the timer maps it under the clock at {timer_place}, {places.timer[2]}x{places.timer[3]}",
              e2e.soon(3, e2e.shown_at, places.timer))
    timer = e2e.window_with_geometry(e2e.app, places.timer)

    # --- Translucency ----------------------------------------------------------

    def opacity_near(window, alpha):
        """_NET_WM_WINDOW_OPACITY is alpha/255 of fully opaque."""
        value = e2e.window_property(window, "_NET_WM_WINDOW_OPACITY")
        want = 0xFFFFFFFF * alpha // 255
        if value is None:
            e2e.note(f"no opacity on {window}")
            return False
        if not want - 2 <= int(value) <= want + 2:
            e2e.note(f"opacity of {window}: {value}, expected {want}")
            return False
        return True

    def opaque(window):
        value = e2e.window_property(window, "_NET_WM_WINDOW_OPACITY")
        if value is not None and int(value) != 0xFFFFFFFF:
            e2e.note(f"opacity of {window}: {value}")
            return False
        return True

    e2e.choose_item(clock, TRANSLUCENT)
    e2e.check("translucency makes the clock 55/255 opaque", e2e.soon(3, opacity_near, clock, 55))
    e2e.check("translucency makes the timer 100/255 opaque", e2e.soon(3, opacity_near, timer, 100))

    e2e.choose_item(clock, TRANSLUCENT)
    e2e.check("translucency chosen again makes the clock opaque", e2e.soon(3, opaque, clock))
    e2e.check("translucency chosen again makes the timer opaque", e2e.soon(3, opaque, timer))

    # --- Show all --------------------------------------------------------------

    def at(geometry):
        return f"{geometry[0]},{geometry[1]}, {geometry[2]}x{geometry[3]}"

    e2e.choose_item(clock, SHOW_ALL)
    e2e.check(f"show all keeps the timer at {at(places.timer)}", e2e.soon(3, e2e.shown_at, places.timer))
    e2e.check(f"show all maps the stopwatch at {at(places.stopwatch)}", e2e.soon(3, e2e.shown_at, places.stopwatch))
    e2e.check(f"show all maps the calendar at {at(places.calendar)}", e2e.soon(3, e2e.shown_at, places.calendar))
    e2e.save("velmora-all.png")
    stopwatch = e2e.window_with_geometry(e2e.app, places.stopwatch)
    calendar = e2e.window_with_geometry(e2e.app, places.calendar)

    # --- The about window ------------------------------------------------------

    e2e.choose_item(clock, VERSION)
    e2e.check(f"the version command centres the about window, {places.about[2]}x{places.about[3]}",
              e2e.soon(3, e2e.shown_at, places.about))
    about = e2e.window_with_geometry(e2e.app, places.about)
    e2e.check("the about window is not kept on top", lambda: "_NET_WM_STATE_ABOVE" not in e2e.window_state(about))
    e2e.save("velmora-about.png")
    e2e.keys("Return")
    e2e.check("Enter on its focused close button closes the about window", e2e.soon(3, e2e.hidden, about))

    # --- Moving together -------------------------------------------------------

    e2e.choose_item(clock, MOVE_TOGETHER)
    # Grab the clock 20,10 in from its corner and carry the corner to 500,300.
    e2e.drag_pointer(cx + 20, cy + 10, 520, 310, 12)

    def clock_settled_near(x, y):
        geometry = e2e.window_geometry(clock)
        if not geometry or abs(geometry[0] - x) > 3 or abs(geometry[1] - y) > 3:
            e2e.note(f"clock at {geometry_text(geometry)}")
            return False
        return True

    e2e.check("dragging the clock carries it with the pointer to about 500,300",
              e2e.soon(3, clock_settled_near, 500, 300))
    moved = e2e.window_geometry(clock)
    e2e.note(f"clock now at {moved[0]},{moved[1]}")
    e2e.check("moving together puts the timer right under the clock",
              e2e.soon(3, e2e.geometry_is, timer, companion(moved, "timer", FOLLOWING_AT)))
    e2e.check("moving together puts the stopwatch under the timer",
              e2e.soon(3, e2e.geometry_is, stopwatch, companion(moved, "stopwatch", FOLLOWING_AT)))
    e2e.check("moving together puts the calendar under the stopwatch, 3 px to the left",
              e2e.soon(3, e2e.geometry_is, calendar, companion(moved, "calendar", FOLLOWING_AT)))
    e2e.finish()
