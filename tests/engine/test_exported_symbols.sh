#!/bin/bash
# The shared library exports its public interface and nothing else: every
# symbol it defines lies in the inline namespace of its binary interface
# (lexoma::v<ABI>), whose number the soname ends in; the calls of the public
# headers are all there; no engine internal and no name outside the
# namespace is.
# Called as: test_exported_symbols.sh <liblexoma.so> <abi-version>
set -u
library=$1
abi=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
for tool in nm readelf; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is not installed" >&2
        exit 1
    }
done

soname=$(readelf -dW "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[ "$soname" = "liblexoma.so.$abi" ] || fail "soname '$soname', expected liblexoma.so.$abi"

# By the mangled names: a demangled one may begin with a return type of the
# namespace (a standard template made for one of its types).
namespace="6lexoma2v$abi"
outside=$(nm -D --defined-only "$library" | cut -d' ' -f3- |
    grep -vE "^_Z(N|NK|TIN|TSN|TVN)$namespace" | c++filt)
[ -z "$outside" ] || fail "exported outside lexoma::v$abi: $outside"
exported=$(nm -DC --defined-only "$library" | cut -d' ' -f3-)
[ -n "$exported" ] || fail "no symbol exported"

# A sample of the public calls, one from each header.
for call in "rate(std::basic_string_view" "rate_file(" "rate_all(" "rate_samples(" "explain(" \
    "formulas(" "to_json" "append_json" "scale_name(" "syllable_count(" "sentences(" \
    "version()"; do
    grep -qF "lexoma::v$abi::$call" <<<"$exported" || fail "lexoma::$call is not exported"
done

[ "$failures" -eq 0 ] || exit 1
echo "exported symbols: $(wc -l <<<"$exported"), all in lexoma::v$abi"
