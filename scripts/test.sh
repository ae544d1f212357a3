#!/usr/bin/env bash
# Installs what the tests need, builds, and runs every test headless, on SQLite
# and on a throw-away PostgreSQL server, then every test again in build-sanitize
# (scripts/sanitize-build.sh: clang, AddressSanitizer and
# UndefinedBehaviorSanitizer), on both engines, where a leak, an invalid access
# or undefined behaviour fails it. TORVA_SANITIZE_SUITE=0 leaves that pass out.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DTORVA_WERROR=ON >/dev/null
python3 scripts/check-layers.py src
cmake --build build
# The rules stand without widgets: their libraries load no Qt Widgets.
for rules in store/libtorvataxes_store report/libtorvataxes_report reference/libtorvataxes_reference \
  tripsheets/libtorvataxes_tripsheets period/libtorvataxes_period gps/libtorvataxes_gps; do
  if ldd "build/src/$rules.so" | grep -q Qt6Widgets; then
    echo "$rules.so loads Qt Widgets" >&2
    exit 1
  fi
done
pgdir=$(mktemp -d /tmp/torva-pg.XXXXXX)
trap 'scripts/pg-test-server.sh stop "$pgdir"' EXIT
TORVA_TEST_PG=$(scripts/pg-test-server.sh start "$pgdir")
export TORVA_TEST_PG
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2 </dev/null

[[ "${TORVA_SANITIZE_SUITE:-1}" == 0 ]] && exit 0
# Only what the tests run: the benchmarks are not built a second time.
scripts/sanitize-build.sh test_programs
# Only Qt's and the system's own faults are suppressed, each with its reason.
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
ctest --test-dir build-sanitize --output-on-failure -j2 </dev/null
