"""The command line of an installed program: --help and --version answer
without a display and leave a running clock alone; anything else is refused
before a window is made."""

import os
import subprocess


def test_commandline(e2e):
    e2e.setup()
    clock = e2e.clock

    # A second start would bring a minimised clock back: these must not.
    e2e.run(["xdotool", "windowminimize", str(clock)])
    if not e2e.wait_until(3, e2e.iconic, clock):
        e2e.note("the clock did not minimise")

    answer = {}

    def run_without_display(*args):
        """The program on the desktop's session bus but with no display to show anything on."""
        env = {k: v for k, v in e2e.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        result = subprocess.run(["timeout", "10", str(e2e.program), *args], env=env, capture_output=True, text=True)
        answer.update(status=result.returncode, out=result.stdout.rstrip("\n"), err=result.stderr.rstrip("\n"))

    def answered(status, out, err):
        """The first line of stdout is out, stderr is err."""
        if answer["status"] != status or answer["out"].split("\n")[0] != out or answer["err"] != err:
            e2e.note(f"status {answer['status']}; stdout '{answer['out']}'; stderr '{answer['err']}'")
            return False
        return True

    run_without_display("--help")
    e2e.check("--help prints the usage and exits 0", answered, 0, "Usage: velmora [--help | --version]", "")
    e2e.check("the usage lists --version", lambda: "  -v, --version  " in answer["out"])
    run_without_display("--version")
    version = f"Velmora {os.environ['VELMORA_VERSION']}"
    e2e.check(f"--version prints '{version}' and exits 0", answered, 0, version, "")
    run_without_display("--frobnicate")
    e2e.check("an unknown option is named on stderr, with a pointer to --help, exit 2",
              answered, 2, "", "velmora: unknown option '--frobnicate'; see 'velmora --help'")
    run_without_display("-session", "1234abcd_5")
    e2e.check("Qt's own -session passes, to the missing display",
              answered, 1, "", "velmora: no X display to show the clock on (DISPLAY is not set)")

    def run_with_display(display, *args, unset=False):
        """The program sent to a display where no X server runs."""
        env = {k: v for k, v in e2e.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        if not unset:
            env["DISPLAY"] = display
        # Where cores are kept, an abort would leave one in the folder it ran in.
        folder = e2e.tmp / f"run-{len(list(e2e.tmp.glob('run-*')))}"
        folder.mkdir()
        result = subprocess.run(["timeout", "10", str(e2e.program), *args], env=env, cwd=folder,
                                capture_output=True, text=True)
        answer.update(status=result.returncode, out=result.stdout.rstrip("\n"), err=result.stderr.rstrip("\n"),
                      cores=[path.name for path in folder.iterdir()])
        if answer["cores"]:
            e2e.note(f"left in its folder: {answer['cores']}")
        return not answer["cores"]

    nowhere = "velmora: cannot open the X display :69"
    e2e.check("DISPLAY naming no X server: one line naming it, exit 1, no core",
              lambda: run_with_display(":69") and answered(1, "", nowhere))
    e2e.check("-display naming no X server, DISPLAY unset: the display named is the one said",
              lambda: run_with_display(":69", "-display", ":69", unset=True) and answered(1, "", nowhere))
    e2e.check("the running clock was left alone, minimised", e2e.iconic, clock)
    e2e.check("the running clock runs on", e2e.app.running)

    def refused_with_display():
        """With a display too, a wrong argument shows nothing."""
        result = subprocess.run(["timeout", "10", str(e2e.program), "extra"], env=e2e.xcb_env(),
                                capture_output=True, text=True)
        answer.update(status=result.returncode, out=result.stdout.rstrip("\n"), err=result.stderr.rstrip("\n"))
        return answered(2, "", "velmora: unexpected argument 'extra'; see 'velmora --help'")

    e2e.check("with a display, an argument that is no option is refused before any window", refused_with_display)
    e2e.check("the running clock is still minimised", e2e.iconic, clock)
    e2e.finish()
