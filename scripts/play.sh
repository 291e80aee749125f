#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
if [[ -x "$root/build/src/app/tuckery" ]]; then
  exec "$root/build/src/app/tuckery"
fi
echo "The game's screens are not built yet; running the level generator instead."
cd "$root" && exec "$root/build/tools/generate_levels/generate_levels"
