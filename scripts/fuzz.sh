#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz in build-sanitize (scripts/sanitize-build.sh,
# the build the suite's sanitizer run uses) and runs one (fuzz.sh csv 600) or
# all of them (fuzz.sh all 60) for that many seconds each, two at a time.
# New inputs a run finds stay in build-sanitize/corpus/<target>; an input that
# crashes a target is left in build-sanitize/artifacts/ and fails the run: once
# mended, it is kept in tests/fuzz/corpus/<target>/ with a test that shows it.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-all}
seconds=${2:-60}
build=${TORVA_SANITIZE_BUILD:-build-sanitize}
scripts/sanitize-build.sh fuzzers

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

# One target: its log in $build/fuzz_<name>.log, its status in .status.
run() {
  local name=$1 work=$build/corpus/$1 artifacts=$build/artifacts/$1 status=0
  mkdir -p "$work" "$artifacts" "tests/fuzz/corpus/$name"
  rm -f "$build/fuzz_$name.status"
  "$build/fuzz/fuzz_$name" "$work" "tests/fuzz/corpus/$name" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" </dev/null >"$build/fuzz_$name.log" 2>&1 || status=$?
  echo "$status" >"$build/fuzz_$name.status"
}

# Each target is one process: two at a time keep both cores of a small CI
# machine busy (TORVA_FUZZ_JOBS).
parallel=${TORVA_FUZZ_JOBS:-2}
for name in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= parallel)); do
    wait -n || true
  done
  echo "== fuzz_$name for ${seconds}s"
  run "$name" &
done
wait

failed=()
for name in "${targets[@]}"; do
  if [[ $(cat "$build/fuzz_$name.status" 2>/dev/null) != 0 ]]; then
    failed+=("$name")
    tail -n 60 "$build/fuzz_$name.log" >&2
  fi
  echo "== fuzz_$name"
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' \
    "$build/fuzz_$name.log" || true
done
if ((${#failed[@]})); then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $build/artifacts/)" >&2
  exit 1
fi
