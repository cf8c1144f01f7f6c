#!/usr/bin/env bash
# The user's regional formats, followed while the program runs as each desktop
# keeps them: GNOME's settings, KDE's formats file, and elsewhere the
# environment's locale alone. Read as a screen reader reads them: the face's
# text, the date in the clock's description, the calendar's weekday letters.
#
# usage: regional.sh PATH-TO-VELMORA
#
# The checks' helpers run through check and wait_until, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u -o pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

# An en_US user: 12-hour time, month/day/year, weeks from Sunday, unless the
# desktop says otherwise. Qt knows the locale without glibc's, whose absence
# the shell would report.
{ export LANG=en_US.UTF-8; } 2>/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
{ unset LC_ALL LC_TIME; } 2>/dev/null

e2e_setup "$@"
require_tools gsettings
read -r cx cy _ < <(window_geometry "$clock")
show_from_clock calendar 1 "$((cx - 3)) $((cy + 77)) 134 157"

texts() { /usr/bin/python3 "$here/atspi_texts.py" velmora "$@" 2>/dev/null; }

face_reads() {
    local face
    face=$(texts Velmora label)
    [[ $face =~ $1 ]] || { note "face: '$face'"; return 1; }
}
date_reads() {
    local windows
    windows=$(/usr/bin/python3 "$here/atspi_description.py" velmora 2>/dev/null)
    grep -qP "^Velmora\tToday $1\(.+\)$" <<<"$windows" ||
        { note "windows over AT-SPI: ${windows//$'\n'/ | }"; return 1; }
}
# The grid's first row holds the weekday letters, from the week's first day.
week_starts_with() {
    local first
    first=$(texts カレンダー 'table cell' | head -n 1)
    [[ $first == "$1" ]] || { note "first weekday letter: '$first'"; return 1; }
}

twelve_hour='^[0-9]{1,2}:[0-9]{2}:[0-9]{2} (AM|PM)$'
twenty_four_hour='^[0-9]{1,2}:[0-9]{2}:[0-9]{2}$'
us_date='[0-9]{1,2}/[0-9]{1,2}/[0-9]{2}'
german_date='[0-9]{2}\.[0-9]{2}\.[0-9]{2}'

# KDE saves its files by writing a new one and renaming it over the old.
save_plasma_formats() {
    printf '[Formats]\nLC_TIME=%s\n' "$1" >"$XDG_CONFIG_HOME/plasma-localerc.new" &&
        mv "$XDG_CONFIG_HOME/plasma-localerc.new" "$XDG_CONFIG_HOME/plasma-localerc"
}

follows_german_formats() {
    check "the date is written the German way" eventually 3 date_reads "$german_date"
    check "the calendar's week starts on Monday, in the month it showed" eventually 3 week_starts_with M
}

case $E2E_DESKTOP in
    gnome)
        check "GNOME's 24-hour default holds over en_US" eventually 5 face_reads "$twenty_four_hour"
        gsettings set org.gnome.desktop.interface clock-format 12h
        check "clock-format 12h turns the face to 12-hour time at the next ticks" \
            eventually 3 face_reads "$twelve_hour"
        screenshot "$artifacts/velmora-regional-12h.png" && note "screenshot: $artifacts/velmora-regional-12h.png"
        gsettings set org.gnome.desktop.interface clock-format 24h
        check "clock-format 24h turns it back" eventually 3 face_reads "$twenty_four_hour"
        check "the date is en_US's" eventually 3 date_reads "$us_date"
        check "the week starts on Sunday" eventually 3 week_starts_with S
        gsettings set org.gnome.system.locale region de_DE.UTF-8
        follows_german_formats
        ;;
    kwin_x11 | kwin_wayland)
        check "the face keeps en_US's 12-hour time" eventually 5 face_reads "$twelve_hour"
        check "the date is en_US's" eventually 3 date_reads "$us_date"
        check "the week starts on Sunday" eventually 3 week_starts_with S
        save_plasma_formats de_DE.UTF-8
        follows_german_formats
        check "the German formats' 24-hour time" eventually 3 face_reads "$twenty_four_hour"
        ;;
    *)
        check "the face shows en_US's 12-hour time" eventually 5 face_reads "$twelve_hour"
        # Other desktops' settings are not this session's.
        gsettings set org.gnome.system.locale region de_DE.UTF-8
        save_plasma_formats de_DE.UTF-8
        sleep 2
        check "GNOME's region and KDE's formats change nothing here" date_reads "$us_date"
        check "the week still starts on Sunday" week_starts_with S
        check "the face still shows 12-hour time" face_reads "$twelve_hour"
        ;;
esac
screenshot "$artifacts/velmora-regional.png" && note "screenshot: $artifacts/velmora-regional.png"

finish
