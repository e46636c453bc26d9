#!/bin/bash
# Includes only go down the layers: the source tree passes the layer check,
# and the check itself catches an upward include and a cycle between the
# folders of one layer.
#   test_check_layers.sh SOURCE_DIR
set -u
root=$1
check="$root/scripts/check-layers"
here="$root/tests/layers"
status=0

if ! command -v python3 >/dev/null 2>&1; then
    echo "skipped: python3 is not installed"
    exit 77
fi

python3 "$check" "$root" 2>&1 || status=1

fail() {
    echo "FAIL: $*"
    status=1
}

# Expects the check to fail on tree with output holding each of the texts.
expect_refused() {
    local tree=$1
    shift
    local output
    if output=$(python3 "$check" "$here/$tree" 2>&1); then
        fail "$tree: the check passed"
    fi
    for text in "$@"; do
        grep -qF -- "$text" <<<"$output" || fail "$tree: no \"$text\" in: $output"
    done
}

expect_refused upward "src/screen/boxes.h:2: screen/ includes app/menus.h from a layer above"
expect_refused present "src/engine/rating.h:2: engine/ includes present/display_text.h from a layer above"
expect_refused cycle "documents/ includes report/report_panel.h from a folder of its own layer" \
    "cycle between folders: documents -> report -> documents"

exit $status
