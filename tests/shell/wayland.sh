#!/bin/sh
# The program's windows on a Wayland compositor without X: a headless Weston of its own
# (no screen, no keyboard, no XWayland) and Qt's native Wayland platform, driving the
# widget test tst_wayland. Argument: the widget test executable. Exit 77 (skipped) where
# Weston or Qt's Wayland platform (Debian qt6-wayland) is missing.
set -u
tests=${1:?usage: wayland.sh path/to/tarvel-tests-widgets}
command -v weston >/dev/null 2>&1 || { echo "skipped: weston is not installed"; exit 77; }
plugin=$(ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so 2>/dev/null | head -n 1)
[ -n "$plugin" ] || { echo "skipped: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }

scratch=$(mktemp -d)
weston_pid=
trap '[ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/run"
export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/run" XDG_CONFIG_HOME="$scratch/config"
unset DISPLAY QT_SCALE_FACTOR
socket=tarvel-wayland
weston --backend=headless-backend.so --no-config --socket="$socket" --idle-time=0 >"$scratch/weston.log" 2>&1 &
weston_pid=$!
for i in $(seq 200); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.05
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
  echo "Weston did not start:"
  cat "$scratch/weston.log"
  exit 1
fi
# A headless Weston has no seat, and Qt 6.4's Wayland input method asks the missing
# seat for its text input as soon as an edit line draws its cursor (a null pointer):
# no input method here. The run is bounded, so a compositor that stops answering
# cannot hold the suite.
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_IM_MODULE=none timeout -k 5 90 "$tests" tst_wayland
status=$?
[ "$status" -eq 0 ] || { echo "--- weston's log:"; cat "$scratch/weston.log"; }
exit $status
