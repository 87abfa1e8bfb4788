#!/bin/sh
# Installs the Debian packages the build (libzxing-dev reads barcodes from pictures,
# qt6-image-formats-plugins reads WebP ones), the tests, the benchmarks and the Debian package
# (cpack, its test and validators) need (run as root); libchm-bin reads the compiled help
# back in its test; clang-format checks the sources' formatting in .ci/run; clang and its runtimes serve the sanitizer build and the fuzz targets;
# xvfb, dbus, at-spi2-core and python3-pyatspi run the program as a screen reader sees it;
# qt6-translations-l10n gives Qt's own texts in Russian; weston and qt6-wayland run the
# program on a headless Wayland compositor.
# The source-package route needs the build dependencies of debian/control on top
# (apt-get build-dep ./).
#
#   sh scripts/install-deps.sh [windows]
#
# "windows" adds what the Windows build needs: the MinGW-w64 cross compilers, Wine to
# run the tests, NSIS and zip to pack, xdotool and ImageMagick to drive and look at the
# installed program on a virtual screen (Qt's Russian translations and the copyright
# files of the Qt image plugins, shipped with the Windows build, are in the list above).
set -e
packages="cmake ninja-build g++ make qt6-base-dev qt6-base-dev-tools libgl-dev libzxing-dev qt6-image-formats-plugins libbenchmark-dev fonts-liberation2 fonts-dejavu-core locales
  dpkg-dev file lintian desktop-file-utils appstream libchm-bin clang clang-format libclang-rt-14-dev
  xvfb dbus at-spi2-core python3-pyatspi qt6-translations-l10n weston qt6-wayland"
if [ "${1:-}" = windows ]; then
  packages="$packages g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine nsis zip
    xdotool imagemagick"
fi
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
# A Russian locale, so the tests also run where the C library writes numbers with a comma.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 || echo "note: could not generate ru_RU.UTF-8; a locale test will be skipped"
fi
