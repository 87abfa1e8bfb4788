#!/bin/sh
# Builds the Debian package of one commit twice and compares the two byte for byte. The
# builds start from clean exports of the commit whose files get the time of the export,
# in folders of different names and lengths, one after the other (so at different
# times), with different umask (cpack itself under 022, as the README says), time zone
# and locale, and without the compiler cache; every time stamp inside the package comes
# from the newest entry of debian/changelog. On a difference, diffoscope (Debian package
# diffoscope-minimal) shows where, if installed.
#
#   sh scripts/check-reproducible.sh [COMMIT [cpack|debian]]   (default: HEAD, cpack)
#
# cpack: the route of the README (cmake, build, cpack -G DEB); debian: dpkg-buildpackage
# -b with the tests left out (DEB_BUILD_OPTIONS=nocheck), all binary packages compared.
# Prints the build times and "identical" or the differences; exits 1 on a difference.
set -e
cd "$(dirname "$0")/.."
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
route=${2:-cpack}
case $route in cpack|debian) ;; *) echo "route: cpack or debian" >&2; exit 2 ;; esac
work=$(mktemp -d /tmp/tarvel-reproducible.XXXXXX)
export CCACHE_DISABLE=1

# One build in folder $1, under umask $2, time zone $3 and locale $4.
build() {
  dir=$work/$1
  mkdir -p "$dir/src" "$dir/out"
  git archive --format=tar "$commit" | tar -x -C "$dir/src"
  find "$dir/src" -exec touch -h {} +
  start=$(date +%s)
  (
    umask "$2"
    export TZ="$3" LC_ALL="$4"
    cd "$dir/src"
    if [ "$route" = cpack ]; then
      cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=OFF >"$dir/log" 2>&1
      cmake --build build -j2 --target tarvel package_docs >>"$dir/log" 2>&1
      (cd build && umask 022 && cpack -G DEB -B "$dir/out") >>"$dir/log" 2>&1  # as the README says
    else
      DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b >"$dir/log" 2>&1
      mv ../*.deb "$dir/out/"
    fi
  ) || { tail -40 "$dir/log" >&2; echo "build in $dir failed; its log: $dir/log" >&2; exit 1; }
  echo "build in $dir: $(($(date +%s) - start)) s"
}

ru=C.UTF-8
locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$' && ru=ru_RU.UTF-8
build a 022 UTC C.UTF-8
build second-build-in-a-longer-folder 002 Asia/Vladivostok "$ru"

status=0
for deb in "$work"/a/out/*.deb; do
  name=$(basename "$deb")
  other=$work/second-build-in-a-longer-folder/out/$name
  if cmp -s "$deb" "$other"; then
    echo "$name: identical ($(wc -c <"$deb") bytes, sha256 $(sha256sum "$deb" | cut -c1-16)…)"
  else
    status=1
    echo "$name: DIFFERENT"
    if command -v diffoscope >/dev/null; then diffoscope "$deb" "$other" || true; else cmp "$deb" "$other" || true; fi
  fi
done
[ "$status" = 0 ] && rm -rf "$work"
exit "$status"
