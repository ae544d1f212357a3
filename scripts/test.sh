#!/usr/bin/env bash
# Installs what the tests need, builds, and runs every test headless, on SQLite
# and on a throw-away PostgreSQL server.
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
