#!/bin/bash
# pip from a clean copy of the sources, with the system's setuptools and
# pybind11 and no index: `pip install --no-build-isolation .` into a fresh
# virtual environment, then a rating there, with the stubs and signatures
# installed; and `pip wheel`, whose wheel holds the native part and the stubs.
# Called as: test_pip.sh <python3> <source-dir>
set -u
python=$1
source_dir=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

sh "$source_dir/scripts/copy-sources" "$work/source" || fail "copying the sources"
"$python" -m venv --system-site-packages "$work/venv" || fail "python3 -m venv"
pip=("$work/venv/bin/python" -m pip --disable-pip-version-check --no-input)
(cd "$work/source" && JOBS=${JOBS:-6} "${pip[@]}" install --no-index --no-build-isolation . \
    >"$work/install.log" 2>&1) || { tail -n 40 "$work/install.log" >&2; fail "pip install"; }

# From elsewhere, so that the copy of the sources cannot be what is imported.
cd "$work"
got=$("$work/venv/bin/python" - "$source_dir/samples/news.txt" <<'PYTHON'
import inspect, os, sys, lexoma
folder = os.path.dirname(lexoma.__file__)
assert folder.startswith(sys.prefix), folder
for name in ("py.typed", "__init__.pyi"):
    assert os.path.isfile(os.path.join(folder, name)), name
assert str(inspect.signature(lexoma.rate)) == "(text, scale='reading-ease', *, markup='text')", inspect.signature(lexoma.rate)
rating = lexoma.rate(open(sys.argv[1], "rb").read())
print(rating["score"], rating["category"] + "..." + rating["label"])
PYTHON
) || fail "the installed module"
[ "$got" = "59 Fairly Difficult...Literary Level" ] || fail "the installed module rated: $got"
version=$("$work/venv/bin/lexoma-corpus" --version) || fail "lexoma-corpus --version"
[[ $version == "lexoma-corpus (Lexoma) "* ]] || fail "lexoma-corpus --version said: $version"

(cd "$work/source" && JOBS=${JOBS:-6} "${pip[@]}" wheel --no-index --no-build-isolation --no-deps \
    -w "$work/wheels" . >"$work/wheel.log" 2>&1) || { tail -n 40 "$work/wheel.log" >&2; fail "pip wheel"; }
wheels=("$work"/wheels/lexoma-*.whl)
[ -f "${wheels[0]}" ] || fail "no wheel made"
held=$("$python" -m zipfile -l "${wheels[0]}")
for file in "lexoma/__init__.py" "lexoma/__init__.pyi" "lexoma/py.typed" "lexoma/_lexoma."; do
    grep -qF "$file" <<<"$held" || fail "the wheel lacks $file"
done
echo "pip: installed and rated in a fresh environment; $(basename "${wheels[0]}")"
