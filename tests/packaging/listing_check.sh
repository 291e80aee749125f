#!/usr/bin/env bash
# The software-centre listing as the build writes it passes AppStream's validator with nothing to
# report (strict: not even a hint), and every screenshot it names is kept next to its source.
set -euo pipefail
source_dir=$1   # packaging/ in the source tree
listing=$2      # the listing the build wrote, with web addresses
appstreamcli validate --no-net --strict "$listing"
source_listing="$source_dir/io.github.tuckery.Tuckery.metainfo.xml"
shots=$(grep -o '<image>[^<]*</image>' "$source_listing" | sed 's#</*image>##g')
[[ -n "$shots" ]] || { echo "the listing names no screenshot"; exit 1; }
for shot in $shots; do
  [[ "$shot" != *:* ]] || { echo "screenshot not named relative to packaging/: $shot"; exit 1; }
  file "$source_dir/$shot" | grep -q 'PNG image data, 780 x 1688' || { echo "not a phone-size PNG: $shot"; exit 1; }
  grep -q "<image>[^<]*/$shot</image>" "$listing" || { echo "not a web address in the built listing: $shot"; exit 1; }
done
echo "listing valid; screenshots: $(echo $shots)"
