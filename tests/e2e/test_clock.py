"""The clock window on a real X11 desktop, looked at from outside: where it sits,
how the window manager treats it, what it paints, and the double-click that ends it."""

import e2e as helpers
from e2e import yellow


def test_clock(e2e):
    e2e.setup()
    clock = e2e.clock
    place = e2e.places().clock
    e2e.note(f"clock window: {clock}")

    # --- The window as the window manager sees it ------------------------------

    def no_frame():
        # Window managers that frame nothing may leave _NET_FRAME_EXTENTS unset (KWin, GNOME Shell).
        extents = e2e.frame_extents(clock)
        if extents not in (None, [0, 0, 0, 0]):
            e2e.note(f"_NET_FRAME_EXTENTS: '{extents}'")
            return False
        return True

    def stays_on_top():
        state = e2e.window_state(clock)
        if "_NET_WM_STATE_ABOVE" not in state:
            e2e.note(f"_NET_WM_STATE: '{' '.join(state)}'")
            return False
        return True

    def titled(title):
        actual = e2e.window_title(clock)
        if actual != title:
            e2e.note(f"title: '{actual}'")
            return False
        return True

    e2e.check(f"clock window sits {place[1]} px from the top, {e2e.screen_size()[0] - place[0]} px in from the right, "
              f"{place[2]}x{place[3]}", e2e.soon(3, e2e.geometry_is, clock, place))
    e2e.check("clock window has no frame", e2e.soon(3, no_frame))
    e2e.check("clock window stays above other windows", e2e.soon(3, stays_on_top))
    e2e.check("clock window is titled Velmora", titled, "Velmora")

    # --- What it paints --------------------------------------------------------

    wx, wy, ww, wh = e2e.window_geometry(clock)
    e2e.watch(clock)

    def yellow_text_shown():
        return e2e.screenshot(e2e.shot) and e2e.pixel_count_of(e2e.region, yellow) > 0

    # The greeting is up once yellow text appears; the caption has moved on once
    # the window's picture differs from that.
    if not e2e.wait_until(3, yellow_text_shown):
        e2e.note("no yellow text seen at first")
    greeting = e2e.region_digest(e2e.shot, e2e.region)
    e2e.check("caption moves on from the greeting within 3 s", e2e.waits(3, e2e.picture_changed_from, greeting))
    e2e.keep_shot("velmora-clock.png")

    def one_window_mapped():
        windows = e2e.visible_windows(e2e.app)
        if len(windows) != 1:
            e2e.note(f"mapped windows: {' '.join(map(str, windows))}")
            return False
        return True

    e2e.check("only the clock window is mapped", one_window_mapped)

    def rows_meet(first_row, rows, condition):
        """Every pixel of those rows of the window meets the condition."""
        count = e2e.pixel_count_of(f"{ww}x{rows}+{wx}+{wy + first_row}", condition)
        if count != ww * rows:
            e2e.note(f"{count} of {ww * rows} pixels meet {condition.__name__}")
            return False
        return True

    e2e.check("background is near white at the top", rows_meet, 0, 2, helpers.light)
    e2e.check("background is blue at the bottom", rows_meet, wh - 2, 2, lambda r, g, b: b > 200 and r < 80 and g < 80)
    e2e.check("time is drawn in yellow", e2e.pixels_at_least, yellow, 100)

    # --- Ending it -------------------------------------------------------------

    def ends_cleanly():
        if not e2e.wait_until(5, e2e.app.gone):
            e2e.note("still running 5 s after the double-click")
            return False
        if e2e.app.process.returncode != 0:
            e2e.note(f"exit status {e2e.app.process.returncode}")
            e2e.program_log()
            return False
        return True

    e2e.click_window(clock, 1, 2)
    e2e.check("double-click on the clock ends the program with status 0", ends_cleanly)
    e2e.finish()
