#!/bin/bash
# Builds the Debian package and has lintian check it: no error and no
# warning (informational tags are shown, and allowed).
# Called as: test_lintian.sh <build-dir>
set -u

command -v lintian >/dev/null || {
    echo "skipped: lintian not installed"
    exit 77
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/package_lib.sh"
build_package "$1"

# Run as root, lintian says it would rather not; that is not about the package.
lintian --display-info --fail-on none "$deb" 2>&1 | grep -v "running with root privileges" >"$work/tags"
cat "$work/tags"
if grep -qE '^[EW]: ' "$work/tags"; then
    echo "FAIL: lintian reports errors or warnings" >&2
    exit 1
fi
echo "lintian: $(basename "$deb") has no errors or warnings"
