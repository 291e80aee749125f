#!/bin/sh
# Makes the game's two fonts: the latin "wght" variable subsets of Fredoka and Nunito from their
# npm packages, turned from WOFF2 into TTF (Debian's woff2), with their open font licences.
# Run from anywhere; writes assets/fonts/.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/assets/fonts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v woff2_decompress >/dev/null || { echo "needs woff2_decompress (Debian package woff2)" >&2; exit 1; }
mkdir -p "$out"

make_font() {  # package, file stem in the package, family name
    (cd "$work" && npm pack --silent "$1" >/dev/null)
    mkdir -p "$work/$3"
    tar xzf "$work"/fontsource-variable-"$2"-*.tgz -C "$work/$3"
    cp "$work/$3/package/files/$2-latin-wght-normal.woff2" "$work/$3.woff2"
    woff2_decompress "$work/$3.woff2"
    cp "$work/$3.ttf" "$out/$3-Variable.ttf"
    cp "$work/$3/package/LICENSE" "$out/OFL-$3.txt"
    echo "$out/$3-Variable.ttf"
}

make_font @fontsource-variable/fredoka fredoka Fredoka
make_font @fontsource-variable/nunito nunito Nunito
