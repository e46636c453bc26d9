#!/bin/bash
# lexoma-score --check as a CI job sees it: the findings in each of its three
# forms, the exit statuses, the thresholds and rules turned on and off, and
# progress on standard error only.
# Called as: test_check_cli.sh <lexoma-score>
set -u

score=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cd "$work" || exit 1
# 26 words in a row, then a word written twice.
long="We walked along the quiet river in the early morning while the birds sang above us and the mist rose higher from the cold green water."
printf 'A short start.\n%s\nWe sat by the the river.\n' "$long" >long.txt
printf 'The cat sat on the mat. A dog ran to it.\n' >plain.txt
mkdir sub
# Two-byte letters before the doubled word: the columns of SARIF and GitHub
# count characters, the compilers' form counts bytes.
printf 'Über café: we sat by the the river.\n' >sub/accents.txt
printf 'One doubled the the word.\n' >'odd,name:1.txt'
# One of each style rule: notes, so they fail a run only at --fail-level=note.
printf 'We left in order to eat.\nPerhaps the pie was eaten very fast.\n' >style.txt

# run ARGS...: status in $status, streams in out and err.
run() {
    timeout 20 "$score" "$@" >out 2>err </dev/null
    status=$?
}

# Each row: the expected exit status, then the arguments; what they print is
# checked below the table where it matters.
rows=(
    "1|--check long.txt"
    "0|--check plain.txt"
    "1|--check plain.txt long.txt"
    "0|--check --fail-level=error long.txt"
    "1|--check --fail-level=note long.txt"
    "0|--check --fail-level=none long.txt"
    "2|--check plain.txt missing.txt"
    "2|--check long.txt missing.txt"
    "2|--check sub"
    "0|--check --max-sentence-words=26 --disable=repeated-word long.txt"
    "1|--check --max-sentence-words=25 --disable=repeated-word long.txt"
    "0|--check --disable=long-sentence,repeated-word long.txt"
    "1|--check --max-grade=-50 plain.txt"
    "0|--check --max-grade=50 plain.txt"
    "1|--check --min-ease=150 plain.txt"
    "0|--check --min-ease=-50 plain.txt"
    "1|--check --enable=grade --max-grade=-50 plain.txt"
    "0|--check --max-grade=-50 --disable=grade plain.txt"
    "2|--check --enable=no-such-rule plain.txt"
    "2|--check --fail-level=fatal plain.txt"
    "2|--check --max-sentence-words=many plain.txt"
    "2|--check --format=json plain.txt"
    "2|--format=sarif plain.txt"
    "2|--check --formulas plain.txt"
    "1|--check -r sub"
    "0|--check style.txt"
    "1|--check --fail-level=note style.txt"
    "0|--check --fail-level=note --disable=passive-voice,wordy-phrase,adverb style.txt"
    "1|--check --fail-level=note --disable=passive-voice,wordy-phrase,adverb --enable=hedge style.txt"
)
for row in "${rows[@]}"; do
    expected=${row%%|*}
    # shellcheck disable=SC2086 # the arguments split on spaces on purpose
    run ${row#*|}
    [ "$status" -eq "$expected" ] || fail "${row#*|}: exit status $status, expected $expected: $(head -c 300 err)"
done

# --- The compilers' form ----------------------------------------------------
run --check plain.txt long.txt
cat >want <<'TEXT'
long.txt:2:1: warning: long sentence: 26 words (more than 25) [long-sentence]
long.txt:3:11: warning: word repeated: "the the" [repeated-word]
TEXT
diff -u want out >/dev/null || fail "text form: $(diff -u want out)"
[ ! -s err ] || fail "text form: standard error not empty: $(cat err)"

run --check sub/accents.txt
[ "$(cat out)" = 'sub/accents.txt:1:24: warning: word repeated: "the the" [repeated-word]' ] ||
    fail "byte columns: $(cat out)"

run --check plain.txt missing.txt
[ "$(cat err)" = "lexoma-score: missing.txt: No such file or directory" ] || fail "missing file: $(cat err)"
run --check - <long.txt
timeout 20 "$score" --check - <long.txt >out 2>err
grep -q '^(standard input):2:1: warning: long sentence' out || fail "standard input: $(cat out)"

run --check --enable=hedge style.txt
cat >want <<'TEXT'
style.txt:1:9: note: "in order to" is wordy: use "to" [wordy-phrase]
style.txt:2:1: note: "Perhaps" weakens the claim [hedge]
style.txt:2:17: note: "was eaten" is in the passive voice [passive-voice]
style.txt:2:27: note: "very" is an intensifier: the sentence may be stronger without it [adverb]
TEXT
diff -u want out >/dev/null || fail "style rules: $(diff -u want out)"

# --- GitHub workflow commands -----------------------------------------------
run --check --format=github long.txt sub/accents.txt 'odd,name:1.txt'
cat >want <<'TEXT'
::warning file=long.txt,line=2,col=1,endLine=2,endColumn=135,title=long-sentence::long sentence: 26 words (more than 25)
::warning file=long.txt,line=3,col=11,endLine=3,endColumn=18,title=repeated-word::word repeated: "the the"
::warning file=sub/accents.txt,line=1,col=22,endLine=1,endColumn=29,title=repeated-word::word repeated: "the the"
::warning file=odd%2Cname%3A1.txt,line=1,col=13,endLine=1,endColumn=20,title=repeated-word::word repeated: "the the"
TEXT
diff -u want out >/dev/null || fail "github form: $(diff -u want out)"

# --- SARIF --------------------------------------------------------------------
run --check --format=sarif long.txt plain.txt ./sub/accents.txt
[ "$status" -eq 1 ] || fail "sarif: exit status $status"
python3 - out <<'PY' || fail "sarif log"
import json, sys

log = json.load(open(sys.argv[1]))
problems = []

# The members the SARIF 2.1.0 schema requires of each object we write, and
# the levels it allows.
def need(obj, where, *members):
    for member in members:
        if member not in obj:
            problems.append(f"{where}: no {member}")

need(log, "log", "version", "runs")
if log.get("version") != "2.1.0":
    problems.append("version is not 2.1.0")
run = log["runs"][0]
need(run, "run", "tool")
driver = run["tool"]["driver"]
need(driver, "driver", "name")
if driver.get("name") != "lexoma-score" or not driver.get("version"):
    problems.append("driver name or version")
ids = [rule["id"] for rule in driver["rules"]]
for rule in driver["rules"]:
    need(rule, "rule", "id")
for name in ["long-sentence", "hard-sentence", "grade", "reading-ease"]:
    if name not in ids:
        problems.append(f"rule {name} missing")
results = run["results"]
for result in results:
    need(result, "result", "message", "ruleId", "level", "locations")
    need(result["message"], "message", "text")
    if result["level"] not in ("none", "note", "warning", "error"):
        problems.append("level " + result["level"])
    if ids[result["ruleIndex"]] != result["ruleId"]:
        problems.append("ruleIndex does not name ruleId")
    for fix in result.get("fixes", []):
        need(fix, "fix", "artifactChanges")
        for change in fix["artifactChanges"]:
            need(change, "artifactChange", "artifactLocation", "replacements")
            for replacement in change["replacements"]:
                need(replacement, "replacement", "deletedRegion")

def place(result):
    physical = result["locations"][0]["physicalLocation"]
    region = physical["region"]
    return (physical["artifactLocation"]["uri"], result["ruleId"], region["startLine"],
            region["startColumn"], region["endLine"], region["endColumn"])

want = [
    ("long.txt", "long-sentence", 2, 1, 2, 135),
    ("long.txt", "repeated-word", 3, 11, 3, 18),
    ("./sub/accents.txt", "repeated-word", 1, 22, 1, 29),
]
got = [place(result) for result in results]
if got != want:
    problems.append(f"results {got}")
if run.get("columnKind") != "unicodeCodePoints":
    problems.append("columnKind")
fix = results[1]["fixes"][0]["artifactChanges"][0]["replacements"][0]
if fix["insertedContent"]["text"] != "the" or fix["deletedRegion"]["startColumn"] != 11:
    problems.append(f"fix {fix}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
PY

# The shorter form of a wordy phrase is a fix that replaces the phrase.
run --check --format=sarif style.txt
python3 - out <<'PY' || fail "sarif fix of a wordy phrase: $(cat out)"
import json, sys

run = json.load(open(sys.argv[1]))["runs"][0]
rules = {rule["id"]: rule for rule in run["tool"]["driver"]["rules"]}
for name, enabled in [("passive-voice", True), ("wordy-phrase", True), ("adverb", True),
                      ("hedge", False)]:
    config = rules[name]["defaultConfiguration"]
    assert config == {"level": "note", "enabled": enabled}, (name, config)
wordy = [r for r in run["results"] if r["ruleId"] == "wordy-phrase"]
assert len(wordy) == 1 and wordy[0]["level"] == "note", wordy
change = wordy[0]["fixes"][0]["artifactChanges"][0]
assert change["artifactLocation"]["uri"] == "style.txt", change
replacement = change["replacements"][0]
assert replacement["insertedContent"]["text"] == "to", replacement
region = replacement["deletedRegion"]
assert (region["startLine"], region["startColumn"], region["endColumn"]) == (1, 9, 20), region
others = [r for r in run["results"] if r["ruleId"] != "wordy-phrase"]
assert sorted(r["ruleId"] for r in others) == ["adverb", "passive-voice"], others
assert all("fixes" not in r for r in others), others
PY

# A run with nothing found is still one whole log.
run --check --format=sarif plain.txt
python3 -c 'import json,sys; r=json.load(open("out"))["runs"][0]["results"]; sys.exit(len(r) != 0)' ||
    fail "sarif with no findings: $(cat out)"

# --- Progress -------------------------------------------------------------------
# Forced, it goes to standard error, never to standard output.
run --check --progress plain.txt long.txt
grep -q '^lexoma-score: 2 files, .* files/s, 100%$' err || fail "--progress: $(cat err)"
grep -q 'files/s' out && fail "--progress reached standard output"
run --check -r --progress sub
grep -q '^lexoma-score: 1 file, [0-9.]* files/s$' err || fail "--progress of a walk: $(cat err)"

# On a terminal: shown by itself on a run over a second (standard input that
# comes late), and not on a short one or with --no-progress. Standard output
# goes to a file, which must stay clean.
terminal() {
    script -qec "$1" /dev/null </dev/null >tty 2>&1
}
terminal "(sleep 1.3; cat long.txt) | '$score' --check - plain.txt plain.txt >tty-out"
grep -q 'lexoma-score: 3 files, [0-9.]* files/s, 100%' tty || fail "progress on a long run: $(cat -v tty)"
grep -q 'files/s' tty-out && fail "progress reached standard output on a terminal"
grep -q 'long sentence' tty-out || fail "findings of the long run: $(cat tty-out)"
terminal "'$score' --check plain.txt long.txt >tty-out"
grep -q 'files/s' tty && fail "progress on a short run: $(cat -v tty)"
terminal "(sleep 1.3; cat long.txt) | '$score' --check --no-progress - plain.txt >tty-out"
grep -q 'files/s' tty && fail "progress with --no-progress: $(cat -v tty)"
# The ratings show it too.
terminal "(sleep 1.3; cat long.txt) | '$score' - plain.txt >tty-out"
grep -q 'lexoma-score: 2 files, [0-9.]* files/s, 100%' tty || fail "progress of ratings: $(cat -v tty)"

# Markdown is checked as its prose: the long sentence in the code block is no
# finding, and the one in the prose stands at its own line and column.
{
    printf '# Notes\n\n```\n'
    cat long.txt
    printf '```\n\nIn short: '
    cat long.txt
} >notes.md
run --check --markup=auto notes.md
[ "$(grep -c 'long-sentence' out)" = 1 ] && [ "$(grep -c 'repeated-word' out)" = 1 ] &&
    grep -q '^notes.md:10:1: warning: long sentence' out || fail "--markup=auto: $(cat out)"
run --check notes.md
[ "$(grep -c 'long-sentence' out)" = 2 ] || fail "--markup=text checks the code block too: $(cat out)"

if [ "$failures" -gt 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "check cli: all passed"
