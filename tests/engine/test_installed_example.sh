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

# A file that cannot be read gives its message and a failure status.
if "$work/by-pkg-config" "$work/missing.txt" >"$work/missing.out" 2>&1; then
    fail "a missing file was rated"
fi
grep -q "File missing.txt Not Found!" "$work/missing.out" || fail "missing file: $(cat "$work/missing.out")"
echo "PASS: the installed engine builds and runs the README example"
