"""The Debian package, checked without installing it: its control fields and
file list, its desktop entry and metadata as the validators see them,
lintian, and the program unpacked from it on a private X desktop (openbox).

    python3 -m pytest tests/package/test_package.py"""

import difflib
import gzip
import os
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

import pytest

import e2e as helpers  # tests/e2e's, on the path through pytest.ini

SOURCE = Path(__file__).resolve().parent.parent.parent

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


class Checks(helpers.E2E):
    """The package's checks, one after the other: each failing one is
    reported and the run goes on; the test fails at the end if any failed."""

    def __init__(self, *args):
        super().__init__(*args)
        self.passed = []
        self.failed = []

    def check(self, name, predicate, *args):
        try:
            result = predicate(*args)
        except Exception as error:  # a check that breaks fails
            self.note(f"{type(error).__name__}: {error}")
            result = False
        print(f"{'ok' if result else 'not ok'} - {name}", flush=True)
        (self.passed if result else self.failed).append(name)

    def finish(self):
        summary = f"{len(self.passed)} passed, {len(self.failed)} failed"
        print(summary, flush=True)
        if self.failed:
            pytest.fail(f"{summary}: " + "; ".join(self.failed), pytrace=False)


@pytest.fixture
def e2e():
    tmp = Path(tempfile.mkdtemp(prefix="velmora-package.", dir=os.environ.get("TMPDIR", "/tmp")))
    session = Checks("openbox", None, tmp, Path(os.environ.get("E2E_ARTIFACTS") or "/tmp"))
    try:
        yield session
    finally:
        session.stop()
        shutil.rmtree(tmp, ignore_errors=True)


