#!/usr/bin/env bash
# Takes the user guide's screenshots again, from the program's own windows on
# the demo database with its third quarter posted and filed, under a virtual X
# server; the pictures are reduced to a few colours to stay small.
# Needs xvfb and pngquant (scripts/install-deps.sh screenshots).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh screenshots
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target torvataxes screenshots
work=$(mktemp -d /tmp/torva-shots.XXXXXX)
trap 'rm -rf "$work"' EXIT
db=$work/demo.mdb
run() { build/torvataxes "$@" --database "$db" --lang fr >/dev/null; }
build/torvataxes --demo "$db" >/dev/null
for p in 202607 202608 202609; do run --register DM $p --pdf "$work/a.pdf" "$work/b.pdf" --accept; done
run --ifta DM 202607 202609 --pdf "$work/ifta.pdf" --file
xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/screenshots "$db" "$work" F
for shot in "$work"/screen-*.png; do
  pngquant --force --strip --quality 60-90 --output "docs/$(basename "$shot")" "$shot"
done
ls -l docs/screen-*.png
