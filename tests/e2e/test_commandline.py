"""The command line of an installed program: --help and --version answer
without a display and leave a running clock alone; anything else is refused
before a window is made."""

import os
import subprocess
from collections import namedtuple

import pytest

from conftest import step

Answer = namedtuple("Answer", "status out err")
NOWHERE = "velmora: cannot open the X display :69"
JOINED_DISPLAY = ("velmora: option '--display' takes its value as the next argument: '--display :69'; "
                  "see 'velmora --help'")


@step
def minimised(e2e):
    """A running clock, minimised: a second start would bring it back, these must not."""
    e2e.setup()
    e2e.run(["xdotool", "windowminimize", str(e2e.clock)])
    e2e.wait_until(3, e2e.iconic, e2e.clock)
    return e2e.clock


def run_without_display(e2e, *args):
    """The program on the desktop's session bus but with no display to show anything on."""
    env = {k: v for k, v in e2e.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    result = subprocess.run(["timeout", "10", str(e2e.program), *args], env=env, capture_output=True, text=True)
    return Answer(result.returncode, result.stdout.rstrip("\n"), result.stderr.rstrip("\n"))


def first_line(answer):
    return answer._replace(out=answer.out.split("\n")[0])


def run_with_display(e2e, display, *args):
    """The program with DISPLAY naming a display where no X server runs, or
    unset (None); the answer, and what it left in the folder it ran in
    (where cores are kept, an abort would leave one there)."""
    env = {k: v for k, v in e2e.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    if display is not None:
        env["DISPLAY"] = display
    folder = e2e.tmp / f"run-{len(list(e2e.tmp.glob('run-*')))}"
    folder.mkdir()
    result = subprocess.run(["timeout", "10", str(e2e.program), *args], env=env, cwd=folder,
                            capture_output=True, text=True)
    return Answer(result.returncode, result.stdout.rstrip("\n"), result.stderr.rstrip("\n")), list(folder.iterdir())


def test_help_prints_the_usage_and_exits_0(e2e, minimised):
    assert first_line(run_without_display(e2e, "--help")) == (0, "Usage: velmora [--help | --version]", "")


def test_the_usage_lists_version(e2e, minimised):
    assert "  -v, --version  " in run_without_display(e2e, "--help").out


def test_version_prints_the_version_and_exits_0(e2e, minimised):
    assert first_line(run_without_display(e2e, "--version")) == (0, f"Velmora {os.environ['VELMORA_VERSION']}", "")


def test_an_unknown_option_is_named_on_stderr_with_a_pointer_to_help_exit_2(e2e, minimised):
    assert first_line(run_without_display(e2e, "--frobnicate")) == (
        2, "", "velmora: unknown option '--frobnicate'; see 'velmora --help'")


def test_qts_own_session_option_passes_to_the_missing_display(e2e, minimised):
    assert first_line(run_without_display(e2e, "-session", "1234abcd_5")) == (
        1, "", "velmora: no X display to show the clock on (DISPLAY is not set)")


@pytest.mark.parametrize("display, args", [(":69", ()), (None, ("-display", ":69")), (":68", ("--display", ":69"))],
                         ids=["DISPLAY", "-display with DISPLAY unset", "--display over another DISPLAY"])
def test_a_display_with_no_x_server_is_named_in_one_line_exit_1_no_core(e2e, minimised, display, args):
    answer, left = run_with_display(e2e, display, *args)
    assert (first_line(answer), left) == ((1, "", NOWHERE), [])


@pytest.mark.parametrize("display", [":68", None], ids=["DISPLAY set", "DISPLAY unset"])
def test_a_display_joined_by_equals_which_qt_passes_over_is_refused_in_one_line_exit_2(e2e, minimised, display):
    answer, left = run_with_display(e2e, display, "--display=:69")
    assert (first_line(answer), left) == ((2, "", JOINED_DISPLAY), [])


def test_the_running_clock_was_left_alone_minimised(e2e, minimised):
    assert e2e.iconic(minimised)


def test_the_running_clock_runs_on(e2e, minimised):
    assert e2e.app.running()


def test_with_a_display_an_argument_that_is_no_option_is_refused_before_any_window(e2e, minimised):
    result = subprocess.run(["timeout", "10", str(e2e.program), "extra"], env=e2e.xcb_env(),
                            capture_output=True, text=True)
    answer = Answer(result.returncode, result.stdout.rstrip("\n"), result.stderr.rstrip("\n"))
    assert first_line(answer) == (2, "", "velmora: unexpected argument 'extra'; see 'velmora --help'")


def test_the_running_clock_is_still_minimised_at_the_end(e2e, minimised):
    assert e2e.iconic(minimised)
