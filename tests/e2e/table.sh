#!/usr/bin/env bash
# Prints the end-to-end results as a table, a test a row and a desktop a
# column (in the order of tools/desktops.txt, those that ran), from the JUnit
# report of a ctest run (ctest --output-junit FILE).
#
# usage: table.sh RESULTS.xml
set -eu -o pipefail
[[ $# -eq 1 && -r $1 ]] || { echo "usage: $0 RESULTS.xml" >&2; exit 2; }

known=$(awk '!/^#/ && NF { printf "%s ", $1 }' "$(dirname "$0")/../../tools/desktops.txt")
grep -o '<testcase [^>]*>' "$1" | awk -v names="$known" '
    BEGIN { split(names, known, " ") }
    function attribute(name,    rest) {
        rest = substr($0, index($0, " " name "=\"") + length(name) + 3)
        return substr(rest, 1, index(rest, "\"") - 1)
    }
    {
        name = attribute("name")
        if (name !~ /^e2e_/) next
        desktop = ""
        for (k in known) {
            suffix = "_" known[k]
            if (substr(name, length(name) - length(suffix) + 1) == suffix) {
                desktop = known[k]
                test = substr(name, 5, length(name) - 4 - length(suffix))
            }
        }
        if (desktop == "") next
        ran[desktop] = 1
        if (!(test in row)) { row[test] = ++rows; tests[rows] = test }
        status = attribute("status")
        cell[test, desktop] = (status == "run" ? "ok" : status == "fail" ? "FAILED" : status == "notrun" ? "skipped" : status) \
            sprintf(" %4.1fs", attribute("time"))
    }
    END {
        if (rows == 0) exit
        for (k = 1; k in known; k++) if (known[k] in ran) desktops[++columns] = known[k]
        printf "%-12s", "end-to-end"
        for (c = 1; c <= columns; c++) printf (c < columns ? "  %-13s" : "  %s\n"), desktops[c]
        for (r = 1; r <= rows; r++) {
            printf "%-12s", tests[r]
            for (c = 1; c <= columns; c++) {
                key = tests[r] SUBSEP desktops[c]
                printf (c < columns ? "  %-13s" : "  %s\n"), (key in cell ? cell[key] : "-")
            }
        }
    }'
