"""The end-to-end tests' fixtures: each test runs once on every desktop that
--desktop names (default: VELMORA_DESKTOP, else openbox), with the program
that --velmora names (default: build/velmora).

A test module shares one desktop and one program between its tests, which
run in the order they are written, each checking one behaviour (a class that
needs a desktop of its own derives from Own). What they do to the program on
the way (start a countdown, pause it) is done by steps: fixtures of the
module (or class) made with @step, so that a single test runs on its own
(-k) with the steps it needs. When a step cannot be done, the
first test that needs it fails, saying why, and every later one skips.

A run whose every test skips (none applies to the desktop) ends with status
77, which ctest counts as skipped."""

import functools
import os
import shutil
import signal
import tempfile
from pathlib import Path

import pytest

import e2e as helpers


def pytest_addoption(parser):
    parser.addoption("--desktop", default=os.environ.get("VELMORA_DESKTOP", "openbox"),
                     help=f"the desktops to run on, separated by spaces or commas, from: {' '.join(helpers.DESKTOPS)}")
    parser.addoption("--velmora", default=os.environ.get("VELMORA_PROGRAM", str(helpers.SOURCE / "build/velmora")),
                     help="the program under test (default: build/velmora)")


def pytest_configure(config):
    """SIGTERM and SIGHUP end a run as Ctrl-C does: the fixtures' teardown
    still ends the desks, whose processes run in sessions of their own."""
    del config

    def interrupt(*_):
        raise KeyboardInterrupt()

    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, interrupt)


@functools.cache
def desktops_named(option):
    """The same names each time: pytest keeps a module's desktop only while
    its parameter is the very same object."""
    return option.replace(",", " ").split()


def pytest_generate_tests(metafunc):
    if "desktop" in metafunc.fixturenames:
        desktops = desktops_named(metafunc.config.getoption("desktop"))
        unknown = [name for name in desktops if name not in helpers.DESKTOPS]
        if unknown:
            raise pytest.UsageError(f"--desktop: unknown {' '.join(unknown)} (known: {' '.join(helpers.DESKTOPS)})")
        # One desktop's tests run together, sharing their module's desktop.
        metafunc.parametrize("desktop", desktops, indirect=True, scope="module")


@pytest.fixture(scope="module")
def desktop(request):
    return request.param


@pytest.fixture(scope="session")
def program(request):
    return Path(request.config.getoption("velmora")).resolve()


def changed_environ():
    """Changes to os.environ, undone afterwards; the desktop takes its locale from there."""
    with pytest.MonkeyPatch.context() as patch:
        yield patch


def new_e2e(desktop, program):
    """An E2E: its desktop (not yet up), a folder of its own, and where
    screenshots go (E2E_ARTIFACTS, else /tmp). Everything it started goes
    away afterwards."""
    tmp = Path(tempfile.mkdtemp(prefix="velmora-e2e.", dir=os.environ.get("TMPDIR", "/tmp")))
    artifacts = Path(os.environ.get("E2E_ARTIFACTS") or "/tmp")
    session = helpers.E2E(desktop, program, tmp, artifacts)
    try:
        yield session
    finally:
        session.stop()
        shutil.rmtree(tmp, ignore_errors=True)


# The module's environment and E2E.
environ = pytest.fixture(scope="module", name="environ")(changed_environ)
e2e = pytest.fixture(scope="module", name="e2e")(new_e2e)


class Own:
    """A test class with an environment and an E2E of its own."""

    @pytest.fixture(scope="class")
    def environ(self):
        yield from changed_environ()

    @pytest.fixture(scope="class")
    def e2e(self, desktop, program):
        yield from new_e2e(desktop, program)


class NotDone:
    """What a step gives when it could not be done."""

    def __init__(self, name, why, cause=None):
        self.name = name
        self.why = why
        self.cause = cause or name  # the step that failed
        self.reported = cause is not None


def step(function):
    """A fixture for one step of a module's (or an Own class's) session. An
    assertion that fails in it does not end the run: the first test that
    needs the step fails with its message, later ones skip. A step that needs
    a step not done is not done either, and reports nothing."""

    @functools.wraps(function)
    def run(*args, **kwargs):
        for value in kwargs.values():
            if isinstance(value, NotDone):
                return NotDone(function.__name__, f"needs {value.name}", value.cause)
        try:
            return function(*args, **kwargs)
        except (AssertionError, pytest.fail.Exception) as error:
            return NotDone(function.__name__, str(error))

    return pytest.fixture(scope="class" if "." in function.__qualname__ else "module")(run)


@pytest.hookimpl(tryfirst=True)
def pytest_pyfunc_call(pyfuncitem):
    steps = [value for value in pyfuncitem.funcargs.values() if isinstance(value, NotDone)]
    unreported = [value for value in steps if not value.reported]
    for value in unreported:
        value.reported = True
    if unreported:
        pytest.fail("\n".join(f"step {value.name} failed: {value.why}" for value in unreported), pytrace=False)
    if steps:
        causes = sorted({value.cause for value in steps})
        pytest.skip(f"step {', '.join(causes)} failed")


def pytest_sessionfinish(session, exitstatus):
    reporter = session.config.pluginmanager.get_plugin("terminalreporter")
    if reporter is None or exitstatus != 0:
        return
    stats = reporter.stats
    if stats.get("skipped") and not stats.get("passed"):
        session.exitstatus = 77
