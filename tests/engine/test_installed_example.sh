#!/bin/bash
# Builds examples/ against an installed copy of the library, with pkg-config
# and with find_package(Lexoma), and runs them: each must print the rating of
# a sample as the engine gives it, and the version of the library loaded.
# The copy is either a build directory, installed here into a scratch
# prefix, or a prefix already holding the files (such as the development
# package unpacked into a folder).
# Called as: test_installed_example.sh <source-dir> <version> <build-dir|prefix>
set -euo pipefail
source=$1
version=$2
installed=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in pkg-config c++ cmake readelf; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is not installed" >&2
        exit 1
    fi
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix=$installed
if [ -f "$installed/CMakeCache.txt" ]; then
    prefix=$work/prefix
    cmake --install "$installed" --prefix "$prefix" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; fail "cmake --install"; }
fi

# The README shows examples/rate_file.cpp as it is.
awk '/^## Using the engine from C\+\+/ {section = 1; next}
     /^## / {section = 0}
     section && /^```cpp/ {code = 1; next}
     code && /^```/ {code = 0; exit}
     code {print}' "$source/README.md" >"$work/readme.cpp"
diff -u "$source/examples/rate_file.cpp" "$work/readme.cpp" ||
    fail "the README's example is not examples/rate_file.cpp"

pc=$(find "$prefix" -name lexoma.pc | head -n 1)
[ -n "$pc" ] || fail "no lexoma.pc installed"
libdir=$(cd "$(dirname "$pc")/.." && pwd)
[ -f "$libdir/liblexoma.a" ] || fail "no static library installed"
[ -L "$libdir/liblexoma.so" ] || fail "no link liblexoma.so for the linker"
[ -f "$libdir/liblexoma.so.1" ] || fail "no liblexoma.so.1"
includedir=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --variable=includedir lexoma)
for header in lexoma.h json.h counting.h export.h version.h; do
    [ -f "$includedir/lexoma/$header" ] || fail "no lexoma/$header installed"
done

sample="$source/samples/news.txt"
expected="59 Fairly Difficult...Literary Level"
loaded="library $version"

# With pkg-config and the rpath the README gives for a private prefix: the
# programs start without LD_LIBRARY_PATH, on the shared library.
flags=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs lexoma)
for example in rate_file version; do
    # shellcheck disable=SC2086
    c++ -std=c++17 -Wall -Wextra -Werror -o "$work/$example" "$source/examples/$example.cpp" \
        $flags -Wl,-rpath,"$libdir" || fail "$example does not build with pkg-config"
    readelf -dW "$work/$example" | grep -q 'NEEDED.*\[liblexoma\.so\.1\]' ||
        fail "$example is not linked with the shared library"
done
got=$(env -u LD_LIBRARY_PATH "$work/rate_file" "$sample" | head -n 1)
[ "$got" = "$expected" ] || fail "pkg-config build printed '$got'"
env -u LD_LIBRARY_PATH "$work/version" >"$work/version.out"
grep -qx "headers $version ($version)" "$work/version.out" ||
    fail "the headers' version: $(cat "$work/version.out")"
grep -qx "$loaded" "$work/version.out" || fail "the library's version: $(cat "$work/version.out")"

# The static library with what it needs to read markup, as the package files
# say it: a program that rates a Markdown file links md4c and gumbo too.
cat >"$work/markup.cpp" <<'CPP'
#include <iostream>
#include <lexoma/markup.h>

int main(int argc, char** argv) {
    lexoma::Formulas f = lexoma::formulas_file(argv[1], lexoma::Markup::Auto);
    std::cout << f.counts.words << "\n";
    return argc == 2 ? 0 : 2;
}
CPP
printf -- '---\ntitle: left out\n---\n# Two words\n\n```\ncode is left out\n```\n' >"$work/doc.md"
# The archive named by its path, so that the shared library is not taken.
flags=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --static --cflags --libs lexoma |
    sed "s|-llexoma|$libdir/liblexoma.a|")
# shellcheck disable=SC2086
c++ -std=c++17 -o "$work/markup-static" "$work/markup.cpp" $flags ||
    fail "the markup example does not link the static library with pkg-config --static"
got=$("$work/markup-static" "$work/doc.md")
[ "$got" = "2" ] || fail "static markup example printed '$got'"
mkdir "$work/static-project"
cp "$work/markup.cpp" "$work/static-project/markup.cpp"
cat >"$work/static-project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(lexoma_markup LANGUAGES CXX)
find_package(Lexoma 1 REQUIRED)
add_executable(markup markup.cpp)
target_link_libraries(markup PRIVATE Lexoma::lexoma_static)
CMAKE
cmake -S "$work/static-project" -B "$work/static-project/build" -DCMAKE_PREFIX_PATH="$prefix" \
    >"$work/static-cmake.log" 2>&1 || { cat "$work/static-cmake.log"; fail "find_package for the static library"; }
cmake --build "$work/static-project/build" >"$work/static-build.log" 2>&1 ||
    { cat "$work/static-build.log"; fail "the markup example does not build on Lexoma::lexoma_static"; }
got=$("$work/static-project/build/markup" "$work/doc.md")
[ "$got" = "2" ] || fail "CMake static markup example printed '$got'"

# A file that cannot be read gives its message and a failure status.
if "$work/rate_file" "$work/missing.txt" >"$work/missing.out" 2>&1; then
    fail "a missing file was rated"
fi
grep -q "File missing.txt Not Found!" "$work/missing.out" || fail "missing file: $(cat "$work/missing.out")"

# With CMake, examples/ as its own project; LD_LIBRARY_PATH instead of the
# rpath CMake would add on its own is what the README's other way shows.
cmake -S "$source/examples" -B "$work/examples" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_SKIP_RPATH=ON >"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; fail "find_package(Lexoma)"; }
cmake --build "$work/examples" >"$work/cmake-build.log" 2>&1 ||
    { cat "$work/cmake-build.log"; fail "examples/ does not build with CMake"; }
got=$(LD_LIBRARY_PATH="$libdir" "$work/examples/rate_file" "$sample" | head -n 1)
[ "$got" = "$expected" ] || fail "CMake build printed '$got'"
LD_LIBRARY_PATH="$libdir" "$work/examples/version" | grep -qx "$loaded" || fail "CMake build's version"
echo "PASS: examples/ builds against the installed library and runs"
