# Shared by the package tests: builds the Debian package of a build directory
# into a scratch folder. Sourced with `set -u`; needs $work.

for tool in cpack dpkg dpkg-deb; do
    command -v "$tool" >/dev/null || {
        echo "skipped: $tool not installed"
        exit 77
    }
done

# build_package BUILD-DIR: sets $deb to the one package made.
build_package() {
    if ! cpack -G DEB --config "$1/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
        cat "$work/cpack.log" >&2
        echo "FAIL: cpack" >&2
        exit 1
    fi
    local debs=("$work"/out/*.deb)
    [ "${#debs[@]}" = 1 ] && [ -f "${debs[0]}" ] || {
        echo "FAIL: expected one package, found: ${debs[*]}" >&2
        exit 1
    }
    deb=${debs[0]}
}
