#!/bin/sh
# Builds Qt for 64-bit Windows once, from Debian's own qt6-base and qt6-imageformats source
# packages (the same 6.4.2 as the Linux build), with Debian's MinGW-w64 cross compilers,
# into a cache folder outside the repository. A second run finds the finished cache and
# returns at once; a change of this script's build options builds it anew.
#
#   sh scripts/build-qt-windows.sh          # prints the installed Qt's folder last
#
# TARVEL_WINDOWS_QT sets the cache folder (default ~/.cache/tarvel/qt-6.4.2-mingw64);
# TARVEL_WINDOWS_QT_JOBS the parallel jobs (default: the number of cores).
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
prefix=${TARVEL_WINDOWS_QT:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvel/qt-6.4.2-mingw64}
jobs=${TARVEL_WINDOWS_QT_JOBS:-$(nproc)}
toolchain="$here/cmake/windows/mingw-toolchain.cmake"

# What the program does not use is left out: no SQL, network, D-Bus, OpenGL, printing or
# Qt Concurrent. Tablet events are off because Debian's source leaves out the tablet
# header (src/3rdparty/wintab) that the windows platform plugin needs for them; dynamic
# OpenGL goes with OpenGL, since the plugin's paint handler still asks it otherwise.
# Nor XML, PDF, animated pictures, Markdown and ODF text, undo, or the widgets and
# dialogs no window of the program shows (graphics view among them, the largest). Direct
# 2D 1.1 is the separate direct2d platform plugin, which builds the windows plugin's
# sources a second time; Direct 2D itself stays, since Qt's DirectWrite font engine,
# which the windows plugin uses, comes with it.
options="-DBUILD_SHARED_LIBS=ON -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DCMAKE_BUILD_TYPE=Release -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_direct2d1_1=OFF -DFEATURE_xml=OFF -DFEATURE_pdf=OFF -DFEATURE_movie=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF -DFEATURE_undoview=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_datetimeedit=OFF -DFEATURE_wizard=OFF -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_fontcombobox=OFF -DFEATURE_columnview=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
  -DFEATURE_toolbox=OFF -DFEATURE_splashscreen=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_syntaxhighlighter=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_sql_sqlite=OFF -DFEATURE_vulkan=OFF"
formats_options="-DCMAKE_BUILD_TYPE=Release -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF
  -DFEATURE_system_webp=OFF -DFEATURE_tiff=OFF -DFEATURE_jasper=OFF -DFEATURE_mng=OFF"
stamp=$(printf '%s\n%s\n%s\n' "$options" "$formats_options" "$(cat "$toolchain")" | sha256sum | cut -c1-16)

# The cache keeps its own copy of the toolchain file, and Qt's toolchain file (the one
# qt-cmake and the windows preset use) chains to that copy by a path relative to itself:
# a build from any checkout, or of a cache moved elsewhere, does not depend on the
# checkout Qt was built from. A cache made before this was so is mended in place.
toolchain_copy=tarvel/mingw-toolchain.cmake
chain_to_toolchain_copy() {
  qt_toolchain="$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
  [ -f "$prefix/$toolchain_copy" ] || { mkdir -p "$prefix/tarvel" && cp "$toolchain" "$prefix/$toolchain_copy"; }
  if ! grep -q '^set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/../../../'"$toolchain_copy"'")$' "$qt_toolchain"; then
    sed -i 's|^set(__qt_initially_configured_toolchain_file .*)$|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/../../../'"$toolchain_copy"'")|' "$qt_toolchain"
    grep -q "/../../../$toolchain_copy" "$qt_toolchain" || { echo "could not point $qt_toolchain at $toolchain_copy" >&2; exit 1; }
  fi
}

if [ -f "$prefix/.tarvel-complete" ] && [ "$(cat "$prefix/.tarvel-complete")" = "$stamp" ]; then
  chain_to_toolchain_copy
  echo "$prefix"
  exit 0
fi

for tool in x86_64-w64-mingw32-g++-posix cmake ninja /usr/lib/qt6/libexec/moc; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (sh scripts/install-deps.sh windows)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-qt-windows.XXXXXX")
trap 'rm -rf "$work"' EXIT
start=$(date +%s)

# Debian's source packages, through a private source list so that the machine's own
# lists stay as they are.
mkdir -p "$work/apt/lists/partial"
sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$work/apt/src.sources"
apt_private="-o Dir::Etc::SourceList=$work/apt/src.sources -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists=$work/apt/lists"
# shellcheck disable=SC2086
apt-get $apt_private update >/dev/null
mkdir -p "$work/src"
# shellcheck disable=SC2086
(cd "$work/src" && apt-get $apt_private source --download-only qt6-base qt6-imageformats >/dev/null)
(cd "$work/src" && tar xf qt6-base_*.orig.tar.xz && tar xf qt6-imageformats_*.orig.tar.xz)

rm -rf "$prefix"
mkdir -p "$prefix/tarvel"
cp "$toolchain" "$prefix/$toolchain_copy"
# shellcheck disable=SC2086
cmake -S "$work/src/qtbase-everywhere-src-6.4.2" -B "$work/build-base" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/$toolchain_copy" -DCMAKE_INSTALL_PREFIX="$prefix" $options >"$work/configure-base.log" 2>&1 ||
  { tail -n 60 "$work/configure-base.log" >&2; exit 1; }
cmake --build "$work/build-base" -j "$jobs"
cmake --install "$work/build-base" >/dev/null
chain_to_toolchain_copy

# The WebP reader lives in qtimageformats, built against the Qt just installed; the
# program opens no other format of it.
# shellcheck disable=SC2086
"$prefix/bin/qt-cmake" -S "$work/src/qtimageformats-everywhere-src-6.4.2" -B "$work/build-formats" -G Ninja \
  $formats_options \
  >"$work/configure-formats.log" 2>&1 || { tail -n 60 "$work/configure-formats.log" >&2; exit 1; }
cmake --build "$work/build-formats" -j "$jobs"
cmake --install "$work/build-formats" >/dev/null

echo "$stamp" > "$prefix/.tarvel-complete"
echo "Qt for Windows built in $(($(date +%s) - start)) s, $(du -sm "$prefix" | cut -f1) MB in $prefix" >&2
echo "$prefix"
