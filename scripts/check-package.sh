#!/usr/bin/env bash
# Builds the Debian package from an already configured build folder, unpacks
# it into a throw-away root and checks that it holds what an installation
# needs and that the unpacked program starts.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/torvataxes_*.deb | head -1)
root=$(mktemp -d /tmp/torva-deb.XXXXXX)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for f in usr/bin/torvataxes usr/lib/torvataxes/torvataxes usr/lib/torvataxes/libtorvataxes_shell.so \
  usr/lib/torvataxes/logo.png usr/share/applications/torvataxes.desktop \
  usr/share/icons/hicolor/128x128/apps/torvataxes.png usr/share/doc/torvataxes/README.md \
  usr/share/doc/torvataxes/guide-fr.md usr/share/doc/torvataxes/guide-en.md usr/share/doc/torvataxes/copyright \
  usr/share/doc/torvataxes/changelog.gz usr/share/man/man1/torvataxes.1.gz; do
  [[ -e "$root/$f" ]] || { echo "the package lacks $f" >&2; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q fonts-liberation2 || { echo "the package does not depend on its fonts" >&2; exit 1; }
grep -q '^Exec=torvataxes$' "$root/usr/share/applications/torvataxes.desktop"
# The manual page tells every option that --help does.
for option in $(QT_QPA_PLATFORM=offscreen "$root/usr/bin/torvataxes" --help --lang en | grep -o -- '--[a-z-]*' | sort -u); do
  zcat "$root/usr/share/man/man1/torvataxes.1.gz" | sed 's/\\-/-/g' | grep -q -- "$option" ||
    { echo "the manual page does not tell $option" >&2; exit 1; }
done
if command -v lintian >/dev/null; then
  # Errors stop the check; warnings are shown for the record.
  lintian --fail-on error "$deb" || { echo "lintian found errors in $deb" >&2; exit 1; }
fi
version=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/torvataxes" --version --database "$root/none.mdb")
grep -q '^TORVA-TAXES Version' <<<"$version" || { echo "the unpacked program did not start: $version" >&2; exit 1; }
echo "$(basename "$deb"): $(dpkg-deb -c "$deb" | wc -l) entries; $(head -1 <<<"$version")"
