#!/bin/sh
# The ZXing C++ port bundled in Debian's qzxing source package (3.3.0, Apache 2.0), which
# reads codes in pictures in the Windows build: Debian's ZXing-cpp is a Linux library,
# and its source cannot be had from the archive. Downloaded once from the archive, with
# apt's own downloader, checked against the SHA-256 of the orig tarball in Debian's
# signed source index, and unpacked into a cache folder outside the repository; the
# build compiles it (cmake/zxing-port.cmake).
#
#   sh scripts/zxing-port-source.sh     # prints the port's folder last
#
# TARVEL_ZXING_PORT_CACHE sets the cache folder (default ~/.cache/tarvel/qzxing-3.3.0+dfsg).
set -e
cache=${TARVEL_ZXING_PORT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvel/qzxing-3.3.0+dfsg}
tarball=qzxing_3.3.0+dfsg.orig.tar.xz
sha256=77a1be8df6b00c14583e04a6409ccdb4c26303f2d0e5b4e4ab2bec9a00cdad72
port="$cache/qzxing-3.3.0/src/zxing"

if [ "$(cat "$cache/.tarvel-complete" 2>/dev/null)" = "$sha256" ] && [ -d "$port/zxing" ]; then
  echo "$port"
  exit 0
fi

# The machine's own Debian mirror, as apt has it.
mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
mirror=${mirror:-http://deb.debian.org/debian}

rm -rf "$cache"
mkdir -p "$cache"
/usr/lib/apt/apt-helper -o APT::Sandbox::User=root download-file "${mirror%/}/pool/main/q/qzxing/$tarball" "$cache/$tarball" "SHA256:$sha256" >/dev/null
tar -C "$cache" -xf "$cache/$tarball"
rm "$cache/$tarball"
[ -d "$port/zxing" ] || { echo "no ZXing port in $cache/$tarball" >&2; exit 1; }
echo "$sha256" > "$cache/.tarvel-complete"
echo "$port"
