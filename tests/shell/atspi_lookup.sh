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
# A virtual screen of its own. A display number may be taken by a server this machine
# cannot see (another container's, on the shared socket namespace): a program that cannot
# open its screen makes atspi_lookup.py end with 3, and the run is tried again on another.
status=1
for attempt in 1 2 3 4 5; do
  display=$(( ($$ * 7 + attempt * 131) % 800 + 100 ))
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
  xvfb=$!
  for i in $(seq 200); do
    [ -S "/tmp/.X11-unix/X$display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  if [ -S "/tmp/.X11-unix/X$display" ] && kill -0 "$xvfb" 2>/dev/null; then
    DISPLAY=":$display" dbus-run-session -- /usr/bin/python3 "$here/atspi_lookup.py" "$program"
    status=$?
  else
    echo "Xvfb could not start on :$display"
    cat "$scratch/xvfb.log"
    status=3
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=
  [ "$status" -eq 3 ] || break
  echo "trying another display"
done
exit $status
