# NO_COLOR set to a value gives the monochrome scheme: the same screen, drawn
# with reverse video and bold only, no colour at all.
source "$(dirname "$0")/lib.sh"

start_at_main_screen 80 25 NO_COLOR=1

expect_attributes 1 1 "fg=default bg=default bold=1 blink=0 reverse=0" "the menu bar frame"
expect_attributes 2 23 "fg=default bg=default bold=0 blink=0 reverse=1" "the EVALUATE item"
expect_attributes 2 8 "fg=default bg=default bold=1 blink=0 reverse=0" "the highlighted FILE OPTIONS item"
expect_attributes 6 15 "fg=default bg=default bold=0 blink=0 reverse=1" "the Evaluation label"

colours=$(tmx capture-pane -p -e | grep -oE $'\e\\[[0-9;]*m' | sed 's/^.\[//; s/m$//' | tr ';' '\n' |
    grep -vxE '0?|1|7|22|27|39|49' | sort -u | tr '\n' ' ')
[[ -z $colours ]] || fail "colour codes on a monochrome screen: $colours"

# An empty NO_COLOR is no request.
next_scenario empty
start_at_main_screen 80 25 NO_COLOR=
expect_attributes 2 23 "fg=11 bg=4 bold=0 blink=0 reverse=0" "EVALUATE with an empty NO_COLOR"

pass
