# SIGTERM ends Lexoma at once, without the question or the closing panel, and
# leaves the terminal as it found it: normal screen, visible cursor, normal
# mode, and the usual status of a process ended by SIGTERM.
source "$(dirname "$0")/lib.sh"

start_at_main_screen
# With the pull-down open, so that a dialog is on the screen when it ends.
keys Down
wait_for "the FILE OPTIONS pull-down" row_contains 5 "CHANGE DIRECTORY"

pid=$(lexoma_pid) || fail "no Lexoma process under the pane"
kill -TERM "$pid"

wait_for "Lexoma to end" lexoma_ended
[[ $(exit_status) == 143 ]] || fail "exit status $(exit_status), expected 143 (SIGTERM)"
expect_sane_terminal
prompt() {
    screen_text | grep -q '^\$ '
}
wait_for "the prompt" prompt
read -r _ _ cursor_flag alternate_on _ <<<"$(pane_state)"
[[ $cursor_flag == 1 ]] || fail "the cursor is hidden after SIGTERM"
[[ $alternate_on == 0 ]] || fail "the terminal is left on the alternate screen after SIGTERM"
screen_text | grep -q "Lexoma" && fail "a closing panel was drawn after SIGTERM"

pass
