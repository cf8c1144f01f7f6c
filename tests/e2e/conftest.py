"""The end-to-end tests' fixtures: each test runs once on every desktop that
--desktop names (default: VELMORA_DESKTOP, else openbox), on a desktop of its
own, with the program that --velmora names (default: build/velmora).

A test whose every case skips (it does not apply to the desktop) ends the
run with status 77, which ctest counts as skipped."""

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


def pytest_generate_tests(metafunc):
    if "desktop" in metafunc.fixturenames:
        desktops = metafunc.config.getoption("desktop").replace(",", " ").split()
        unknown = [name for name in desktops if name not in helpers.DESKTOPS]
        if unknown:
            raise pytest.UsageError(f"--desktop: unknown {' '.join(unknown)} (known: {' '.join(helpers.DESKTOPS)})")
        metafunc.parametrize("desktop", desktops)


@pytest.fixture
def program(request):
    return Path(request.config.getoption("velmora")).resolve()


@pytest.fixture
def e2e(desktop, program):
    """The test's E2E: its desktop (not yet up), a folder of its own, and
    where screenshots go (E2E_ARTIFACTS, else /tmp). Everything it started
    goes away afterwards."""
    tmp = Path(tempfile.mkdtemp(prefix="velmora-e2e.", dir=os.environ.get("TMPDIR", "/tmp")))
    artifacts = Path(os.environ.get("E2E_ARTIFACTS") or "/tmp")
    session = helpers.E2E(desktop, program, tmp, artifacts)
    try:
        yield session
    finally:
        session.stop()
        shutil.rmtree(tmp, ignore_errors=True)


def pytest_sessionfinish(session, exitstatus):
    reporter = session.config.pluginmanager.get_plugin("terminalreporter")
    if reporter is None or exitstatus != 0:
        return
    stats = reporter.stats
    if stats.get("skipped") and not stats.get("passed"):
        session.exitstatus = 77
