"""The countdown timer strip on a real X11 desktop: shown from the clock's menu,
started for one minute through its own menu and submenus, then paused."""

from conftest import step
from strip import StripBehaviours


class TestTimer(StripBehaviours):
    name = "timer"
    show_item = 2
    pause_item = 2
    running_shot = "counting"

    @step
    def running(self, e2e, strip):
        e2e.start_one_minute(strip)

    def test_one_minute_starts_from_the_strips_menu_and_submenus(self, running):
        """Start, 1-10 min, 1 min."""
