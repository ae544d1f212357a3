#!/usr/bin/env bash
# Builds the targets named (sanitize-build.sh test_programs fuzzers) in
# build-sanitize, configured on first use: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, and libFuzzer's coverage in the libraries. One
# build serves the suite's second run (scripts/test.sh) and the fuzz targets
# (scripts/fuzz.sh), so the libraries are compiled once for both.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TORVA_SANITIZE_BUILD:-build-sanitize}
if [[ ! -f $build/build.ninja ]]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DBUILD_TESTING=ON -DTORVA_WERROR=ON \
    -DTORVA_SANITIZE=address,undefined -DTORVA_FUZZ=ON >/dev/null
fi
cmake --build "$build" --target "$@"
