#!/bin/sh
# Checks the Windows installer under Wine, in a fresh Wine prefix, once per machine-wide
# (/AllUsers, the default with administrator rights) and once per user (/CurrentUser):
#   - the silent install (/S) puts the program, its Start-menu shortcut "Тарвел" and its
#     entry in the list of installed programs where Windows expects them;
#   - the installed program starts on a virtual screen with Windows' own platform plugin
#     and answers a lookup: a barcode typed into its input field and the country lookup
#     pressed from the keyboard bring the red answer line up (at scale 1, and at scale 2);
#   - the silent uninstall removes every file and registry key the install made, and
#     leaves nothing that names the program.
#
#   sh packaging/windows/check-installer.sh tarvel-<version>-setup.exe [SHOTS]
#
# SHOTS, when given, is a folder that receives the screenshots taken after each lookup.
# Needs Wine (wine64), Xvfb, xdotool and ImageMagick. Exit 77 (skipped) where missing.
set -u
setup=$(cd "$(dirname "${1:?usage: check-installer.sh SETUP.exe [SHOTS]}")" && pwd)/$(basename "$1")
shots=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
wine=${TARVEL_WINE:-/usr/lib/wine/wine64}
wineserver=$(dirname "$wine")/wineserver
for tool in "$wine" Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -f "$setup" ] || { echo "no installer $setup" >&2; exit 1; }
[ -z "$shots" ] || mkdir -p "$shots"

scratch=$(mktemp -d)
xvfb=
cleanup() {
  WINEPREFIX="$scratch/wine" "$wineserver" -k 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

export WINEPREFIX="$scratch/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
TARVEL_WINE="$wine" sh "$here/wine-prefix.sh" "$WINEPREFIX" || fail "could not make a Wine prefix"

# A virtual screen of its own; a display number may be taken by a server this machine
# cannot see, so a few are tried.
for attempt in 1 2 3 4 5; do
  display=$((($$ * 7 + attempt * 131) % 800 + 1000))
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -S "/tmp/.X11-unix/X$display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  [ -S "/tmp/.X11-unix/X$display" ] && kill -0 "$xvfb" 2>/dev/null && break
  xvfb=
done
[ -n "$xvfb" ] || fail "Xvfb could not start"
export DISPLAY=":$display"

# What the prefix holds: every file and folder under drive_c, every registry key (the
# registry's text files are written when the server ends).
snapshot() {
  "$wineserver" -w
  (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort) >"$1.files"
  cat "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | sed -n 's/^\(\[[^]]*\]\).*/\1/p' | LC_ALL=C sort -u >"$1.keys"
}
# Pixels of the answer line's red: none before a lookup, the answer's letters after.
red_pixels() {
  convert "$1" -fill black +opaque "rgb(255,0,0)" -fill white -opaque "rgb(255,0,0)" -format "%[fx:int(mean*w*h+0.5)]" info:
}

lookup() { # installed folder (Windows path), scale
  if [ "$2" = 1 ]; then
    "$wine" "$1\\tarvel.exe" >"$scratch/program.log" 2>&1 &
  else
    # cmd's cd takes a folder with blanks (Program Files) unquoted; a program path would not.
    "$wine" cmd /c "cd /d $1&& set QT_SCALE_FACTOR=$2&& tarvel.exe" >"$scratch/program.log" 2>&1 &
  fi
  window=
  for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --name '^Тарвел$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] || { cat "$scratch/program.log"; fail "the installed program showed no window (scale $2)"; }
  sleep 2
  import -window root "$scratch/before.png"
  # The input field has the focus; the tab order runs down the left column of six
  # lookup buttons, then down the right one: the third there is the country of a barcode.
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool type --delay 50 4600000000003
  xdotool key --delay 100 Tab Tab Tab Tab Tab Tab Tab Tab Tab space
  sleep 2
  import -window root "$scratch/after.png"
  [ -z "$shots" ] || cp "$scratch/after.png" "$shots/lookup-$mode-scale$2.png"
  before=$(red_pixels "$scratch/before.png")
  after=$(red_pixels "$scratch/after.png")
  echo "scale $2: red answer pixels before the lookup $before, after $after"
  [ "$before" -lt 20 ] && [ "$after" -gt $((before + 150 * $2 * $2)) ] || fail "no answer line after the lookup (scale $2)"
  xdotool key --window "$window" alt+F4
  "$wineserver" -w
}

status=0
for mode in AllUsers CurrentUser; do
  echo "== $mode"
  snapshot "$scratch/s0"
  "$wine" "$setup" /S "/$mode" || fail "the installer ended with an error"
  snapshot "$scratch/s1"
  comm -13 "$scratch/s0.files" "$scratch/s1.files" >"$scratch/made.files"
  comm -13 "$scratch/s0.keys" "$scratch/s1.keys" >"$scratch/made.keys"
  if [ "$mode" = AllUsers ]; then
    folder="./Program Files/Tarvel"
    menu="./ProgramData/Microsoft/Windows/Start Menu/Programs/Тарвел.lnk"
    reg=system.reg
  else
    folder=$(sed -n 's|^\(\./users/[^/]*/AppData/Local/Programs/Tarvel\)$|\1|p' "$scratch/made.files")
    menu=$(grep '^\./users/[^/]*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Тарвел\.lnk$' "$scratch/made.files")
    reg=user.reg
  fi
  for f in "$folder/tarvel.exe" "$folder/uninstall.exe" "$folder/Qt6Core.dll" "$folder/platforms/qwindows.dll" "$menu"; do
    grep -qxF "$f" "$scratch/made.files" || fail "the install made no $f"
  done
  grep -q '^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Tarvel\]' "$WINEPREFIX/$reg" ||
    fail "no entry in the list of installed programs ($reg)"
  grep -q '^"DisplayName"="\\x422\\x430\\x440\\x432\\x435\\x43b"$\|^"DisplayName"="Тарвел"$' "$WINEPREFIX/$reg" ||
    fail "the entry is not named Тарвел"
  echo "installed: $(wc -l <"$scratch/made.files") files and folders, $(wc -l <"$scratch/made.keys") registry keys"

  windows_folder="C:$(printf '%s' "${folder#.}" | tr / '\\')"
  lookup "$windows_folder" 1
  lookup "$windows_folder" 2

  "$wine" "$windows_folder\\uninstall.exe" /S "/$mode" || fail "the uninstaller ended with an error"
  # The uninstaller runs from a copy in the temporary folder; snapshot waits for it.
  snapshot "$scratch/s2"
  # The per-user program folder itself is Windows' (a known folder the first per-user
  # install makes), not the program's.
  left_files=$(LC_ALL=C comm -12 "$scratch/made.files" "$scratch/s2.files" | grep -v '^\./users/[^/]*/AppData/Local/Programs$')
  left_keys=$(LC_ALL=C comm -12 "$scratch/made.keys" "$scratch/s2.keys")
  named=$(LC_ALL=C comm -13 "$scratch/s0.files" "$scratch/s2.files" | grep -i 'tarvel\|Тарвел')
  named_keys=$(LC_ALL=C comm -13 "$scratch/s0.keys" "$scratch/s2.keys" | grep -i 'tarvel')
  if [ -n "$left_files$left_keys$named$named_keys" ]; then
    printf 'left after uninstalling:\n%s\n%s\n%s\n%s\n' "$left_files" "$left_keys" "$named" "$named_keys"
    status=1
  else
    echo "uninstalled: nothing left"
  fi
done
[ "$status" -eq 0 ] && echo "installer checked: $(basename "$setup")"
exit $status
