#!/bin/sh
# The program as a screen reader sees it: started on a virtual screen with a private
# session bus and the accessibility bus, driven over AT-SPI by atspi_lookup.py.
# Argument: the program's executable. Exit 77 (skipped) where the tools are missing.
set -u
program=${1:?usage: atspi_lookup.sh path/to/tarvel}
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  command -v "$tool" >/dev/null 2>&1 || [ -x "$tool" ] || { echo "skipped: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }

scratch=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb"; rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/run"
# A home of its own: nothing of the user's desktop settings takes part.
export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/run" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR
# A virtual screen on a display number nobody else uses (the server picks a free one and
# writes it once it takes connections), however many run at the same time.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
for i in $(seq 200); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "FAIL: Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1; }
  sleep 0.05
done
[ -s "$scratch/display" ] || { echo "FAIL: Xvfb gave no display within 10 s"; exit 1; }
export DISPLAY=":$(head -n 1 "$scratch/display")"
dbus-run-session -- /usr/bin/python3 "$here/atspi_lookup.py" "$program"
status=$?
exit $status
