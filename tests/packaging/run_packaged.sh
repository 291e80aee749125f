#!/usr/bin/env bash
# Unpacks the package into a scratch folder (nothing is installed into the machine) and starts the
# unpacked game with a private data folder; it must open its window titled "Tuckery", with the
# window class the desktop entry names. Run under xvfb-run.
set -euo pipefail
deb=$(echo "$1"/tuckery_*.deb)
scratch=$(mktemp -d)
game=""
cleanup() {
  if [[ -n "$game" ]]; then
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
dpkg -x "$deb" "$scratch/root"
mkdir "$scratch/data"
XDG_DATA_HOME="$scratch/data" "$scratch/root/usr/games/tuckery" >"$scratch/log" 2>&1 &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tuckery$' | head -n1) ||
  { echo "no window titled Tuckery; the game said:"; cat "$scratch/log"; exit 1; }
entry_class=$(sed -n 's/^StartupWMClass=//p' "$scratch/root/usr/share/applications/io.github.tuckery.Tuckery.desktop")
xprop -id "$window" WM_CLASS | grep -q "\"$entry_class\"\$" ||
  { echo "window class $(xprop -id "$window" WM_CLASS), desktop entry $entry_class"; exit 1; }
kill -0 "$game"
echo "the unpacked game opened its window ($window), class $entry_class"
