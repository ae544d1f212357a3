#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on its default
# database (torvataxe.mdb beside the program, created on first start).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target torvataxes
exec build/torvataxes "$@"
