"""The countdown timer strip on a real X11 desktop: shown from the clock's menu,
started for one minute through its own menu and submenus, then paused."""

from e2e import dark, red

SHOW_TIMER = 2  # the clock's menu item, counted from the top
PAUSE = 2  # the strip's menu item


def test_timer(e2e):
    e2e.setup()
    timer = e2e.show_from_clock(SHOW_TIMER, e2e.places().timer)
    e2e.watch(timer)

    # --- One minute, through the strip's menu and submenus ---------------------

    e2e.check("start, 1-10 min, 1 min can be chosen from the strip's menu", e2e.start_one_minute, timer)
    e2e.check("the started timer counts down from second to second", e2e.keeps_changing)
    e2e.check("the count is drawn in black", e2e.pixels_at_least, dark, 50)
    e2e.check("the running count has no red", e2e.no_pixels, red)
    e2e.keep_shot("velmora-timer-counting.png")

    # --- Pause -----------------------------------------------------------------

    e2e.choose_item(timer, PAUSE)
    e2e.check("pausing turns the count red", e2e.waits(3, e2e.shows_red))
    e2e.check("the paused count stands still", e2e.stands_still)
    e2e.keep_shot("velmora-timer-paused.png")
    e2e.finish()
