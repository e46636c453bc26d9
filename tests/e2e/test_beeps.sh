# Keys never wait behind the tone of keys without meaning: on xterm-256color
# that tone is a visual bell that stays on for 100 ms, and a burst of pasted
# keys without meaning gives one visual bell, not one after another, while
# the key after them takes effect at once.
source "$(dirname "$0")/lib.sh"

OUTPUT="$WORK/output.bin"
start_at_main_screen 80 25 E2E_TERM=xterm-256color
tmx pipe-pane -o "cat >>'$OUTPUT'"

# x means nothing on the menu bar; Down opens FILE OPTIONS.
# shellcheck disable=SC2046 # fifty separate keys
keys $(printf 'x %.0s' {1..50}) Down
wait_for "the pull-down after the keys" row_contains 5 "CHANGE DIRECTORY"

count() {
    grep -aoF -- "$1" "$OUTPUT" 2>/dev/null | wc -l
}
flash_over() {
    (($(count $'\e[?5l') >= 1))
}
wait_for "the visual bell to be taken off" flash_over
on=$(count $'\e[?5h')
off=$(count $'\e[?5l')
[[ $on == 1 && $off == 1 ]] || fail "the burst gave $on visual bells on and $off off, expected one"

keys Escape
wait_for "the bar after the pull-down" row_lacks 5 "CHANGE DIRECTORY"
quit_from_bar

pass
