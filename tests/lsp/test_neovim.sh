#!/bin/bash
# lexoma-lsp in a real editor: Neovim, headless, with no configuration of
# the user's, opens a Markdown file, shows a diagnostic on the long
# sentence's line, hovers, and loses the diagnostic once the sentence is
# edited away.
# Called as: test_neovim.sh <lexoma-lsp> <source-dir>
set -u
server=$(realpath "$1")
probe=$(cd "$2" && pwd)/tests/lsp/neovim_probe.lua
command -v nvim >/dev/null || { echo "FAIL: nvim is not installed (Debian: neovim)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
source "$(dirname "$probe")/editor_fixture.sh"
write_notes notes.md

LEXOMA_LSP=$server PROBE_OUT=$work/result.json HOME=$work XDG_CONFIG_HOME=$work/config \
    XDG_DATA_HOME=$work/data XDG_STATE_HOME=$work/state \
    timeout 60 nvim --headless -u NONE -i NONE -n -c "luafile $probe" >nvim.log 2>&1
[ -s result.json ] || { echo "FAIL: neovim gave no result: $(cat nvim.log)" >&2; exit 1; }
judge_editor neovim result.json
