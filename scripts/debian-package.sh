#!/bin/sh
# Builds the Debian source package and the binary packages as a distribution does: from
# a clean export of one commit (default HEAD) with dpkg-buildpackage -us -uc, which also
# runs the test suite unless DEB_BUILD_OPTIONS has nocheck; then lintian on the .changes
# (the binary packages) and on the .dsc (the source package). Fails on any lintian error
# or warning.
#
#   sh scripts/debian-package.sh [COMMIT [OUTPUT_FOLDER]]      (default: HEAD, build-deb)
#
# Needs the build dependencies of debian/control (apt-get build-dep ./), dpkg-dev and
# lintian. The packages land in OUTPUT_FOLDER: tarvel_<version>.dsc and .tar.xz (source),
# tarvel_<version>_<arch>.deb, the debug symbols, .buildinfo and .changes.
set -e
cd "$(dirname "$0")/.."
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
out=$(realpath -m "${2:-build-deb}")
rm -rf "$out"
mkdir -p "$out/tarvel"
git archive --format=tar "$commit" | tar -x -C "$out/tarvel"
version=$(dpkg-parsechangelog -l "$out/tarvel/debian/changelog" -S Version)
mv "$out/tarvel" "$out/tarvel-$version"
(cd "$out/tarvel-$version" && dpkg-buildpackage -us -uc)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
lintian --fail-on error,warning --display-info "$out/tarvel_${version}_$arch.changes"
lintian --fail-on error,warning --display-info "$out/tarvel_$version.dsc"
ls -l "$out"/tarvel*_"$version"*
