#!/bin/sh
# Installs the Debian packages the build, the tests, the benchmarks and the Debian package
# (cpack, its test and validators) need (run as root); libchm-bin reads the compiled help
# back in its test; clang-format checks the sources' formatting in .ci/run; clang and its runtimes serve the sanitizer build and the fuzz targets;
# xvfb, dbus, at-spi2-core and python3-pyatspi run the program as a screen reader sees it.
# The source-package route needs the build dependencies of debian/control on top
# (apt-get build-dep ./).
#
#   sh scripts/install-deps.sh [windows]
#
# "windows" adds what the Windows build needs: the MinGW-w64 cross compilers, Wine to
# run the tests, NSIS and zip to pack, Qt's Russian translations and the copyright
# files of the Qt image plugins to ship, xdotool and ImageMagick to drive and look at
# the installed program on a virtual screen.
set -e
packages="cmake ninja-build g++ make qt6-base-dev qt6-base-dev-tools libgl-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core locales
  dpkg-dev file lintian desktop-file-utils appstream libchm-bin clang clang-format libclang-rt-14-dev
  xvfb dbus at-spi2-core python3-pyatspi"
if [ "${1:-}" = windows ]; then
  packages="$packages g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine nsis zip
    qt6-translations-l10n qt6-image-formats-plugins xdotool imagemagick"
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
