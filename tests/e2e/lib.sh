# Shared steps of the end-to-end tests: Lexoma in a tmux pane of its own.
#
# A test script sources this file with its arguments (the lexoma binary and
# the source directory), starts the program with start_lexoma, sends keys
# with keys / raw_keys and waits for the screen with wait_for.

set -u

LEXOMA=$(realpath "$1")
SOURCE_DIR=$2
TEST_NAME=$(basename "$0" .sh)

if ! command -v tmux >/dev/null 2>&1; then
    echo "skipped: tmux is not installed"
    exit 0
fi

# Cells and attributes are read character by character.
export LC_ALL=C.UTF-8

# A short, real path: the status line shows it and must not cut it.
WORK=$(cd "$(mktemp -d /tmp/lexoma-e2e.XXXXXX)" && pwd -P)
SOCKET="lexoma-e2e-$$-$TEST_NAME"
CONF="$WORK/tmux.conf"
WAIT_SECONDS=${E2E_WAIT_SECONDS:-5}

# Stops the scenario's tmux server; the socket file would stay behind.
stop_server() {
    tmux -L "$SOCKET" kill-server >/dev/null 2>&1
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$SOCKET"
}

cleanup() {
    stop_server
    rm -rf "$WORK"
}
trap cleanup EXIT

mkdir -p "$WORK/texts"
cat >"$WORK/texts/garden.txt" <<'EOF'
The garden was quiet in the early morning. A thrush sang on the wall.
We walked along the path and talked about the day ahead.
EOF
cat >"$WORK/texts/notes.txt" <<'EOF'
Buy bread. Call the plumber about the leaking tap before Friday.
EOF

cat >"$CONF" <<'EOF'
set -g status off
set -g default-terminal tmux-256color
set -g remain-on-exit on
set -g history-limit 0
EOF

# The pane runs this wrapper: Lexoma, then what a shell would see afterwards
# (its exit status and the terminal's modes), then a prompt.
# E2E_REDIRECT, when set in the pane, holds redirections for Lexoma as a
# shell would write them ("<&-", "</dev/null 2>file"); E2E_TERM replaces the
# terminal type tmux gives the pane; E2E_ARG, when set, is Lexoma's one
# argument.
# bash, not sh: dash empties a $PWD that names a removed directory.
cat >"$WORK/run.sh" <<EOF
#!/bin/bash
# The signal tests end Lexoma with signals that dump core.
ulimit -c 0 2>/dev/null
if [ -n "\${E2E_TERM:-}" ]; then
    TERM=\$E2E_TERM
    export TERM
fi
set -- \${E2E_ARG:+"\$E2E_ARG"}
if [ -n "\${E2E_REDIRECT:-}" ]; then
    eval "\\"$LEXOMA\\" \\"\\\$@\\" \$E2E_REDIRECT"
else
    "$LEXOMA" "\$@"
fi
status=\$?
stty -a </dev/tty >"$WORK/stty.txt" 2>&1
echo "\$status" >"$WORK/status.txt"
printf '\$ '
exec sleep 600
EOF
chmod +x "$WORK/run.sh"

tmx() {
    tmux -L "$SOCKET" -f "$CONF" "$@"
}

fail() {
    echo "FAIL ($TEST_NAME): $*"
    echo "--- screen ---"
    tmx capture-pane -p -N 2>/dev/null
    echo "--- state: $(pane_state 2>/dev/null) ---"
    exit 1
}

# start_lexoma [columns rows [VAR=value ...]]: starts the wrapper in a new
# pane in texts/, with the given extra environment. A test that must prepare
# the pane first points LAUNCH at a script of its own that ends by running
# the wrapper.
LAUNCH="$WORK/run.sh"
start_lexoma() {
    local columns=${1:-80} rows=${2:-25}
    shift 2 2>/dev/null || shift $#
    local env=(-e TERM=tmux-256color -e LANG=C.UTF-8 -e LC_ALL= -e LC_CTYPE= -e NO_COLOR=)
    local setting
    for setting in "$@"; do
        env+=(-e "$setting")
    done
    tmx new-session -d -x "$columns" -y "$rows" -c "$WORK/texts" "${env[@]}" "$LAUNCH" ||
        fail "tmux did not start"
}

