"""The stopwatch strip on a real X11 desktop: shown from the clock's menu,
started and paused through its own menu, and put away with a click on its face."""

from e2e import dark, red

SHOW_STOPWATCH = 3  # the clock's menu item, counted from the top
START, PAUSE = 1, 2  # the strip's menu items


def test_stopwatch(e2e):
    e2e.setup()
    stopwatch = e2e.show_from_clock(SHOW_STOPWATCH, e2e.places().stopwatch)
    e2e.watch(stopwatch)

    # --- Start -----------------------------------------------------------------

    e2e.check("the stopwatch stands still before it is started", e2e.stands_still)
    e2e.check("the idle face shows dark lettering", e2e.pixels_at_least, dark, 50)

    e2e.choose_item(stopwatch, START)
    e2e.check("started, the face changes from second to second", e2e.keeps_changing)
    e2e.check("the running time is drawn in black", e2e.pixels_at_least, dark, 50)
    e2e.check("the running time has no red", e2e.no_pixels, red)
    e2e.keep_shot("velmora-stopwatch-running.png")

    # --- Pause -----------------------------------------------------------------

    e2e.choose_item(stopwatch, PAUSE)
    e2e.check("pausing turns the face red", e2e.waits(3, e2e.shows_red))
    e2e.check("the paused time stands still", e2e.stands_still)
    e2e.keep_shot("velmora-stopwatch-paused.png")

    # --- Put away --------------------------------------------------------------

    e2e.click_window(stopwatch, 1)
    e2e.check("a click on the face hides the stopwatch", e2e.soon(3, e2e.hidden, stopwatch))
    e2e.check("the clock stays up after the stopwatch is hidden", e2e.mapped, e2e.clock)
    e2e.finish()
