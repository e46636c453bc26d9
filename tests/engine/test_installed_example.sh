#!/bin/bash
# Installs the build into a scratch prefix and builds the README's example of
# the engine against it twice: with pkg-config and with find_package(Lexoma).
# Each program must print the rating of a sample as the engine gives it.
set -euo pipefail
build=$1
source=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in pkg-config c++ cmake; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install"; }

# The example is the README's own code block.
awk '/^## Using the engine from C\+\+/ {section = 1; next}
     /^## / {section = 0}
     section && /^```cpp/ {code = 1; next}
     code && /^```/ {code = 0; exit}
     code {print}' "$source/README.md" >"$work/example.cpp"
[ -s "$work/example.cpp" ] || fail "no C++ example in the README"

libdir=$(dirname "$(find "$work/prefix" -name lexoma.pc | head -n 1)")/..
[ -f "$libdir/liblexoma.a" ] || fail "no static library installed"
[ -f "$libdir/liblexoma.so" ] || fail "no shared library installed"
[ -f "$work/prefix/include/lexoma/lexoma.h" ] || fail "no header installed"
export LD_LIBRARY_PATH="$libdir"

sample="$source/samples/news.txt"
expected="59 Fairly Difficult...Literary Level"

# With pkg-config, found through the scratch prefix alone.
flags=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs lexoma)
# shellcheck disable=SC2086
c++ -std=c++17 -Wall -Wextra -o "$work/by-pkg-config" "$work/example.cpp" $flags ||
    fail "the example does not build with pkg-config"
got=$("$work/by-pkg-config" "$sample" | head -n 1)
[ "$got" = "$expected" ] || fail "pkg-config build printed '$got'"

# With CMake.
mkdir "$work/project"
cp "$work/example.cpp" "$work/project/example.cpp"
cat >"$work/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(lexoma_example LANGUAGES CXX)
find_package(Lexoma 1 REQUIRED)
add_executable(example example.cpp)
target_link_libraries(example PRIVATE Lexoma::lexoma)
CMAKE
cmake -S "$work/project" -B "$work/project/build" -DCMAKE_PREFIX_PATH="$work/prefix" \
    >"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; fail "find_package(Lexoma)"; }
cmake --build "$work/project/build" >"$work/cmake-build.log" 2>&1 ||
    { cat "$work/cmake-build.log"; fail "the example does not build with CMake"; }
got=$("$work/project/build/example" "$sample" | head -n 1)
[ "$got" = "$expected" ] || fail "CMake build printed '$got'"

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
cmake -S "$work/static-project" -B "$work/static-project/build" -DCMAKE_PREFIX_PATH="$work/prefix" \
    >"$work/static-cmake.log" 2>&1 || { cat "$work/static-cmake.log"; fail "find_package for the static library"; }
cmake --build "$work/static-project/build" >"$work/static-build.log" 2>&1 ||
    { cat "$work/static-build.log"; fail "the markup example does not build on Lexoma::lexoma_static"; }
got=$("$work/static-project/build/markup" "$work/doc.md")
[ "$got" = "2" ] || fail "CMake static markup example printed '$got'"

# A file that cannot be read gives its message and a failure status.
if "$work/by-pkg-config" "$work/missing.txt" >"$work/missing.out" 2>&1; then
    fail "a missing file was rated"
fi
grep -q "File missing.txt Not Found!" "$work/missing.out" || fail "missing file: $(cat "$work/missing.out")"
echo "PASS: the installed engine builds and runs the README example"
