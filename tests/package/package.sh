#!/usr/bin/env bash
# The Debian package, checked without installing it: its control fields and
# file list, its desktop entry and metadata as the validators see them,
# lintian, and the program unpacked from it on a private X desktop.
#
# The checks' helpers run through check, which shellcheck cannot follow.
# shellcheck disable=SC2317
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# The unpacked program runs on a private openbox desktop: the whole script runs on it.
[[ ${DESK_NAME:-} == openbox ]] || exec "$source_dir/tools/desk" openbox -- "$0" "$@"
# shellcheck source=tests/e2e/lib.sh
source "$source_dir/tests/e2e/lib.sh"

require_tools dpkg-deb desktop-file-validate appstreamcli lintian identify \
    Xvfb xdpyinfo openbox xdotool xprop

"$source_dir/tools/package" >"$E2E_TMP/package.log" 2>&1 || {
    tail -n 40 "$E2E_TMP/package.log" | sed 's/^/#   /'
    bail "tools/package makes the package"
}
deb=$(tail -n 1 "$E2E_TMP/package.log")
[[ -f $deb ]] || bail "tools/package names the package as its last line (got '$deb')"
note "package: $deb"

root=$E2E_TMP/root
dpkg-deb -x "$deb" "$root" || bail "the package unpacks"
id=$(basename "$root"/usr/share/applications/*.desktop .desktop)
entry=$root/usr/share/applications/$id.desktop

# --- Control fields ----------------------------------------------------------

field() { dpkg-deb -f "$deb" "$1"; }
field_is() {
    [[ $(field "$1") == "$2" ]] || { note "$1: '$(field "$1")', expected '$2'"; return 1; }
}
# field_lists FIELD NAME...: each NAME is one of the field's packages.
field_lists() {
    local name value
    value=", $(field "$1"),"
    shift
    for name; do
        [[ $value =~ ,\ *${name}[\ ,] ]] || { note "no $name in '${value:2:-1}'"; return 1; }
    done
}
# The about window's title carries the same version as the package.
version_agrees() { grep -q "'Velmora Ver$(field Version)'" "$source_dir/resources/Unit5.dfm"; }
described() { [[ -n $(field Section) && -n $(field Maintainer) && $(field Description | wc -l) -ge 2 ]]; }

check "the package is velmora" field_is Package velmora
check "its version agrees with the about window" version_agrees
check "it has a section, a maintainer and a long description" described
check "it depends on the libraries the program links" \
    field_lists Depends libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo
check "it depends on the fonts of the layouts" \
    field_lists Depends fonts-ipafont-gothic fonts-ipafont-mincho fonts-unfonts-core
check "it recommends XWayland and the sound theme" field_lists Recommends xwayland sound-theme-freedesktop

# --- Files -------------------------------------------------------------------

# Every file with its mode, directories left out.
file_list() { dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort; }
expected_files() {
    local size
    {
        echo "-rwxr-xr-x ./usr/bin/velmora"
        echo "-rw-r--r-- ./usr/share/applications/$id.desktop"
        echo "-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml"
        echo "-rw-r--r-- ./usr/share/man/man1/velmora.1.gz"
        echo "-rw-r--r-- ./usr/share/doc/velmora/copyright"
        echo "-rw-r--r-- ./usr/share/doc/velmora/changelog.gz"
        for size in 16 22 24 32 48 64 128 256; do
            echo "-rw-r--r-- ./usr/share/icons/hicolor/${size}x$size/apps/$id.png"
        done
    } | sort
}
files_as_expected() {
    diff <(expected_files) <(file_list) >"$E2E_TMP/files.diff" || {
        sed 's/^/#   /' "$E2E_TMP/files.diff"
        return 1
    }
}
# Each icon is as large as the folder it lies in says; the 32-pixel one is the program's own.
icons_sized() {
    local size icon
    for size in 16 22 24 32 48 64 128 256; do
        icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
        [[ $(identify -format '%wx%h' "$icon") == "${size}x$size" ]] || { note "$icon is not ${size}x$size"; return 1; }
    done
    cmp -s "$root/usr/share/icons/hicolor/32x32/apps/$id.png" "$source_dir/resources/velmora.png"
}

reverse_dns() { [[ $id =~ ^[a-z0-9]+(\.[A-Za-z0-9]+){2,}$ ]]; }

check "the application id is reverse-DNS" reverse_dns
check "it holds the program, entry, metadata, icons, manual and copyright, with modes 0755 and 0644" files_as_expected
check "the icons have their sizes" icons_sized

# --- Validators --------------------------------------------------------------

silent() {
    local out status=0
    out=$("$@" 2>&1) || status=$?
    ((status == 0)) && [[ -z $out ]] && return 0
    note "$* said (status $status):"
    printf '%s\n' "$out" | sed 's/^/#   /'
    return 1
}
validates() { "$@" >"$E2E_TMP/validate.log" 2>&1 || { sed 's/^/#   /' "$E2E_TMP/validate.log"; return 1; }; }
entry_key() { sed -n "s/^$1=//p" "$entry"; }
starts_velmora_with_its_icon() { [[ $(entry_key Exec) == velmora && $(entry_key Icon) == "$id" ]]; }
lintian_errors() {
    lintian "$deb" >"$E2E_TMP/lintian.log" 2>&1
    sed 's/^/#   lintian: /' "$E2E_TMP/lintian.log"
    ! grep -q '^E: ' "$E2E_TMP/lintian.log"
}

check "desktop-file-validate says nothing of the entry" silent desktop-file-validate "$entry"
check "the entry starts velmora with the application's icon" starts_velmora_with_its_icon
check "appstreamcli validates the metadata" \
    validates appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml"
check "lintian finds no errors" lintian_errors

# --- The unpacked program on a desktop ---------------------------------------

# No session bus: a clock already running in the caller's session would
# otherwise take this start over, and it would end at once.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/no-bus"
start_program "$root/usr/bin/velmora"
clock=$(visible_windows "$APP_PID" | head -n 1)

# _NET_WM_ICON begins with the width and height of its first picture (as
# numbers: xprop would otherwise draw the picture).
has_icon() {
    [[ $(xprop -id "$clock" -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null) =~ \ =\ [1-9][0-9]*,\ [1-9][0-9]*, ]]
}
# A dock pairs the window with the entry by StartupWMClass, else by the entry's name.
class_matches_entry() {
    local class expected
    class=$(window_property "$clock" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
    expected=$(entry_key StartupWMClass)
    [[ -n $expected ]] || expected=$id
    [[ $class == "$expected" ]] || { note "WM_CLASS class '$class', the entry expects '$expected'"; return 1; }
}

# The icon follows the clock's first appearance by a moment.
check "the clock shows its icon" eventually 5 has_icon
check "its WM_CLASS matches the desktop entry" class_matches_entry
finish
