#!/usr/bin/env bash
# Makes the Debian package from the build into a scratch folder, as `cpack -G DEB` does, and checks
# its name, its version against the changelog and the listing, its files and its Depends.
set -euo pipefail
build=$1
out=$2
version=$3
source_dir=$4
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb="$out/tuckery_${version}_$(dpkg --print-architecture).deb"
[[ -s "$deb" ]] || { echo "no package named $(basename "$deb")"; ls "$out"; exit 1; }

changelog_version=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Version)
listing_version=$(grep -o -m1 '<release version="[^"]*"' "$source_dir/packaging/io.github.tuckery.Tuckery.metainfo.xml" | cut -d'"' -f2)
[[ "$changelog_version" == "$version" && "$listing_version" == "$version" ]] ||
  { echo "version $version, changelog $changelog_version, listing $listing_version"; exit 1; }

id=io.github.tuckery.Tuckery
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/games/tuckery ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/icons/hicolor/{32x32,48x48,64x64,128x128,192x192}/apps/$id.png \
            ./usr/share/man/man6/tuckery.6.gz ./usr/share/doc/tuckery/copyright ./usr/share/doc/tuckery/changelog.gz; do
  grep -qx -- "$file" <<<"$files" || { echo "missing from the package: $file"; exit 1; }
done
! grep -q '^\./usr/bin/' <<<"$files" || { echo "the package has a /usr/bin"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6gui6 libqt6widgets6 libqt6svg6 libqt6multimedia6 gstreamer1.0-plugins-good fonts-noto-color-emoji; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
echo "$(basename "$deb"): $(wc -l <<<"$files") entries; Depends: $depends"
