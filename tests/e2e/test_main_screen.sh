# The main screen in a real terminal: its text exactly, its colours, and a
# hidden cursor on the alternate screen.
source "$(dirname "$0")/lib.sh"

start_at_main_screen

# Frames bright white on blue, labels yellow on blue, the first item
# highlighted bright white on cyan.
expect_attributes 1 1 "fg=15 bg=4 bold=0 blink=0 reverse=0" "the menu bar frame"
expect_attributes 2 23 "fg=11 bg=4 bold=0 blink=0 reverse=0" "the EVALUATE item"
expect_attributes 2 8 "fg=15 bg=6 bold=0 blink=0 reverse=0" "the highlighted FILE OPTIONS item"
expect_attributes 6 15 "fg=15 bg=4 bold=0 blink=0 reverse=0" "the Evaluation label"
expect_attributes 13 37 "fg=11 bg=4 bold=0 blink=0 reverse=0" "the Comment title"
expect_attributes 24 7 "fg=11 bg=4 bold=0 blink=0 reverse=0" "the status line"

read -r _ _ cursor_flag alternate_on _ <<<"$(pane_state)"
[[ $cursor_flag == 0 ]] || fail "the cursor shows on the main screen"
[[ $alternate_on == 1 ]] || fail "Lexoma does not use the alternate screen"

pass