# next_scenario NAME: a fresh tmux server for the next scenario of a test.
next_scenario() {
    stop_server
    SOCKET="lexoma-e2e-$$-$TEST_NAME-$1"
    rm -f "$WORK/status.txt" "$WORK/stty.txt"
}

# The process id of Lexoma: the wrapper's only child.
lexoma_pid() {
    local wrapper
    wrapper=$(tmx display -p '#{pane_pid}')
    local stat line parent
    for stat in /proc/[0-9]*/stat; do
        line=$(cat "$stat" 2>/dev/null) || continue
        # pid (name) state parent ...; the name may hold spaces.
        read -r _ parent _ <<<"${line##*) }"
        if [[ $parent == "$wrapper" ]]; then
            echo "${line%% *}"
            return 0
        fi
    done
    return 1
}

keys() {
    tmx send-keys "$@"
}

# raw_keys HEX...: bytes as a terminal would send them.
raw_keys() {
    tmx send-keys -H "$@"
}

screen_text() {
    tmx capture-pane -p -N
}

screen_row() {
    screen_text | sed -n "${1}p"
}

pane_state() {
    tmx display -p '#{cursor_x} #{cursor_y} #{cursor_flag} #{alternate_on} #{pane_dead}'
}

# wait_for DESCRIPTION COMMAND...: polls until the command succeeds.
wait_for() {
    local description=$1
    shift
    local deadline=$((SECONDS + WAIT_SECONDS))
    until "$@"; do
        if ((SECONDS >= deadline)); then
            fail "timed out waiting for $description"
        fi
        sleep 0.02
    done
}

row_contains() {
    screen_row "$1" | grep -qF -- "$2"
}

row_lacks() {
    ! row_contains "$@"
}

screen_equals() {
    [[ "$(screen_text | sed 's/ *$//')" == "$(sed 's/ *$//' "$1")" ]]
}

# expect_screen FILE: the screen, rows 1 to 25, must read as FILE (trailing
# blanks aside); shows both on failure.
expect_screen() {
    if ! screen_equals "$1"; then
        diff <(sed 's/ *$//' "$1") <(screen_text | sed 's/ *$//')
        fail "screen differs from $(basename "$1")"
    fi
}

# The state of the attributes at (row, column) in tmux's SGR notation:
# "fg=N bg=N bold=0|1 blink=0|1 reverse=0|1", colours as 0 to 255 or "default".
attributes_at() {
    local row=$1 column=$2
    # tmux carries the attributes from one line to the next: all the lines
    # up to the row are read, the row's characters counted.
    local line
    line=$(tmx capture-pane -p -e -N | sed -n "1,${row}p" | tr '\n' '\r')
    local fg=default bg=default bold=0 blink=0 reverse=0
    local i=0 seen=0 length=${#line} lines=1
    while ((i < length)); do
        local ch=${line:i:1}
        if [[ $ch == $'\e' ]]; then
            local rest=${line:i+2}
            local params=${rest%%m*}
            i=$((i + 3 + ${#params}))
            local -a codes
            IFS=';' read -r -a codes <<<"${params:-0}"
            local k=0
            while ((k < ${#codes[@]})); do
                local code=${codes[k]}
                case $code in
                0 | '') fg=default bg=default bold=0 blink=0 reverse=0 ;;
                1) bold=1 ;;
                5) blink=1 ;;
                7) reverse=1 ;;
                22) bold=0 ;;
                25) blink=0 ;;
                27) reverse=0 ;;
                3[0-7]) fg=$((code - 30)) ;;
                4[0-7]) bg=$((code - 40)) ;;
                9[0-7]) fg=$((code - 90 + 8)) ;;
                10[0-7]) bg=$((code - 100 + 8)) ;;
                39) fg=default ;;
                49) bg=default ;;
                38 | 48)
                    if [[ ${codes[k + 1]:-} == 5 ]]; then
                        [[ $code == 38 ]] && fg=${codes[k + 2]} || bg=${codes[k + 2]}
                        k=$((k + 2))
                    fi
                    ;;
                esac
                k=$((k + 1))
            done
            continue
        fi
        if [[ $ch == $'\r' ]]; then
            lines=$((lines + 1))
            seen=0
            i=$((i + 1))
            continue
        fi
        seen=$((seen + 1))
        if ((lines == row && seen == column)); then
            echo "fg=$fg bg=$bg bold=$bold blink=$blink reverse=$reverse"
            return 0
        fi
        i=$((i + 1))
    done
    echo "fg=$fg bg=$bg bold=$bold blink=$blink reverse=$reverse"
}

