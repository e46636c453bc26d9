# Keys as a real terminal sends them, read back through the directory entry
# field, which shows every key that reaches it: tmux's own keys, the other
# forms terminals send for Home, End and Ctrl-End, and sequences no key
# stands for, which must not leak into the field as characters.
source "$(dirname "$0")/lib.sh"

start_at_main_screen
keys Down
wait_for "the FILE OPTIONS pull-down" row_contains 5 "CHANGE DIRECTORY"
keys Enter
wait_for "the directory field" row_contains 14 "│ $WORK/texts/░"

# The field's text, up to the shading.
field() {
    screen_row 14 | sed 's/^│  │  ║ │ //; s/░.*//; s/ │ ║  │  │ *$//'
}
field_is() {
    [[ $(field) == "$1" ]]
}
cursor_at() {
    read -r x y flag _ <<<"$(pane_state)"
    [[ "$x $y $flag" == "$1 13 1" ]]
}
expect_field() {
    local text=$1 column=$2 what=$3
    wait_for "$what: the field \"$text\"" field_is "$text"
    wait_for "$what: the cursor at column $column" cursor_at $((column - 1))
}

# Ctrl-End as tmux sends it empties the field.
keys C-End
expect_field "" 11 "Ctrl-End"
keys a b c d
expect_field "abcd" 15 "typing"
keys Home
expect_field "abcd" 11 "Home"
keys Right Right
expect_field "abcd" 13 "Right"
keys DC
expect_field "abd" 13 "Del"
keys Left
expect_field "abd" 12 "Left"
keys End
expect_field "abd" 14 "End"
keys BSpace
expect_field "ab" 13 "Backspace"

# Home and End in their other forms (cursor keys in normal mode, and the
# VT220 forms), Ctrl-End as rxvt and others send it.
raw_keys 1b 5b 48
expect_field "ab" 11 "ESC [ H"
raw_keys 1b 5b 46
expect_field "ab" 13 "ESC [ F"
raw_keys 1b 5b 31 7e
expect_field "ab" 11 "ESC [ 1 ~"
raw_keys 1b 4f 46
expect_field "ab" 13 "ESC O F"
raw_keys 1b 5b 38 5e
expect_field "" 11 "ESC [ 8 ^"
keys x y
expect_field "xy" 13 "typing again"
raw_keys 1b 5b 34 3b 35 7e
expect_field "" 11 "ESC [ 4 ; 5 ~"

# Unknown sequences, a key with Alt, function keys without meaning and
# characters outside ASCII are single keys that only beep.
keys q
raw_keys 1b 5b 31 3b 33 50
raw_keys 1b 5b 32 30 30 7e
raw_keys 1b 77
raw_keys c3 a9
raw_keys e2 82 ac
keys F5 F12
keys z
expect_field "qz" 13 "unknown keys"

# Esc still ends the edit; the directory "qz" does not exist.
keys Escape
wait_for "the message about the path" row_contains 13 "Invalid Path!"
read -r _ _ cursor_flag _ <<<"$(pane_state)"
[[ $cursor_flag == 0 ]] || fail "the cursor stays visible after editing"
keys Escape
wait_for "the pull-down again" row_contains 5 "CHANGE DIRECTORY"

# At the quit question every sequence ending in "y" is one key that only
# beeps, however long and of whatever kind; "n" after it is the answer.
next_scenario sequences
start_at_main_screen
csi_80=$(printf '31 %.0s' {1..80})
sequences=(
    "OSC:1b 5d 30 3b 79 07"
    "DCS:1b 50 79 1b 5c"
    "APC:1b 5f 79 1b 5c"
    "SS3 with parameters:1b 4f 31 3b 32 79"
    "CSI with 80 parameter bytes:1b 5b $csi_80 79"
    "8-bit CSI:9b 79"
)
for entry in "${sequences[@]}"; do
    what=${entry%%:*}
    keys Escape
    wait_for "the quit question before the $what" row_contains 10 "Do you want to quit Lexoma?"
    # shellcheck disable=SC2086 # the bytes are separate arguments
    raw_keys ${entry#*:}
    keys n
    wait_for "the main screen after the $what and N" screen_equals "$MAIN_SCREEN"
    lexoma_ended && fail "the $what answered the quit question"
done

# Keypad Enter as tmux sends it in keypad mode opens the highlighted menu.
raw_keys 1b 4f 4d
wait_for "FILE OPTIONS after keypad Enter" row_contains 5 "CHANGE DIRECTORY"
keys Escape
wait_for "the bar after the menu" screen_equals "$MAIN_SCREEN"
quit_from_bar

pass
