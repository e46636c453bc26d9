#!/bin/bash
# The bash completion of each program, called as bash would call it: each
# row of a table is the words on the command line (the last one being
# completed) and the words offered; "files" stands for nothing offered, so
# that bash completes file names. A "+nospace" after the words offered
# means no space may follow them: a long option waiting for its value.
# Called as: test_completion.sh <source-dir> [PROGRAM...]
# With the programs, the options offered must be the ones each --help lists.
set -u
export LC_ALL=C
source_dir=$1
shift
failures=0
for name in lexoma lexoma-score lexoma-web; do
    source "$source_dir/completion/$name" || exit 1
done
# Each program's completion carries its own copy of the shared function.
helper() {
    sed -n '/^_lexoma_complete() {/,/^}/p' "$source_dir/completion/$1"
}
[[ -n $(helper lexoma-score) && $(helper lexoma-score) == "$(helper lexoma-web)" ]] || {
    echo "FAIL: the completions of lexoma-score and lexoma-web differ in _lexoma_complete" >&2
    failures=$((failures + 1))
}

# Outside a completion, bash's compopt refuses to run; this one notes what
# the completion asked of it.
compopt() {
    asked="$asked $*"
}

# offered FUNCTION PROGRAM WORD...: what the completion offers for the last
# word, sorted, and +nospace when it asked for no space.
offered() {
    local function=$1 program=$2
    shift 2
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    asked=""
    "$function"
    local words
    words=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//')
    [[ $asked == *"-o nospace"* ]] && words="$words +nospace"
    echo "$words"
}

check() {
    local function=$1 program=$2 expected=$3
    shift 3
    local got
    got=$(offered "$function" "$program" "$@")
    [[ $expected == files ]] && expected=""
    if [[ $got != "$expected" ]]; then
        echo "FAIL: $program $* -> '$got', expected '$expected'" >&2
        failures=$((failures + 1))
    fi
}

score() { check _lexoma_score lexoma-score "$@"; }
scales="human-interest negativity reading-ease"
score "--check --disable= --enable= --explain --fail-level= --format= --formulas --help --jobs= --json --markup= --max-grade= --max-sentence-grade= --max-sentence-words= --min-ease= --no-progress --progress --recursive --samples= --scale= --summary --version" --
score "--scale= +nospace" --sc
score "--format= +nospace" --forma
score "--format= --formulas" --fo
score "--samples= --scale= --summary" --s
score "--check --disable= --enable= --explain --fail-level= --format= --formulas --help --jobs= --json --markup= --max-grade= --max-sentence-grade= --max-sentence-words= --min-ease= --no-progress --progress --recursive --samples= --scale= --summary --version -P -V -h -j -r -s" -
score "json" --format j
score "github json sarif text tsv" --format ""
score "none note" --fail-level n
score "--enable=long-sentence" --enable=lo
score "hard-sentence hedge" --disable h
score "--enable=wordy-phrase" --enable=w
score files --max-grade ""
score "html" --markup h
score "--markup=markdown" --markup=m
score "auto html markdown text" --markup ""
score "--format=tsv" --format=ts
score "text" --format = te
score "1 16" -P 1
score "0 1 16 2 4 8" --jobs ""
score "--summary" --su
score "all" --samples a
score "--samples=first" --samples=f
score "$scales" --scale ""
score "reading-ease" --scale r
score "negativity" -s n
score "" --scale bogus
# "=" breaks words by default; without it, the option and value are one word.
score "$scales" --scale =
score "human-interest" --scale = h
score "--scale=human-interest" --scale=h
score "--scale=human-interest --scale=negativity --scale=reading-ease" --scale=
score files chapter
score files --json ""
score files -- -
score files -- --scale ""

web() { check _lexoma_web lexoma-web "$@"; }
web "--allow-host= --bind= --help --port= --version" --
web "--port= +nospace" --po
web "--bind= +nospace" --b
web "0 8080" --port =
web "--port=8080" --port=8
web "127.0.0.1" --bind = 1
web "0.0.0.0 127.0.0.1" -b ""
web "--help" --he

tui() { check _lexoma lexoma "$@"; }
tui "--help --version" --
tui "--help --version -V -h" -
tui files ""
tui files notes/

# The options offered are the ones each program's --help lists.
for program in "$@"; do
    name=$(basename "$program")
    function=_${name//-/_}
    listed=$("$program" --help | grep -oE '(^|[ ,])--?[A-Za-z][a-z-]*' | tr -d ' ,' | sort -u | tr '\n' ' ' | sed 's/ $//')
    offered_options=$(offered "$function" "$name" - | sed 's/ +nospace//; s/=//g' | tr ' ' '\n' | sort -u | tr '\n' ' ' | sed 's/ $//')
    if [[ $listed != "$offered_options" ]]; then
        echo "FAIL: $name --help lists '$listed' but the completion offers '$offered_options'" >&2
        failures=$((failures + 1))
    fi
done
[ "$#" -gt 0 ] || echo "no programs given: their --help not compared"

# The rules offered after --enable and --disable are the ones lexoma-score's
# --help lists.
for program in "$@"; do
    [[ $(basename "$program") == lexoma-score ]] || continue
    rules=$("$program" --help | sed -n '/^Rules of --check/,/^$/p' | sed -n 's/^  [* ] \([a-z-]*\) .*/\1/p' | sort | tr '\n' ' ' | sed 's/ $//')
    offered_rules=$(offered _lexoma_score lexoma-score --enable "")
    if [[ -z $rules || $rules != "$offered_rules" ]]; then
        echo "FAIL: --help lists the rules '$rules' but the completion offers '$offered_rules'" >&2
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "completion: every case offered what it should"
