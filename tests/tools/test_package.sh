#!/bin/bash
# Builds the Debian source package and its five binary packages from a clean
# copy of the sources (scripts/build-packages), then checks them: what each
# package holds and needs, the copyright and changelog, the programs'
# hardening, lintian (no error and no warning, informational tags allowed)
# and debian/tests run against the packages unpacked into a scratch root.
# Then `make install`'s step into a scratch prefix.
# Called as: test_package.sh <source-dir> <build-dir> <version>
set -u

source_dir=$1
build=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
for tool in dpkg-buildpackage dpkg-deb lintian readelf tmux; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is not installed" >&2
        exit 1
    }
done

# `make package` installs the build dependencies first: each is in scripts/bootstrap.
build_depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$source_dir/debian/control" |
    sed 's/^Build-Depends://; /^[A-Z]/d' | tr ',' '\n' | sed 's/(.*//; s/[[:space:]]//g; /^$/d')
for package in $build_depends; do
    [ "$package" = "debhelper-compat" ] && package=debhelper
    grep -qx "$package" "$source_dir/scripts/bootstrap" || fail "scripts/bootstrap lacks $package"
done

if ! JOBS=${JOBS:-6} sh "$source_dir/scripts/build-packages" "$work/out" --build=full \
    >"$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log" >&2
    echo "FAIL: the packages do not build" >&2
    exit 1
fi
# A symbol the library exports but the symbols file lacks would give the
# programs that use it a dependency on too old a liblexoma1.
grep -A 20 "new symbols appeared" "$work/build.log" >&2 &&
    fail "debian/liblexoma1.symbols lacks symbols the library exports"
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
packages="lexoma lexoma-web liblexoma1 liblexoma-dev python3-lexoma"
for package in $packages; do
    [ -f "$work/out/${package}_${version}_$arch.deb" ] || fail "no package $package $version"
done
[ -f "$work/out/lexoma_$version.dsc" ] || fail "no source package"
[ "$failures" -eq 0 ] || exit 1
deb() {
    echo "$work/out/${1}_${version}_$arch.deb"
}

