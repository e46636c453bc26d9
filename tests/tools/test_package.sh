#!/bin/bash
# Builds the Debian package, unpacks it into a scratch folder and runs the
# installed lexoma-score.
# Called as: test_package.sh <build-dir> <version>
set -u

build=$1
version=$2
for tool in cpack dpkg dpkg-deb; do
    command -v "$tool" >/dev/null || {
        echo "skipped: $tool not installed"
        exit 77
    }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
fi
debs=("$work"/out/*.deb)
[ "${#debs[@]}" = 1 ] && [ -f "${debs[0]}" ] || {
    echo "FAIL: expected one package, found: ${debs[*]}" >&2
    exit 1
}
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = lexoma ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libc6 libncursesw6; do
    grep -qw "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
grep -q '@.*example\.org' <<<"$(dpkg-deb -f "$deb" Maintainer)" || fail "maintainer"

dpkg -x "$deb" "$work/unpacked"
for file in usr/bin/lexoma usr/bin/lexoma-score usr/share/man/man1/lexoma.1.gz \
    usr/share/man/man1/lexoma-score.1.gz usr/share/doc/lexoma/README.md; do
    [ -f "$work/unpacked/$file" ] || fail "not installed: $file"
done
for page in lexoma lexoma-score; do
    gzip -dc "$work/unpacked/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH" || fail "$page.1 not a man page"
done

installed=$("$work/unpacked/usr/bin/lexoma-score" --version)
[ "$installed" = "lexoma-score (Lexoma) $version" ] || fail "installed --version said: $installed"

[ "$failures" -eq 0 ] || exit 1
echo "package: $(basename "$deb") installs and runs"
