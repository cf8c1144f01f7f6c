"""What the countdown timer and the stopwatch strips share on a real desktop:
each is shown under the clock from the clock's menu and stands still in
black until started, its face changes from second to second in black once
started, and turns red and stands still once paused. A strip's own tests
run after these (pytest orders them by file and line)."""

from conftest import step
from e2e import dark, red


class StripBehaviours:
    """The tests every strip passes. A test class derives from it, names its
    strip (`name`, also its place in E2E.places()), the clock's menu item that
    shows it and the strip's own pause item, and supplies the step `running`;
    its face's screenshots are velmora-<name>-<running_shot>.png and
    velmora-<name>-paused.png."""

    name = ""
    show_item = 0  # the clock's menu item, counted from the top
    pause_item = 0  # the strip's menu item
    running_shot = "running"

    @step
    def strip(self, e2e):
        e2e.setup()
        window = e2e.window_from_clock(self.show_item)
        e2e.geometry_within(3, window, getattr(e2e.places(), self.name))  # placed, if it is to be placed right
        e2e.watch(window)
        return window

    @step
    def paused(self, e2e, strip, running):
        assert e2e.choose_item(strip, self.pause_item), "the strip's pause item can be chosen"

    def test_the_clocks_menu_shows_the_strip_under_the_clock(self, e2e, strip):
        expected = getattr(e2e.places(), self.name)
        assert e2e.geometry_within(3, strip, expected) == expected

    def test_the_strip_stands_still_before_it_is_started(self, e2e, strip):
        assert e2e.stands_still()

    def test_the_idle_face_shows_dark_lettering(self, e2e, strip):
        assert e2e.pixels(dark) >= 50

    def test_the_started_face_changes_from_second_to_second(self, e2e, running):
        assert e2e.changes_seen() == 2
        e2e.keep_shot(f"velmora-{self.name}-{self.running_shot}.png")

    def test_the_running_face_is_drawn_in_black(self, e2e, running):
        assert e2e.pixels(dark) >= 50

    def test_the_running_face_has_no_red(self, e2e, running):
        assert e2e.pixels(red) == 0

    def test_pausing_turns_the_face_red(self, e2e, paused):
        assert e2e.wait_until(3, e2e.shows_red), f"{e2e.pixels(red)} red pixels"

    def test_the_paused_face_stands_still(self, e2e, paused):
        assert e2e.stands_still()
        e2e.keep_shot(f"velmora-{self.name}-paused.png")
