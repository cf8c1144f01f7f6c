#!/usr/bin/env bash
# Times the test command as CI runs it: tools/test in a clean clone of HEAD,
# in a folder of its own. Prints tools/test's own times per step, then the
# whole run's wall and CPU time.
#
# usage: bench/testcommand.sh cold|warm
#   cold  with an empty compiler cache, as on a fresh machine (the packages
#         are not taken away: time those on a fresh machine)
#   warm  with the usual compiler cache, after a one-line change in a window
#         (timer/Unit3.cpp: its tick written another way, so that the compiler
#         sees new code, not only a new comment); run it after a run of the
#         same commit
#
# The clone is left in the printed folder; the run's whole log is there too.
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-}
[[ $mode == cold || $mode == warm ]] || { sed -n '6,12s/^# \{0,1\}//p' "$0" >&2; exit 2; }

run=$(mktemp -d "${TMPDIR:-/tmp}/velmora-testcommand.XXXXXX")
git clone -q "$source" "$run/velmora"
if [[ $mode == cold ]]; then
  export CCACHE_DIR=$run/ccache
else
  sed -i 's/constexpr int tickInterval = 1000;/constexpr int tickInterval = 1000 * 1;/' "$run/velmora/timer/Unit3.cpp"
  grep -q 'tickInterval = 1000 \* 1;' "$run/velmora/timer/Unit3.cpp"
fi
echo "testcommand: $mode run in $run/velmora, log in $run/log"
status=0
/usr/bin/time -f 'testcommand: whole run %e s wall, %U s user and %S s system CPU' -o "$run/time" \
  "$run/velmora/tools/test" >"$run/log" 2>&1 || status=$?
grep '^tools/test: ' "$run/log" || true
cat "$run/time"
((status == 0)) || echo "testcommand: tools/test failed ($status); see $run/log"
exit "$status"