def test_package(e2e):
    e2e.require_tools("dpkg-deb", "desktop-file-validate", "appstreamcli", "lintian", "identify",
                      "Xvfb", "xdpyinfo", "openbox", "xdotool", "xprop")
    made = subprocess.run([str(SOURCE / "tools/package")], cwd=SOURCE, capture_output=True, text=True)
    if made.returncode != 0:
        for line in (made.stdout + made.stderr).splitlines()[-40:]:
            e2e.note(f"  {line}")
        e2e.bail("tools/package makes the package")
    deb = Path(made.stdout.strip().splitlines()[-1])
    if not deb.is_file():
        e2e.bail(f"tools/package names the package as its last line (got '{deb}')")
    e2e.note(f"package: {deb}")

    root = e2e.tmp / "root"
    if subprocess.run(["dpkg-deb", "-x", str(deb), str(root)]).returncode != 0:
        e2e.bail("the package unpacks")
    entry = next((root / "usr/share/applications").glob("*.desktop"))
    app_id = entry.stem

    # --- Control fields ----------------------------------------------------------

    def field(name):
        return subprocess.run(["dpkg-deb", "-f", str(deb), name], capture_output=True, text=True).stdout.rstrip("\n")

    def field_is(name, expected):
        if field(name) != expected:
            e2e.note(f"{name}: '{field(name)}', expected '{expected}'")
            return False
        return True

    def field_lists(name, *packages):
        """Each package is one of the field's, under its name or under the one
        Debian 13 gave a library for its 64-bit time (libqt6core6t64 ...)."""
        value = f", {field(name)},"
        for package in packages:
            if not re.search(rf",\s*{re.escape(package)}(t64)?[ ,]", value):
                e2e.note(f"no {package} in '{value[2:-1]}'")
                return False
        return True

    def version_agrees():
        """The changelog's newest entry is the package's version (the program's
        and the about window's come from the same CMake setting)."""
        newest = gzip.decompress((root / "usr/share/doc/velmora/changelog.gz").read_bytes()).decode().split("\n")[0]
        return newest.startswith(f"velmora ({field('Version')})")

    def described():
        return field("Section") and field("Maintainer") and len(field("Description").splitlines()) >= 2

    e2e.check("the package is velmora", field_is, "Package", "velmora")
    e2e.check("its version agrees with its changelog", version_agrees)
    e2e.check("it has a section, a maintainer and a long description", described)
    e2e.check("it depends on the libraries the program links", field_lists, "Depends",
              "libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libjpeg62-turbo")
    e2e.check("it depends on the fonts of the layouts", field_lists, "Depends",
              "fonts-ipafont-gothic", "fonts-ipafont-mincho", "fonts-unfonts-core")
    e2e.check("it recommends XWayland, the sound theme, Noto for the scripts the layouts' fonts lack "
              "(Chinese among them), and Qt's translations", field_lists, "Recommends",
              "xwayland", "sound-theme-freedesktop", "fonts-noto-core", "fonts-noto-ui-core", "fonts-noto-cjk",
              "qt6-translations-l10n")

    def fonts_brought():
        """Every font the font table names is a file of a package the package
        depends on or recommends, so that no script it picks a font for falls
        back to whatever the machine has."""
        brought = {name.split("(")[0].strip() for value in (field("Depends"), field("Recommends"))
                   for alternatives in value.split(",") for name in alternatives.split("|")}
        table = (SOURCE / "resources/fonts.dfm").read_text()
        families = sorted({entry.split("=", 1)[1] for entry in re.findall(r"'([^']*=[^']*)'", table)})
        every = True
        for family in families:
            files = subprocess.run(["fc-list", f":family={family}", "file"], capture_output=True,
                                   text=True).stdout.split()
            owners = {line.split(":")[0] for file in files
                      for line in subprocess.run(["dpkg-query", "-S", file.rstrip(":")], capture_output=True,
                                                 text=True).stdout.splitlines()}
            if not owners & brought:
                e2e.note(f"the font table's '{family}' comes from {sorted(owners) or 'no installed package'}, "
                         "which the package neither depends on nor recommends")
                every = False
        return every

    e2e.check("the fonts the font table names come with packages it depends on or recommends", fonts_brought)

    # --- Files -------------------------------------------------------------------

    def file_list():
        """Every file with its mode, directories left out."""
        listing = subprocess.run(["dpkg-deb", "-c", str(deb)], capture_output=True, text=True).stdout
        return sorted(f"{cols[0]} {cols[5]}" for cols in (line.split() for line in listing.splitlines())
                      if not cols[0].startswith("d"))

    def expected_files():
        files = ["-rwxr-xr-x ./usr/bin/velmora",
                 f"-rw-r--r-- ./usr/share/applications/{app_id}.desktop",
                 f"-rw-r--r-- ./usr/share/metainfo/{app_id}.metainfo.xml",
                 "-rw-r--r-- ./usr/share/man/man1/velmora.1.gz",
                 "-rw-r--r-- ./usr/share/doc/velmora/copyright",
                 "-rw-r--r-- ./usr/share/doc/velmora/changelog.gz"]
        files += [f"-rw-r--r-- ./usr/share/icons/hicolor/{s}x{s}/apps/{app_id}.png" for s in ICON_SIZES]
        return sorted(files)

    def files_as_expected():
        expected, actual = expected_files(), file_list()
        for line in difflib.unified_diff(expected, actual, "expected", "package", lineterm=""):
            e2e.note(f"  {line}")
        return expected == actual

    def icons_sized():
        """Each icon is as large as the folder it lies in says; the 32-pixel one is the program's own."""
        for size in ICON_SIZES:
            icon = root / f"usr/share/icons/hicolor/{size}x{size}/apps/{app_id}.png"
            if e2e.out(["identify", "-format", "%wx%h", str(icon)]) != f"{size}x{size}":
                e2e.note(f"{icon} is not {size}x{size}")
                return False
        return ((root / "usr/share/icons/hicolor/32x32/apps" / f"{app_id}.png").read_bytes()
                == (SOURCE / "resources/velmora.png").read_bytes())

    e2e.check("the application id is reverse-DNS",
              lambda: re.fullmatch(r"[a-z0-9]+(\.[A-Za-z0-9]+){2,}", app_id) is not None)
    e2e.check("it holds the program, entry, metadata, icons, manual and copyright, with modes 0755 and 0644",
              files_as_expected)
    e2e.check("the icons have their sizes", icons_sized)

    # --- Validators --------------------------------------------------------------

    def said(*argv):
        result = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return result.returncode, result.stdout

    def silent(*argv):
        status, out = said(*argv)
        if status == 0 and not out:
            return True
        e2e.note(f"{' '.join(argv)} said (status {status}):")
        for line in out.splitlines():
            e2e.note(f"  {line}")
        return False

    def validates(*argv):
        status, out = said(*argv)
        if status:
            for line in out.splitlines():
                e2e.note(f"  {line}")
        return status == 0

    def entry_key(key):
        match = re.search(rf"^{key}=(.*)$", entry.read_text(), re.M)
        return match.group(1) if match else ""

    def lintian_errors():
        _, out = said("lintian", str(deb))
        for line in out.splitlines():
            e2e.note(f"  lintian: {line}")
        return not any(line.startswith("E: ") for line in out.splitlines())

    e2e.check("desktop-file-validate says nothing of the entry", silent, "desktop-file-validate", str(entry))
    e2e.check("the entry starts velmora with the application's icon",
              lambda: entry_key("Exec") == "velmora" and entry_key("Icon") == app_id)
    e2e.check("appstreamcli validates the metadata", validates, "appstreamcli", "validate", "--no-net",
              "--pedantic", str(root / f"usr/share/metainfo/{app_id}.metainfo.xml"))

    # --- Translations ------------------------------------------------------------

    languages = ("de", "fr", "es", "pt_BR", "zh_CN", "zh_TW", "ko", "ar")

    def entry_translated():
        missing = [f"{key}[{language}]" for key in ("GenericName", "Comment", "Keywords") for language in languages
                   if not entry_key(rf"{key}\[{language}\]")]
        if missing:
            e2e.note(f"the entry lacks {' '.join(missing)}")
        return not missing and entry_key(r"Comment\[de\]") == "Uhrleiste mit Kalender, Countdown-Timer und Stoppuhr"

    def metadata_translated():
        metadata = (root / f"usr/share/metainfo/{app_id}.metainfo.xml").read_text()
        missing = [f"{element}[{language}]" for element in ("summary", "p", "li") for language in languages
                   if f'<{element} xml:lang="{language}">' not in metadata]
        if missing:
            e2e.note(f"the metadata lacks {' '.join(missing)}")
        return not missing

    def help_in(language, first_line):
        """The translations are compiled into the program: its help speaks the user's language."""
        env = dict(os.environ, LANG=language)
        env.pop("LANGUAGE", None)
        env.pop("LC_ALL", None)
        env.pop("LC_MESSAGES", None)
        out = subprocess.run([str(root / "usr/bin/velmora"), "--help"], env=env, capture_output=True,
                             text=True).stdout
        if not out.startswith(first_line):
            e2e.note(f"--help under {language}: '{out.splitlines()[0] if out else ''}'")
            return False
        return True

    e2e.check("the desktop entry carries its keys in every language translated", entry_translated)
    e2e.check("the AppStream metadata carries its texts in every language translated", metadata_translated)
    e2e.check("the program speaks German under de_DE", help_in, "de_DE.UTF-8", "Aufruf: velmora")
    e2e.check("and Korean under ko_KR", help_in, "ko_KR.UTF-8", "사용법: velmora")
    e2e.check("lintian finds no errors", lintian_errors)

    # --- Installing it with apt --------------------------------------------------

    def apt(*argv):
        status, out = said("apt-get", *argv)
        if status:
            for line in out.splitlines()[-20:]:
                e2e.note(f"  apt-get: {line}")
        return status == 0

    def installs_runs_and_goes():
        """Installed for real, it runs from the path the desktop entry names,
        and goes again without a trace."""
        if not apt("install", "-y", "-q", "--no-install-recommends", str(deb.resolve())):
            return False
        try:
            return subprocess.run(["/usr/bin/velmora", "--help"], capture_output=True).returncode == 0
        finally:
            if not apt("purge", "-y", "-q", "velmora"):
                e2e.note("the package could not be removed again")

    # The dependencies are this release's library names (Debian 13's carry t64).
    e2e.check("apt finds everything the package depends on", apt, "install", "--simulate", "-q",
              "--no-install-recommends", str(deb.resolve()))
    # Only on a machine made for the test and thrown away afterwards (tools/inroot).
    if os.environ.get("VELMORA_NEW_MACHINE") == "1":
        e2e.check("apt installs it, it runs, and apt removes it", installs_runs_and_goes)

    # --- The unpacked program on a desktop ---------------------------------------

    e2e.start_desktop()
    # No session bus: a clock already running in the caller's session would
    # otherwise take this start over, and it would end at once.
    e2e.env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={e2e.tmp}/no-bus"
    app = e2e.start_program(root / "usr/bin/velmora")
    clock = e2e.visible_windows(app)[0]

    def has_icon():
        """_NET_WM_ICON begins with the width and height of its first picture
        (as numbers: xprop would otherwise draw the picture)."""
        return re.search(r" = [1-9][0-9]*, [1-9][0-9]*,", e2e.xprop_formatted(clock, "_NET_WM_ICON", "32c")) is not None

    def class_matches_entry():
        """A dock pairs the window with the entry by StartupWMClass, else by the entry's name."""
        value = e2e.window_property(clock, "WM_CLASS") or ""
        match = re.search(r', "(.*)"$', value)
        window_class = match.group(1) if match else ""
        expected = entry_key("StartupWMClass") or app_id
        if window_class != expected:
            e2e.note(f"WM_CLASS class '{window_class}', the entry expects '{expected}'")
            return False
        return True

    # The icon follows the clock's first appearance by a moment.
    e2e.check("the clock shows its icon", lambda: e2e.wait_until(5, has_icon) or has_icon())
    e2e.check("its WM_CLASS matches the desktop entry", class_matches_entry)
    e2e.finish()
