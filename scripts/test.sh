#!/usr/bin/env bash
# Installs what the tests need, builds, and runs every test headless, on SQLite
# and on a throw-away PostgreSQL server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DTORVA_WERROR=ON >/dev/null
python3 scripts/check-layers.py src
cmake --build build
pgdir=$(mktemp -d /tmp/torva-pg.XXXXXX)
trap 'scripts/pg-test-server.sh stop "$pgdir"' EXIT
TORVA_TEST_PG=$(scripts/pg-test-server.sh start "$pgdir")
export TORVA_TEST_PG
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2 </dev/null
