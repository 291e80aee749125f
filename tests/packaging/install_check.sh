#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the game lands where desktops look.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.tuckery.Tuckery
for file in bin/tuckery share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/{32x32,48x48,64x64,128x128,192x192}/apps/$id.png \
            share/man/man6/tuckery.6.gz share/doc/tuckery/copyright; do
  [[ -s "$prefix/$file" ]] || { echo "missing after install: $file"; exit 1; }
done
# The package's own binary path stays out of a plain install.
[[ ! -e "$prefix/games" ]] || { echo "a plain install made games/"; exit 1; }
grep -qx 'Exec=tuckery' "$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
echo "installed: binary, desktop entry, listing, five icon sizes, manual page, copyright"
