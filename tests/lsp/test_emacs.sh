#!/bin/bash
# lexoma-lsp in a real editor: Emacs with eglot, in batch, opens a Markdown
# file, shows (through flymake) a diagnostic on the long sentence's line,
# hovers, and loses the diagnostic once the sentence is edited away.
# Called as: test_emacs.sh <lexoma-lsp> <source-dir>
set -u
server=$(realpath "$1")
probe=$(cd "$2" && pwd)/tests/lsp/emacs_probe.el
command -v emacs >/dev/null || { echo "FAIL: emacs is not installed (Debian: emacs-nox)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
source "$(dirname "$probe")/editor_fixture.sh"
write_notes notes.md

# Without the user's init file, but with the system's site files, which put
# Debian's elpa-eglot on the load path.
LEXOMA_LSP=$server PROBE_OUT=$work/result.json HOME=$work \
    timeout 60 emacs --batch --no-init-file -l "$probe" >emacs.log 2>&1
[ -s result.json ] || { echo "FAIL: emacs gave no result: $(tail -20 emacs.log)" >&2; exit 1; }
judge_editor emacs result.json
