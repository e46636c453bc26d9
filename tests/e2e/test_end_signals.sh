# The other ways Lexoma ends without its question: SIGINT sent from outside
# and a crash put the terminal back; a hangup writes nothing more to the
# terminal that went away; standard input at its end is taken as a hangup
# rather than read again and again. Each ends with the usual status of its
# signal.
source "$(dirname "$0")/lib.sh"

state_after() {
    read -r _ _ cursor_flag alternate_on _ <<<"$(pane_state)"
}

# signal, status, whether the screen is put back
cases=(
    "INT 130 restored"
    "SEGV 139 restored"
    "ABRT 134 restored"
    "HUP 129 untouched"
)
for case in "${cases[@]}"; do
    read -r signal status screen <<<"$case"
    next_scenario "$signal"
    start_at_main_screen
    pid=$(lexoma_pid) || fail "no Lexoma process under the pane"
    kill -"$signal" "$pid"
    wait_for "Lexoma to end on SIG$signal" lexoma_ended
    [[ $(exit_status) == "$status" ]] || fail "SIG$signal: exit status $(exit_status), expected $status"
    expect_sane_terminal
    state_after
    if [[ $screen == restored ]]; then
        [[ $cursor_flag == 1 ]] || fail "SIG$signal: the cursor is left hidden"
        [[ $alternate_on == 0 ]] || fail "SIG$signal: the terminal is left on the alternate screen"
    else
        [[ $alternate_on == 1 ]] || fail "SIG$signal: Lexoma wrote to the terminal after the hangup"
    fi
done

next_scenario eof
MAIN_SCREEN="$WORK/main-screen.txt"
start_lexoma 80 25 E2E_STDIN=/dev/null
wait_for "Lexoma to end at the end of its input" lexoma_ended
[[ $(exit_status) == 129 ]] || fail "end of input: exit status $(exit_status), expected 129"
expect_sane_terminal
state_after
[[ $cursor_flag == 1 && $alternate_on == 0 ]] || fail "end of input: the screen is not put back"

pass
