#!/bin/bash
# Lexoma started with an argument in a real terminal: a FILE is chosen at
# once (the status line names it and Evaluate rates it without Select File),
# a DIRECTORY is where it starts, and a path that does not exist ends with a
# usage message and status 2 before the screen is touched.
source "$(dirname "$0")/lib.sh"

mkdir "$WORK/chosen"
cp "$SOURCE_DIR/samples/news.txt" "$WORK/chosen/news.txt"

# A path relative to the directory it is started in (texts/).
start_lexoma 80 25 E2E_ARG=../chosen/news.txt
wait_for "the status line with the file" row_contains 24 "Current File : $WORK/chosen/news.txt"
row_contains 2 "FILE OPTIONS" || fail "no menu bar"
# EVALUATE, READING EASE.
keys Right Enter
wait_for "the EVALUATE menu" row_contains 5 "READING EASE"
keys Enter
wait_for "the report" row_contains 6 "news.txt Rudolf Flesh Reading Ease"
row_contains 7 "Fairly Difficult...Literary Level" || fail "not the rating of news.txt"
keys Escape
wait_for "the report to close" row_lacks 6 "Rudolf Flesh"
keys Escape
wait_for "the bar" row_contains 2 "ESC=QUIT"
quit_from_bar

next_scenario directory
start_lexoma 80 25 E2E_ARG=../chosen
wait_for "the status line with the directory" row_contains 24 "Current File : $WORK/chosen/*.*"
quit_from_bar

next_scenario missing
start_lexoma 80 25 E2E_ARG=nowhere.txt
wait_for "Lexoma to end" lexoma_ended
[[ $(exit_status) == 2 ]] || fail "exit status $(exit_status) for a missing path"
screen_text | grep -qF "lexoma: nowhere.txt: No such file or directory" || fail "no usage message"
read -r _ _ _ alternate _ <<<"$(pane_state)"
[[ $alternate == 0 ]] || fail "the screen was taken for a missing path"
expect_sane_terminal

pass
