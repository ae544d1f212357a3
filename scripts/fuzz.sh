#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang in build-fuzz and runs one
# (fuzz.sh csv 600) or all of them (fuzz.sh all 60) for that many seconds each.
# New inputs a run finds stay in build-fuzz/corpus/<target>; an input that
# crashes a target is left in build-fuzz/artifacts/ and fails the run: once
# mended, it is kept in tests/fuzz/corpus/<target>/ with a test that shows it.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-all}
seconds=${2:-60}
build=${TORVA_FUZZ_BUILD:-build-fuzz}

if [[ ! -f $build/build.ninja ]]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DTORVA_FUZZ=ON -DBUILD_TESTING=OFF \
    -DTORVA_WERROR=ON >/dev/null
fi
cmake --build "$build" --target fuzzers

if [[ $target == all ]]; then
  targets=()
  for source in tests/fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("${name#fuzz_}")
  done
else
  targets=("$target")
fi

# Leaks and undefined behaviour fail a run like a crash; Qt's own leaks are
# suppressed, each with its reason, in tests/sanitizers/lsan.supp.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen

failed=()
for name in "${targets[@]}"; do
  work=$build/corpus/$name
  artifacts=$build/artifacts/$name
  mkdir -p "$work" "$artifacts" "tests/fuzz/corpus/$name"
  echo "== fuzz_$name for ${seconds}s"
  if ! "$build/fuzz/fuzz_$name" "$work" "tests/fuzz/corpus/$name" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" </dev/null >"$build/fuzz_$name.log" 2>&1; then
    failed+=("$name")
    tail -n 60 "$build/fuzz_$name.log" >&2
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' \
    "$build/fuzz_$name.log" || true
done
if ((${#failed[@]})); then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $build/artifacts/)" >&2
  exit 1
fi
