"""The stopwatch strip on a real X11 desktop: shown from the clock's menu,
started and paused through its own menu, and put away with a click on its face."""

from conftest import step
from strip import StripBehaviours

START = 1  # the strip's menu item


class TestStopwatch(StripBehaviours):
    name = "stopwatch"
    show_item = 3
    pause_item = 2

    @step
    def running(self, e2e, strip):
        assert e2e.choose_item(strip, START), "the strip's start item can be chosen"

    @step
    def put_away(self, e2e, strip, paused):
        e2e.click_window(strip, 1)

    def test_a_click_on_the_face_hides_the_stopwatch(self, e2e, strip, put_away):
        assert e2e.wait_until(3, e2e.hidden, strip)

    def test_the_clock_stays_up_after_the_stopwatch_is_hidden(self, e2e, put_away):
        assert e2e.mapped(e2e.clock)
