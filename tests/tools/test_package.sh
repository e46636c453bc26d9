#!/bin/bash
# Builds the Debian package, checks its control fields, unpacks it into a
# scratch folder and checks what it installs: the programs (stripped,
# hardened, both answering --version), the copyright file, the changelog,
# the manual pages and the shell completion. Then `make install`'s step into
# a scratch prefix. The hardening is checked only in a build that has it
# (an optimised one).
# Called as: test_package.sh <build-dir> <version> hardened|plain
set -u

build=$1
version=$2
hardened=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/package_lib.sh"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

build_package "$build"

[ "$(dpkg-deb -f "$deb" Package)" = lexoma ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
# Computed from the programs: every library they load, each with a version.
depends=$(dpkg-deb -f "$deb" Depends)
deps="libc6 libncursesw6 libtinfo6 libmd4c0 libgumbo1"
for dep in $deps; do
    grep -qE "(^|, )$dep \(>= [^)]+\)" <<<"$depends" || fail "Depends lacks $dep with a version: $depends"
done
grep -q '@.*example\.org' <<<"$(dpkg-deb -f "$deb" Maintainer)" || fail "maintainer"
long=$(dpkg-deb -f "$deb" Description | awk 'length > 80')
[ -z "$long" ] || fail "description lines over 80 characters: $long"

root=$work/unpacked
dpkg -x "$deb" "$root"
doc=usr/share/doc/lexoma
# lexoma-web is built, and packaged, where its HTTP library is installed.
programs="lexoma lexoma-score lexoma-lsp"
[ -x "$build/lexoma-web" ] && programs="$programs lexoma-web"
# These files and nothing else: what else is installed belongs to other packages.
expected="$doc/README.md $doc/changelog.gz $doc/copyright
usr/share/bash-completion/completions/lexoma-score"
for program in $programs; do
    expected="$expected usr/bin/$program usr/share/man/man1/$program.1.gz"
done
[ -x "$build/lexoma-web" ] && expected="$expected usr/share/lexoma/lexoma-web.html"
held=$(cd "$root" && find . ! -type d | sed 's|^\./||' | sort)
[ "$held" = "$(tr ' ' '\n' <<<"$expected" | sort)" ] || fail "the package holds: $held"
for page in $programs; do
    gzip -dc "$root/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH" || fail "$page.1 not a man page"
done

# The machine-readable copyright format, the MIT licence as Debian names it.
copyright=$root/$doc/copyright
head -n 1 "$copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "copyright: no DEP-5 Format line"
grep -qx "Copyright: [0-9-]* The Lexoma authors" "$copyright" || fail "copyright: no Copyright line"
grep -qx "License: Expat" "$copyright" || fail "copyright: no License: Expat"
gzip -dc "$root/$doc/changelog.gz" | head -n 1 | grep -q "^lexoma ($version) " ||
    fail "changelog does not start with version $version"

# --version without a terminal: nothing but the text, and the licence named.
for program in $programs; do
    "$root/usr/bin/$program" --version </dev/null >"$work/version" 2>"$work/err"
    status=$?
    [ "$status" = 0 ] || fail "$program --version: exit status $status"
    [ "$(head -n 1 "$work/version")" = "$program (Lexoma) $version" ] ||
        fail "$program --version said: $(head -n 1 "$work/version")"
    grep -q "^License MIT" "$work/version" || fail "$program --version names no MIT licence"
    grep -q "The Lexoma authors" "$work/version" || fail "$program --version names no copyright holder"
    grep -q $'\e' "$work/version" && fail "$program --version wrote escape sequences"
    [ -s "$work/err" ] && fail "$program --version wrote on standard error: $(cat "$work/err")"
done

# Stripped and hardened: no symbol table or debugging sections; position
# independent; relocations read-only and bound at start; stack protector and
# checked calls imported from the C library.
check_program() {
    local file=$1
    local sections
    sections=$(readelf -SW "$file")
    grep -qE '\.symtab|\.debug_' <<<"$sections" && fail "$file is not stripped"
    readelf -hW "$file" | grep -qE 'Type: +DYN' || fail "$file is not position independent"
    readelf -lW "$file" | grep -q GNU_RELRO || fail "$file has no read-only relocations"
    readelf -dW "$file" | grep -qE 'BIND_NOW|FLAGS_1.*NOW' || fail "$file is not bound at start"
    local imports
    imports=$(readelf --dyn-syms -W "$file")
    grep -q '__stack_chk_fail' <<<"$imports" || fail "$file has no stack protector"
    grep -qE '__[a-z]+_chk@' <<<"$imports" || fail "$file has no fortified calls"
}
if ! command -v readelf >/dev/null; then
    echo "readelf not installed: stripping and hardening not checked"
elif [ "$hardened" = hardened ]; then
    for program in $programs; do
        check_program "$root/usr/bin/$program"
    done
else
    echo "not an optimised, hardened build: its hardening not checked"
fi

# make install: stripped programs and the completion where bash-completion looks.
prefix=$work/prefix
if cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" 2>&1; then
    if command -v readelf >/dev/null; then
        for program in $programs; do
            readelf -SW "$prefix/bin/$program" | grep -qE '\.symtab|\.debug_' &&
                fail "make install: $program is not stripped"
        done
    fi
    [ -f "$prefix/share/bash-completion/completions/lexoma-score" ] ||
        fail "make install: no bash completion"
else
    cat "$work/install.log" >&2
    fail "cmake --install --strip"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package: $(basename "$deb") installs and runs"