# What each package holds, beside its own copyright and changelog.
lib=usr/lib/$multiarch
python=usr/lib/python3/dist-packages/lexoma
completions=usr/share/bash-completion/completions
man=usr/share/man/man1
declare -A holds=(
    [lexoma]="usr/bin/lexoma usr/bin/lexoma-score usr/bin/lexoma-lsp $completions/lexoma
              $completions/lexoma-score $man/lexoma.1.gz $man/lexoma-score.1.gz $man/lexoma-lsp.1.gz
              usr/share/doc/lexoma/README.md.gz"
    [lexoma-web]="usr/bin/lexoma-web $completions/lexoma-web $man/lexoma-web.1.gz
                  usr/share/lexoma/lexoma-web.html"
    [liblexoma1]="$lib/liblexoma.so.1 $lib/liblexoma.so.$version"
    [liblexoma-dev]="usr/include/lexoma/lexoma.h usr/include/lexoma/json.h
                     usr/include/lexoma/counting.h usr/include/lexoma/export.h
                     usr/include/lexoma/check.h usr/include/lexoma/markup.h
                     usr/include/lexoma/version.h $lib/liblexoma.a $lib/liblexoma.so
                     $lib/pkgconfig/lexoma.pc $lib/cmake/Lexoma/LexomaConfig.cmake
                     $lib/cmake/Lexoma/LexomaConfigVersion.cmake
                     $lib/cmake/Lexoma/LexomaTargets.cmake
                     $lib/cmake/Lexoma/LexomaTargets-relwithdebinfo.cmake
                     usr/share/doc/liblexoma-dev/examples/CMakeLists.txt
                     usr/share/doc/liblexoma-dev/examples/rate_file.cpp
                     usr/share/doc/liblexoma-dev/examples/version.cpp"
    [python3-lexoma]="usr/bin/lexoma-corpus $man/lexoma-corpus.1.gz $python/__init__.py
                      $python/__init__.pyi $python/py.typed $python/__main__.py
                      $python/_corpus.py $python/_documents.py $python/_messages.py $python/_stream.py
                      $python/_lexoma.cpython-*.so"
)
root=$work/root
for package in $packages; do
    expected="usr/share/doc/$package/copyright usr/share/doc/$package/changelog.gz ${holds[$package]}"
    held=$(dpkg-deb -c "$(deb "$package")" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
    wanted=$(tr -s ' \n' '\n' <<<"$expected" | sed '/^$/d' | sort)
    # The extension's name carries the Python version: matched as a pattern.
    while IFS= read -r pattern; do
        grep -qx -- "${pattern//\*/.*}" <<<"$held" || fail "$package lacks $pattern"
    done <<<"$wanted"
    while IFS= read -r file; do
        matched=0
        while IFS= read -r pattern; do
            # shellcheck disable=SC2053
            [[ $file == $pattern ]] && matched=1
        done <<<"$wanted"
        [ "$matched" = 1 ] || fail "$package holds $file, which belongs elsewhere"
    done <<<"$held"
    [ "$(dpkg-deb -f "$(deb "$package")" Version)" = "$version" ] || fail "$package: version"
    long=$(dpkg-deb -f "$(deb "$package")" Description | awk 'length > 80')
    [ -z "$long" ] || fail "$package: description lines over 80 characters: $long"
    dpkg -x "$(deb "$package")" "$root"
done

# The terminal program and lexoma-score need no HTTP, TLS or compression
# library; the libraries' packages are what the programs load, with versions.
depends() {
    dpkg-deb -f "$(deb "$1")" Depends
}
grep -qE 'httplib|ssl|brotli|libz|boost' <<<"$(depends lexoma)" && fail "lexoma depends on: $(depends lexoma)"
for dep in libc6 libncursesw6 libtinfo6; do
    grep -qE "(^|, )$dep \(>= [^)]+\)" <<<"$(depends lexoma)" || fail "lexoma lacks $dep: $(depends lexoma)"
done
grep -qE "(^|, )liblexoma1 \(= $version\)" <<<"$(depends liblexoma-dev)" ||
    fail "liblexoma-dev: $(depends liblexoma-dev)"
grep -qE "(^|, )python3 \(>= 3\.[0-9]+~\), python3 \(<< 3\.[0-9]+\)" <<<"$(depends python3-lexoma)" ||
    fail "python3-lexoma needs no Python version: $(depends python3-lexoma)"
grep -q "^ (c++)\"lexoma::v1::rate(" "$source_dir/debian/liblexoma1.symbols" ||
    fail "the symbols file lists no lexoma::v1::rate"
dpkg-deb --ctrl-tarfile "$(deb liblexoma1)" | tar -t | grep -qx './symbols' ||
    fail "liblexoma1 has no symbols file"

# The machine-readable copyright format: the MIT licence as Debian names it,
# and the pronouncing dictionary the library holds.
copyright=$root/usr/share/doc/lexoma/copyright
head -n 1 "$copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "copyright: no DEP-5 Format line"
grep -qx "Copyright: [0-9-]* The Lexoma authors" "$copyright" || fail "copyright: no Copyright line"
grep -qx "License: Expat" "$copyright" || fail "copyright: no License: Expat"
grep -q "cmudict-0.4" "$copyright" && grep -q "festlex-cmu" "$copyright" ||
    fail "copyright: the pronouncing dictionary is not named"
gzip -dc "$root/usr/share/doc/lexoma/changelog.gz" | head -n 1 | grep -q "^lexoma ($version) " ||
    fail "changelog does not start with version $version"

# --version of each program: the version and the licence, nothing else.
for program in lexoma lexoma-score lexoma-web; do
    "$root/usr/bin/$program" --version </dev/null >"$work/version" 2>"$work/err" ||
        fail "$program --version: exit status $?"
    [ "$(head -n 1 "$work/version")" = "$program (Lexoma) $version" ] ||
        fail "$program --version said: $(head -n 1 "$work/version")"
    grep -q "^License MIT" "$work/version" || fail "$program --version names no MIT licence"
    [ -s "$work/err" ] && fail "$program --version wrote on standard error: $(cat "$work/err")"
done

# Stripped and hardened: no symbol table or debugging sections; position
# independent; relocations read-only and bound at start; stack protector and
# checked calls imported from the C library.
for file in usr/bin/lexoma usr/bin/lexoma-score usr/bin/lexoma-web "$lib/liblexoma.so.$version"; do
    sections=$(readelf -SW "$root/$file")
    grep -qE '\.symtab|\.debug_' <<<"$sections" && fail "$file is not stripped"
    readelf -hW "$root/$file" | grep -qE 'Type: +DYN' || fail "$file is not position independent"
    readelf -lW "$root/$file" | grep -q GNU_RELRO || fail "$file has no read-only relocations"
    readelf -dW "$root/$file" | grep -qE 'BIND_NOW|FLAGS_1.*NOW' || fail "$file is not bound at start"
    imports=$(readelf --dyn-syms -W "$root/$file")
    grep -q '__stack_chk_fail' <<<"$imports" || fail "$file has no stack protector"
done
for program in lexoma lexoma-score lexoma-web; do
    readelf --dyn-syms -W "$root/usr/bin/$program" | grep -qE '__[a-z]+_chk@' ||
        fail "$program has no fortified calls"
done

# lintian on the source package and every binary package. Run as root, it
# says it would rather not; that is not about the packages.
lintian --pedantic --display-info --fail-on none "$work/out/lexoma_${version}_$arch.changes" 2>&1 |
    grep -v "running with root privileges" >"$work/tags"
cat "$work/tags"
grep -qE '^[EW]: ' "$work/tags" && fail "lintian reports errors or warnings"

# The package's own tests, on the unpacked packages instead of installed ones.
copy=$work/source
mkdir "$copy"
tar -xf "$work/out/lexoma_$version.tar.xz" -C "$copy" --strip-components=1
for test in $(sed -n 's/^Tests: //p' "$copy/debian/tests/control"); do
    if ! (cd "$copy" && LEXOMA_ROOT=$root bash "debian/tests/$test") >"$work/$test.log" 2>&1; then
        cat "$work/$test.log" >&2
        fail "debian/tests/$test"
    fi
done

# make install: the programs stripped, lexoma-corpus and the completions.
prefix=$work/prefix
if cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" 2>&1; then
    for program in lexoma lexoma-score; do
        readelf -SW "$prefix/bin/$program" | grep -qE '\.symtab|\.debug_' &&
            fail "make install: $program is not stripped"
    done
    for file in bin/lexoma-corpus share/bash-completion/completions/lexoma \
        share/bash-completion/completions/lexoma-score share/man/man1/lexoma-corpus.1.gz; do
        [ -e "$prefix/$file" ] || fail "make install: no $file"
    done
else
    cat "$work/install.log" >&2
    fail "cmake --install --strip"
fi

[ "$failures" -eq 0 ] || exit 1
echo "packages: $packages and the source package build, pass lintian and their tests"
