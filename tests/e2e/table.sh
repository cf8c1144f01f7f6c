#!/usr/bin/env bash
# Prints the end-to-end results as a table, a desktop a row and a test a
# column, from the JUnit report of a ctest run (ctest --output-junit FILE).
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
        if (!(desktop in row)) { row[desktop] = ++rows; desktops[rows] = desktop }
        if (!(test in column)) { column[test] = ++columns; tests[columns] = test }
        status = attribute("status")
        cell[desktop, test] = (status == "run" ? "ok" : status == "fail" ? "FAILED" : status == "notrun" ? "skipped" : status) \
            sprintf(" %4.1fs", attribute("time"))
    }
    END {
        if (rows == 0) exit
        printf "%-14s", "end-to-end"
        for (c = 1; c <= columns; c++) printf (c < columns ? "  %-14s" : "  %s\n"), tests[c]
        for (r = 1; r <= rows; r++) {
            printf "%-14s", desktops[r]
            for (c = 1; c <= columns; c++) {
                key = desktops[r] SUBSEP tests[c]
                printf (c < columns ? "  %-14s" : "  %s\n"), (key in cell ? cell[key] : "-")
            }
        }
    }'
