#!/bin/bash
# The bash completion of lexoma-score, called as bash would call it: each
# line of the table is the words on the command line (the last one being
# completed) and the words offered; "files" stands for nothing offered, so
# that bash completes file names.
# Called as: test_completion.sh <source-dir>
set -u

source "$1/completion/lexoma-score" || exit 1
failures=0

# offered WORD...: what the completion offers for the last word.
offered() {
    COMP_WORDS=(lexoma-score "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _lexoma_score
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

check() {
    local expected=$1
    shift
    local got
    got=$(offered "$@")
    [[ $expected == files ]] && expected=""
    if [[ $got != "$expected" ]]; then
        echo "FAIL: lexoma-score $* -> '$got', expected '$expected'" >&2
        failures=$((failures + 1))
    fi
}

scales="human-interest negativity reading-ease"
check "--help --json --scale --version" --
check "--scale" --sc
check "--help --json --scale --version -V -h -j -s" -
check "$scales" --scale ""
check "reading-ease" --scale r
check "negativity" -s n
check "" --scale bogus
# "=" breaks words by default; without it, the option and value are one word.
check "$scales" --scale =
check "human-interest" --scale = h
check "--scale=human-interest" --scale=h
check files chapter
check files --json ""
check files -- -
check files -- --scale ""

[ "$failures" -eq 0 ] || exit 1
echo "completion: every case offered what it should"
