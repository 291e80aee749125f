#!/usr/bin/env bash
# Installs whatever Debian packages are missing, then configures and builds into build/.
# Run by play.sh and test.sh; safe to run again: nothing is installed twice.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# One query for the whole list, so a run with nothing to install starts building at once.
mapfile -t wanted < <(awk 'NF && $1 !~ /^#/ {print $1}' "$root/scripts/packages.txt")
installed=" $(dpkg-query -W -f='${Package}=${Status} ' "${wanted[@]}" 2>/dev/null || true)"
missing=()
for pkg in "${wanted[@]}"; do
  [[ "$installed" == *" $pkg=install ok installed "* ]] || missing+=("$pkg")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="$root/build"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build"
