#!/usr/bin/env bash
# Redraws the software-centre screenshots with the project's render tool, at a phone's size.
# Run after building (bash scripts/setup.sh), from anywhere.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
render="$root/build/tools/render_widget/render_widget"
out="$root/packaging/screenshots"
mkdir -p "$out"
shoot() { "$render" "$1" 390 844 --dpr 2 -o "$out/$2.png" 2>/dev/null; }
shoot home-progress lobby
shoot game-mid room
shoot game-win win
shoot guest-book-guests guest-book
