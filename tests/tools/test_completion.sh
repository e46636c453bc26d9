#!/bin/bash
# The bash completion of lexoma-score, called as bash would call it: each
# line of the table is the words on the command line (the last one being
# completed) and the words offered; "files" stands for nothing offered, so
# that bash completes file names.
# Called as: test_completion.sh <source-dir> [lexoma-score]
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
check "--check --disable --enable --explain --fail-level --format --formulas --help --jobs --json --markup --max-grade --max-sentence-grade --max-sentence-words --min-ease --no-progress --progress --recursive --samples --scale --summary --version" --
check "--scale" --sc
check "--check --disable --enable --explain --fail-level --format --formulas --help --jobs --json --markup --max-grade --max-sentence-grade --max-sentence-words --min-ease --no-progress --progress --recursive --samples --scale --summary --version -P -V -h -j -r -s" -
check "github json sarif text tsv" --format ""
check "none note" --fail-level n
check "--enable=long-sentence" --enable=lo
check "hard-sentence hedge" --disable h
check "--enable=wordy-phrase" --enable=w
check files --max-grade ""
check "json" --format j
check "--format=tsv" --format=ts
check "text" --format = te
check "1 16" -P 1
check "0 1 16 2 4 8" --jobs ""
check "--summary" --su
check "all" --samples a
check "--samples=first" --samples=f
check "html" --markup h
check "--markup=markdown" --markup=m
check "auto html markdown text" --markup ""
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

# The options offered are the ones the program's --help lists.
if [ -n "${2:-}" ]; then
    listed=$("$2" --help | grep -oE '(^|[ ,])--?[A-Za-z][a-z-]*' | tr -d ' ,' | sort -u | tr '\n' ' ' | sed 's/ $//')
    offered_options=$(offered - | tr ' ' '\n' | sort -u | tr '\n' ' ' | sed 's/ $//')
    if [[ $listed != "$offered_options" ]]; then
        echo "FAIL: --help lists '$listed' but the completion offers '$offered_options'" >&2
        failures=$((failures + 1))
    fi
    # And the rules offered are the ones it lists.
    rules=$("$2" --help | sed -n '/^Rules of --check/,/^$/p' | sed -n 's/^  [* ] \([a-z-]*\) .*/\1/p' | sort | tr '\n' ' ' | sed 's/ $//')
    offered_rules=$(offered --enable "")
    if [[ -z $rules || $rules != "$offered_rules" ]]; then
        echo "FAIL: --help lists the rules '$rules' but the completion offers '$offered_rules'" >&2
        failures=$((failures + 1))
    fi
fi

[ "$failures" -eq 0 ] || exit 1
echo "completion: every case offered what it should"
