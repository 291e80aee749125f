#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the game lands where desktops look.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/tuckery share/applications/tuckery.desktop \
            share/icons/hicolor/{32x32,48x48,64x64,128x128,192x192}/apps/tuckery.png; do
  [[ -s "$prefix/$file" ]] || { echo "missing after install: $file"; exit 1; }
done
grep -qx 'Exec=tuckery' "$prefix/share/applications/tuckery.desktop"
grep -qx 'Icon=tuckery' "$prefix/share/applications/tuckery.desktop"
echo "installed: binary, desktop entry, five icon sizes"
