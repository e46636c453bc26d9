# The document both editors open and the judgement of what they saw; sourced
# by test_neovim.sh and test_emacs.sh.

# A short first sentence, a long sentence on line 3 (0-based line 2), prose
# that finds nothing, and a code block holding a long sentence, which must
# find nothing either: Markdown is checked as its prose.
write_notes() {
    cat >"$1" <<'TEXT'
Notes from a walk.

We walked along the quiet river in the early morning while the birds sang above us and the mist rose higher from the cold green water.

The path was short.

```
We walked along the quiet river in the early morning while the birds sang above us and the mist rose slowly from the cold green water.
```
TEXT
}

# judge_editor NAME RESULT.json: the diagnostics before the edit stand on the
# long sentence's line and come from lexoma, the hover shows the ratings,
# and after the edit none are left.
judge_editor() {
    python3 - "$1" "$2" <<'PY'
import json, sys
name, path = sys.argv[1], sys.argv[2]
result = json.load(open(path))
problems = []
if result.get("error"):
    problems.append("the probe failed: " + str(result["error"]))
if result.get("filetype") != "markdown":
    problems.append(f"file type {result.get('filetype')!r}, not markdown")
before = result.get("before") or []
if not any(d["lnum"] == 2 and "long sentence" in d["message"] for d in before):
    problems.append(f"no long-sentence diagnostic on line 3: {before}")
if any(d["lnum"] != 2 for d in before):
    problems.append(f"diagnostics off the long sentence's line: {before}")
hover = result.get("hover") or ""
for part in ("First sample", "Consensus grade"):
    if part not in hover:
        problems.append(f"hover lacks {part!r}: {hover[:200]!r}")
if result.get("after"):
    problems.append(f"diagnostics left after the edit: {result['after']}")
if problems:
    print("\n".join(f"FAIL: {name}: {p}" for p in problems), file=sys.stderr)
    sys.exit(1)
print(f"{name}: diagnostic, hover and edit as expected")
PY
}
