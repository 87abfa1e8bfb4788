#!/bin/sh
# Installs the Debian packages the build, the tests and the benchmarks need (run as root).
set -e
packages="cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
