# A signal whose default action ends the process ends Lexoma with the usual
# status of that signal, without its question, and leaves the terminal as it
# found it: normal mode, normal screen, visible cursor. That holds for a
# hangup sent while the terminal is still there too; a terminal that went
# away altogether cannot hold up the end. Here one signal of each kind goes
# to the real program (one its main loop ends on, a hangup, a crash); the
# terminal tests send every such signal to the same code on a
# pseudo-terminal.
source "$(dirname "$0")/lib.sh"

signals=(TERM HUP SEGV)

for signal in "${signals[@]}"; do
    next_scenario "$signal"
    start_at_main_screen
    pid=$(lexoma_pid) || fail "no Lexoma process under the pane"
    kill -s "$signal" "$pid"
    wait_for "Lexoma to end on SIG$signal" lexoma_ended
    status=$((128 + $(kill -l "$signal")))
    [[ $(exit_status) == "$status" ]] || fail "SIG$signal: exit status $(exit_status), expected $status"
    expect_sane_terminal
    read -r _ _ cursor_flag alternate_on _ <<<"$(pane_state)"
    [[ $cursor_flag == 1 ]] || fail "SIG$signal: the cursor is left hidden"
    [[ $alternate_on == 0 ]] || fail "SIG$signal: the terminal is left on the alternate screen"
done

# The terminal closes under Lexoma: the hangup's writes fail and it ends.
next_scenario gone
start_at_main_screen
pid=$(lexoma_pid) || fail "no Lexoma process under the pane"
stop_server
running() {
    local state
    state=$(cut -d ' ' -f 3 "/proc/$pid/stat" 2>/dev/null) && [[ $state != Z ]]
}
deadline=$((SECONDS + WAIT_SECONDS))
while running; do
    ((SECONDS < deadline)) || fail "Lexoma still runs after its terminal closed"
    sleep 0.02
done

pass