# expect_attributes ROW COLUMN EXPECTED WHAT
expect_attributes() {
    local actual
    actual=$(attributes_at "$1" "$2")
    [[ $actual == "$3" ]] || fail "$4 at row $1, column $2: expected \"$3\", got \"$actual\""
}

# The main screen as a fresh start draws it, for the pane's directory.
write_main_screen() {
    local status
    status=$(printf '│     %-73s│' "Current File : $WORK/texts/*.*")
    cat >"$1" <<EOF
┌──────────────────────────────────────────────────────────────────────────────┐
│      FILE OPTIONS   EVALUATE       F1=HELP        ESC=QUIT                   │
└──────────────────────────────────────────────────────────────────────────────┘
┌──────────────────────────────────────────────────────────────────────────────┐
│                                                                              │
│             Evaluation  :                                                    │
│             Remarks     :                                                    │
│             0   10   20   30   40   50   60   70   80   90   100             │
│             └┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┘               │
│                                                                              │
│                                                                              │
│  ┌────────────────────────────────────────────────────────────────────────┐  │
│  │                                Comment                                 │  │
│  │                                                                        │  │
│  │                                                                        │  │
│  │                                                                        │  │
│  │                                                                        │  │
│  │                                                                        │  │
│  │                                                                        │  │
│  │                                                                        │  │
│  └────────────────────────────────────────────────────────────────────────┘  │
└──────────────────────────────────────────────────────────────────────────────┘
┌──────────────────────────────────────────────────────────────────────────────┐
$status
└──────────────────────────────────────────────────────────────────────────────┘
EOF
}

# Starts Lexoma and waits for its main screen.
start_at_main_screen() {
    MAIN_SCREEN="$WORK/main-screen.txt"
    write_main_screen "$MAIN_SCREEN"
    start_lexoma "$@"
    wait_for "the main screen" screen_equals "$MAIN_SCREEN"
}

# The wrapper has seen Lexoma end: its status and the terminal's modes.
lexoma_ended() {
    [[ -s "$WORK/status.txt" ]]
}

exit_status() {
    cat "$WORK/status.txt"
}

# stty -a, taken in the pane right after Lexoma ended, shows a terminal in
# its normal mode.
expect_sane_terminal() {
    local settings
    settings=$(tr -s ' ;\n' '\n' <"$WORK/stty.txt")
    local mode
    for mode in echo icanon isig icrnl opost; do
        grep -qxF -- "$mode" <<<"$settings" ||
            fail "the terminal is not in its normal mode ($mode) after Lexoma: $(cat "$WORK/stty.txt")"
    done
    return 0
}

# From the menu bar: Esc, yes to the quit question, then Lexoma has ended
# with status 0 and left the terminal in its normal mode.
quit_from_bar() {
    keys Escape
    wait_for "the quit question" row_contains 10 "Do you want to quit Lexoma?"
    keys y
    wait_for "Lexoma to end" lexoma_ended
    [[ $(exit_status) == 0 ]] || fail "exit status $(exit_status)"
    expect_sane_terminal
}

pass() {
    echo "PASS ($TEST_NAME)"
    exit 0
}
