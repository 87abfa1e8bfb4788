#!/bin/sh
# The Windows build from one command, on Debian: cross-compiled with MinGW-w64 against
# Qt for Windows (built once into a cache folder by build-qt-windows.sh, reused while it
# exists) and the ZXing C++ port that reads pictures (zxing-port-source.sh, likewise), the
# whole test suite run under Wine, then the installer and the portable zip
# packed and the installer checked under Wine.
#
#   sh scripts/windows.sh        (from anywhere; root for the package install)
#
# Results in build-windows/: tarvel.exe, tarvel-<version>-setup.exe,
# tarvel-<version>-windows.zip, and the installed folder in package/tarvel-<version>/.
# TARVEL_WINDOWS_QT sets the Qt cache folder, as for build-qt-windows.sh;
# TARVEL_ZXING_PORT_CACHE the port's, as for zxing-port-source.sh.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh windows
TARVEL_WINDOWS_QT=$(sh scripts/build-qt-windows.sh | tail -n 1)
TARVEL_ZXING_PORT=$(sh scripts/zxing-port-source.sh | tail -n 1)
export TARVEL_WINDOWS_QT TARVEL_ZXING_PORT
cmake --preset windows
cmake --build --preset windows
ctest --preset windows
cmake --build build-windows --target windows-package
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
sh packaging/windows/check-installer.sh "build-windows/tarvel-$version-setup.exe" build-windows/installer-shots
