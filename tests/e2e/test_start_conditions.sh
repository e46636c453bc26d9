# Start-up conditions Lexoma cannot work in end it at once with a one-line
# message on standard error and status 1: closed or redirected standard
# descriptors and a terminal that cannot place its cursor are refused before
# anything reaches the terminal; a terminal too small for the screen is left
# with Esc or Ctrl-C from its request to enlarge, the terminal put back.
source "$(dirname "$0")/lib.sh"

ERRORS="$WORK/stderr.txt"
not_terminal_in='lexoma: standard input is not a terminal'
not_terminal_out='lexoma: standard output is not a terminal'

# name | columns rows | redirections | extra environment | key at the request | message
cases=(
    "stdin-closed|80 25|<&-||-|$not_terminal_in"
    "stdout-closed|80 25|>&-||-|$not_terminal_out"
    "both-closed|80 25|<&- >&-||-|$not_terminal_in"
    "stdin-null|80 25|</dev/null||-|$not_terminal_in"
    "stdout-file|80 25|>/dev/null||-|$not_terminal_out"
    "dumb|80 25||E2E_TERM=dumb|-|lexoma: cannot use the terminal type \"dumb\": it cannot move the cursor"
    "unknown-type|80 25||E2E_TERM=no-such-terminal|-|lexoma: cannot use the terminal type \"no-such-terminal\""
    "small-esc|79 24|||Escape|lexoma: the terminal is smaller than 80 x 25"
    "small-ctrl-c|70 20|||C-c|lexoma: the terminal is smaller than 80 x 25"
)

for case in "${cases[@]}"; do
    IFS='|' read -r name size redirect setting key message <<<"$case"
    read -r columns rows <<<"$size"
    next_scenario "$name"
    rm -f "$ERRORS"
    # Standard error goes last, so that it is the file whatever else is closed.
    start_lexoma "$columns" "$rows" "E2E_REDIRECT=$redirect 2>$ERRORS" ${setting:+"$setting"}
    if [[ $key != - ]]; then
        wait_for "$name: the request to enlarge" row_contains 1 "Please enlarge the terminal"
        keys "$key"
    fi
    wait_for "$name: Lexoma to end" lexoma_ended
    [[ $(exit_status) == 1 ]] || fail "$name: exit status $(exit_status), expected 1"
    [[ "$(cat "$ERRORS")" == "$message" ]] ||
        fail "$name: standard error says \"$(cat "$ERRORS")\", expected \"$message\""
    expect_sane_terminal
    read -r _ _ cursor_flag alternate_on _ <<<"$(pane_state)"
    [[ $cursor_flag == 1 && $alternate_on == 0 ]] ||
        fail "$name: the terminal is left with a hidden cursor or on the alternate screen"
    if [[ $key == - ]]; then
        # Nothing was drawn: the pane holds only the prompt.
        [[ -z "$(screen_text | tr -d ' \n$')" ]] || fail "$name: something reached the terminal"
    fi
done

# A narrow terminal gets a shorter request that fits, still naming Esc.
next_scenario narrow
start_lexoma 20 10
wait_for "the request at 20 columns" row_contains 1 "80 x 25, Esc quits"
[[ $(screen_row 1) == "80 x 25, Esc quits" ]] || fail "the request at 20 columns reads \"$(screen_row 1)\""
[[ -z "$(screen_text | sed 1d | tr -d ' \n')" ]] || fail "the request at 20 columns runs over its row"
keys Escape
wait_for "Lexoma to end from the narrow request" lexoma_ended

pass
